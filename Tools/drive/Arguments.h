#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Drive {

/// A command did not do what it should; the script ends.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one script line, taken from the left. A "#" at the start of a word begins a comment.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool Empty() const { return m_rest.empty(); }
    bool NextIsNumber() const;

    // Each throws a `Failure` when the argument is missing or malformed.
    std::string Word();
    double Number();
    /// All that is left, with its inner spaces.
    std::string Rest();

private:
    std::string_view m_rest;
};

}  // namespace Drive
