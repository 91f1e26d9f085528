/*
 * Names the fan game's pictures and fetches them from one package, held on a shelf of this class's
 * own type. LoadBundle must have succeeded before Get is called.
 */
#include "game/jumbo/jumbo_pictures.h"

#include <algorithm>
#include <cctype>

#include "platform/assets/package_shelf.h"

namespace kovalt::jumbo {

const std::string JumboPictures::PACKAGE = "jumbo";
const std::string JumboPictures::BACKGROUND = "background";
const std::string JumboPictures::ANSWER_BORDER = "answer-selected";
const std::string JumboPictures::STRIKE = "strike";
const std::string JumboPictures::WIN = "win";
const std::string JumboPictures::SPONSOR_CARD = "sponsor-card";

std::string JumboPictures::AnswerFace(JumboPitchKey pitch) {
    std::string name = JumboPitchKeyName(pitch);
    // The picture names hang on the spelling in JumboPitchKeyName: FourSeamFB becomes
    // "answer-fourseamfb". The unsigned char parameter keeps std::tolower defined, as a negative
    // value other than EOF is not allowed.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "answer-" + name;
}

bool JumboPictures::LoadBundle() { return PackageShelf::Of<JumboPictures>().Open(PACKAGE, {PACKAGE}); }
void JumboPictures::UnloadBundle() { PackageShelf::Of<JumboPictures>().CloseIfOpen(PACKAGE); }
bool JumboPictures::IsOpen() { return PackageShelf::Of<JumboPictures>().IsOpen(PACKAGE); }
SpriteHandle JumboPictures::Get(const std::string& name) {
    return PackageShelf::Of<JumboPictures>().Get(PACKAGE).GetSprite(name);
}

}  // namespace kovalt::jumbo
