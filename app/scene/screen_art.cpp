/*
 * Keeps one sprite object per picture name and fills or empties its pixels by counting users.
 * ShownPictures claims its whole list while its screen is active, and FollowedPicture claims the
 * single picture its image shows. Both go through Acquire and Release, which have to be paired
 * with the same names or pixels stay held or vanish too early.
 */
#include "app/scene/screen_art.h"

#include "platform/assets/asset_package.h"
#include "platform/assets/data_directory.h"
#include "platform/log/log.h"
#include "platform/scene/image.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// Asking for a name creates its entry, so Has is true from then on, even if the package lacks the
// picture.
SpriteHandle ScreenArt::Picture(const std::string& name) {
    auto& entry = pictures_[name];
    entry.sprite->name = name;
    return entry.sprite;
}

void ScreenArt::Acquire(const std::vector<std::string>& names) {
    std::vector<Entry*> wanted;
    for (const auto& name : names) {
        Picture(name);
        Entry& entry = pictures_[name];
        // The count rises even when decoding is skipped or fails, which keeps the later Release
        // balanced. A name repeated in one call is queued once, since only the step from 0 queues
        // it.
        if (entry.users++ == 0 && entry.sprite->rgba.empty()) wanted.push_back(&entry);
    }
    if (wanted.empty() || packageMissing_) return;
    // The package is open only while it is read: what it decoded goes with it.
    auto opened = AssetPackage::Open(DataDirectory::Resolve({"ui", "screens"}));
    if (!opened) {
        log::Warning("Screens: no pictures of their own: {}", opened.error);
        packageMissing_ = true;
        return;
    }
    auto& package = opened.package;
    for (Entry* entry : wanted) {
        SpriteRef decoded = package->GetSprite(entry->sprite->name).lock();
        if (!decoded) {
            log::Warning("Screens: the package has no picture \"{}\"", entry->sprite->name);
            continue;
        }
        entry->sprite->rgba = decoded->rgba;
        entry->sprite->width = decoded->width;
        entry->sprite->height = decoded->height;
    }
}

void ScreenArt::Release(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        auto it = pictures_.find(name);
        if (it == pictures_.end() || it->second.users == 0) continue;
        if (--it->second.users > 0) continue;
        Sprite& sprite = *it->second.sprite;
        sprite.width = sprite.height = 0;
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<std::uint8_t>().swap(sprite.rgba);
    }
}

std::size_t ScreenArt::Decoded() const {
    std::size_t n = 0;
    for (const auto& [name, entry] : pictures_) n += entry.sprite->rgba.empty() ? 0 : 1;
    return n;
}

SpriteHandle ShownPictures::Use(const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
        // OnActivate has already claimed the list by now, so a late name is claimed here; before
        // activation it is only listed.
        if (holding_)
            if (auto* library = art.Get()) library->Acquire({name});
    }
    auto* library = art.Get();
    return library ? library->Picture(name) : SpriteHandle{};
}

void ShownPictures::Show(Image& image, const std::string& name) { image.SetSprite(Use(name)); }

void ShownPictures::OnActivate() {
    if (holding_) return;
    if (auto* library = art.Get()) library->Acquire(names);
    holding_ = true;
}

void ShownPictures::OnDeactivate() {
    // A destroy after a deactivate finds holding_ false, so nothing is released twice.
    if (!holding_) return;
    if (auto* library = art.Get()) library->Release(names);
    holding_ = false;
}

void ShownPictures::OnDestroy() { OnDeactivate(); }

void FollowedPicture::Update(float) {
    auto* library = art.Get();
    auto* image = Owner().GetComponent<Image>();
    if (!library || !image) return;
    std::string shown = image->SpriteName();
    if (shown == held_) return;
    if (!held_.empty()) library->Release({held_});
    // A picture unknown to the library leaves held_ empty, so the lookup repeats on each update
    // until the image shows a known one.
    held_ = library->Has(shown) ? shown : std::string{};
    if (!held_.empty()) library->Acquire({held_});
}

void FollowedPicture::OnDeactivate() {
    if (auto* library = art.Get(); library && !held_.empty()) library->Release({held_});
    held_.clear();
}

ShownPictures& PicturesOf(SceneObject& screen, ScreenArt& art) {
    if (auto* existing = screen.GetComponent<ShownPictures>()) return *existing;
    auto& pictures = screen.AddComponent<ShownPictures>();
    pictures.art = art;
    return pictures;
}

}  // namespace kovalt
