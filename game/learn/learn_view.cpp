/*
 * Shows one pitch at a time for the player's ball type and redraws what depends on it. OnActivate
 * opens the packages, fills the animations and picks BB4Seam or SB4Seam; OnDeactivate undoes the
 * bindings, packages and selected pitch. Pitch buttons and swipes both end in UpdatePitchInfo,
 * which sets pitchKey and selectedIndex and passes on to UpdatePitchPath; choosing a hand goes to
 * UpdatePitchPath too. With no ball type set, no pitch is selected on opening.
 */
#include "game/learn/learn_view.h"

#include <cmath>

#include "game/core/animations.h"
#include "game/core/audio.h"
#include "game/core/enum_names.h"
#include "game/core/pitch_grid.h"
#include "game/core/pitch_names.h"
#include "game/core/ui.h"
#include "game/core/ui_pvp.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/player_profile.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/swipe.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

namespace {

BallType PlayersBallType() {
    auto profile = PlayerProfile::Instance();
    return profile ? profile->ActiveGameType : BallType::Unassigned;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

template <typename T>
void SetShown(const Ref<T>& component, bool shown) {
    if (auto* c = component.Get()) c->Owner().SetActive(shown);
}

}  // namespace

void LearnView::OnActivate() {
    log::Info("LearnView: OnActivate()");
    ModeWindow::OnActivate();
    const BallType ballType = PlayersBallType();
    OpenPackages(ballType);

    // animator is let go in OnDeactivate and found again here; pitchManager and pitchIndices are
    // kept between visits.
    if (!animator) animator = Owner().GetComponentInChildren<PitchAnimator>(true);
    if (pitchIndices.empty())
        if (auto* grid = pitchGrid.Get())
            for (auto* cell : grid->GetComponentsInChildren<Button>(true)) pitchIndices.emplace_back(cell);
    if (!pitchManager) pitchManager = Owner().GetComponentInChildren<PitchTypeManager>(true);
    // Comes before the PitchButton searches below, which pass false and so leave hidden buttons
    // out.
    if (auto* manager = pitchManager.Get()) manager->ShowButtons();

    animations.clear();
    if (ballType == BallType::Baseball) {
        // Keys 1 to 6 are baseball pitches and -1 to -6 softball ones. Each needs its entry before
        // UpdatePitchInfo runs, since animations.at throws for a key not in the map; an entry
        // whose animation cannot be locked is allowed.
        for (int k = 1; k <= 6; ++k)
            animations[static_cast<PitchKey>(k)] = Animations::GetPitch(static_cast<PitchKey>(k));
        UpdatePitchInfo(PitchKey::BB4Seam);
    } else if (ballType == BallType::Softball) {
        for (int k = -1; k >= -6; --k)
            animations[static_cast<PitchKey>(k)] = Animations::GetPitch(static_cast<PitchKey>(k));
        UpdatePitchInfo(PitchKey::SB4Seam);
    }

    bindings_.Bind(backButton, [] {
        if (auto* controller = KovaltMobile::Instance()) controller->LaunchNavigationView(false);
    });
    bindings_.Bind(leftHandButton, [this] { SelectLeftHand(); });
    bindings_.Bind(rightHandButton, [this] { SelectRightHand(); });
    // Draws the path again for the right hand, as UpdatePitchInfo above used the hand left from
    // the last visit.
    SelectRightHand();

    // Every visit, so a switch of ball type in the settings shows that ball's banner.
    ShowBanner(ballType);
    ShowFirstVisitInstructions(ballType);

    bindings_.Bind(infoButton, [this] {
        SetShown(infoModal, true);
        SetShown(modalCloseButton, true);
    });
    bindings_.Bind(modalCloseButton, [this] { CloseInfo(); });

    pitchButtons.clear();
    for (auto* button : Owner().GetComponentsInChildren<PitchButton>(false)) {
        button->Index = static_cast<int>(pitchButtons.size());
        pitchButtons.emplace_back(button);
        const PitchKey key = button->PitchKey();
        bindings_.Bind(button->Owner().GetComponent<Button>(), [this, key] { UpdatePitchInfo(key); });
    }
    ResetTouchValues();
    PlayAmbient();
}

void LearnView::OnDeactivate() {
    log::Info("LearnView: OnDeactivate()");
    // The back, hand, pitch and tip controls alike: nothing stays bound while hidden.
    bindings_.Clear();
    ClosePackages();
    if (auto* spin = animator.Get()) spin->ClearController();
    animator = nullptr;
    CloseInfo();
    animations.clear();
    // While this is Unassigned, UpdatePitchPath returns at once, so a later hand choice draws no
    // path for an old pitch.
    pitchKey = PitchKey::Unassigned;
    ResetTouchValues();
    ModeWindow::OnDeactivate();
}

void LearnView::OpenPackages(BallType ballType) {
    // A package that cannot be read is logged by the shelf; learn mode goes on without it.
    pvpOpen_ = UI::LoadPVPBundle();
    // Cleared before the early return, so with no ball type ClosePackages does not unload a pitch
    // package that was never opened.
    pitchesOpen_ = false;
    if (ballType != BallType::Baseball && ballType != BallType::Softball) return;
    pitchesOpen_ = Animations::LoadPitchBundle(ballType);
}

void LearnView::ClosePackages() {
    if (pvpOpen_) UI::UnloadPVPBundle();
    if (pitchesOpen_) Animations::UnloadPitchBundle();
    pvpOpen_ = pitchesOpen_ = false;
}

void LearnView::ShowBanner(BallType ballType) {
    if (ballType != BallType::Baseball && ballType != BallType::Softball) return;
    if (auto* image = bannerImage.Get())
        image->SetSprite(ballType == BallType::Baseball ? baseballSprite : softballSprite);
}

// One key serves both ball types, so the instructions show once in all, for the type played first.
// The key's presence counts, not its value, and it is written as the instructions open. With no
// ball type the method returns before writing, so the first visit with one still shows them.
void LearnView::ShowFirstVisitInstructions(BallType ballType) {
    if (ballType != BallType::Baseball && ballType != BallType::Softball) return;
    KovaltMobile* controller = KovaltMobile::Instance();
    SettingsStore* settings = controller ? controller->platform.settings : nullptr;
    if (!settings || settings->HasKey(INSTRUCTIONS_KEY)) return;
    if (auto* image = instructionImage.Get())
        image->SetSprite(ballType == BallType::Baseball ? baseballInstructionSprite : softballInstructionSprite);
    SetShown(instructionModal, true);
    SetShown(modalCloseButton, true);
    settings->SetString(INSTRUCTIONS_KEY, "true");
}

void LearnView::PlayAmbient() {
    KovaltMobile* controller = KovaltMobile::Instance();
    if (!controller || !controller->platform.assets) return;
    controller->BackgroundSource.SetClip(controller->platform.assets->GetAmbientClip(Audio::JAZZ));
    controller->BackgroundSource.Play();
}

void LearnView::UpdatePitchInfo(PitchKey pitch) {
    pitchKey = pitch;
    if (auto* manager = pitchManager.Get()) {
        int position = 0;
        // Does not stop at a match, so each button is told the new pitch. A match on the third
        // button gives selectedIndex 2; with none it keeps its old value. Update uses this place
        // in pitchButtons, so both lists must have the same order.
        for (auto* button : manager->Owner().GetComponentsInChildren<PitchButton>(false)) {
            if (button->UpdateAndGetButtonState(pitchKey)) selectedIndex = position;
            ++position;
        }
    }
    if (auto* label = pitchLabel.Get()) label->text = KovaltMobile::PitchKeyToString(pitchKey);
    if (auto* spin = animator.Get()) {
        // A pitch whose animation is gone clears the animator, so the last pitch's ball does not
        // go on spinning under the new name.
        if (auto controller = animations.at(pitchKey).lock())
            spin->SetController(controller);
        else
            spin->ClearController();
    }
    if (auto* modal = infoModal.Get()) modal->HydratePitchInfo(pitchKey);
    UpdatePitchPath();
}

// Takes the lookup as a function pointer so that it is not called while the package is closed.
SpriteHandle LearnView::PvpSprite(SpriteHandle (*lookup)()) const { return pvpOpen_ ? lookup() : SpriteHandle{}; }

void LearnView::ShowHandSprites(SpriteHandle left, SpriteHandle right) {
    if (auto* button = leftHandButton.Get())
        if (auto* image = button->Owner().GetComponent<Image>()) image->SetSprite(std::move(left));
    if (auto* button = rightHandButton.Get())
        if (auto* image = button->Owner().GetComponent<Image>()) image->SetSprite(std::move(right));
}

void LearnView::SelectRightHand() {
    selectedHand = PitchHand::Right;
    ShowHandSprites(PvpSprite(&UI::PVP::LeftHandDeselectedSprite), PvpSprite(&UI::PVP::RightHandSelectedSprite));
    UpdatePitchPath();
}

void LearnView::SelectLeftHand() {
    selectedHand = PitchHand::Left;
    ShowHandSprites(PvpSprite(&UI::PVP::LeftHandSelectedSprite), PvpSprite(&UI::PVP::RightHandDeselectedSprite));
    UpdatePitchPath();
}

int LearnView::GetOriginIndex(PitchKey key) const {
    const BallType type = pitch_grid::BallTypeOf(key);
    const PitchHand hand = selectedHand == PitchHand::Right ? PitchHand::Right : PitchHand::Left;
    auto origin =
        type == BallType::Unassigned ? std::nullopt : pitch_grid::StartCell(type, key, hand, pitch_grid::CENTRE);
    // Reached for a key of no ball type and for one with no start cell towards CENTRE.
    if (!origin) throw InvalidOperationError("GetOriginIndex not implemented for: " + EnumName(key));
    return *origin;
}

void LearnView::UpdatePitchPath() {
    // Before a ball type is set nothing is selected, and there is no path to show.
    if (pitch_grid::BallTypeOf(pitchKey) == BallType::Unassigned) return;
    auto cellAt = [this](int index) -> SceneObject* {
        // An index off the grid gives null, and the icon or arrow then keeps its old position.
        if (index < 0 || static_cast<std::size_t>(index) >= pitchIndices.size()) return nullptr;
        Button* cell = pitchIndices[static_cast<std::size_t>(index)].Get();
        return cell ? &cell->Owner() : nullptr;
    };
    SceneObject* originCell = cellAt(GetOriginIndex(pitchKey));
    SceneObject* centreCell = cellAt(pitch_grid::CENTRE);
    if (auto* icon = pitchOrigin.Get()) {
        if (originCell) icon->Owner().rect.position = originCell->rect.position;
        icon->SetSprite(pvpOpen_ ? UI::PVP::GetPitchIcon(pitchKey) : SpriteHandle{});
    }
    // An origin at (0, 0) and a centre at (100, 40) put the arrow at (50, 20).
    if (auto* arrow = pitchPath.Get()) {
        // Halfway along the pitch's way into the centre cell.
        if (originCell && centreCell)
            arrow->Owner().rect.position = (originCell->rect.position + centreCell->rect.position) * 0.5f;
        arrow->SetSprite(pvpOpen_ ? UI::PVP::GetPitchDirection(selectedHand, pitchKey) : SpriteHandle{});
    }
}

// The tips and the instructions share one close button, so both go together with it.
void LearnView::CloseInfo() {
    SetShown(infoModal, false);
    SetShown(modalCloseButton, false);
    SetShown(instructionModal, false);
}

// Run on showing and on hiding, so a drag cut off by leaving does not carry into the next visit.
void LearnView::ResetTouchValues() {
    startTouch = {};
    swipeDelta = {};
    isDragging = false;
}

void LearnView::Update(float /*dt*/) {
    auto swipe = FollowSwipe(GetScene().Input().FirstTouch(), SWIPE_DISTANCE, {isDragging, startTouch, swipeDelta});
    // A swipe as much down as across is taken and does nothing.
    if (!swipe || std::fabs(swipe->x) <= std::fabs(swipe->y)) return;
    // A swipe left goes forward and right goes back, with no wrap: with six buttons and index 2, x
    // of -150 and y of 40 give 3, while at index 5 next stays 5. UpdatePitchInfo, not this method,
    // then stores the new selectedIndex.
    int next = selectedIndex;
    if (swipe->x < 0 && selectedIndex < static_cast<int>(pitchButtons.size()) - 1)
        next = selectedIndex + 1;
    else if (swipe->x > 0 && selectedIndex >= 1)
        next = selectedIndex - 1;
    if (next != selectedIndex && static_cast<std::size_t>(next) < pitchButtons.size())
        if (auto* button = pitchButtons[static_cast<std::size_t>(next)].Get()) UpdatePitchInfo(button->PitchKey());
}

}  // namespace kovalt
