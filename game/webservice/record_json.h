/*
 * Maps records to and from JSON text through the VisitFields overload that belongs to the record's
 * type. Both text readers go through ParseObject and then ReadObject; both writers fill a fresh
 * ObjectWriter for each record. ReadValues gives all the records or none: the first bad one ends
 * the read with nullopt.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/webservice/profile_json.h"

// JSON of the battle and friend records: a record lists its fields once in
// a VisitFields(record, visitor); these read and write that list, alone or
// as the "Values" array of a catalog. Errors never quote the text.
namespace kovalt::record_json {

// ordered_json keeps the keys in visiting order. The object is public so that WriteValues can move
// it into an array without going through text.
class ObjectWriter {
public:
    template <typename T>
    void operator()(std::string_view key, const T& field) {
        if constexpr (std::is_enum_v<T>)
            object[std::string(key)] = static_cast<std::underlying_type_t<T>>(field);
        else
            object[std::string(key)] = field;
    }
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
};

// VisitFields is found by argument-dependent lookup, so it must be declared in the namespace of
// the record's type. On false the record may already hold the fields read before the bad one.
template <typename Record>
bool ReadObject(const nlohmann::json& object, Record& record, std::string& error) {
    if (!object.is_object()) {
        error = "is not a JSON object";
        return false;
    }
    profile_json::Reader reader(object);
    VisitFields(record, reader);
    if (!reader.Ok()) error = reader.Error();
    return reader.Ok();
}

template <typename Record>
std::optional<Record> ReadRecord(std::string_view text, std::string& error) {
    auto object = profile_json::ParseObject(text, error);
    if (!object) return std::nullopt;
    Record record;
    if (!ReadObject(*object, record, error)) return std::nullopt;
    return record;
}

template <typename Record>
std::string WriteRecord(const Record& record) {
    ObjectWriter writer;
    VisitFields(record, writer);
    return writer.object.dump();
}

// {"Values":[...]}; a missing or null "Values" is an empty list.
template <typename Record>
std::optional<std::vector<Record>> ReadValues(std::string_view text, std::string& error) {
    auto object = profile_json::ParseObject(text, error);
    if (!object) return std::nullopt;
    std::vector<Record> values;
    auto it = object->find("Values");
    if (it == object->end() || it->is_null()) return values;
    if (!it->is_array()) {
        error = "Values is not an array";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        Record record;
        std::string reason;
        if (!ReadObject((*it)[i], record, reason)) {
            // A text Id in the third record gives "Values[2] field Id is not a 32-bit integer".
            error = "Values[" + std::to_string(i) + "] " + reason;
            return std::nullopt;
        }
        values.push_back(std::move(record));
    }
    return values;
}

template <typename Record>
std::string WriteValues(const std::vector<Record>& values) {
    // Starts as an array rather than null, so an empty list is written as {"Values":[]}.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& record : values) {
        ObjectWriter writer;
        VisitFields(record, writer);
        array.push_back(std::move(writer.object));
    }
    // A default value is null; the first assignment by key turns it into an object.
    nlohmann::ordered_json object;
    object["Values"] = std::move(array);
    return object.dump();
}

}  // namespace kovalt::record_json
