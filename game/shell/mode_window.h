#pragma once

#include "game/core/vocabulary.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace kovalt {

// A full-screen mode (learn, batting cage, career, battle, settings, season
// pass). Shown, it waits for the banner; the practice modes play without the
// background sound, and hiding it (closed, or the mode view hidden) restores
// the ambient loop.
class ModeWindow : public ComponentOf<ModeWindow> {
public:
    ModeId viewId = ModeId::Unassigned;
    bool isModeActive = false;

    ModeId ViewId() const { return viewId; }

    void OnActivate() override;
    void OnDeactivate() override;
    Routine ShowBannerOnReady();
};

// A window that is never shown: it stands in for a mode that has none.
class FallbackView : public ComponentOf<FallbackView, ModeWindow> {
public:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

}  // namespace kovalt
