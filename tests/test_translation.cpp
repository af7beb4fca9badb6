/*
 * Tests the translation module on files written into a scratchDir and read back by the same
 * relative name. readLanguageFile turns a UTF-8 file into a table of key/text pairs, taking lines
 * alternately as key and text. traductionLoad lays a file over the global textMap without clearing
 * it. tr returns a key's text and records keys it lacks. languageFile turns a language number into
 * a path, displayString turns a wide string into an sf::String, and countWord chooses between the
 * singular and plural texts for a count.
 */
#include "test_support.h"
#include "text/translation.h"

#include <gtest/gtest.h>

#include <climits>
#include <locale>

namespace {

// Lines pair up in order with nothing trimmed or skipped: "\n\n k \n t \nk\n\n" splits into "",
// "", " k ", " t ", "k", "", which gives the pairs {"",""}, {" k "," t "} and {"k",""}.
TEST(ReadLanguageFile, PairsOfLinesAsWritten) {
    struct Case {
        const char* what;
        std::string file;
        translationTable expected;
    } cases[] = {
        {"key at the end gets an empty text", "k1\nt1\nk2\n", {{L"k1", L"t1"}, {L"k2", L""}}},
        {"last line without a line feed", "k\nt", {{L"k", L"t"}}},
        {"carriage returns stay in keys and texts", "yes\r\nOui\r\n", {{L"yes\r", L"Oui\r"}}},
        {"a later duplicate wins", "yes\nA\nno\nN\nyes\nB\n", {{L"yes", L"B"}, {L"no", L"N"}}},
        {"blank lines count, no trimming",
         "\n\n k \n t \nk\n\n",
         {{L"", L""}, {L" k ", L" t "}, {L"k", L""}}},
        {"empty file", "", {}},
        {"accents are single code points",
         "a\n\xc3\xa9\xc3\xa8\xc3\xbc\xc3\x9f \xe2\x86\x92\n",
         {{L"a", L"\u00e9\u00e8\u00fc\u00df \u2192"}}},
        // One code point on Linux, a surrogate pair on Windows: never cut to 16 bits.
        {"outside the basic plane", "tree\n\xf0\x9f\x8c\xb3\n", {{L"tree", L"\U0001F333"}}},
        {"a byte-order mark joins the first key", "\xef\xbb\xbfk\nt\n", {{L"\ufeffk", L"t"}}},
    };
    // The files decode as UTF-8 whatever the process locale is.
    const std::locale previous = std::locale::global(std::locale::classic());
    // Each case gets a fresh scratchDir and an empty table, so no pairs carry over from one case
    // to the next.
    for (const Case& c : cases) {
        scratchDir dir;
        dir.write("lang", c.file);
        translationTable table;
        readLanguageFile("lang", table);
        EXPECT_EQ(table, c.expected) << c.what;
    }
    std::locale::global(previous);
}

// Decoding stops at the first bad sequence. The pair being read keeps what was decoded before it,
// and later lines are never read. For "a\n1\nb\nxé"+bad+"y\nc\n3\n" the result is a→1 and b→"xé",
// and c is lost. A key cut down to nothing adds no pair. A cut key with no text still overwrites
// an earlier pair of the same key with "".
TEST(ReadLanguageFile, InvalidUtf8EndsTheReadingAfterItsPairDecodedUpToTheBadByte) {
    const std::string sequences[] = {
        "\x80",             // stray continuation byte
        "\xff",             // byte never used
        "\xc0\xaf",         // overlong slash
        "\xe0\x80\xaf",     // overlong three-byte form
        "\xc3(",            // lead byte before plain text
        "\xed\xa0\x80",     // surrogate half
        "\xf4\x90\x80\x80", // above U+10FFFF
        "\xe2\x82",         // sequence cut short
    };
    for (const std::string& bad : sequences) {
        struct Case {
            const char* where;
            std::string content;
            translationTable expected;
        } cases[] = {
            {"in a text",
             "a\n1\nb\nx\xc3\xa9" + bad + "y\nc\n3\n",
             {{L"a", L"1"}, {L"b", L"x\u00e9"}}},
            {"first in a text", "a\n1\nb\n" + bad + "y\nc\n3\n", {{L"a", L"1"}, {L"b", L""}}},
            {"in a key", "a\n1\nx" + bad + "y\n2\nc\n3\n", {{L"a", L"1"}, {L"x", L""}}},
            {"in a key that exists", "a\n1\na" + bad + "\n2\n", {{L"a", L""}}},
            {"first in a key", "a\n1\n" + bad + "y\n2\nc\n3\n", {{L"a", L"1"}}},
            {"cut by the end of the file", "a\n1\nb\nz" + bad, {{L"a", L"1"}, {L"b", L"z"}}},
        };
        // Every bad sequence is tried in every position, so each case runs once for each of the
        // eight sequences.
        for (const Case& c : cases) {
            scratchDir dir;
            dir.write("lang", c.content);
            translationTable table;
            readLanguageFile("lang", table);
            EXPECT_EQ(table, c.expected)
                << c.where << " with bytes " << testing::PrintToString(bad);
        }
    }
}

// A path that cannot be opened, including the empty one that languageFile gives for unknown
// numbers, leaves existing pairs alone.
TEST(ReadLanguageFile, MissingFileChangesNothing) {
    scratchDir dir;
    translationTable table{{L"kept", L"text"}};
    readLanguageFile("lang/lang_xx", table);
    readLanguageFile("", table);
    EXPECT_EQ(table, (translationTable{{L"kept", L"text"}}));
}

// The global table is shared by the whole run, so these keys are the test's own.
TEST(Translation, LoadsOverlayAndMissingKeysAreRemembered) {
    scratchDir dir;
    // Asking for an unknown key returns "" and inserts the key into textMap, so count is 1 before
    // any file is loaded.
    EXPECT_EQ(tr(L"test.later"), L"");
    EXPECT_EQ(textMap.count(L"test.later"), 1u);

    dir.write("fr", "test.both\nOui\ntest.frOnly\nSeulement\n");
    dir.write("en", "test.both\nYes\ntest.later\nNow here\n");
    // Loads run in order and overwrite shared keys, so test.both ends as "Yes" from the second
    // file.
    traductionLoad("fr");
    traductionLoad("en");
    EXPECT_EQ(tr(L"test.both"), L"Yes");
    EXPECT_EQ(tr(L"test.frOnly"), L"Seulement"); // the table is never cleared
    EXPECT_EQ(tr(L"test.later"), L"Now here");

    // A load of a missing file must neither add keys nor drop the texts already loaded.
    const std::size_t size = textMap.size();
    traductionLoad("missing");
    EXPECT_EQ(textMap.size(), size);
    EXPECT_EQ(tr(L"test.both"), L"Yes");
}

// Only 0, 1 and 2 name files. Every other number, including negatives and INT_MIN, gives "".
TEST(Translation, LanguageNumbersNameTheirFiles) {
    struct Case {
        int language;
        const char* file;
    } cases[] = {{0, "lang/lang_fr"}, {1, "lang/lang_en"}, {2, "lang/lang_de"}, {-1, ""}, {3, ""},
                 {INT_MIN, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(languageFile(c.language), c.file) << c.language;
}

// sf::String stores one 32-bit code point per element, so U+1F333 counts as one character even
// where wchar_t holds it as two halves.
TEST(Translation, DisplayStringKeepsCodePointsWhole) {
    const sf::String shown = displayString(L"a\u00df\U0001F333");
    ASSERT_EQ(shown.getSize(), 3u);
    EXPECT_EQ(shown[1], 0xDFu);
    EXPECT_EQ(shown[2], 0x1F333u);
}

TEST(Translation, DisplayStringShowsNoBreakSpacesAsSpaces) {
    // French puts them before ! ? : and the font would draw them as a dot.
    const sf::String shown = displayString(L"joué ! « Oui »");
    EXPECT_EQ(shown, sf::String(L"joué ! « Oui »"));
}

} // namespace

namespace {

// One thing is singular everywhere; none is singular in French only.
TEST(CountWords, SingularForOneInEachLanguage) {
    // Counts that differ between languages: 0 takes the singular in French ("essai") but the
    // plural in English ("attempts"). German 21 takes the plural. -1 falls to the plural. The
    // English death word is the same for every count.
    struct Case {
        int language;
        long long count;
        const wchar_t* attempts; // under the halls' tiles
        const wchar_t* deaths;   // on a tile
    } cases[] = {
        {frenchLanguage, 0, L"essai", L"Mort"},
        {frenchLanguage, 1, L"essai", L"Mort"},
        {frenchLanguage, 2, L"essais", L"Morts"},
        {englishLanguage, 0, L"attempts", L"Died"},
        {englishLanguage, 1, L"attempt", L"Died"},
        {englishLanguage, 2, L"attempts", L"Died"},
        {2, 0, L"Versuche", L"Tode"},
        {2, 1, L"Versuch", L"Tod"},
        {2, 21, L"Versuche", L"Tode"},
        {englishLanguage, -1, L"attempts", L"Died"},
    };
    for (const Case& c : cases) {
        // An empty returned string means the language file loaded without an error message.
        ASSERT_EQ(traductionLoad(languageFile(c.language)), "");
        EXPECT_EQ(countWord(L"hallAttempts", c.count), c.attempts) << c.language << " " << c.count;
        EXPECT_EQ(countWord(L"tileDeaths", c.count), c.deaths) << c.language << " " << c.count;
    }
    // A language file without the singular says the plural rather than nothing.
    EXPECT_EQ(countWord(L"test.noSingular", 1), tr(L"test.noSingular"));
    // Once the key has a text, the count of 1 returns that text.
    textMap[L"test.noSingular"] = L"things";
    EXPECT_EQ(countWord(L"test.noSingular", 1), L"things");
    // Reloads English, so the shared table ends on the English texts for the tests that follow.
    traductionLoad(languageFile(englishLanguage));
}

} // namespace
