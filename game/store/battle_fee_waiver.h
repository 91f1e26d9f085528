#pragma once

namespace kovalt {

// The battle fee window's side of the battle fee ad: waives the fee of the
// battle it is about to open.
class BattleFeeWaiver {
public:
    virtual ~BattleFeeWaiver() = default;
    virtual void WaiveBattleFee() = 0;
};

}  // namespace kovalt
