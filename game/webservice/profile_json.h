#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/enum_names.h"

// Field-by-name mapping shared by the profile records. A record lists its
// fields once, in a visitor; the reader and the writer below walk that list.
// Errors name the field, never quote the reply.
namespace kovalt::profile_json {

// The reply as a JSON object, or nullopt with the reason.
std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error);

// Fills fields from an object. A missing key (or null for text and lists)
// keeps the field; the first bad field stops further reads.
class Reader {
public:
    explicit Reader(const nlohmann::json& object) : object_(object) {}

    void operator()(std::string_view key, std::int32_t& field);
    void operator()(std::string_view key, std::string& field);
    void operator()(std::string_view key, bool& field);
    void operator()(std::string_view key, std::vector<std::int32_t>& field);

    template <typename E>
    requires std::is_enum_v<E>
    void operator()(std::string_view key, E& field) {
        std::int32_t number = 0;
        const auto* value = Find(key);
        if (value == nullptr) return;
        if (!ToInt32(*value, number)) return Fail(key, "is not a 32-bit integer");
        if (!IsNamed(static_cast<E>(number))) return Fail(key, "is out of range");
        field = static_cast<E>(number);
    }

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    // Null when the key is absent or a field already failed.
    const nlohmann::json* Find(std::string_view key) const;
    static bool ToInt32(const nlohmann::json& value, std::int32_t& out);
    void Fail(std::string_view key, std::string_view problem);

    const nlohmann::json& object_;
    std::string error_;
};

// Writes fields in the order they are visited; enumerations as integers.
class Writer {
public:
    template <typename T>
    void operator()(std::string_view key, const T& field) {
        if constexpr (std::is_enum_v<T>)
            object_[std::string(key)] = static_cast<std::underlying_type_t<T>>(field);
        else
            object_[std::string(key)] = field;
    }

    std::string Text() const { return object_.dump(); }

private:
    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

// A whole record from its JSON text: `visit(record, visitor)` lists its fields.
template <typename Record, typename Visit>
std::optional<Record> ReadRecord(std::string_view text, std::string& error, Visit visit) {
    auto object = ParseObject(text, error);
    if (!object) return std::nullopt;
    Record record;
    Reader reader(*object);
    visit(record, reader);
    if (!reader.Ok()) {
        error = reader.Error();
        return std::nullopt;
    }
    return record;
}

template <typename Record, typename Visit>
std::string WriteRecord(const Record& record, Visit visit) {
    Writer writer;
    visit(record, writer);
    return writer.Text();
}

}  // namespace kovalt::profile_json
