#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// An on-screen log for builds that show one. One per scene; a second removes itself.
class DebugConsole : public ComponentOf<DebugConsole> {
public:
    Ref<Text> console;

    static DebugConsole* Instance();
    void Log(const std::string& text);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override { map.Remap(console); }
};

}  // namespace kovalt
