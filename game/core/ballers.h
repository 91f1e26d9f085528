#pragma once

#include <string>
#include <vector>

#include "platform/scene/sprite.h"

namespace kovalt {

// The avatar pictures, small ("256") and large ("512"): the same pictures in the
// same order in both packages, named by baller id ("allstar-male-bb").
class Ballers {
public:
    static const std::string SMALL;
    static const std::string BIG;

    // Opens both packages, once at start-up; false (and logged) when either file is missing or broken.
    static bool LoadBundle();
    // Closes both (nothing happens for one that is not open).
    static void UnloadBundle();

    // Empty when there is no such baller; KeyNotFoundError when the package is not open.
    static SpriteHandle Get256(const std::string& ballerID);
    static SpriteHandle Get512(const std::string& ballerID);
    // Every picture of the package, in package order.
    static std::vector<SpriteHandle> GetAll256();
    static std::vector<SpriteHandle> GetAll512();
};

}  // namespace kovalt
