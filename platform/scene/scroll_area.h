#pragma once

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace kovalt {

class SceneObject;

// A clipped viewport over its content object. normalizedPosition runs 0..1 on
// each axis; y = 1 shows the top of the content.
class ScrollArea : public ComponentOf<ScrollArea> {
public:
    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;

    Vec2 NormalizedPosition() const { return position_; }
    void SetNormalizedPosition(Vec2 p) {
        position_ = {horizontal ? std::clamp(p.x, 0.0f, 1.0f) : position_.x,
                     vertical ? std::clamp(p.y, 0.0f, 1.0f) : position_.y};
    }
    void ScrollToTop() { SetNormalizedPosition({position_.x, 1}); }

    void RemapReferences(const CloneMap& map) override { map.Remap(content); }

private:
    Vec2 position_{0, 1};
};

}  // namespace kovalt
