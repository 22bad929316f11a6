/*
 * Looks up a text by id in the player's language, in two tables one after the other.
 */
#include "Script/player/LocalText.h"

#include "Script/player/CommonData.h"
#include "Script/tables/rows/TextTables.h"

namespace VOzizevode {

std::string LocalText(RowId id) {
    if (id.value == 0) return {};
    const int language = ToInt(CommonData::Instance().TextLanguage());
    if (const auto* row = JTableHelper::GetLocalStringTable(id)) return row->m_szGlobalString[language].value_or("");
    // Reached just when the first table has no row. A row there without text in this language
    // gives "" and does not lead here.
    if (const auto* row = JTableHelper::GetVersionLocalStringTable(id))
        return row->m_szGlobalString[language].value_or("");
    Log::Error("LocalText - there is no text {}", id.value);
    return {};
}

}  // namespace VOzizevode
