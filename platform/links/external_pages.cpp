/*
 * Hands out one shared set of pages, filled from build macros in the order of the struct's fields.
 */
#include "platform/links/external_pages.h"

namespace kovalt {

const ExternalPages& BuildExternalPages() {
    static const ExternalPages pages{KOVALT_APP_STORE_PAGE, KOVALT_PRIVACY_POLICY_PAGE, KOVALT_TERMS_OF_SERVICE_PAGE,
                                     KOVALT_GIVEAWAY_TERMS_PAGE, KOVALT_SHOP_PAGE};
    return pages;
}

}  // namespace kovalt
