#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One leaderboard row: the place, the player's name and the number.
class BoardElement : public ComponentOf<BoardElement> {
public:
    Ref<Text> place;
    Ref<Text> displayName;
    Ref<Text> value;
    // Shown on the signed-in player's own row.
    Ref<SceneObject> ownMark;

    void IngestData(const std::string& placement, const std::string& name, const std::string& val);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(place);
        map.Remap(displayName);
        map.Remap(value);
        map.Remap(ownMark);
    }
};

}  // namespace kovalt
