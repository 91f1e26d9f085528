#include "game/progress/board_element.h"

#include "game/webservice/player_profile.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void BoardElement::IngestData(const std::string& placement, const std::string& name, const std::string& val) {
    if (auto* text = place.Get()) text->text = placement;
    if (auto* text = displayName.Get()) text->text = name;
    if (auto* text = value.Get()) text->text = val;
    // Names are the boards' only key; the service keeps them unique per player.
    auto profile = PlayerProfile::Instance();
    if (auto* mark = ownMark.Get()) mark->SetActive(profile && !name.empty() && profile->DisplayName == name);
}

}  // namespace kovalt
