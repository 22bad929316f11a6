/*
 * Reads a .po file in two passes. ReadLine() first collects the entries line by line, with the
 * last one as the open entry, and a check of the finished entries then builds the map. The check
 * waits for the end because only then is it known whether an entry got its msgstr and the whole of
 * its text.
 */
#include "Tools/bake/tables/PoFile.h"

#include "Tools/bake/tables/SourceText.h"

namespace Bake {
namespace {

struct Entry {
    std::string place;
    std::string id;
    std::string text;
    bool hasText = false;
};

char Unescape(char letter) {
    switch (letter) {
        case 'n': return '\n';
        case 't': return '\t';
        case '"':
        case '\\': return letter;
        default: throw SourceError("unknown escape \\{}", letter);
    }
}

std::string ReadQuoted(std::string_view quoted) {
    if (!quoted.starts_with('"')) throw SourceError("expected msgid, msgstr or a quoted text");
    std::string text;
    std::size_t at = 1;
    for (; at < quoted.size() && quoted[at] != '"'; ++at) {
        text += quoted[at] == '\\' && at + 1 < quoted.size() ? Unescape(quoted[++at]) : quoted[at];
    }
    // The loop stops at the closing quote, or at the end when there is none; a missing quote and
    // text after the quote both fail here.
    if (at + 1 != quoted.size()) throw SourceError("the line must end with the text's closing quote");
    return text;
}

bool TakeKeyword(std::string_view& line, std::string_view keyword) {
    if (!line.starts_with(keyword)) return false;
    line = Trim(line.substr(keyword.size()));
    return true;
}

// A line without a keyword continues the text begun last, be it the id or the translation.
// msgid_plural also matches msgid, but is refused because "_plural" is not a quoted text.
void ReadLine(std::string_view line, const std::string& place, std::vector<Entry>& entries) {
    if (TakeKeyword(line, "msgid")) entries.emplace_back().place = place;
    if (entries.empty()) throw SourceError("expected msgid");
    Entry& entry = entries.back();
    if (TakeKeyword(line, "msgstr")) {
        if (entry.hasText) throw SourceError("a second msgstr for one msgid");
        entry.hasText = true;
    }
    (entry.hasText ? entry.text : entry.id) += ReadQuoted(line);
}

}  // namespace

std::map<int, std::string> ReadPoFile(std::string_view fileName, std::string_view text) {
    std::vector<Entry> entries;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) continue;
        const std::string place = fmt::format("{}:{}", fileName, lineNumber);
        At(place, [&] { ReadLine(line, place, entries); });
    }

    std::map<int, std::string> texts;
    for (const Entry& entry : entries) {
        At(entry.place, [&] {
            if (!entry.hasText) throw SourceError("msgstr is missing");
            const bool isFileHeader = entry.id.empty();
            // This comes before ToInteger(), which would throw for the header's empty id. An
            // untranslated entry leaves here too, so its id is not checked.
            if (isFileHeader || entry.text.empty()) return;
            if (!texts.emplace(ToInteger(entry.id), entry.text).second) throw SourceError("{} is used twice", entry.id);
        });
    }
    return texts;
}

}  // namespace Bake
