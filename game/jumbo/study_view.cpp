/*
 * Polls Space and starts play through the one KovaltJumbo; with no controller alive the key does
 * nothing.
 */
#include "game/jumbo/study_view.h"

#include "game/jumbo/kovalt_jumbo.h"
#include "platform/scene/scene.h"

namespace kovalt::jumbo {

void StudyView::Update(float /*dt*/) {
    if (!GetScene().Input().GetKey(KeyCode::Space)) return;
    if (KovaltJumbo* jumbo = KovaltJumbo::Instance()) jumbo->StartPlayView();
}

}  // namespace kovalt::jumbo
