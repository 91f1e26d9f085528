/*
 * Fills in the two coaching tips of a pitch from its key, with one switch case per pitch. The
 * battle tips describe in words the movement that the pitch_grid tables hold as numbers, so a
 * change to one needs the same change in the other. The tips speak of the way from start to end,
 * while a grid step leads from the end back to the start, so the directions are reversed.
 */
#include "game/core/pitch_info.h"

#include "game/core/enum_names.h"
#include "platform/base/errors.h"

namespace kovalt {

// The member PitchKey hides the enumeration of the same name inside the class, so the parameter's
// type is written kovalt::PitchKey. The case labels need no such prefix, because a name before ::
// is looked up among types and namespaces and skips data members.
PitchInfo::PitchInfo(kovalt::PitchKey pitchKey) : PitchKey(pitchKey) {
    switch (pitchKey) {
        case PitchKey::BB2Seam:
            // Each tip is one string with its own line breaks: a heading, then points that begin
            // with a line break, two spaces and a dash. Adjacent literals are joined by the
            // compiler, so a break in the source adds nothing to the text.
            VisualTip =
                "Fast and smooth rotation\r\n  - Look for two vertical red seams on the left and right\r\n  - Reaches "
                "the plate faster than Fhangeups";
            // The right-hand step in pitch_grid is {0, 1}: the ball starts one column to the right
            // of its end cell and so moves one zone left.
            BattleTip =
                "When you recognize a 2 Seam Fastball\r\n  - This pitch moves to the left or right one zone\r\n  - "
                "Right Hand (one zone left)\r\n  - Left Hand (one zone right)";
            break;
        case PitchKey::BB4Seam:
            VisualTip =
                "Fast and smooth rotation\r\n  - The pattern is almost completely white\r\n  - Reaches the plate "
                "faster than Changeups";
            BattleTip =
                "If you recognize a 4 Seam Fastball\r\n  - This pitch does not move zones\r\n  - Swing in the zone you "
                "saw it in";
            break;
        case PitchKey::BB4SeamChangeup:
            VisualTip =
                "Slower and choppy rotation\r\n  - Look for the 4 seam rotation, but with more red\r\n  - Reaches the "
                "plate slower than Fastballs";
            BattleTip =
                "When you recognize a 4 Seam Changeup\r\n  - This pitch moves down one zone\r\n  - Swing one zone "
                "below";
            break;
        case PitchKey::BBCurveball:
            VisualTip = "Fast and smooth rotation\r\n  - Look for the large red circle in the seam pattern";
            // A right-hander's step is {-1, -1}, a start above and to the left, hence the movement
            // down and to the right. The softball curveball below has no row change and only moves
            // sideways.
            BattleTip =
                "When you recognize a Curveball\r\n  - This pitch moves down and over one zone\r\n  - Right Hand (down "
                "and right one zone)\r\n  - Left Hand (down and left one zone)";
            break;
        case PitchKey::BBSlider:
            VisualTip = "Fast and smooth rotation\r\n  - Look for the small red dot in the seam pattern";
            BattleTip =
                "When you recognize a Slider\r\n  - This pitch moves to the left or right two zones\r\n  - Right Hand "
                "(two zones right)\r\n  - Left Hand (two zones left)";
            break;
        case PitchKey::BB2SeamChangeup:
            VisualTip =
                "Slower and choppy rotation\r\n  - Look for two vertical red seams on the left and right\r\n  - Take "
                "notice of the jagged line pattern\r\n  - Reaches the plate slower than Fastballs";
            // Sideways this goes the opposite way to the curveball: the right-hand step is {-1,
            // 1}, so the ball comes down and to the left.
            BattleTip =
                "When you recognize a 2 Seam Changeup\r\n  - This pitch moves down and over one zone\r\n  - Right Hand "
                "(down and left one zone)\r\n  - Left Hand (down and right one zone)";
            break;
        case PitchKey::SB4Seam:
            VisualTip =
                "Fast and smooth rotation\r\n  - The ball mostly looks yellow\r\n  - Reaches the plate faster than "
                "Dropballs";
            BattleTip =
                "When you recognize a 4 Seam Fastball\r\n  - This pitch does not move zones\r\n  - Swing in the zone "
                "you saw it in";
            break;
        case PitchKey::SBChangeup:
            VisualTip = "Slower and choppy rotation\r\n  - Look for two horizontal lines in the seam pattern";
            BattleTip =
                "When you recognize a 4 Seam Changeup\r\n  - This pitch moves down one zone\r\n  - Swing one zone "
                "below";
            break;
        case PitchKey::SBCurveball:
            VisualTip = "Fast and smooth rotation\r\n  - Look for the large red circle in the seam pattern";
            BattleTip =
                "When you recognize a Curveball\r\n  - This pitch moves to the left or right one zone\r\n  - Right "
                "Hand (one zone right)\r\n  - Left Hand (one zone left)";
            break;
        case PitchKey::SBDropball:
            VisualTip =
                "Slower and choppy rotation\r\n  - Look for the 4 seam rotation, but with more red\r\n  - Reaches the "
                "plate slower than fastballs";
            // Both hands share the step {-2, 0}, so this tip names no hand.
            BattleTip =
                "When you recognize a Dropball\r\n  - This pitch moves down two zones\r\n  - Swing two zones below";
            break;
        case PitchKey::SBRiseball:
            VisualTip = "Fast and smooth rotation\r\n  - Look for the small red dot in the seam pattern";
            // Here the start lies below the end, with a step of {2, 0}: a ball that ends in cell 7
            // appears in cell 17.
            BattleTip =
                "When you recognize a Riseball\r\n  - This pitch moves up two zones\r\n  - Swing two zones above";
            break;
        case PitchKey::SBScrewball:
            VisualTip =
                "Fast and smooth rotation\r\n  - The ball looks mostly yellow\r\n  - Looks like a 4 Seamer on its side";
            BattleTip =
                "When you recognize a Screwball\r\n  - This pitch moves to the left or right one zone\r\n  - Right "
                "Hand (one zone left)\r\n  - Left Hand (one zone right)";
            break;
        // Throwing from the constructor means no PitchInfo without tips can exist. EnumName puts
        // the name of a bound, or the bare number of a stray value, into the message.
        default: throw NotImplementedError("Pitch Info doesn't exist for pitchkey: " + EnumName(pitchKey));
    }
}

}  // namespace kovalt
