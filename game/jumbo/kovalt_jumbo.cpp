/*
 * Switches the fan game's screens and holds its sounds while the first controller lives. Awake
 * claims the shared instance and opens the sound packages, Update turns Escape into a return to
 * study, and OnDestroy gives up the instance and the packages. Other views reach the screens
 * through Instance().
 */
#include "game/jumbo/kovalt_jumbo.h"

#include "game/core/audio.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace kovalt::jumbo {

namespace {
Ref<KovaltJumbo>& TheInstance() {
    static Ref<KovaltJumbo> instance;
    return instance;
}
}  // namespace

KovaltJumbo* KovaltJumbo::Instance() { return TheInstance().Get(); }

void KovaltJumbo::Awake() {
    if (KovaltJumbo* first = Instance(); first && first != this) {
        log::Warning("KovaltJumbo: a second controller in the scene removes itself");
        GetScene().Destroy(Owner());
        return;
    }
    TheInstance() = this;
    OpenSounds();
}

void KovaltJumbo::OpenSounds() {
    // A package that cannot be read is logged by the shelf; the game goes on without its sounds.
    umpireSoundsOpen_ = Audio::LoadUmpireBundle();
    systemSoundsOpen_ = Audio::LoadSystemBundle();
    if (systemSoundsOpen_) {
        BackgroundSource.SetClip(Audio::GetAmbientClip(Audio::CHATTER).lock());
        BackgroundSource.loop = true;
        BackgroundSource.Play();
    }
}

void KovaltJumbo::OnDestroy() {
    // A second controller never took the instance, so it stops here and leaves the first one's
    // sounds alone.
    if (Instance() != this) return;
    TheInstance() = nullptr;
    // The channels let go of their clips before the packages are closed.
    AudioSource.ClearClip();
    BackgroundSource.ClearClip();
    if (umpireSoundsOpen_) Audio::UnloadUmpireBundle();
    if (systemSoundsOpen_) Audio::UnloadSystemBundle();
    umpireSoundsOpen_ = systemSoundsOpen_ = false;
}

void KovaltJumbo::Update(float /*dt*/) {
    // Runs before the screen is checked, so an Escape held since before play began is not a press.
    keys_.Look(GetScene().Input(), {KeyCode::Escape});
    if (!keys_.Pressed(KeyCode::Escape)) return;
    FanInteractionManager* manager = fanInteractionManager.Get();
    FanInteractionView* shown = manager ? manager->activeView.Get() : nullptr;
    if (shown && (shown->ViewId() == FanViewId::Play || shown->ViewId() == FanViewId::Ad)) StartStudyView();
}

void KovaltJumbo::StartPlayView() { SetView(FanViewId::Play); }
void KovaltJumbo::StartAdView() { SetView(FanViewId::Ad); }
void KovaltJumbo::StartStudyView() { SetView(FanViewId::Study); }

void KovaltJumbo::SetView(FanViewId view) {
    if (auto* manager = fanInteractionManager.Get()) manager->SetView(view);
}

}  // namespace kovalt::jumbo
