#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace kovalt::server {

// The fields of an application/x-www-form-urlencoded body, parsed strictly: bad escapes, repeated
// fields, fields a request does not define and missing fields are all refused with a 400.
class Form {
public:
    static Form parse(std::string_view body);

    // Refuses any field outside the list.
    void allowOnly(std::initializer_list<std::string_view> names) const;

    bool has(std::string_view name) const;
    const std::string& text(std::string_view name) const;
    // A decimal integer within [min, max], optional leading "-", nothing else.
    std::int64_t integer(std::string_view name, std::int64_t min, std::int64_t max) const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace kovalt::server
