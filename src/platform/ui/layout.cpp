/*
 * Measures a widget's children and gives each its place in a row, a column or a grid. Rows and
 * columns turn every child into a claim along the flow: measuring adds the claims up as if nothing
 * pressed on them, and arranging settles them into sizes and starts for a real room. Heights
 * depend on widths, so widths are found first and each height is asked for at the width its child
 * will get. A grid makes no claims; one plan serves both its measuring and its arranging.
 */
#include "platform/ui/layout.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

/// What one child asks for along the flow.
struct Layout::Claim {
    // Without the margins. It comes in as the size asked for, and Settle replaces it with the
    // final one.
    float size;
    float min;
    float max;
    float margins;
    float weight;  // above 0 for one that grows
    bool yields;   // gives way when there is too little room
    // Leads to the outer edge of the child's margin, so arranging still adds the margin itself.
    float start = 0;
};

struct Layout::Grid {
    std::size_t columns;
    float cell_width;
    // Each is the tallest child of its row, margins included.
    std::vector<float> row_heights;
};

namespace {

/// Enough halvings to find a length to well under a pixel.
constexpr int kSearchSteps = 24;

float Weight(Length length) {
    return length.kind == Length::Kind::Grow ? length.value : 0;
}

// Stretch halves the spare room just as Center does, so a stretched child that ends up smaller
// than its room sits in the middle, and so does the only child of a flow that spreads.
float Lead(Layout::Align align, float spare) {
    if (align == Layout::Align::Start) return 0;
    return align == Layout::Align::End ? spare : spare / 2;
}

/// The largest level up to `high` that `fits`, given that whatever lies below one that fits does too.
template <class Fits>
float LargestLevel(float high, Fits fits) {
    // The result is a level that was tried and fitted, or 0 if none did; `high` itself is never
    // tried. After 24 halvings the error is at most high / 2^24, about 0.0001 for a length of
    // 2000.
    float low = 0;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace

void Layout::Describe(Fields& fields) {
    WidgetPart::Describe(fields);
    fields("direction", direction);
    fields("gap", gap);
    fields("align", align);
    fields("justify", justify);
    fields("columns", columns);
    // A negative count would turn into a huge one in the casts to std::size_t.
    fields.Check(columns >= 0, "columns", "0 or more");
}

Layout::Align Layout::CrossAlign() const {
    return align.value_or(direction == Direction::Row ? Align::Center : Align::Stretch);
}

float Layout::Gaps(std::size_t count) const {
    // The test comes before the subtraction because an unsigned 0 - 1 would wrap round.
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

Layout::Claim Layout::ClaimWidth(Widget& item, float room) {
    // There is no share of an unbounded room, so a child with one then asks for its preferred
    // width.
    const bool shares = item.width.kind == Length::Kind::Share && room < kInfinity;
    return {.size = shares ? item.WidthIn(room, false) : item.PreferredWidth(),
            .min = item.min_size.x,
            .max = item.max_size.x,
            .margins = item.margin.Total().x,
            .weight = Weight(item.width),
            .yields = item.width.FollowsContent()};
}

// Heights yield only where the child scrolls down; any other child keeps its full height even if
// the column then overflows.
Layout::Claim Layout::ClaimHeight(Widget& item, float room, float width) {
    const bool shares = item.height.kind == Length::Kind::Share && room < kInfinity;
    return {.size = shares ? item.HeightIn(room, false, width) : item.PreferredHeight(width),
            .min = item.min_size.y,
            .max = item.max_size.y,
            .margins = item.margin.Total().y,
            .weight = Weight(item.height),
            .yields = item.height.FollowsContent() && item.scrolls_down};
}

float Layout::Total(const std::vector<Claim>& claims) const {
    // Those that grow keep their proportions, so the neediest of them sets the size of all.
    float level = 0;
    // With weights 1 and 2 and sizes 50 and 60, the levels are 50 and 30. The larger wins, so the
    // two count as 50 and 100.
    for (const Claim& claim : claims) {
        if (claim.weight > 0) level = std::max(level, claim.size / claim.weight);
    }
    float total = Gaps(claims.size());
    for (const Claim& claim : claims)
        total += claim.margins +
                 (claim.weight > 0 ? Clamp(level * claim.weight, claim.min, claim.max) : claim.size);
    return total;
}

// Example for growers: room 100, gap 10, a fixed 30 and weights 1 and 2 leave 50 to share, so the
// level is 16.7, the sizes are 30, 16.7 and 33.3, and the starts are 0, 40 and 66.7. Example for
// the cap: room 100, no gap and yielding claims of 80, 60 and 20 give a cap of 40, hence 40, 40
// and 20.
void Layout::Settle(std::vector<Claim>& claims, float room) const {
    // Growers rise together to a level; when even nothing for them is too much, the largest of the others
    // are cut down to a cap, which spares short labels and icons.
    const auto size_of = [](const Claim& claim, float level, float cap) {
        if (claim.weight > 0) return Clamp(level * claim.weight, claim.min, claim.max);
        // The minimum is applied last, so it wins over the cap.
        return claim.yields ? std::max(std::min(claim.size, cap), claim.min) : claim.size;
    };
    // What is left never increases as the level or the cap rises, which is what LargestLevel
    // relies on.
    const auto spare_at = [&](float level, float cap) {
        float spare = room - Gaps(claims.size());
        for (const Claim& claim : claims) spare -= size_of(claim, level, cap) + claim.margins;
        return spare;
    };
    float least_weight = kInfinity;
    for (const Claim& claim : claims) {
        if (claim.weight > 0) least_weight = std::min(least_weight, claim.weight);
    }

    float level = 0;
    float cap = kInfinity;
    // Growers stand at their minimum here, so a shortage can only be met by cutting those that
    // yield.
    if (spare_at(level, cap) < 0) {
        cap = LargestLevel(room, [&](float tried) { return spare_at(0, tried) >= 0; });
    } else if (least_weight < kInfinity) {
        // At the upper bound even the lightest grower would ask for the whole room, so no useful
        // level lies above it.
        level = LargestLevel(room / least_weight, [&](float tried) { return spare_at(tried, cap) >= 0; });
    }

    // When the claims overflow even so, the negative rest counts as 0; otherwise Center and End
    // would push the first child out before the start.
    const float spare = std::max(spare_at(level, cap), 0.0f);
    const bool spreads = justify == Align::Stretch && claims.size() > 1;
    const float step = gap + (spreads ? spare / static_cast<float>(claims.size() - 1) : 0);
    float start = spreads ? 0 : Lead(justify, spare);
    for (Claim& claim : claims) {
        claim.size = size_of(claim, level, cap);
        claim.start = start;
        start += claim.size + claim.margins + step;
    }
}

std::vector<Layout::Claim> Layout::SettleRow(std::span<Widget* const> items, float room) const {
    std::vector<Claim> claims;
    for (Widget* item : items) claims.push_back(ClaimWidth(*item, room));
    Settle(claims, room);
    return claims;
}

// Along a row nothing is settled, as the room is not known yet. A grid without a fixed number of
// columns asks for enough width to put all its children side by side.
float Layout::MeasureWidth(std::span<Widget* const> items) const {
    if (direction == Direction::Row) {
        std::vector<Claim> claims;
        for (Widget* item : items) claims.push_back(ClaimWidth(*item, kInfinity));
        return Total(claims);
    }
    if (direction == Direction::Column) return CellWidth(items);
    const std::size_t count = columns > 0 ? static_cast<std::size_t>(columns) : items.size();
    return CellWidth(items) * static_cast<float>(count) + Gaps(count);
}

float Layout::MeasureHeight(std::span<Widget* const> items, float width) const {
    float height = 0;
    if (direction == Direction::Row) {
        // Settled exactly as ArrangeRow does it, so that each height is taken at the width the
        // child gets later.
        const std::vector<Claim> claims = SettleRow(items, width);
        for (std::size_t i = 0; i < items.size(); ++i)
            height = std::max(height, items[i]->PreferredHeight(claims[i].size) + items[i]->margin.Total().y);
    } else if (direction == Direction::Column) {
        std::vector<Claim> claims;
        for (Widget* item : items)
            claims.push_back(
                ClaimHeight(*item, kInfinity, item->WidthIn(width, CrossAlign() == Align::Stretch)));
        height = Total(claims);
    } else {
        const Grid grid = PlanGrid(items, width);
        for (const float row : grid.row_heights) height += row;
        height += Gaps(grid.row_heights.size());
    }
    return height;
}

void Layout::Arrange(std::span<Widget* const> items, Vector2 at, Vector2 room) const {
    switch (direction) {
        case Direction::Row: return ArrangeRow(items, at, room);
        case Direction::Column: return ArrangeColumn(items, at, room);
        case Direction::Grid: return ArrangeGrid(items, at, room);
    }
}

void Layout::ArrangeRow(std::span<Widget* const> items, Vector2 at, Vector2 room) const {
    const std::vector<Claim> claims = SettleRow(items, room.x);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Widget& item = *items[i];
        // The height comes last because it may depend on the settled width.
        const float height = item.HeightIn(room.y, CrossAlign() == Align::Stretch, claims[i].size);
        const float top = Lead(CrossAlign(), room.y - height - item.margin.Total().y);
        item.Arrange(at + Vector2{claims[i].start + item.margin.left, top + item.margin.top},
                     {claims[i].size, height});
    }
}

void Layout::ArrangeColumn(std::span<Widget* const> items, Vector2 at, Vector2 room) const {
    const bool stretched = CrossAlign() == Align::Stretch;
    std::vector<Claim> claims;
    for (Widget* item : items) claims.push_back(ClaimHeight(*item, room.y, item->WidthIn(room.x, stretched)));
    Settle(claims, room.y);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Widget& item = *items[i];
        // Must be asked for with the same arguments as for the claim above, or the settled height
        // would belong to another width.
        const float width = item.WidthIn(room.x, stretched);
        const float left = Lead(CrossAlign(), room.x - width - item.margin.Total().x);
        item.Arrange(at + Vector2{left + item.margin.left, claims[i].start + item.margin.top},
                     {width, claims[i].size});
    }
}

float Layout::CellWidth(std::span<Widget* const> items) const {
    float width = 0;
    for (Widget* item : items) width = std::max(width, item->PreferredWidth() + item->margin.Total().x);
    return width;
}

Layout::Grid Layout::PlanGrid(std::span<Widget* const> items, float room) const {
    Grid grid{static_cast<std::size_t>(columns), std::min(CellWidth(items), room), {}};
    if (columns == 0) {
        // n cells and n - 1 gaps fit while n <= (room + gap) / (cell + gap). With room 350, gap 10
        // and cells of 100 that is 360 / 110, so 3 columns, which Stretch then widens to 110 each.
        // The 0.01 keeps rounding from losing a column that fits exactly, and the lower bound of 1
        // avoids dividing by zero.
        const float fitting = (room + gap + 0.01f) / std::max(grid.cell_width + gap, 1.0f);
        // At least one column even in a narrow room, since the code below divides by the count.
        grid.columns = static_cast<std::size_t>(std::max(FloorToInt(fitting), 1));
    }
    if (columns > 0 || justify == Align::Stretch)
        grid.cell_width = (room - Gaps(grid.columns)) / static_cast<float>(grid.columns);

    for (std::size_t i = 0; i < items.size(); ++i) {
        // Index 0 opens the first row, so back() has a row to return.
        if (i % grid.columns == 0) grid.row_heights.push_back(0);
        const float height = items[i]->PreferredHeight(items[i]->WidthIn(grid.cell_width, true));
        grid.row_heights.back() = std::max(grid.row_heights.back(), height + items[i]->margin.Total().y);
    }
    return grid;
}

// Rows keep their planned heights whatever room.y is.
void Layout::ArrangeGrid(std::span<Widget* const> items, Vector2 at, Vector2 room) const {
    const Grid grid = PlanGrid(items, room.x);
    // With fewer children than columns, only the filled columns count as used, so two children in
    // room for five are centred as a pair. A short last row still lines up with the first column.
    const std::size_t used = std::min(grid.columns, items.size());
    if (columns == 0 && justify != Align::Stretch)
        at.x += Lead(justify, room.x - grid.cell_width * static_cast<float>(used) - Gaps(used));

    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t column = i % grid.columns;
        const float height = grid.row_heights[i / grid.columns];
        items[i]->ArrangeStacked({at.x + (grid.cell_width + gap) * static_cast<float>(column), at.y},
                                 {grid.cell_width, height});
        if (column + 1 == grid.columns) at.y += height + gap;
    }
}

}  // namespace Marrowvale
