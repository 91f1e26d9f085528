#pragma once

#include <string>

#include "game/core/picture_source.h"
#include "game/webservice/battle_catalog.h"
#include "game/webservice/friend_catalog.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One row of the lobby: a running battle with its state, or a friend to
// challenge. The row's own button opens it.
class StartFriendBattleButton : public ComponentOf<StartFriendBattleButton> {
public:
    Ref<Image> baller;
    Ref<Text> displayName;
    Ref<Text> gameStatus;
    // Drawn behind the two texts, always with the same text.
    Ref<Text> displayShadow;
    Ref<Text> statusShadow;
    Ref<Button> button;
    PictureSource* pictures = nullptr;

    void Initialize(const FriendCatalog::DisplayProfile& displayProfile);
    void Initialize(const BattleCatalog::BattleProfile& battleProfile);
    // What the row says of a battle, by its state and the player's role. A
    // battle not created yet reads "NEW BATTLE" and a finished one "FINAL",
    // so one such row never keeps the rows after it from being built.
    static std::string TransitionToStatusString(const BattleCatalog::BattleProfile& battleProfile);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(baller);
        map.Remap(displayName);
        map.Remap(gameStatus);
        map.Remap(displayShadow);
        map.Remap(statusShadow);
        map.Remap(button);
    }

private:
    void Show(const std::string& name, const std::string& ballerId, const std::string& status);
};

}  // namespace kovalt
