#pragma once

#include <optional>

#include "platform/render/draw_list.h"

namespace kovalt {

class Dropdown;
class ScrollArea;

enum class ControlKind { Button, Toggle, Dropdown, InputField, Slider };

struct HitTarget {
    SceneObject* object = nullptr;
    ControlKind kind = ControlKind::Button;
    ScreenRect rect;
    // The touch lands on a cover (TouchBlocker): it takes the touch and does nothing.
    bool cover = false;
};

// The control of an object that can take a tap now, if any.
std::optional<ControlKind> UsableControlOf(const SceneObject& object);

// What takes a touch at a canvas point: the last item drawn whose visible
// part holds the point and that is a usable control or a cover. Hidden and
// unusable controls take no taps; a cover takes it from everything below.
std::optional<HitTarget> FindControlAt(const DrawList& list, Vec2 point);

// The topmost scroll area under a point, for dragging its content; none when
// a cover lies over it there.
ScrollArea* FindScrollAreaAt(const DrawList& list, Vec2 point);

// The option row of an open dropdown's list under a point.
std::optional<int> FindDropdownRowAt(const DrawList& list, const Dropdown& dropdown, Vec2 point);

}  // namespace kovalt
