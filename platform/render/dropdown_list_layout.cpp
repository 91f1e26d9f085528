/*
 * Stacks the rows downward, starting at the dropdown's bottom edge or high enough that the last
 * row ends at its top edge.
 */
#include "platform/render/dropdown_list_layout.h"

#include "platform/scene/dropdown.h"

namespace kovalt {

std::vector<ScreenRect> DropdownListRows(const Dropdown& dropdown, const ScreenRect& rect, Vec2 canvasSize) {
    std::vector<ScreenRect> rows;
    const float rowHeight = rect.h;
    const auto count = static_cast<float>(dropdown.options.size());
    // Below also wins when neither side has room: six rows of 100 at y 500 on a canvas 1000 high
    // overflow below, but 500 is less than 600.
    const bool below = rect.y + rect.h + rowHeight * count <= canvasSize.y || rect.y < rowHeight * count;
    float y = below ? rect.y + rect.h : rect.y - rowHeight * count;
    for (std::size_t i = 0; i < dropdown.options.size(); ++i) {
        rows.push_back({rect.x, y, rect.w, rowHeight});
        y += rowHeight;
    }
    return rows;
}

}  // namespace kovalt
