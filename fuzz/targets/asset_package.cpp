// The asset package reader: a zip archive from disk, its index, and every picture, clip and pitch
// animation in it.
#include "platform/assets/asset_package.h"

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kovalt-fuzz-package-" + std::to_string(getpid()) + ".zip");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto opened = kovalt::AssetPackage::Open(file);
    if (opened) {
        opened.package->GetAllSprites();
        for (const std::string& name : opened.package->ClipNames()) opened.package->GetClip(name);
        for (const std::string& name : opened.package->AnimationNames()) opened.package->GetAnimation(name);
    }
    return 0;
}
