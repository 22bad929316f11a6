/*
 * Asks ICU for line boundaries and turns them from UTF-16 offsets into one flag per character. The
 * iterator is kept between calls and given a new text each time.
 */
#include "Engine/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/uscript.h>

#include <stdexcept>

namespace Engine {
namespace {

/// Korean may be broken between any two syllables, but it reads far better broken at its spaces.
bool SplitsKoreanWord(char32_t before, char32_t after) {
    // Only the character after the break is tested for Hangul, so a syllable that follows a Latin
    // letter is held to it as well.
    return before != ' ' && uscript_hasScript(static_cast<UChar32>(after), USCRIPT_HANGUL);
}

}  // namespace

struct LineBreaker::Rules {
    std::unique_ptr<icu::BreakIterator> iterator;
};

LineBreaker::LineBreaker() : m_rules(std::make_unique<Rules>()) {
    UErrorCode status = U_ZERO_ERROR;
    m_rules->iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("no line breaking rules: ") + u_errorName(status));
}

LineBreaker::~LineBreaker() = default;

std::vector<bool> LineBreaker::Opportunities(std::u32string_view text) {
    const auto utf16 =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int>(text.size()));
    icu::BreakIterator& breaks = *m_rules->iterator;
    breaks.setText(utf16);

    std::vector<bool> mayStartLine(text.size());
    // The first boundary reported lies after the start and the end is left out, so both index - 1
    // and index are valid below.
    for (int unit = breaks.next(); unit != icu::BreakIterator::DONE && unit < utf16.length(); unit = breaks.next()) {
        // Characters above U+FFFF take two units: after one of these and a space, unit 3 is
        // character 2.
        const auto index = static_cast<std::size_t>(utf16.countChar32(0, unit));
        mayStartLine[index] = !SplitsKoreanWord(text[index - 1], text[index]);
    }
    return mayStartLine;
}

}  // namespace Engine
