// The rules of the texts.

#include <fmt/core.h>

#include <fstream>
#include <iterator>

#include "Engine/text/Fonts.h"
#include "Engine/text/TextLayout.h"
#include "Script/tables/TextFormat.h"
#include "Services/ServiceSettings.h"
#include "Services/local/ServiceTexts.h"
#include "Tests/content/ContentCheck.h"
#include "Tools/bake/tables/PoFile.h"

namespace VOzizevode {
namespace {

/// Calls `visit` with the row of every text, the version texts too.
void ForEachText(const auto& visit) {
    // The two tables have different row types, so `visit` must accept both, as a lambda with an
    // auto parameter does.
    for (const auto& text : AllRows<LocalStringTable>()) visit(text);
    for (const auto& text : AllRows<VersionLocalStringTable>()) visit(text);
}

/// What a language's own file holds. The baked rows cannot tell: they fill its gaps with English.
std::map<int, std::string> SourceTexts(std::string_view code) {
    // The two parts are joined as they stand, so VARUR_TEXT_SOURCES has to end with its separator.
    const std::string path = fmt::format("{}{}.po", VARUR_TEXT_SOURCES, code);
    std::ifstream file(path);
    return Bake::ReadPoFile(path, std::string(std::istreambuf_iterator<char>(file), {}));
}

TEST_F(Content, EveryLanguageHasEveryText) {
    for (const std::string_view code : kLanguageCodes) {
        // Read once for each language, outside the loop over the texts, to avoid parsing the file
        // again for each id.
        const std::map<int, std::string> texts = SourceTexts(code);
        ForEachText([&](const auto& text) { check.Expect(texts.contains(text.m_nindex), text, code, "is missing"); });
    }
}

TEST_F(Content, NoTextLosesASpaceWhenItIsLoaded) {
    for (const std::string_view code : kLanguageCodes) {
        for (const auto& [id, text] : SourceTexts(code)) {
            // The file gives ids without their table, so a fault in a version text is also
            // reported under LocalStringTable.
            check.Expect(!text.starts_with(' ') && !text.ends_with(' '), {LocalStringTable::kTable.name, id}, code,
                         "starts or ends with a space, which the loader trims: use a no-break space");
        }
    }
}

TEST_F(Content, EveryLanguageHasTheSameMarks) {
    ForEachText([&](const auto& text) {
        // Sets are compared, so a language may reorder or repeat its marks: "{0} of {1}" and "{1}:
        // {0}" agree, while a text with {0} alone does not.
        const std::set<int> english = MarksOf(*text.m_szGlobalString[ToInt(LANGUAGE::ENGLISH)]);
        // The index picks the text and the code together, so kLanguageCodes must keep the order of
        // m_szGlobalString. English is compared with itself and passes.
        for (std::size_t language = 0; language < kLanguageCodes.size(); ++language) {
            check.Expect(MarksOf(*text.m_szGlobalString[language]) == english, text, kLanguageCodes[language],
                         "has other {0} marks than the English text");
        }
    });
}

TEST_F(Content, TheFontsHaveEveryCharacter) {
    for (std::size_t language = 0; language < kLanguageCodes.size(); ++language) {
        ForEachText([&](const auto& text) {
            // Lays the text out with the loaded fonts instead of searching a list of characters,
            // so what is judged is the result of the layout.
            const auto layout = TextLayout::Make(System<Fonts>(), *text.m_szGlobalString[language], {});
            check.Expect(!layout.lacksGlyphs, text, kLanguageCodes[language], "has a character that no font has");
        });
    }
}

TEST_F(Content, TheUpdateDialogHasItsTexts) {
    check.ExpectRows<VersionLocalStringTable>(VersionTextId::Title, VersionTextId::Exit);
}

TEST_F(Content, TheServicesScreensHaveTheirTexts) {
    using namespace Services::ServiceText;
    check.ExpectRows<LocalStringTable>(AdTitle, AdCanBeClosed);
    check.ExpectRows<LocalStringTable>(PurchaseTitle, PurchaseCancel);
    check.ExpectRow<LocalStringTable>(AchievementsTitle);
    // These ids come from the settings, so an achievement added there needs its text row too.
    for (const auto& entry : Services::ServiceSettings::Load().achievements)
        check.ExpectRow<LocalStringTable>(entry.text);
}

}  // namespace
}  // namespace VOzizevode
