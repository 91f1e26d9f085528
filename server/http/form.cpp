/*
 * Turns a URL-encoded body into a map of decoded fields and gives typed access to it, refusing bad
 * input by throwing HttpError with status 400. The raw body is split at '&' and '=' before
 * anything is decoded, so an escaped separator stays part of its name or value. Integer lookups go
 * through the text lookup, so a missing field fails the same way in both.
 */
#include "server/http/form.h"

#include "server/http/http_error.h"

#include <charconv>

namespace kovalt::server {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: at i = 0, "%41" has size 3 and passes, "%4"
            // has size 2 and is refused.
            if (i + 2 >= text.size()) throw HttpError(400, "bad escape in form");
            int high = hexValue(text[i + 1]);
            int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) throw HttpError(400, "bad escape in form");
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

Form Form::parse(std::string_view body) {
    Form form;
    std::size_t start = 0;
    // With <= a trailing '&' gets one more round, where its empty pair is refused: "a=1&" leaves
    // start at 4, the body's size. An empty body gives a form without fields.
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        std::string_view pair =
            body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (pair.empty()) throw HttpError(400, "empty field in form");
        std::size_t equals = pair.find('=');
        // "a=" passes with an empty value; "a" and "=1" do not.
        if (equals == std::string_view::npos || equals == 0) throw HttpError(400, "form field without a name or value");
        std::string name = decode(pair.substr(0, equals));
        std::string value = decode(pair.substr(equals + 1));
        // Names are compared decoded, so "a=1&%61=2" is a repeat.
        if (!form.fields_.emplace(std::move(name), std::move(value)).second)
            throw HttpError(400, "repeated form field");
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return form;
}

void Form::allowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, value] : fields_) {
        bool known = false;
        for (std::string_view allowed : names) known = known || allowed == name;
        if (!known) throw HttpError(400, "unexpected form field");
    }
}

bool Form::has(std::string_view name) const { return fields_.find(name) != fields_.end(); }

// The reference points into the form's map and must not outlive the form.
const std::string& Form::text(std::string_view name) const {
    auto found = fields_.find(name);
    if (found == fields_.end()) throw HttpError(400, "missing form field " + std::string(name));
    return found->second;
}

std::int64_t Form::integer(std::string_view name, std::int64_t min, std::int64_t max) const {
    const std::string& value = text(name);
    std::int64_t number = 0;
    // The longest 64-bit value, "-9223372036854775808", has 20 characters.
    bool digits = !value.empty() && value.size() <= 20 && value != "-";
    for (std::size_t i = 0; digits && i < value.size(); ++i)
        digits = (value[i] >= '0' && value[i] <= '9') || (i == 0 && value[i] == '-');
    // Overflow shows up in error. Writing the number back catches other spellings: "007" parses as
    // 7, which prints as "7" and differs.
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Only the form the game writes: no "+", no leading zeros, no "-0".
    if (!digits || error != std::errc() || end != value.data() + value.size() || std::to_string(number) != value)
        throw HttpError(400, "form field " + std::string(name) + " is not a number");
    if (number < min || number > max) throw HttpError(400, "form field " + std::string(name) + " is out of range");
    return number;
}

}  // namespace kovalt::server
