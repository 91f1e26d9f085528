/*
 * Draws the whole roster at two sizes in parallel, then files the results one after another. The
 * parallel jobs write only to their own preallocated slots, so they need no lock, and the serial
 * loop afterwards keeps both packages in roster order.
 */
#include "tools/kovalt-assets/avatars/baller_pictures.h"

#include "tools/kovalt-assets/avatars/avatar_painter.h"
#include "tools/kovalt-assets/avatars/character.h"
#include "tools/kovalt-assets/core/parallel.h"

namespace kovalt::assets {

void AddBallerPictures(Generated& out) {
    const auto& roster = BallerRoster();
    const int sizes[] = {256, 512};
    std::vector<std::vector<std::uint8_t>> png(roster.size() * 2);
    std::vector<Surface> review(roster.size());
    ParallelFor(static_cast<int>(png.size()), [&](int job) {
        // Jobs pair up per baller: job 5 draws roster[2] at 512, and its PNG lands in png[5].
        const auto& character = roster[static_cast<std::size_t>(job) / 2];
        Surface picture = PaintAvatar(character, sizes[job % 2]);
        png[static_cast<std::size_t>(job)] = EncodePng(picture);
        if (job % 2 == 0) review[static_cast<std::size_t>(job) / 2] = picture;
    });
    auto& small = out.Package("ballers/256");
    auto& big = out.Package("ballers/512");
    for (std::size_t i = 0; i < roster.size(); ++i) {
        small.AddSprite(roster[i].id, std::move(png[2 * i]));
        big.AddSprite(roster[i].id, std::move(png[2 * i + 1]));
        out.ballers.push_back({roster[i].id, {review[i]}});
    }
}

}  // namespace kovalt::assets
