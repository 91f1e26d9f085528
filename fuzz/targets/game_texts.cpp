// The plain-text replies and values the game reads: numbers and lists (season progress "1:hits:wins",
// leaderboards "name:value,..."), the settings' booleans and the calendar dates it shows.
#include "game/webservice/reply_text.h"
#include "platform/settings/bool_text.h"
#include "platform/time/calendar.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& entry : kovalt::reply_text::Split(text, ','))
        for (const std::string& part : kovalt::reply_text::Split(entry, ':'))
            kovalt::reply_text::ParseInt32(kovalt::reply_text::Trim(part));
    kovalt::ParseBoolText(text);
    kovalt::ParseMonthDayYear(text);
    return 0;
}
