/*
 * Walks the active children on activation and on each update, moving a running y down from `top`,
 * and closes a row only once its members are known, so a row is as high as its tallest child.
 */
#include "app/scene/row_stack.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace kovalt {

void RowStack::Arrange() {
    const float width = Owner().rect.size.x;
    float y = top;
    float rowHeight = 0;
    int column = 0;
    SceneObject* lone = nullptr;
    auto endRow = [&] {
        if (rowHeight > 0) y += rowHeight + gap;
        if (column == 1 && centreLone && lone) lone->rect.position.x = 0;
        rowHeight = 0;
        column = 0;
    };
    for (auto& child : Owner().Children()) {
        if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
        // An inner stack is measured first, so its height is this frame's.
        if (auto* inner = child->GetComponent<RowStack>(); inner && inner->fitHeight) inner->Arrange();
        child->rect.anchorMin = child->rect.anchorMax = {0.5f, 1};
        child->rect.pivot = {0.5f, 1};
        // With width 1000 and gap 16, a child up to 492.5 wide counts as half; the extra 0.5
        // absorbs rounding.
        const bool half = columns > 1 && child->rect.size.x <= (width - gap) / 2 + 0.5f;
        if (!half) {
            endRow();
            child->rect.position = {0, -y};
            rowHeight = child->rect.size.y;
            endRow();
            continue;
        }
        // Width 1000 and gap 16 give 254, so two children 492 wide span -500 to -8 and 8 to 500.
        const float x = (width + gap) / 4;
        child->rect.position = {column == 0 ? -x : x, -y};
        lone = child.get();
        rowHeight = std::max(rowHeight, child->rect.size.y);
        if (++column == 2) endRow();
    }
    endRow();
    if (fitHeight) Owner().rect.size.y = std::max(0.0f, y - gap);
}

}  // namespace kovalt
