#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovalt {

// The fields of one form POST, in the order they were added; the order is
// part of what the web service expects.
class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;

        bool operator==(const Field&) const = default;
    };

    WebForm& Add(std::string name, std::string value) {
        fields_.push_back({std::move(name), std::move(value)});
        return *this;
    }

    const std::vector<Field>& Fields() const { return fields_; }
    // The value of the first field of that name, or null.
    const std::string* Find(std::string_view name) const {
        for (const auto& field : fields_)
            if (field.name == name) return &field.value;
        return nullptr;
    }

private:
    std::vector<Field> fields_;
};

}  // namespace kovalt
