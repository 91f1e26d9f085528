#include "platform/assets/asset_package.h"

#include <zip.h>

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/assets/package_error.h"
#include "platform/assets/png_decoder.h"
#include "platform/assets/wav_decoder.h"
#include "platform/log/log.h"

namespace kovalt {

namespace {

constexpr std::string_view SPRITE_PREFIX = "sprites/";
constexpr std::string_view SPRITE_SUFFIX = ".png";
constexpr std::string_view CLIP_PREFIX = "clips/";
constexpr std::string_view CLIP_SUFFIX = ".wav";
constexpr std::string_view ANIMATION_PREFIX = "animations/";
constexpr std::string_view ANIMATION_SUFFIX = ".json";

// Entries larger than this are treated as corrupt rather than read into memory.
constexpr zip_uint64_t MAX_ENTRY_BYTES = 64u * 1024u * 1024u;
constexpr std::size_t MAX_ANIMATION_FRAMES = 1024;

// An entry name "<prefix><name><suffix>" gives the asset name; nullopt otherwise.
std::optional<std::string> AssetName(std::string_view entry, std::string_view prefix, std::string_view suffix)
{
    if (entry.size() <= prefix.size() + suffix.size() || !entry.starts_with(prefix) || !entry.ends_with(suffix))
        return std::nullopt;
    return std::string(entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size()));
}

struct Index {
    std::vector<std::string> names;
    std::map<std::string, zip_uint64_t, std::less<>> entries;

    void Add(std::string name, zip_uint64_t entry)
    {
        if (entries.emplace(name, entry).second)
            names.push_back(std::move(name));
    }
};

template <typename Asset>
struct Cache {
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> decoded;
    std::set<std::string, std::less<>> failed;
};

}  // namespace

struct AssetPackage::Impl {
    std::filesystem::path file;
    zip_t* archive = nullptr;
    Index sprites;
    Index clips;
    Index animations;
    std::map<std::string, zip_uint64_t, std::less<>> allEntries;
    Cache<Sprite> spriteCache;
    Cache<AudioClip> clipCache;
    Cache<PitchAnimation> animationCache;

    ~Impl()
    {
        // Assets go first, so nothing outlives the archive it came from.
        spriteCache.decoded.clear();
        clipCache.decoded.clear();
        animationCache.decoded.clear();
        if (archive != nullptr)
            zip_discard(archive);
    }

    std::optional<std::vector<std::uint8_t>> ReadEntry(zip_uint64_t entry, std::string& error)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, entry, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
            error = zip_strerror(archive);
            return std::nullopt;
        }
        if (stat.size > MAX_ENTRY_BYTES) {
            error = "entry too large";
            return std::nullopt;
        }
        zip_file_t* handle = zip_fopen_index(archive, entry, 0);
        if (handle == nullptr) {
            error = zip_strerror(archive);
            return std::nullopt;
        }
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
        zip_uint64_t done = 0;
        bool ok = true;
        while (done < stat.size) {
            const zip_int64_t got = zip_fread(handle, bytes.data() + done, stat.size - done);
            if (got <= 0) {
                ok = false;
                break;
            }
            done += static_cast<zip_uint64_t>(got);
        }
        // A CRC mismatch shows only once the whole entry has been read.
        std::uint8_t extra = 0;
        if (ok && zip_fread(handle, &extra, 1) != 0)
            ok = false;
        if (!ok)
            error = zip_file_strerror(handle);
        zip_fclose(handle);
        if (!ok)
            return std::nullopt;
        return bytes;
    }

    void Warn(std::string_view asset, const std::string& error) const
    {
        log::Warning("Asset package {}: cannot read {}: {}", file.string(), asset, error);
    }

    std::shared_ptr<const Sprite> DecodeSpriteEntry(zip_uint64_t entry, const std::string& name, std::string& error)
    {
        auto bytes = ReadEntry(entry, error);
        if (!bytes)
            return nullptr;
        auto sprite = DecodePng(*bytes, name, error);
        if (!sprite)
            return nullptr;
        return std::make_shared<const Sprite>(std::move(*sprite));
    }

    std::shared_ptr<const Sprite> LoadSprite(std::string_view name)
    {
        if (auto it = spriteCache.decoded.find(name); it != spriteCache.decoded.end())
            return it->second;
        auto entry = sprites.entries.find(name);
        if (entry == sprites.entries.end() || spriteCache.failed.contains(name))
            return nullptr;
        std::string error;
        auto sprite = DecodeSpriteEntry(entry->second, std::string(name), error);
        if (!sprite) {
            Warn(name, error);
            spriteCache.failed.emplace(name);
            return nullptr;
        }
        spriteCache.decoded.emplace(std::string(name), sprite);
        return sprite;
    }

    std::shared_ptr<const AudioClip> LoadClip(std::string_view name)
    {
        if (auto it = clipCache.decoded.find(name); it != clipCache.decoded.end())
            return it->second;
        auto entry = clips.entries.find(name);
        if (entry == clips.entries.end() || clipCache.failed.contains(name))
            return nullptr;
        std::string error;
        std::shared_ptr<const AudioClip> clip;
        if (auto bytes = ReadEntry(entry->second, error)) {
            if (auto decoded = DecodeWav(*bytes, std::string(name), error))
                clip = std::make_shared<const AudioClip>(std::move(*decoded));
        }
        if (!clip) {
            Warn(name, error);
            clipCache.failed.emplace(name);
            return nullptr;
        }
        clipCache.decoded.emplace(std::string(name), clip);
        return clip;
    }

    std::shared_ptr<const PitchAnimation> DecodeAnimation(zip_uint64_t entry, const std::string& name, std::string& error)
    {
        auto bytes = ReadEntry(entry, error);
        if (!bytes)
            return nullptr;
        const auto manifest = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("frameRate") ||
            !manifest["frameRate"].is_number() || !manifest.contains("frames") || !manifest["frames"].is_array()) {
            error = "malformed animation manifest";
            return nullptr;
        }
        const auto& frames = manifest["frames"];
        const double frameRate = manifest["frameRate"].get<double>();
        if (frames.empty() || frames.size() > MAX_ANIMATION_FRAMES || !(frameRate > 0.0 && frameRate <= 240.0)) {
            error = "animation frame count or rate out of range";
            return nullptr;
        }
        auto animation = std::make_shared<PitchAnimation>();
        animation->name = name;
        animation->frameRate = static_cast<float>(frameRate);
        // Held poses repeat a frame entry; decode each entry once.
        std::map<std::string, SpriteRef, std::less<>> decodedFrames;
        for (const auto& frame : frames) {
            if (!frame.is_string()) {
                error = "animation frame is not an entry name";
                return nullptr;
            }
            const auto& path = frame.get_ref<const std::string&>();
            if (auto it = decodedFrames.find(path); it != decodedFrames.end()) {
                animation->frames.push_back(it->second);
                continue;
            }
            auto frameEntry = allEntries.find(path);
            if (frameEntry == allEntries.end()) {
                error = "animation frame " + path + " is not in the package";
                return nullptr;
            }
            auto sprite = DecodeSpriteEntry(frameEntry->second, path, error);
            if (!sprite)
                return nullptr;
            decodedFrames.emplace(path, sprite);
            animation->frames.push_back(std::move(sprite));
        }
        return animation;
    }

    std::shared_ptr<const PitchAnimation> LoadAnimation(std::string_view name)
    {
        if (auto it = animationCache.decoded.find(name); it != animationCache.decoded.end())
            return it->second;
        auto entry = animations.entries.find(name);
        if (entry == animations.entries.end() || animationCache.failed.contains(name))
            return nullptr;
        std::string error;
        auto animation = DecodeAnimation(entry->second, std::string(name), error);
        if (!animation) {
            Warn(name, error);
            animationCache.failed.emplace(name);
            return nullptr;
        }
        animationCache.decoded.emplace(std::string(name), animation);
        return animation;
    }
};

AssetPackage::AssetPackage(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

AssetPackage::~AssetPackage() = default;

std::unique_ptr<AssetPackage> AssetPackage::Open(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw PackageError("Asset package " + file.string() + " not found");
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw PackageError("Asset package " + file.string() + " is corrupt or truncated: " + reason);
    }
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->archive = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto entry = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, entry, ZIP_FL_ENC_GUESS);
        if (raw == nullptr)
            throw PackageError("Asset package " + file.string() + " has an unreadable entry name");
        const std::string_view name = raw;
        impl->allEntries.emplace(std::string(name), entry);
        if (auto sprite = AssetName(name, SPRITE_PREFIX, SPRITE_SUFFIX))
            impl->sprites.Add(std::move(*sprite), entry);
        else if (auto clip = AssetName(name, CLIP_PREFIX, CLIP_SUFFIX))
            impl->clips.Add(std::move(*clip), entry);
        else if (auto animation = AssetName(name, ANIMATION_PREFIX, ANIMATION_SUFFIX))
            impl->animations.Add(std::move(*animation), entry);
    }
    return std::unique_ptr<AssetPackage>(new AssetPackage(std::move(impl)));
}

const std::filesystem::path& AssetPackage::File() const { return impl_->file; }

SpriteHandle AssetPackage::GetSprite(std::string_view name) { return impl_->LoadSprite(name); }

AudioClipHandle AssetPackage::GetClip(std::string_view name) { return impl_->LoadClip(name); }

PitchAnimationHandle AssetPackage::GetAnimation(std::string_view name) { return impl_->LoadAnimation(name); }

std::vector<SpriteHandle> AssetPackage::GetAllSprites()
{
    std::vector<SpriteHandle> all;
    all.reserve(impl_->sprites.names.size());
    for (const auto& name : impl_->sprites.names) {
        if (auto sprite = impl_->LoadSprite(name))
            all.emplace_back(sprite);
    }
    return all;
}

std::vector<std::string> AssetPackage::SpriteNames() const { return impl_->sprites.names; }

std::vector<std::string> AssetPackage::ClipNames() const { return impl_->clips.names; }

std::vector<std::string> AssetPackage::AnimationNames() const { return impl_->animations.names; }

std::size_t AssetPackage::DecodedCount() const
{
    return impl_->spriteCache.decoded.size() + impl_->clipCache.decoded.size() +
           impl_->animationCache.decoded.size();
}

}  // namespace kovalt
