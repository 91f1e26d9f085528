#pragma once

#include "game/jumbo/fan_interaction_manager.h"
#include "game/jumbo/key_presses.h"
#include "platform/audio/sound_channel.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kovalt::jumbo {

// The fan game's scene controller, one per scene: it switches the screens
// through the manager, owns the two sound channels (the umpire's calls and
// the crowd's chatter) and keeps the game's sound packages open for the run.
// A second one, created while this one lives, removes its object. Escape
// brings the study screen back from play and from the sponsor's card, so the
// operator is never stuck.
class KovaltJumbo : public ComponentOf<KovaltJumbo> {
public:
    static KovaltJumbo* Instance();

    Ref<FanInteractionManager> fanInteractionManager;

    SoundChannel AudioSource;
    SoundChannel BackgroundSource;

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

    void StartPlayView();
    void StartAdView();
    void StartStudyView();

    // The umpire's package opened (a missing one leaves the game silent).
    bool UmpireSoundsOpen() const { return umpireSoundsOpen_; }

private:
    void SetView(FanViewId view);
    void OpenSounds();

    KeyPresses keys_;
    bool umpireSoundsOpen_ = false;
    bool systemSoundsOpen_ = false;
};

}  // namespace kovalt::jumbo
