// The rules of the texts.

#include "Script/tables/TextFormat.h"
#include "Services/ServiceSettings.h"
#include "Services/local/ServiceTexts.h"
#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

template <class Row>
void CheckMarks(ContentCheck& check) {
    for (const Row& text : AllRows<Row>()) {
        const std::set<int> english = MarksOf(*text.m_szGlobalString[ToInt(LANGUAGE::ENGLISH)]);
        for (std::size_t language = 0; language < kLanguageCodes.size(); ++language) {
            check.Expect(MarksOf(*text.m_szGlobalString[language]) == english, text, kLanguageCodes[language],
                         "has other {0} marks than the English text");
        }
    }
}

TEST_F(Content, EveryLanguageHasTheSameMarks) {
    CheckMarks<LocalStringTable>(check);
    CheckMarks<VersionLocalStringTable>(check);
}

TEST_F(Content, TheUpdateDialogHasItsTexts) {
    check.ExpectRows<VersionLocalStringTable>(VersionTextId::Title, VersionTextId::Exit);
}

TEST_F(Content, TheServicesScreensHaveTheirTexts) {
    using namespace Services::ServiceText;
    check.ExpectRows<LocalStringTable>(AdTitle, AdCanBeClosed);
    check.ExpectRows<LocalStringTable>(PurchaseTitle, PurchaseCancel);
    check.ExpectRow<LocalStringTable>(AchievementsTitle);
    for (const auto& entry : Services::ServiceSettings::Load().achievements)
        check.ExpectRow<LocalStringTable>(entry.text);
}

}  // namespace
}  // namespace VOzizevode
