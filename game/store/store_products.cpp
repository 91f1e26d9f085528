/*
 * Keeps the store's fixed price list in one table and derives from it what the player reads on an
 * item. Both lookups scan that table from the top and hand out pointers into it, which stay valid
 * because the table is const and lives until the program ends. The name and the kind of an item
 * come from the text of its product id, so the spelling of an id decides what is displayed as well
 * as what the id lookup finds.
 */
#include "game/store/store_products.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace kovalt {

namespace {

using P = PlayerProfile;

// Rows are filled by position: value, product id, price, pictures, ownership flag, description. A
// change to the field order of StoreProduct has to be made in every row too. The nullptr in the
// fifth place is what makes a row a super power, so a baller added without its flag would be
// treated as one.
const std::vector<StoreProduct>& Table() {
    // Built on the first call, so code that runs during static initialisation can use it as well.
    // Nothing may be added later: a growing vector would move its rows and break the pointers
    // already handed out.
    static const std::vector<StoreProduct> table{
        {Products::Agent, "Agent", "100", {}, nullptr, "SECOND CHANCE\r\nIN THE PROS"},
        // The level is HIGH SCHOOL everywhere else; the description says so too.
        {Products::Balk, "Balk", "100", {}, nullptr, "SECOND CHANCE\r\nAT HIGHSCHOOL /\r\nCOLLEGE"},
        {Products::Scouted, "Scouted", "100", {}, nullptr, "NO CHANGEUPS\r\nOR DROPBALLS\r\nFOR 3 PITCHES"},
        {Products::TopProspect, "TopProspect", "100", {}, nullptr, "SKIP STRAIGHT TO\r\nOLYMPICS / MAJORS"},
        {Products::TwentyTen, "TwentyTen", "100", {}, nullptr, "NEXT 3 PITCHES\r\nARE MAX SIZE"},
        {Products::BALLER_BRONZEBATTLER_FEMALE,
         "Battler_Female",
         "200",
         {"bronze-viking-female-bb", "bronze-viking-female-sb"},
         &P::OwnsBattlerFemale,
         ""},
        {Products::BALLER_BRONZEBATTLER_MALE,
         "Battler_Male",
         "200",
         {"bronze-viking-male-bb", "bronze-viking-male-sb"},
         &P::OwnsBattlerMale,
         ""},
        {Products::BALLER_PROFESSIONAL_FEMALE,
         "Professional_Female",
         "200",
         {"professional-female-bb", "professional-female-sb"},
         &P::OwnsProfessionalFemale,
         ""},
        {Products::BALLER_PROFESSIONAL_MALE,
         "Professional_Male",
         "200",
         {"professional-male-bb", "professional-male-sb"},
         &P::OwnsProfessionalMale,
         ""},
        {Products::SilverFemale, "SilverSuper_Female", "500", {"silver-female-sb"}, &P::OwnsSilverSuperFemale, ""},
        {Products::SilverMale, "SilverSuper_Male", "500", {"silver-male-sb"}, &P::OwnsSilverSuperMale, ""},
        {Products::AllStarFemale,
         "AllStar_Female",
         "500",
         {"allstar-female-bb", "allstar-female-sb"},
         &P::OwnsAllStarFemale,
         ""},
        {Products::AllStarMale, "AllStar_Male", "500", {"allstar-male-bb", "allstar-male-sb"}, &P::OwnsAllStarMale, ""},
        {Products::GoldieFemale, "Goldie_Female", "1000", {"gold-female-sb"}, &P::OwnsGoldieFemale, ""},
        {Products::GoldieMale, "Goldie_Male", "1000", {"gold-male-sb"}, &P::OwnsGoldieMale, ""},
        {Products::HoferFemale, "Hofer_Female", "1000", {"HOF-female-bb"}, &P::OwnsHoferFemale, ""},
        {Products::HoferMale, "Hofer_Male", "1000", {"HOF-male-bb"}, &P::OwnsHoferMale, ""},
        {Products::RoperFemale, "FrozenRoper_Female", "200", {"frozenroper-female-xb"}, &P::OwnsRoperFemale, ""},
        {Products::RoperMale, "FrozenRoper_Male", "200", {"frozenroper-male-xb"}, &P::OwnsRoperMale, ""},
        {Products::HeaterFemale, "HeaterEater_Female", "500", {"heatereater-female-xb"}, &P::OwnsHeaterFemale, ""},
        {Products::HeaterMale, "HeaterEater_Male", "500", {"heatereater-male-xb"}, &P::OwnsHeaterMale, ""},
        {Products::JungsterFemale, "Jungster_Female", "1000", {"Jungster-female-xb"}, &P::OwnsJungsterFemale, ""},
        {Products::JungsterMale, "Jungster_Male", "1000", {"Jungster-male-xb"}, &P::OwnsJungsterMale, ""},
        {Products::MasterBaller, "MasterBaller", "1000", {"masterballer-xb"}, &P::OwnsMasterBaller, ""},
        {Products::BronzeBot_Female, "BronzeBot_Female", "200", {"bronzebot-female-xb"}, &P::OwnsBronzeBotFemale, ""},
        {Products::BronzeBot_Male, "BronzeBot_Male", "200", {"bronzebot-male-xb"}, &P::OwnsBronzeBotMale, ""},
        {Products::SilverSlugger_Female,
         "SilverSlugger_Female",
         "500",
         {"silverslugger-female-xb"},
         &P::OwnsSilverSluggerFemale,
         ""},
        {Products::SilverSlugger_Male,
         "SilverSlugger_Male",
         "500",
         {"silverslugger-male-xb"},
         &P::OwnsSilverSluggerMale,
         ""},
        {Products::RobotRoyalty_Female,
         "RobotRoyalty_Female",
         "1000",
         {"robotroyalty-female-xb"},
         &P::OwnsRobotRoyaltyFemale,
         ""},
        {Products::RobotRoyalty_Male,
         "RobotRoyalty_Male",
         "1000",
         {"robotroyalty-male-xb"},
         &P::OwnsRobotRoyaltyMale,
         ""},
    };
    return table;
}

}  // namespace

// Cuts the product id at its first underscore and looks the first part up in a list of display
// names. The array size has to follow the list: one entry too many does not compile, one too few
// leaves an empty pair at the end.
std::string StoreProduct::DisplayName() const {
    // By the first part of the product id: "AllStar_Male" is the ALL STAR.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 18> names{{
        {"Agent", "AGENT"},
        {"Balk", "BALK"},
        {"Scouted", "SCOUTED"},
        {"TopProspect", "TOP PROSPECT"},
        {"TwentyTen", "TWENTY TEN"},
        {"Battler", "BATTLER"},
        {"Professional", "PROFESSIONAL"},
        {"SilverSuper", "SILVER SUPER"},
        {"AllStar", "ALL STAR"},
        {"Goldie", "GOLDIE"},
        {"Hofer", "HALL OF FAMER"},
        {"FrozenRoper", "FROZEN ROPER"},
        {"HeaterEater", "HEATER EATER"},
        {"Jungster", "JUNGSTER"},
        {"MasterBaller", "MASTER BALLER"},
        {"BronzeBot", "BRONZE BOT"},
        {"SilverSlugger", "SILVER SLUGGER"},
        {"RobotRoyalty", "ROBOT ROYALTY"},
    }};
    // For "AllStar_Male" the underscore is at index 7, which leaves "AllStar". "MasterBaller" has
    // none, so find gives npos and substr keeps the whole id. The view is made before the cut
    // because substr on the string itself would return a temporary, and a view of that would
    // dangle.
    const std::string_view family = std::string_view(productId).substr(0, productId.find('_'));
    // The whole first part has to match, so "SilverSuper" and "SilverSlugger" cannot be mistaken
    // for each other.
    for (const auto& [id, name] : names)
        if (family == id) return std::string(name);
    // A product family with no display name shows the first part of its id unchanged.
    return std::string(family);
}

// Powers are told by their missing ownership flag, ballers by the case-sensitive ending of the
// product id.
std::string StoreProduct::Kind() const {
    if (IsSuperPower()) return "SUPER POWER";
    if (productId.ends_with("_Female")) return "FEMALE BALLER";
    if (productId.ends_with("_Male")) return "MALE BALLER";
    // Reached by a baller whose id has neither ending, such as "MasterBaller".
    return "BALLER";
}

// Throws std::invalid_argument unless the whole price text is one number that fits an int.
int StoreProduct::PriceInSeeds() const {
    int seeds = 0;
    // from_chars skips no leading spaces and ignores the locale, so the result is the same on
    // every device.
    auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), seeds);
    // Two checks are needed: an empty or too large number sets the error, while "200x" parses as
    // 200 without one and is caught because end stops at the "x".
    if (error != std::errc{} || end != price.data() + price.size()) throw std::invalid_argument("price " + price);
    return seeds;
}

// A view of the table itself, with nothing copied; it stays valid for the whole run.
std::span<const StoreProduct> StoreProducts() { return Table(); }

// The caller does not own the result and must test it before use.
const StoreProduct* FindProduct(Products product) {
    for (const auto& entry : Table())
        if (entry.product == product) return &entry;
    return nullptr;
}

// Compares the complete id with case: "Agent" is found, "agent" is not.
const StoreProduct* FindProductById(std::string_view productId) {
    for (const auto& entry : Table())
        if (entry.productId == productId) return &entry;
    return nullptr;
}

}  // namespace kovalt
