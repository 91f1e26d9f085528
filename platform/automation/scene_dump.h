#pragma once

#include <nlohmann/json.hpp>

namespace kovalt {

class SceneObject;

// Every object shown at and below `top`, in scene order, with what a script
// checks: its path, and where they apply its text, sprite, ball animation,
// whether its control is usable and the control's value. Password fields give
// only their dots.
nlohmann::json DumpScene(const SceneObject& top);

}  // namespace kovalt
