/*
 * Reads result cells as integers or text, whichever of the two forms they are held in.
 */
#include "server/storage/sql_value.h"

#include <charconv>

namespace kovalt::server {

bool SqlRow::isNull(std::size_t column) const { return std::holds_alternative<std::monostate>(cells_.at(column)); }

std::int64_t SqlRow::integer(std::size_t column) const {
    // A column out of range throws std::out_of_range, which is not a StorageError.
    const SqlValue& cell = cells_.at(column);
    if (const auto* number = std::get_if<std::int64_t>(&cell)) return *number;
    if (const auto* text = std::get_if<std::string>(&cell)) {
        std::int64_t value = 0;
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        // The whole text must be one number: "12" gives 12, while "12a", an empty text or a value
        // beyond 64 bits throws.
        if (error == std::errc() && end == text->data() + text->size()) return value;
        throw StorageError("stored value is not an integer: column " + std::to_string(column));
    }
    throw StorageError("stored value is null: column " + std::to_string(column));
}

std::string SqlRow::text(std::size_t column) const {
    const SqlValue& cell = cells_.at(column);
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&cell)) return std::to_string(*number);
    // Null reads as empty text; only isNull tells them apart.
    return {};
}

}  // namespace kovalt::server
