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
};

// The control of an object that can take a tap now, if any.
std::optional<ControlKind> UsableControlOf(const SceneObject& object);

// The topmost usable control under a canvas point: the last one drawn whose
// visible part holds the point. Hidden and unusable controls take no taps.
std::optional<HitTarget> FindControlAt(const DrawList& list, Vec2 point);

// The topmost scroll area under a point, for dragging its content.
ScrollArea* FindScrollAreaAt(const DrawList& list, Vec2 point);

// The option row of an open dropdown's list under a point.
std::optional<int> FindDropdownRowAt(const DrawList& list, const Dropdown& dropdown, Vec2 point);

}  // namespace kovalt
