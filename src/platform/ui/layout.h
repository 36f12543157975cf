#pragma once

#include <span>

#include "platform/ui/widget.h"

namespace Marrowvale {

/// Places the children of its widget that do not float, in a row, a column or a grid.
class Layout final : public WidgetPart {
public:
    enum class Direction { Row, Column, Grid };
    /// `Start` is the left or the top. `Stretch` along the flow spreads the children out.
    enum class Align { Start, Center, End, Stretch };

    void Describe(Fields& fields) override;

    // For the widget; its padding is left out.
    float MeasureWidth(std::span<Widget* const> items) const;
    float MeasureHeight(std::span<Widget* const> items, float width) const;
    void Arrange(std::span<Widget* const> items, Vector2 at, Vector2 room) const;

private:
    struct Claim;
    struct Grid;

    Align CrossAlign() const;
    float Gaps(std::size_t count) const;
    static Claim ClaimWidth(Widget& item, float room);
    static Claim ClaimHeight(Widget& item, float room, float width);
    /// What the claims come to when nothing presses on them.
    float Total(const std::vector<Claim>& claims) const;
    /// Settles the claims' sizes and starts within `room`.
    void Settle(std::vector<Claim>& claims, float room) const;
    std::vector<Claim> SettleRow(std::span<Widget* const> items, float room) const;
    void ArrangeRow(std::span<Widget* const> items, Vector2 at, Vector2 room) const;
    void ArrangeColumn(std::span<Widget* const> items, Vector2 at, Vector2 room) const;
    float CellWidth(std::span<Widget* const> items) const;
    Grid PlanGrid(std::span<Widget* const> items, float room) const;
    void ArrangeGrid(std::span<Widget* const> items, Vector2 at, Vector2 room) const;

    Direction direction = Direction::Column;
    float gap = 0;
    std::optional<Align> align;    // across the flow; unless set, a row centres and a column stretches
    Align justify = Align::Start;  // along the flow; for a grid, across the screen
    int columns = 0;               // of a grid; 0 for as many as there is room for
};

}  // namespace Marrowvale
