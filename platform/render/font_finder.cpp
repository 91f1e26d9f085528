#include "platform/render/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

#include "platform/log/log.h"

namespace kovalt {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::optional<FontFace> Match(FcConfig* config, std::string_view family, bool bold, bool italic) {
    Pattern pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);

    FontFace face;
    face.file = reinterpret_cast<const char*>(file);
    face.syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    face.syntheticItalic = italic && slant == FC_SLANT_ROMAN;
    return face;
}

}  // namespace

std::optional<FontFiles> FindFontFiles(std::string_view family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        log::Error("Fonts: fontconfig could not load its configuration");
        return std::nullopt;
    }
    auto regular = Match(config, family, false, false);
    auto bold = Match(config, family, true, false);
    auto italic = Match(config, family, false, true);
    auto boldItalic = Match(config, family, true, true);
    FcConfigDestroy(config);
    if (!regular) {
        log::Error("Fonts: no scalable font found for \"{}\"", family);
        return std::nullopt;
    }
    auto orRegular = [&](const std::optional<FontFace>& face, bool b, bool i) {
        if (face) return *face;
        return FontFace{regular->file, b, i};
    };
    return FontFiles{*regular, orRegular(bold, true, false), orRegular(italic, false, true),
                     orRegular(boldItalic, true, true)};
}

}  // namespace kovalt
