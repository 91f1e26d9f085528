/*
 * Switches on one mark per result and hides both together; DisplayResult clears nothing, so
 * HideModal belongs between two results.
 */
#include "game/spawner/result_modal.h"

namespace kovalt {

void ResultModal::DisplayResult(bool isCorrect) {
    if (auto* shown = (isCorrect ? correctImage : strikeImage).Get()) shown->SetActive(true);
}

void ResultModal::HideModal() {
    for (auto* mark : {correctImage.Get(), strikeImage.Get()})
        if (mark) mark->SetActive(false);
}

}  // namespace kovalt
