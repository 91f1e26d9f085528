#pragma once

#include "server/rules/career_rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovalt::server {

// One item of the store: a super power or a baller, by the product id the game sends.
struct StoreProduct {
    std::string_view productId;
    std::int64_t price;
    std::optional<Power> power;  // set for a super power
    std::string_view ballerId;   // ownership id for a baller
};

std::optional<StoreProduct> findProduct(std::string_view productId);

}  // namespace kovalt::server
