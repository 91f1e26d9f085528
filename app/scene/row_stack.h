#pragma once

#include "platform/scene/component.h"

namespace kovalt {

// Lays out the shown children of its object top to bottom from its top edge,
// `gap` apart, so a list shows every row it has and no holes for the rows it
// hides (results of pitches not thrown, friends added at run time, play modes
// not open yet). With two columns, children no wider than half the object go
// side by side and wider ones take a row of their own. With `fitHeight` the
// object grows or shrinks to what it holds, so stacks can be stacked: an inner
// stack with nothing shown takes no room and no gap. With `centreLone` a half-wide
// child left alone in its row sits in the middle rather than leaving a hole
// beside it.
class RowStack : public ComponentOf<RowStack> {
public:
    float gap = 16;
    float top = 0;
    int columns = 1;
    bool fitHeight = false;
    bool centreLone = false;

    void Arrange();
    void OnActivate() override { Arrange(); }
    void Update(float) override { Arrange(); }
};

}  // namespace kovalt
