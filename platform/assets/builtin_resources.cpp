/*
 * Answers lookups from a single package held in a function-local static, which OpenPackage fills
 * on demand and Close empties.
 */
#include "platform/assets/builtin_resources.h"

#include <memory>

#include "platform/assets/asset_package.h"
#include "platform/assets/data_directory.h"
#include "platform/log/log.h"

namespace kovalt {

namespace {

std::unique_ptr<AssetPackage>& Package() {
    static std::unique_ptr<AssetPackage> package;
    return package;
}

AssetPackage* OpenPackage() {
    auto& package = Package();
    if (!package) {
        auto opened = AssetPackage::Open(DataDirectory::Resolve({"resources"}));
        // A failed opening leaves the pointer null, so the next lookup tries again and logs again.
        // A package that turns up later is therefore found without a restart.
        if (!opened) log::Error("Built-in resources unavailable: {}", opened.error);
        package = std::move(opened.package);
    }
    return package.get();
}

}  // namespace

PitchAnimationHandle BuiltinResources::GetAnimation(std::string_view path) {
    auto* package = OpenPackage();
    return package ? package->GetAnimation(path) : PitchAnimationHandle{};
}

SpriteHandle BuiltinResources::GetSprite(std::string_view path) {
    auto* package = OpenPackage();
    return package ? package->GetSprite(path) : SpriteHandle{};
}

void BuiltinResources::Close() { Package().reset(); }

}  // namespace kovalt
