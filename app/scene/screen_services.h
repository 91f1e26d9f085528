#pragma once

#include "platform/links/external_pages.h"

namespace kovalt {

class LinkOpener;
class PictureSource;

// What the sign-in and shell screens need from outside the scene: baller
// pictures, the browser and the addresses of the external pages.
struct ScreenServices {
    PictureSource* pictures = nullptr;
    LinkOpener* links = nullptr;
    ExternalPages pages;
};

}  // namespace kovalt
