/*
 * Turns JSON text into typed fields and refuses values that do not fit. ParseObject settles that
 * the text is an object; a Reader over it is then called once per field, each call going through
 * Find and, on a mismatch, Fail. The Reader only refers to the object, so the object must outlive
 * it.
 */
#include "game/webservice/profile_json.h"

#include <limits>

namespace kovalt::profile_json {

std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // e.what() may quote the text; the position is enough to find the fault.
        error = "not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        // A number too large for a double (1e666) is refused the same way, not a crash.
        error = "not valid JSON (a number out of range)";
        return std::nullopt;
    }
    // Valid JSON such as [1] or 7 gets this far, but the lookups by key need an object.
    if (!parsed.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

const nlohmann::json* Reader::Find(std::string_view key) const {
    if (!Ok()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

// Parsed non-negative integers are stored unsigned, and is_number_integer is true for them too, so
// the unsigned test must come first: read as int64, 18446744073709551615 would become -1 and pass.
// 2147483648 is refused, and so is 1.0, which is a float. out is written only on success.
bool Reader::ToInt32(const nlohmann::json& value, std::int32_t& out) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) return false;
        out = static_cast<std::int32_t>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < Limits::min() || number > Limits::max()) return false;
        out = static_cast<std::int32_t>(number);
        return true;
    }
    return false;
}

// Ok tests for an empty error_, so setting the text is also what marks the reader as failed.
void Reader::Fail(std::string_view key, std::string_view problem) {
    error_ = "field " + std::string(key) + " " + std::string(problem);
}

void Reader::operator()(std::string_view key, std::int32_t& field) {
    const auto* value = Find(key);
    if (value == nullptr) return;
    // Null is not skipped here as it is for text and lists; ToInt32 refuses it.
    if (!ToInt32(*value, field)) Fail(key, "is not a 32-bit integer");
}

void Reader::operator()(std::string_view key, std::string& field) {
    const auto* value = Find(key);
    if (value == nullptr || value->is_null()) return;
    if (!value->is_string()) return Fail(key, "is not a string");
    field = value->get<std::string>();
}

void Reader::operator()(std::string_view key, bool& field) {
    const auto* value = Find(key);
    if (value == nullptr) return;
    if (!value->is_boolean()) return Fail(key, "is not a boolean");
    field = value->get<bool>();
}

void Reader::operator()(std::string_view key, std::vector<std::int32_t>& field) {
    const auto* value = Find(key);
    if (value == nullptr || value->is_null()) return;
    if (!value->is_array()) return Fail(key, "is not an array");
    // Collected aside, so a bad element leaves field as it was instead of half replaced.
    std::vector<std::int32_t> numbers;
    numbers.reserve(value->size());
    for (const auto& element : *value) {
        std::int32_t number = 0;
        if (!ToInt32(element, number)) return Fail(key, "holds a value that is not a 32-bit integer");
        numbers.push_back(number);
    }
    field = std::move(numbers);
}

}  // namespace kovalt::profile_json
