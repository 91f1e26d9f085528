/*
 * Turns font family names and single characters into font file paths by asking fontconfig.
 * FindFontFiles loads one configuration, runs Match on it for each face and fills gaps from the
 * regular face, the one it cannot do without. FindFontCovering loads a configuration of its own on
 * each call, sorts the installed fonts by closeness to sans-serif and takes the first that has the
 * character. Paths are copied out before returning, since the strings fontconfig hands back belong
 * to patterns that are freed on the way out.
 */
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

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct SetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* s) const { FcCharSetDestroy(s); }
};

// Bold asks for the semibold of labels; families without one give their bold.
std::optional<FontFace> Match(FcConfig* config, std::string_view family, bool bold, bool italic) {
    Pattern pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    // A string_view need not end in a null, which fontconfig's strings must, hence the copy.
    std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_DEMIBOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Some families have a lighter "Book" of the same weight as their regular
    // (Bebas Neue does); ask for the regular cut by name.
    if (!bold && !italic) FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions have to come before the match: the first applies the configuration's
    // rules, the second fills in whatever the pattern leaves unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    // These values stand when the matched font states no weight or slant, so such a font counts as
    // regular and upright.
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);

    FontFace face;
    face.file = reinterpret_cast<const char*>(file);
    // A medium match (100) for a bold request is below demibold (180) and gets emboldened; a real
    // bold (200) is left alone.
    face.syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    // An oblique match is slanted already, so only a roman one is marked.
    face.syntheticItalic = italic && slant == FC_SLANT_ROMAN;
    return face;
}

}  // namespace

std::optional<FontFiles> FindFontFiles(std::string_view family, std::string_view display) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        log::Error("Fonts: fontconfig could not load its configuration");
        return std::nullopt;
    }
    auto regular = Match(config, family, false, false);
    auto bold = Match(config, family, true, false);
    auto italic = Match(config, family, false, true);
    auto boldItalic = Match(config, family, true, true);
    // Titles and scoreboard numbers use the display family's bold, as posters do.
    auto title = display.empty() ? std::nullopt : Match(config, display, true, false);
    // The display face is drawn as it comes: the bold request would otherwise mark a family with
    // one light cut for emboldening.
    if (title) title->syntheticBold = false;
    // Each FontFace holds its own path by now, so the configuration can go, and going before the
    // check below covers both returns.
    FcConfigDestroy(config);
    if (!regular) {
        log::Error("Fonts: no scalable font found for \"{}\"", family);
        return std::nullopt;
    }
    // A missing italic becomes the regular file with flags false, true: upright letters for the
    // renderer to slant.
    auto orRegular = [&](const std::optional<FontFace>& face, bool b, bool i) {
        if (face) return *face;
        return FontFace{regular->file, b, i};
    };
    FontFiles files{*regular, orRegular(bold, true, false), orRegular(italic, false, true),
                    orRegular(boldItalic, true, true), title};
    // Has to follow orRegular, which gives `bold` a file even when its match failed.
    if (!files.display) files.display = files.bold;
    return files;
}

std::optional<std::filesystem::path> FindFontCovering(char32_t character) {
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) return std::nullopt;
    Pattern pattern(FcPatternCreate());
    std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
    if (!pattern || !wanted) return std::nullopt;
    FcCharSetAddChar(wanted.get(), character);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off, which could drop a colour emoji font whose characters an earlier
    // plain font already covers.
    std::unique_ptr<FcFontSet, SetDeleter> fonts(FcFontSort(config.get(), pattern.get(), FcFalse, nullptr, &result));
    if (!fonts) return std::nullopt;
    // Emoji are drawn in colour where a colour font has them, as phones show them.
    const bool emoji = character >= 0x1F000 || (character >= 0x2600 && character < 0x27C0);
    // An emoji gets two passes, colour fonts first and then any font. U+26BE lies between 0x2600
    // and 0x27C0, so it starts with colour; for a letter the first pass already takes any font.
    for (bool colourOnly : {emoji, false}) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcCharSet* charset = nullptr;
            FcChar8* file = nullptr;
            FcBool colour = FcFalse;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch) continue;
            if (!FcCharSetHasChar(charset, character)) continue;
            if (colourOnly && (FcPatternGetBool(fonts->fonts[i], FC_COLOR, 0, &colour) != FcResultMatch || !colour))
                continue;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            return std::filesystem::path(reinterpret_cast<const char*>(file));
        }
    }
    return std::nullopt;
}

}  // namespace kovalt
