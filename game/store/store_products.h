#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/core/vocabulary.h"
#include "game/webservice/player_profile.h"

namespace kovalt {

// One item the store sells: what the web service calls it, its seed price (a
// decimal string, shown as it stands), the baller pictures it shows (none for
// a super power), the profile flag that says the player owns it (none for a
// power, which may be bought again) and, for a power, its description.
struct StoreProduct {
    Products product = Products::Unassigned;
    std::string productId;
    std::string price;
    std::vector<std::string> ballerPictures;
    bool PlayerProfile::*ownership = nullptr;
    std::string description;

    bool IsSuperPower() const { return ownership == nullptr; }
    // The price read as a decimal integer.
    int PriceInSeeds() const;
    // What a player reads on the item: its name ("ALL STAR", "TOP PROSPECT")
    // and what it is ("FEMALE BALLER", "SUPER POWER").
    std::string DisplayName() const;
    std::string Kind() const;
};

// Every item, in the order of the Products values.
std::span<const StoreProduct> StoreProducts();
// The item of a value; nullptr for Unassigned or a value outside the table.
const StoreProduct* FindProduct(Products product);
// The item of a web service product id; nullptr for an id the store does not sell.
const StoreProduct* FindProductById(std::string_view productId);

}  // namespace kovalt
