#pragma once

#include <functional>
#include <string_view>

namespace Bake {

/// Gives the value of a name in a formula, with its leading '$' if it has one. Throws SourceError for an unknown one.
using NameResolver = std::function<double(std::string_view name)>;

/// Works out a number cell: numbers, names, + - * / % ^, parentheses, and the functions
/// round(x), round(x, step), floor(x), min(...), max(...) and pick(n, first, second, ...). Throws SourceError.
double Evaluate(std::string_view formula, const NameResolver& resolve);

}  // namespace Bake
