#pragma once

namespace kovalt {

// What the batting screen's back button asks of the battle flow.
class BattleCloser {
public:
    virtual ~BattleCloser() = default;
    // forceClose false returns to the lobby.
    virtual void CloseBattle(bool forceClose) = 0;
};

}  // namespace kovalt
