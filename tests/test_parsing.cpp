/*
 * Checks the level-file parsing helpers: splitting a line into words, reading numbers from text,
 * turning ints and byte strings into text, and loading the campaign's LevelList. Each test runs a
 * table of inputs through one helper and compares the results. The LevelList tests first write
 * lvl/LevelList inside a fresh scratchDir.
 */
#include "level/parsing.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

namespace {

using words = std::vector<std::string>;

TEST(SplitString, WordsBetweenAnyWhiteSpace) {
    struct Case {
        std::string text;
        words expected;
    } cases[] = {
        {" b  1\t2 ", {"b", "1", "2"}},
        {"b 0 0 32 32\r", {"b", "0", "0", "32", "32"}},
        {"", {}},
        {" \t\r\n\v\f", {}},
        {"single", {"single"}},
        {"\xc3\xa9t\xc3\xa9 x", {"\xc3\xa9t\xc3\xa9", "x"}}, // bytes above 127 are word characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitString(c.text), c.expected) << '"' << c.text << '"';
}

// Only the leading number is read and the rest is ignored: "12.5" as an int gives 12, and "-3abc"
// gives -3. With no number at the front the call returns false and leaves 0, not the earlier 99.
TEST(FromString, ReadsTheLongestLeadingNumber) {
    int i = 99;
    EXPECT_TRUE(from_string(i, "12.5", std::dec));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(from_string(i, "-3abc", std::dec));
    EXPECT_EQ(i, -3);
    EXPECT_FALSE(from_string(i, "x12", std::dec));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(from_string(i, "", std::dec));

    // Out of the type's range: 0, never the largest value.
    struct Case {
        const char* text;
    } outOfRange[] = {{"2147483648"}, {"-2147483649"}, {"99999999999999999999"}};
    // 2147483648 is one past INT_MAX and -2147483649 one below INT_MIN; each is refused and resets
    // i to 0.
    for (const Case& c : outOfRange) {
        i = 99;
        EXPECT_FALSE(from_string(i, c.text, std::dec)) << c.text;
        EXPECT_EQ(i, 0) << c.text;
    }

    float f = 99;
    EXPECT_TRUE(from_string(f, "12.5", std::dec));
    EXPECT_EQ(f, 12.5f);
    EXPECT_TRUE(from_string(f, "-1.5e1xyz", std::dec));
    EXPECT_EQ(f, -15.0f);
    EXPECT_FALSE(from_string(f, "nan", std::dec));
    EXPECT_FALSE(from_string(f, "-", std::dec));
    // 1e40 is beyond float's largest finite value of about 3.4e38, so it is refused like an int
    // out of range.
    for (const char* text : {"1e40", "-1e40"}) {
        f = 99;
        EXPECT_FALSE(from_string(f, text, std::dec)) << text;
        EXPECT_EQ(f, 0.0f) << text;
    }
}

TEST(IntToString, DecimalDigits) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {{0, "0"},
                 {7, "7"},
                 {10, "10"},
                 {120, "120"},
                 {INT_MAX, "2147483647"},
                 {-45, "-45"},
                 {INT_MIN, "-2147483648"}};
    for (const Case& c : cases)
        EXPECT_EQ(intToString(c.n), c.text);
}

// Bytes are widened one to one, not decoded as UTF-8: the single byte 0xe9 becomes the wide
// character 0xe9.
TEST(StringToWString, EachByteBecomesOneCharacter) {
    EXPECT_EQ(StringToWString("Profil 1"), L"Profil 1");
    const std::wstring wide = StringToWString("\xe9");
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0], 0xe9);
}

// A final line feed adds no entry, an empty middle line gives the bare "lvl/", and only a CR right
// before the LF is dropped.
TEST(LevelList, ReadsEveryLineVerbatim) {
    struct Case {
        std::string content;
        words expected;
    } cases[] = {
        {"Level1\nLevel2", {"lvl/Level1", "lvl/Level2"}},
        {"Level1\nLevel2\n", {"lvl/Level1", "lvl/Level2"}},
        {"Level1\n\nLevel2\n", {"lvl/Level1", "lvl/", "lvl/Level2"}},
        {"Level1\r\nLevel2\r\n", {"lvl/Level1", "lvl/Level2"}}, // saved by a Windows editor
        {"Level1\r\r\n", {"lvl/Level1\r"}},                     // only the line end's own CR goes
        {"", {}},
    };
    for (const Case& c : cases) {
        scratchDir dir;
        dir.write("lvl/LevelList", c.content);
        EXPECT_EQ(levelListLoader(), c.expected);
    }
}

// A scratch folder with no LevelList gives an empty list.
TEST(LevelList, MissingFileGivesEmptyList) {
    scratchDir dir;
    EXPECT_TRUE(levelListLoader().empty());
}

} // namespace
