// The server's form decoder and its strict field readers.
#include "server/http/form.h"
#include "server/http/http_error.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Feeds the input through the form parser, the list of allowed names and two field readers; an
// HttpError is an accepted refusal, while other exceptions escape and count as crashes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto form = kovalt::server::Form::parse(std::string_view(reinterpret_cast<const char*>(data), size));
        form.allowOnly({"userId", "banana", "level", "ballType"});
        form.integer("level", 0, 4);
        form.text("banana");
    } catch (const kovalt::server::HttpError&) {
    }
    return 0;
}
