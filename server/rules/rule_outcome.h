#pragma once

#include <string>

namespace kovalt::server {

// Why a rule refused a request; the handler turns it into the status the game expects.
enum class Refusal {
    None,
    Invalid,     // the request cannot be valid in any state (400)
    NotAllowed,  // not this player's turn or battle (403)
    NotFound,    // no such battle or product (404)
    Conflict,    // not in the current state (409)
    TooFast,     // faster than the game can produce (429)
    NotEnough,   // not enough seeds or no fee credit (402)
};

struct RuleOutcome {
    Refusal refusal = Refusal::None;
    std::string reason;

    bool ok() const { return refusal == Refusal::None; }
    static RuleOutcome accept() { return {}; }
    static RuleOutcome refuse(Refusal why, std::string reason) { return {why, std::move(reason)}; }
};

}  // namespace kovalt::server
