#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// Finds where a line may be broken, also in scripts that put no spaces between their words.
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();

    /// For each character, whether a new line may start with it.
    std::vector<bool> Opportunities(std::u32string_view text);

private:
    struct Rules;
    std::unique_ptr<Rules> m_rules;
};

}  // namespace Engine
