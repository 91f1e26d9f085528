/*
 * Reads assets out of a zip archive on demand. Open indexes the entry names into one AssetKind for
 * each sort of asset, and the getters go through Impl::Load, which returns a cached asset or has
 * the kind's decoder read the entry with ReadEntry and turn its bytes into an asset. Impl owns
 * both the archive and the shared pointers in the caches, so decoded assets last as long as the
 * package does. Lookups fill the caches and failure sets without any locking, so calls on one
 * package must not overlap across threads.
 */
#include "platform/assets/asset_package.h"

#include <zip.h>

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/assets/png_decoder.h"
#include "platform/assets/wav_decoder.h"
#include "platform/log/log.h"

namespace kovalt {

namespace {

// Entries larger than this are treated as corrupt rather than read into memory.
constexpr zip_uint64_t MAX_ENTRY_BYTES = 64u * 1024u * 1024u;
// Counts every listed frame, repeats included, so it limits the length of the animation and not
// just the number of pictures.
constexpr std::size_t MAX_ANIMATION_FRAMES = 1024;

// An entry name "<prefix><name><suffix>" gives the asset name; nullopt otherwise.
std::optional<std::string> AssetName(std::string_view entry, std::string_view prefix, std::string_view suffix) {
    // The "<=" also turns away an entry with nothing between prefix and suffix. "sprites/ball.png"
    // has 16 characters, and taking off 8 and 4 leaves "ball"; "sprites/.png" has just those 12
    // and gives nullopt.
    if (entry.size() <= prefix.size() + suffix.size() || !entry.starts_with(prefix) || !entry.ends_with(suffix))
        return std::nullopt;
    return std::string(entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size()));
}

// One kind of asset: the archive entries "<prefix><name><suffix>" by name, in
// package order, and what was decoded (or failed to decode) so far.
template <typename Asset>
struct AssetKind {
    AssetKind(std::string_view prefix, std::string_view suffix) : prefix(prefix), suffix(suffix) {}

    // These are views, not copies, so the text passed to the constructor must outlive the kind;
    // the string literals used in Impl do.
    std::string_view prefix;
    std::string_view suffix;
    std::vector<std::string> names;
    std::map<std::string, zip_uint64_t, std::less<>> entries;
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> decoded;
    // Names whose decoding failed. They stay here until the package closes, so a bad entry is not
    // read again at every lookup.
    std::set<std::string, std::less<>> failed;

    // Takes the entry when its name has this kind's prefix and suffix.
    void Take(std::string_view entryName, zip_uint64_t entry) {
        auto name = AssetName(entryName, prefix, suffix);
        // The first entry of a name wins. A duplicate is left out of both containers, which keeps
        // names and entries in step.
        if (name && entries.emplace(*name, entry).second) names.push_back(std::move(*name));
    }
};

}  // namespace

struct AssetPackage::Impl {
    std::filesystem::path file;
    zip_t* archive = nullptr;
    AssetKind<Sprite> sprites{"sprites/", ".png"};
    AssetKind<AudioClip> clips{"clips/", ".wav"};
    AssetKind<PitchAnimation> animations{"animations/", ".json"};
    // Keyed by the full entry name, because a manifest lists its frames that way and may point at
    // pictures outside "sprites/".
    std::map<std::string, zip_uint64_t, std::less<>> allEntries;

    ~Impl() {
        // Assets go first, so nothing outlives the archive it came from.
        sprites.decoded.clear();
        clips.decoded.clear();
        animations.decoded.clear();
        // The archive is only read, so it is closed by discarding, which writes nothing back. The
        // pointer is null if Impl goes before Open has set it.
        if (archive != nullptr) zip_discard(archive);
    }

    // The one path of every lookup: the cached asset, else the entry decoded
    // once (a failure is logged once and then looks like a missing asset).
    template <typename Asset, typename Decode>
    std::shared_ptr<const Asset> Load(AssetKind<Asset>& kind, std::string_view name, Decode decode) {
        if (auto it = kind.decoded.find(name); it != kind.decoded.end()) return it->second;
        auto entry = kind.entries.find(name);
        if (entry == kind.entries.end() || kind.failed.contains(name)) return nullptr;
        std::string error;
        // The decoder is a member function passed by pointer. It returns null and fills in the
        // error when it cannot deliver the asset.
        std::shared_ptr<const Asset> asset = (this->*decode)(entry->second, std::string(name), error);
        if (!asset) {
            Warn(name, error);
            kind.failed.emplace(name);
            return nullptr;
        }
        kind.decoded.emplace(std::string(name), asset);
        return asset;
    }

    std::optional<std::vector<std::uint8_t>> ReadEntry(zip_uint64_t entry, std::string& error) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, entry, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
            error = zip_strerror(archive);
            return std::nullopt;
        }
        // Checked before the buffer is allocated, since the size is whatever the archive claims.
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
        // One read may return fewer bytes than asked for, so reading goes on until the stated size
        // is reached. A result of 0 before that means the entry ended early, and a negative one is
        // a read error; both fail the entry.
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
        // This read past the end must return 0. A byte here means the entry is longer than stated,
        // and a negative result is a failed check.
        if (ok && zip_fread(handle, &extra, 1) != 0) ok = false;
        // The text belongs to the open handle, so it is copied before zip_fclose.
        if (!ok) error = zip_file_strerror(handle);
        zip_fclose(handle);
        if (!ok) return std::nullopt;
        return bytes;
    }

    void Warn(std::string_view asset, const std::string& error) const {
        log::Warning("Asset package {}: cannot read {}: {}", file.string(), asset, error);
    }

    std::shared_ptr<const Sprite> DecodeSpriteEntry(zip_uint64_t entry, const std::string& name, std::string& error) {
        auto bytes = ReadEntry(entry, error);
        if (!bytes) return nullptr;
        auto sprite = DecodePng(*bytes, name, error);
        if (!sprite) return nullptr;
        return std::make_shared<const Sprite>(std::move(*sprite));
    }

    std::shared_ptr<const AudioClip> DecodeClipEntry(zip_uint64_t entry, const std::string& name, std::string& error) {
        auto bytes = ReadEntry(entry, error);
        if (!bytes) return nullptr;
        auto clip = DecodeWav(*bytes, name, error);
        if (!clip) return nullptr;
        return std::make_shared<const AudioClip>(std::move(*clip));
    }

    std::shared_ptr<const PitchAnimation> DecodeAnimation(zip_uint64_t entry, const std::string& name,
                                                          std::string& error) {
        auto bytes = ReadEntry(entry, error);
        if (!bytes) return nullptr;
        // With the last argument false, bad JSON gives a discarded value instead of an exception.
        const auto manifest = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        // The order matters: a const JSON object must not be indexed by a key it lacks, so each
        // contains comes before its lookup.
        if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("frameRate") ||
            !manifest["frameRate"].is_number() || !manifest.contains("frames") || !manifest["frames"].is_array()) {
            error = "malformed animation manifest";
            return nullptr;
        }
        const auto& frames = manifest["frames"];
        const double frameRate = manifest["frameRate"].get<double>();
        // An empty list is refused, as is a rate of 0 or below or one above 240; exactly 240
        // passes.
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
            // One unreadable frame fails the whole animation, with the error that
            // DecodeSpriteEntry has already set.
            if (!sprite) return nullptr;
            decodedFrames.emplace(path, sprite);
            animation->frames.push_back(std::move(sprite));
        }
        return animation;
    }

    std::shared_ptr<const Sprite> LoadSprite(std::string_view name) {
        return Load(sprites, name, &Impl::DecodeSpriteEntry);
    }
};

AssetPackage::AssetPackage(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
AssetPackage::~AssetPackage() = default;

AssetPackage::Opened AssetPackage::Open(const std::filesystem::path& file) {
    auto failed = [&](const std::string& why) { return Opened{nullptr, "Asset package " + file.string() + " " + why}; };
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined, or a directory,
    // counts as not found.
    if (!std::filesystem::is_regular_file(file, ec)) return failed("not found");
    int code = 0;
    // ZIP_CHECKCONS adds consistency checks on the archive's structure at opening. Damage inside
    // an entry's data shows up later, in ReadEntry.
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        return failed("is corrupt or truncated: " + reason);
    }
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    // From here on Impl owns the archive, so the early return in the loop closes it too.
    impl->archive = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto entry = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive, entry, ZIP_FL_ENC_GUESS);
        if (raw == nullptr) return failed("has an unreadable entry name");
        const std::string_view name = raw;
        impl->allEntries.emplace(std::string(name), entry);
        // The three prefixes differ, so at most one kind takes the entry. An entry that fits none
        // is still reachable through allEntries.
        impl->sprites.Take(name, entry);
        impl->clips.Take(name, entry);
        impl->animations.Take(name, entry);
    }
    return Opened{std::unique_ptr<AssetPackage>(new AssetPackage(std::move(impl))), {}};
}

const std::filesystem::path& AssetPackage::File() const { return impl_->file; }

SpriteHandle AssetPackage::GetSprite(std::string_view name) { return impl_->LoadSprite(name); }

AudioClipHandle AssetPackage::GetClip(std::string_view name) {
    return impl_->Load(impl_->clips, name, &Impl::DecodeClipEntry);
}

PitchAnimationHandle AssetPackage::GetAnimation(std::string_view name) {
    return impl_->Load(impl_->animations, name, &Impl::DecodeAnimation);
}

std::vector<SpriteHandle> AssetPackage::GetAllSprites() {
    std::vector<SpriteHandle> all;
    all.reserve(impl_->sprites.names.size());
    for (const auto& name : impl_->sprites.names) {
        // Pictures that fail to decode are left out, so the result can be shorter than SpriteNames
        // and positions in the two need not match.
        if (auto sprite = impl_->LoadSprite(name)) all.emplace_back(sprite);
    }
    return all;
}

std::vector<std::string> AssetPackage::SpriteNames() const { return impl_->sprites.names; }

std::vector<std::string> AssetPackage::ClipNames() const { return impl_->clips.names; }

std::vector<std::string> AssetPackage::AnimationNames() const { return impl_->animations.names; }

// Failed assets are not counted, and an animation counts as one however many frames it decoded.
std::size_t AssetPackage::DecodedCount() const {
    return impl_->sprites.decoded.size() + impl_->clips.decoded.size() + impl_->animations.decoded.size();
}

}  // namespace kovalt
