#pragma once

#include <string>

// The external pages the game links to. They are settings of the build
// (CMake cache variables KOVALT_*_PAGE), all https addresses.
namespace kovalt {

struct ExternalPages {
    std::string AppStorePage;
    std::string PrivacyPolicy;
    std::string TermsOfService;
    std::string GiveawayTerms;
    std::string ShopPage;
};

const ExternalPages& BuildExternalPages();

}  // namespace kovalt
