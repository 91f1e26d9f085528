#pragma once

#include <vector>

#include "game/battle/battle_packet.h"
#include "game/core/vocabulary.h"
#include "game/webservice/battle_catalog.h"

namespace kovalt {

// The seam between the battle flow and the pitch composer, so that neither
// room includes the other: the battle manager opens and closes the composer
// through PitchComposer, the announcement shows the new-pitch panel through
// NewPitchAnnouncement, and the composer's hand choice, its back button and
// its send button reach the battle manager through PitchComposerHost. The
// scene wires the two together.

// What the composer asks of the battle flow.
class PitchComposerHost {
public:
    virtual ~PitchComposerHost() = default;
    // The hand chosen on the hand screen; stored back in the composer.
    virtual void SetPitchHand(PitchHand pitchHand) = 0;
    // The hand screen's back button: a battle never created gets its fee back.
    virtual void CloseForRefund(bool forceClose) = 0;
    // The send button. The host reads the hand and the slots from the
    // composer, and ignores a press while a send of it is still running.
    virtual void SendPitch() = 0;
};

// What the battle flow asks of the composer.
class PitchComposer {
public:
    virtual ~PitchComposer() = default;
    // Opens the hand screen for the player's turn to pitch in this battle.
    virtual void Activate(const BattleCatalog::BattleProfile& battleProfile) = 0;
    virtual void Deactivate() = 0;
    // The hand the pitches are thrown with; Unassigned until one is chosen.
    virtual PitchHand ChosenHand() const = 0;
    virtual void SetChosenHand(PitchHand pitchHand) = 0;
    // The shown pitch slots in slot order: an empty slot has key Unassigned,
    // a slot without a target grid index -1.
    virtual std::vector<BattlePitch> ComposedPitches() const = 0;
    // Empties every slot.
    virtual void ResetSlots() = 0;
};

// The announcement panel that shows the batter the opponent's hand before the
// first pitch; hiding the panel hides both hands.
class NewPitchAnnouncement {
public:
    virtual ~NewPitchAnnouncement() = default;
    virtual void DisplayTransition(const BattleCatalog::BattleProfile& battleProfile) = 0;
};

}  // namespace kovalt
