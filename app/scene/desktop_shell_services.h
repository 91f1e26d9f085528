#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/scene/catalog_pictures.h"
#include "app/scene/screen_services.h"
#include "game/shell/kovalt_mobile.h"
#include "platform/links/xdg_link_opener.h"
#include "platform/push/local_push_service.h"
#include "platform/settings/device_key.h"

namespace kovalt {

// What the sign-in and shell screens use on the desktop: the browser through
// xdg-open, the catalog's baller pictures, and local push messaging with its
// token sealed in the data directory. Lives as long as the scene.
class DesktopShellServices {
public:
    explicit DesktopShellServices(const std::filesystem::path& dataDirectory);

    // Sets the controller's push service and messaging manager factory (left
    // unset, and logged, when the device key cannot be had).
    void Attach(KovaltMobile::Platform& platform);
    ScreenServices Screens();

private:
    XdgLinkOpener links_;
    CatalogPictures pictures_;
    std::optional<DeviceKey> key_;
    std::unique_ptr<LocalPushService> push_;
};

}  // namespace kovalt
