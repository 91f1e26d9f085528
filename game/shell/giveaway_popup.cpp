#include "game/shell/giveaway_popup.h"

#include "platform/links/link_opener.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void GiveawayPopup::DisplayPopup() { Owner().SetActive(true); }

void GiveawayPopup::OpenOfficialRules() {
    if (links) links->Open(officialRulesPage);
}

}  // namespace kovalt
