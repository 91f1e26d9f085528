#pragma once

#include <optional>

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// One row of the batting cage's setup: how many pitches of one type to face,
// chosen from "20" down to "0". The selection list is among the row's children.
class PitchDropdown : public ComponentOf<PitchDropdown> {
public:
    static constexpr int MAX_COUNT = 20;

    kovalt::PitchKey pitchKey = kovalt::PitchKey::Unassigned;
    Ref<Text> pitchLabel;

    kovalt::PitchKey PitchKey() const { return pitchKey; }
    // The selection list of the row (the first one below it).
    Dropdown* List() const;
    // The count shown, or none (logged) when its text is not a whole number.
    std::optional<int> Count();

    // Fills the list with "20" down to "0", selects "20" and names the pitch,
    // once: at creation, or on the first read when that comes before the row's
    // first frame (a window reads its rows as it opens).
    void Populate();
    void Awake() override { Populate(); }

    void RemapReferences(const CloneMap& map) override { map.Remap(pitchLabel); }

private:
    bool populated_ = false;
};

}  // namespace kovalt
