#pragma once

#include <stdexcept>

namespace kovalt {

// A package file that cannot be opened or read: missing, truncated or corrupt.
// The message names the file.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kovalt
