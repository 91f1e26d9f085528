/*
 * Appends lines to the text label of the one console that registered itself when it woke.
 */
#include "game/shell/debug_console.h"

#include "platform/scene/scene.h"

namespace kovalt {

namespace {
Ref<DebugConsole> instance;
}

DebugConsole* DebugConsole::Instance() { return instance.Get(); }

void DebugConsole::Awake() {
    if (auto* existing = instance.Get(); existing && existing != this)
        GetScene().Destroy(Owner());
    else
        instance = this;
}

void DebugConsole::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the console that stays.
    if (instance.Get() == this) instance = nullptr;
}

void DebugConsole::Log(const std::string& text) {
    if (auto* label = console.Get()) label->text += text + "\n";
}

}  // namespace kovalt
