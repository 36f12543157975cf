/*
 * Builds the matrix of a view and derives from it the six planes that the visibility tests use.
 * Both factories hand four rows to `SetProjection`, the one place that writes the matrix and the
 * planes, so that the two agree.
 */
#include "platform/render/passes/view.h"

namespace Marrowvale {

AffineRows RowsOf(const Transform& transform) {
    const Vector3 x = transform.rotation * Vector3{transform.scale.x, 0, 0};
    const Vector3 y = transform.rotation * Vector3{0, transform.scale.y, 0};
    const Vector3 z = transform.rotation * Vector3{0, 0, transform.scale.z};
    const Vector3 at = transform.position;
    return {MatrixRow{{x.x, y.x, z.x}, at.x}, MatrixRow{{x.y, y.y, z.y}, at.y},
            MatrixRow{{x.z, y.z, z.z}, at.z}};
}

View View::Perspective(Vector3 eye, Quaternion rotation, float field_of_view, float aspect, float near,
                       float far) {
    View view(eye, rotation);
    // The field of view is the vertical angle in degrees; the aspect widens it sideways.
    view.spread = Vector2{aspect, 1} * std::tan(Radians(field_of_view) / 2);
    const MatrixRow depth = view.Along(view.Forward());
    // After division by the last row, depth runs from -1 at `near` to 1 at `far`: with 1 and 3,
    // depth 1 gives 2 - 3 = -1 and depth 3 gives (6 - 3) / 3 = 1. The two must differ.
    view.SetProjection(
        {view.Along(view.Right()) * (1 / view.spread.x), view.Along(view.Up()) * (1 / view.spread.y),
         depth * ((far + near) / (far - near)) + MatrixRow{{}, -2 * far * near / (far - near)}, depth});
    return view;
}

View View::Parallel(Vector3 center, Quaternion rotation, Vector3 extents) {
    View view(center, rotation);
    view.SetProjection({view.Along(view.Right()) * (1 / extents.x), view.Along(view.Up()) * (1 / extents.y),
                        view.Along(view.Forward()) * (1 / extents.z), MatrixRow{{}, 1}});
    return view;
}

bool View::Sees(Vector3 center, float radius) const {
    for (const MatrixRow& plane : planes) {
        if (plane.Apply(center) < -radius) return false;
    }
    return true;
}

bool View::Sees(const Bounds& bounds) const {
    for (const MatrixRow& plane : planes) {
        // How far the box reaches along the plane's normal. A box beyond a corner of the volume
        // may still pass, so true means "perhaps visible".
        const float reach = Dot(bounds.Extents(), Max(plane.axis, -plane.axis));
        if (plane.Apply(bounds.Center()) < -reach) return false;
    }
    return true;
}

Ray View::RayThrough(Vector2 point) const {
    return {eye, (rotation * Vector3{point.x * spread.x, point.y * spread.y, 1}).Normalized()};
}

void View::SetProjection(const std::array<MatrixRow, 4>& rows) {
    projection = rows;
    for (std::size_t side = 0; side < planes.size(); ++side) {
        // A point is inside while -w <= x <= w, so side 0 is w - x and side 1 is w + x. Scaling
        // the normal to unit length makes `Apply` a distance that can be compared with a radius.
        const MatrixRow plane = rows[3] + rows[side / 2] * (side % 2 ? 1.0f : -1.0f);
        planes[side] = plane * (1 / plane.axis.Length());
    }
}

}  // namespace Marrowvale
