/*
 * Draws the daily training figures as two rows of bars. Show first finds the slowest median, since
 * every time bar is scaled against it, then matches each bar to its day and sets both heights.
 * Without a summary all bars are hidden and the scale text is cleared.
 */
#include "game/insight/day_plot.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/scene/scene_object.h"

namespace kovalt {

namespace {

// A height of 0 hides the whole bar object; a later positive height shows it again.
void Stand(Image* bar, float height) {
    if (!bar) return;
    bar->Owner().SetActive(height > 0);
    bar->Owner().rect.size.y = height;
}

}  // namespace

void DayPlot::Show(const TrainingSummary* summary) {
    const std::size_t days = accuracyBars.size();
    int slowest = 0;
    if (summary)
        for (const auto& day : summary->days) slowest = std::max(slowest, day.figures.medianMs.value_or(0));
    for (std::size_t i = 0; i < days; ++i) {
        const TrainingSummary::Figures* figures = nullptr;
        if (summary) {
            // The last bar is today and each one to the left is a day earlier: with 30 bars, bar 0
            // is today - 29.
            const std::int64_t day = summary->today - static_cast<std::int64_t>(days - 1 - i);
            for (const auto& line : summary->days)
                if (line.day == day) figures = &line.figures;
        }
        auto accuracy = figures ? figures->Accuracy() : std::nullopt;
        // An empty bar would hide a day of nothing but misses: it keeps a sliver.
        Stand(accuracyBars[i].Get(), accuracy ? std::max(8.0f, static_cast<float>(*accuracy) * stripHeight) : 0);
        // With a slowest median of 1200 ms and a strip of 100, a 600 ms day stands 50 high. A very
        // fast day keeps at least 8, and a day without a median gets no time bar.
        float time = figures && figures->medianMs && slowest > 0
                         ? std::max(8.0f, stripHeight * static_cast<float>(*figures->medianMs) / slowest)
                         : 0;
        if (i < timeBars.size()) Stand(timeBars[i].Get(), time);
    }
    if (auto* text = slowestText.Get()) text->text = slowest > 0 ? fmt::format("{:.2f} s", slowest / 1000.0) : "";
}

}  // namespace kovalt
