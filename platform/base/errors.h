#pragma once

#include <stdexcept>
#include <string>

// Programming and lookup failures. The message is the game's exact text;
// nothing in the game catches these except a flow designed to recover.
namespace kovalt {

class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace kovalt
