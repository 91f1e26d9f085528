#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/sprite.h"

namespace kovalt {

class Image;

// The screens' own pictures (package "ui/screens": banners, instruction
// panels, answer faces, icons, stadium backgrounds), each a sprite that stays
// the same object for the whole run, so the handles the scene hands to images
// and to the game at build time stay good. The pixels are there only while a
// screen that shows the picture is shown: decoded when the first such screen
// opens, shared while several show it, released when the last one closes.
// Lives on the canvas; a missing package or picture is logged once and shows
// nothing.
class ScreenArt : public ComponentOf<ScreenArt> {
public:
    ScreenArt() = default;
    ScreenArt(const ScreenArt&) = delete;

    // The lasting sprite of a picture (without pixels until it is needed).
    SpriteHandle Picture(const std::string& name);
    void Acquire(const std::vector<std::string>& names);
    void Release(const std::vector<std::string>& names);
    // Pictures whose pixels are held now.
    std::size_t Decoded() const;
    bool Has(const std::string& name) const { return pictures_.contains(name); }

private:
    struct Entry {
        std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
        int users = 0;
    };
    std::map<std::string, Entry> pictures_;
    bool packageMissing_ = false;
};

// On a screen's object: while it is shown, the pictures it names have their
// pixels. `Show` also puts a picture on an image of that screen.
class ShownPictures : public ComponentOf<ShownPictures> {
public:
    Ref<ScreenArt> art;
    std::vector<std::string> names;

    SpriteHandle Use(const std::string& name);
    void Show(Image& image, const std::string& name);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    bool holding_ = false;
};

// On an image's object: whichever of the screens' pictures the image shows
// has its pixels while the image is shown. For images whose picture the game
// chooses (an instruction panel), so only the one shown is decoded.
class FollowedPicture : public ComponentOf<FollowedPicture> {
public:
    Ref<ScreenArt> art;

    void Update(float) override;
    void OnDeactivate() override;

private:
    std::string held_;
};

// The ShownPictures of an object, added the first time it is asked for.
ShownPictures& PicturesOf(SceneObject& screen, ScreenArt& art);

}  // namespace kovalt
