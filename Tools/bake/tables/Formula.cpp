/*
 * Evaluates a formula in one pass from left to right, without building a tree: each parser method
 * eats its part off the front of m_rest and returns its value. Sum() calls Product(), then
 * Power(), then Operand(), and a parenthesis or an argument leads back to Sum(). Names go to the
 * caller's resolver, which may call Evaluate() again for another cell, as each call has a parser
 * of its own.
 */
#include "Tools/bake/tables/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Tools/bake/tables/SourceText.h"

namespace Bake {
namespace {

// args is not empty, since Operand() parses a first argument before it looks for a comma; min, max
// and pick rely on this.
double Call(std::string_view function, const std::vector<double>& args) {
    if (function == "round" && args.size() == 1) return std::round(args[0]);
    if (function == "round" && args.size() == 2) return std::round(args[0] / args[1]) * args[1];
    if (function == "floor" && args.size() == 1) return std::floor(args[0]);
    if (function == "min") return std::ranges::min(args);
    if (function == "max") return std::ranges::max(args);
    if (function == "pick") {
        // args[0] is the number of the choice, so the choices count from 1: pick(2, 10, 20)
        // returns args[2] = 20.
        if (args[0] >= 1 && args[0] < static_cast<double>(args.size())) return args[static_cast<std::size_t>(args[0])];
        throw SourceError("pick has no choice number {}", args[0]);
    }
    throw SourceError("there is no function {} of {} values", function, args.size());
}

/// Recursive descent, one function for each level of precedence.
class Parser {
public:
    Parser(std::string_view formula, const NameResolver& resolve) : m_rest(formula), m_resolve(resolve) {}

    double Whole() {
        const double value = Sum();
        if (!Trim(m_rest).empty()) throw SourceError("unexpected \"{}\"", m_rest);
        return value;
    }

private:
    bool Take(char symbol) {
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    void CloseParenthesis() {
        if (!Take(')')) throw SourceError("a parenthesis is not closed");
    }

    double Sum() {
        // Adding up on the way groups from the left: 10 - 4 - 3 is 3, not 9.
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Power();;) {
            if (Take('*'))
                value *= Power();
            else if (Take('/'))
                value /= Power();
            else if (Take('%'))
                value = std::fmod(value, Power());
            else
                return value;
        }
    }

    double Power() {
        // The sign is taken before the power, so -2^2 is -4. The recursion on the right makes
        // 2^3^2 equal 2^9 = 512 and allows 2^-1.
        if (Take('-')) return -Power();
        const double base = Operand();
        return Take('^') ? std::pow(base, Power()) : base;
    }

    double Operand() {
        if (Take('(')) {
            const double value = Sum();
            CloseParenthesis();
            return value;
        }
        if (m_rest.empty()) throw SourceError("a value is missing");
        if (std::isdigit(static_cast<unsigned char>(m_rest.front())) || m_rest.front() == '.') return Number();

        const std::string_view name = Name();
        if (!Take('(')) return m_resolve(name);
        std::vector<double> args{Sum()};
        while (Take(',')) args.push_back(Sum());
        CloseParenthesis();
        return Call(name, args);
    }

    double Number() {
        double value = 0;
        const auto result = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (result.ec != std::errc()) throw SourceError("\"{}\" is not a number", m_rest);
        // Only the number is used up; in "2x" the x stays and Whole() reports it.
        m_rest.remove_prefix(result.ptr - m_rest.data());
        return value;
    }

    std::string_view Name() {
        // A dot belongs to the name, so that Table.Key.3 reaches the resolver in one piece.
        const auto end = std::ranges::find_if_not(
            m_rest, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '$'; });
        const std::string_view name(m_rest.begin(), end);
        if (name.empty()) throw SourceError("unexpected \"{}\"", m_rest);
        m_rest.remove_prefix(name.size());
        return name;
    }

    std::string_view m_rest;
    const NameResolver& m_resolve;
};

}  // namespace

double Evaluate(std::string_view formula, const NameResolver& resolve) {
    const double value = Parser(formula, resolve).Whole();
    // Dividing by zero throws nothing in doubles but gives infinity or NaN, which is stopped here.
    if (!std::isfinite(value)) throw SourceError("\"{}\" has no finite value", formula);
    return value;
}

}  // namespace Bake
