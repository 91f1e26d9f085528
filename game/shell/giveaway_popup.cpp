/*
 * Opens the prompt through the controller; the rules page opens only if a link opener was set.
 */
#include "game/shell/giveaway_popup.h"

#include "game/shell/kovalt_mobile.h"
#include "platform/links/link_opener.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

void GiveawayPopup::DisplayPopup() { KovaltMobile::OpenPrompt(Owner()); }

void GiveawayPopup::OpenOfficialRules() {
    if (links) links->Open(officialRulesPage);
}

}  // namespace kovalt
