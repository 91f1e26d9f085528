/*
 * Keeps the store's products in a table fixed at compile time and looks one up by its id. Each row
 * is either a power or a baller, and a caller tells them apart by whether the power is set.
 */
#include "server/rules/store_catalog.h"

#include <array>

namespace kovalt::server {

namespace {

// The size is written out, so a row too many fails to compile, while a row too few compiles and
// leaves a blank product at the end. Change the number together with the rows.
constexpr std::array<StoreProduct, 30> PRODUCTS = {{
    {"Agent", 100, Power::Agent, ""},
    {"Balk", 100, Power::Balk, ""},
    {"Scouted", 100, Power::Scouted, ""},
    {"TopProspect", 100, Power::TopProspect, ""},
    {"TwentyTen", 100, Power::TwentyTen, ""},
    {"Battler_Female", 200, std::nullopt, "bronze-viking-female"},
    {"Battler_Male", 200, std::nullopt, "bronze-viking-male"},
    {"Professional_Female", 200, std::nullopt, "professional-female"},
    {"Professional_Male", 200, std::nullopt, "professional-male"},
    {"SilverSuper_Female", 500, std::nullopt, "silver-female"},
    {"SilverSuper_Male", 500, std::nullopt, "silver-male"},
    {"AllStar_Female", 500, std::nullopt, "allstar-female"},
    {"AllStar_Male", 500, std::nullopt, "allstar-male"},
    {"Goldie_Female", 1000, std::nullopt, "gold-female"},
    {"Goldie_Male", 1000, std::nullopt, "gold-male"},
    {"Hofer_Female", 1000, std::nullopt, "HOF-female"},
    {"Hofer_Male", 1000, std::nullopt, "HOF-male"},
    {"FrozenRoper_Female", 200, std::nullopt, "frozenroper-female"},
    {"FrozenRoper_Male", 200, std::nullopt, "frozenroper-male"},
    {"HeaterEater_Female", 500, std::nullopt, "heatereater-female"},
    {"HeaterEater_Male", 500, std::nullopt, "heatereater-male"},
    {"Jungster_Female", 1000, std::nullopt, "Jungster-female"},
    {"Jungster_Male", 1000, std::nullopt, "Jungster-male"},
    {"MasterBaller", 1000, std::nullopt, "masterballer"},
    {"BronzeBot_Female", 200, std::nullopt, "bronzebot-female"},
    {"BronzeBot_Male", 200, std::nullopt, "bronzebot-male"},
    {"SilverSlugger_Female", 500, std::nullopt, "silverslugger-female"},
    {"SilverSlugger_Male", 500, std::nullopt, "silverslugger-male"},
    {"RobotRoyalty_Female", 1000, std::nullopt, "robotroyalty-female"},
    {"RobotRoyalty_Male", 1000, std::nullopt, "robotroyalty-male"},
}};

}  // namespace

// The whole id must match, case included, so "agent" finds nothing. The product is returned as a
// copy whose views point to string literals and stay valid while the program runs.
std::optional<StoreProduct> findProduct(std::string_view productId) {
    // The first match wins, so a second row with the same id would never be found.
    for (const StoreProduct& product : PRODUCTS)
        if (product.productId == productId) return product;
    return std::nullopt;
}

}  // namespace kovalt::server
