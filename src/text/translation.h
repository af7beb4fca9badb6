#pragma once

#include <SFML/System/String.hpp>

#include <cstdint>
#include <map>
#include <string>

// Key to text, ordered by code unit; the wide strings hold UTF-32 on Linux and UTF-16 (with
// surrogate pairs) on Windows.
using translationTable = std::map<std::wstring, std::wstring>;

// Every text the player reads, by its ASCII key. Language files are laid over it; it only grows.
extern translationTable textMap;

// The text of `key`. An unknown key is remembered with an empty text and shows as nothing.
std::wstring tr(std::wstring key);

// Lays the pairs of a language file over `textMap`. A text the file lacks (missing, empty, or
// after a bad byte) is taken from the English file, then from the French one, so that no text of
// those files shows blank. Returns what went wrong, naming the file ("" when nothing did).
std::string traductionLoad(std::string path);

// Reads a language file (a key line, then its text line, and so on) into `table`, decoding UTF-8
// whatever the process locale. A later duplicate key wins; a key on the last line gets an empty
// text; lines are kept exactly, a carriage return included. An invalid UTF-8 sequence ends the
// reading: the pairs before it are kept, and so is its own pair, decoded up to the bad byte (a
// key cut there gets an empty text).
// Returns what went wrong, naming the file: not a file, unreadable, a bad byte on line N.
std::string readLanguageFile(const std::string& path, translationTable& table);

// The largest language file read.
constexpr std::uintmax_t languageFileLimit = 4 * 1024 * 1024;

// The language whose texts stand in for missing ones, before the French.
constexpr int englishLanguage = 1;
constexpr int frenchLanguage = 0;

// The language file of a language number: 0 French, 1 English, 2 German; "" for any other.
std::string languageFile(int language);

// The language number of the file traductionLoad() last read (English before any).
int loadedLanguage();

// Whether `count` of a thing takes the singular in `language`: one alone in English and German,
// zero and one in French.
bool singularCount(long long count, int language);
// The word for `count` of a thing in the loaded language: the text of `key` + "One" where the
// count takes the singular, else the text of `key`.
std::wstring countWord(const std::wstring& key, long long count);

// The colon that follows a name in `language`: French sets it off with a no-break space.
std::wstring colonAfterName(int language);

// Decodes UTF-8 `bytes` into the platform's wide string, whatever the process locale; false on an
// invalid sequence, with `out` holding what came before it.
bool decodeUtf8(const std::string& bytes, std::wstring& out);

// The drawable form of a translated text (joins surrogate pairs where wide strings are UTF-16).
sf::String displayString(const std::wstring& text);
