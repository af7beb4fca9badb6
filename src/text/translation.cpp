#include "text/translation.h"

#include "save/safeFile.h"

#include <SFML/System/Utf.hpp>

#include <iostream>
#include <iterator>

translationTable textMap;

namespace {

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at `at` (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0. The media library's decoder trusts its input, so it is checked
// here first.
std::size_t sequenceLength(const std::string& bytes, std::size_t at, std::size_t end) {
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - at < length)
        return 0;
    const unsigned char second = static_cast<unsigned char>(bytes[at + 1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!continuation(static_cast<unsigned char>(bytes[at + i])))
            return 0;
    }
    return length;
}

// Decodes bytes [begin, end) into the platform's wide string; false on invalid UTF-8, with `out`
// holding what came before it.
bool decodeLine(const std::string& bytes, std::size_t begin, std::size_t end, std::wstring& out) {
    out.clear();
    for (std::size_t at = begin; at < end;) {
        const std::size_t length = sequenceLength(bytes, at, end);
        if (length == 0)
            return false;
        sf::Uint32 codePoint = 0;
        sf::Utf8::decode(bytes.begin() + at, bytes.begin() + at + length, codePoint);
        if constexpr (sizeof(wchar_t) >= 4)
            out.push_back(static_cast<wchar_t>(codePoint));
        else
            sf::Utf16::encode(codePoint, std::back_inserter(out));
        at += length;
    }
    return true;
}

// Reads the line that starts at `at` as std::getline would: false when nothing is left.
bool nextLine(const std::string& bytes, std::size_t& at, std::size_t& begin, std::size_t& end) {
    if (at >= bytes.size())
        return false;
    begin = at;
    const std::size_t feed = bytes.find('\n', at);
    end = feed == std::string::npos ? bytes.size() : feed;
    at = feed == std::string::npos ? bytes.size() : feed + 1;
    return true;
}

// The language of the file last laid over the table; English texts stand in before any.
int shownLanguage = englishLanguage;

} // namespace

std::wstring tr(std::wstring key) {
    return textMap[key];
}

bool singularCount(long long count, int language) {
    return language == frenchLanguage ? count == 0 || count == 1 : count == 1;
}

std::wstring countWord(const std::wstring& key, long long count) {
    if (!singularCount(count, loadedLanguage()))
        return tr(key);
    // A file without the singular still says the count.
    const std::wstring one = tr(key + L"One");
    return one.empty() ? tr(key) : one;
}

std::wstring colonAfterName(int language) {
    return language == frenchLanguage ? L"\u00A0: " : L": ";
}

std::string traductionLoad(std::string path) {
    translationTable fresh;
    std::string problem = readLanguageFile(path, fresh);
    std::size_t filled = 0;
    std::string filledFrom;
    for (const int language : {englishLanguage, frenchLanguage}) {
        const std::string other = languageFile(language);
        if (other == path)
            continue;
        translationTable standIn;
        readLanguageFile(other, standIn);
        for (const auto& [key, text] : standIn) {
            std::wstring& own = fresh[key];
            if (own.empty() && !text.empty()) {
                own = text;
                ++filled;
                if (filledFrom.empty())
                    filledFrom = language == englishLanguage ? "English" : "French";
            }
        }
    }
    for (const auto& [key, text] : fresh)
        textMap[key] = text;
    for (int language = 0; !languageFile(language).empty(); ++language)
        if (languageFile(language) == path)
            shownLanguage = language;
    if (filled > 0) {
        const std::string lack = path + " lacks " + std::to_string(filled) +
                                 (filled == 1 ? " text" : " texts") + ", shown in " + filledFrom +
                                 ".";
        problem = problem.empty() ? lack : problem + " " + lack;
    }
    if (!problem.empty())
        std::cerr << problem << std::endl;
    return problem;
}

std::string readLanguageFile(const std::string& path, translationTable& table) {
    const safeFile::content file = safeFile::readRegular(path, languageFileLimit);
    if (!file.ok())
        return safeFile::describe(path, file) + ".";
    const std::string& bytes = file.bytes;

    std::size_t at = 0, begin = 0, end = 0, line = 0;
    std::wstring key, text;
    const auto badByte = [&] {
        return path + ": line " + std::to_string(line) + " holds a byte that is not UTF-8.";
    };
    // An invalid sequence ends the reading as a failed line read would: what was decoded before
    // it still counts, so a text keeps its start and a key its empty text.
    while (nextLine(bytes, at, begin, end)) {
        ++line;
        if (!decodeLine(bytes, begin, end, key)) {
            if (!key.empty())
                table[key] = std::wstring();
            return badByte();
        }
        text.clear();
        const bool more = nextLine(bytes, at, begin, end);
        line += more ? 1 : 0;
        const bool whole = !more || decodeLine(bytes, begin, end, text);
        table[key] = text;
        if (!whole)
            return badByte();
    }
    return "";
}

int loadedLanguage() {
    return shownLanguage;
}

bool decodeUtf8(const std::string& bytes, std::wstring& out) {
    return decodeLine(bytes, 0, bytes.size(), out);
}

std::string languageFile(int language) {
    switch (language) {
    case 0:
        return "lang/lang_fr";
    case 1:
        return "lang/lang_en";
    case 2:
        return "lang/lang_de";
    default:
        return std::string();
    }
}

sf::String displayString(const std::wstring& text) {
    std::basic_string<sf::Uint32> codePoints;
    if constexpr (sizeof(wchar_t) >= 4)
        codePoints.assign(text.begin(), text.end());
    else
        sf::Utf16::toUtf32(text.begin(), text.end(), std::back_inserter(codePoints));
    // The game's font draws its no-break spaces as a dot on the baseline; the game never breaks
    // a line, so a plain space shows the same text.
    for (sf::Uint32& c : codePoints)
        if (c == 0x00A0 || c == 0x202F)
            c = U' ';
    return sf::String(codePoints);
}
