#pragma once

#include <array>

#include "platform/math/shapes.h"

namespace Marrowvale {

/// A plane, or one row of a matrix.
struct MatrixRow {
    Vector3 axis;
    float offset = 0;

    constexpr float Apply(Vector3 point) const { return Dot(axis, point) + offset; }
    constexpr MatrixRow operator+(MatrixRow row) const { return {axis + row.axis, offset + row.offset}; }
    constexpr MatrixRow operator*(float factor) const { return {axis * factor, offset * factor}; }
};

/// A transform as shaders take it.
using AffineRows = std::array<MatrixRow, 3>;
AffineRows RowsOf(const Transform& transform);

/// A point of view and the volume that it sees: the camera's, the sun's or a portrait's.
class View {
public:
    View() = default;
    static View Perspective(Vector3 eye, Quaternion rotation, float field_of_view, float aspect, float near,
                            float far);
    /// Looks along the Z of a turned box.
    static View Parallel(Vector3 center, Quaternion rotation, Vector3 extents);

    bool Sees(Vector3 center, float radius) const;
    bool Sees(const Bounds& bounds) const;
    /// Of a perspective view: the ray through a point of the picture, whose edges are at -1 and 1.
    Ray RayThrough(Vector2 point) const;

    Vector3 Eye() const { return eye; }
    Vector3 Right() const { return rotation * Vector3::Right(); }
    Vector3 Up() const { return rotation * Vector3::Up(); }
    Vector3 Forward() const { return rotation * Vector3::Forward(); }
    /// Half the width and height of a perspective picture at a depth of 1.
    Vector2 Spread() const { return spread; }
    /// From the world to clip space.
    const std::array<MatrixRow, 4>& Projection() const { return projection; }

private:
    View(Vector3 eye, Quaternion rotation) : eye(eye), rotation(rotation) {}

    MatrixRow Along(Vector3 axis) const { return {axis, -Dot(axis, eye)}; }
    void SetProjection(const std::array<MatrixRow, 4>& rows);

    Vector3 eye;
    Quaternion rotation;
    Vector2 spread;
    std::array<MatrixRow, 4> projection;
    std::array<MatrixRow, 6> planes;  // facing inward
};

}  // namespace Marrowvale
