/*
 * Three components that poll the scene each frame and derive what they show from it: the cage's
 * pictures, the count beside the progress bar and the answer stamp. Only the stamp keeps state
 * between frames.
 */
#include "app/scene/batting_cage_dressing.h"

#include <cmath>

#include "game/core/pitch_names.h"
#include "game/webservice/player_profile.h"
#include "platform/render/house_style.h"

namespace kovalt {

namespace {

// Turns the level list's text back into the id used in picture names. The ids must stay in the
// order of BattingLevel's values 0 to 4; text that matches no level gives littleleague.
const char* LevelId(const std::string& shown) {
    static const char* ids[] = {"littleleague", "highschool", "college", "minors", "majors"};
    for (int level = 0; level < 5; ++level)
        if (shown == BattingLevelToString(static_cast<BattingLevel>(level))) return ids[level];
    return ids[0];
}

void ShowPicture(Image* image, ScreenArt& art, const std::string& name) {
    if (image && image->SpriteName() != name) image->SetSprite(art.Picture(name));
}

}  // namespace

void CageDressing::Update(float) {
    auto* library = art.Get();
    if (!library) return;
    auto profile = PlayerProfile::Instance();
    const std::string game = profile && profile->ActiveGameType == BallType::Softball ? "-sb" : "-bb";
    const std::string shown = level ? level->ShownText() : std::string{};
    ShowPicture(stadium.Get(), *library, std::string("stadium-") + LevelId(shown) + game);
    ShowPicture(banner.Get(), *library, "banner-battingcage" + game);
}

void TrackerCount::Update(float) {
    auto* bar = tracker.Get();
    auto* text = count.Get();
    if (!bar || !text) return;
    if (bar->incrementValue <= 0) {
        text->text.clear();
        return;
    }
    // With an increment of 1/60 and a value of 0.2 the text is "12 / 60"; rounding absorbs the
    // float error of the divisions.
    const long total = std::lround(1.0f / bar->incrementValue);
    const long judged = std::lround(bar->Value() / bar->incrementValue);
    text->text = std::to_string(judged) + " / " + std::to_string(total);
}

void AnswerStamps::Update(float) {
    bool marked = false;
    for (auto& ref : answers) {
        auto* answer = ref.Get();
        if (!answer || !answer->buttonImage) continue;
        // An expired sprite locks to null, so without the check on shown an image with no sprite
        // would count as marked.
        const auto shown = answer->buttonImage->GetSprite();
        marked =
            marked || (shown && (shown == answer->correctSprite.lock() || shown == answer->incorrectSprite.lock()));
    }
    // Stamps only on the change from unmarked to marked; showing_ rearms once no answer shows a
    // mark.
    if (marked && !showing_)
        if (auto* s = stamp.Get()) {
            // The answers mark the pitch either way; the spawner knows whether it was hit.
            if (spawner && spawner->pitchHit)
                s->Show("\xE2\x9C\x93 HIT!", house::HIT);
            else
                s->Show("\xE2\x9C\x95 STRIKE!", house::ERROR_TEXT);
        }
    showing_ = marked;
}

}  // namespace kovalt
