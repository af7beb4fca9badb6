#include "editor/levelDocument.h"
#include "level/parsing.h"
#include "save/safeFile.h"
#include "state_hash.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string fileText(const std::string& path) {
    return safeFile::readRegular(path, 16 * 1024 * 1024).bytes;
}

// Opened and saved without an edit, a level is the same file: every shipped level, and the odd
// files an author may write (comments, unknown keys, short records, carriage returns, no final
// line feed, blank lines, tabs).
TEST(LevelDocument, UneditedSavesByteForByte) {
    std::vector<std::string> texts;
    for (const std::string& path : levelListLoader())
        texts.push_back(fileText(path));
    ASSERT_GT(texts.size(), 20u);
    texts.push_back(
        "# a comment\r\nh 10 10\r\n\r\nb   0  448\t640 32\nnonsense here\nb 1 2\nv 0 0 640 480");
    texts.push_back("");
    texts.push_back("\n\n");
    for (const std::string& text : texts)
        EXPECT_EQ(levelDocument::parse(text).text(), text);
}

// A short session: place a wall, move the hero, point a spike at another plate, undo once, redo,
// save. Untouched lines keep their spacing; edited ones are written plainly.
TEST(LevelDocument, ScriptedSessionSavesTheExpectedFile) {
    levelDocument d = levelDocument::parse("# room\nv 0 0 640 480\nh  100 418\n"
                                           "detector 0 400 64 48\ndetector 200 400 64 48\n"
                                           "pic 300 448 90 1 1 0\n");
    const int wall = d.add({"b", "64", "64", "32", "32"});
    d.move(2, 16, -2);
    d.setField(5, 5, "1");
    EXPECT_TRUE(d.undo());
    EXPECT_EQ(d.lines[5].text, "pic 300 448 90 1 1 0");
    EXPECT_TRUE(d.redo());
    EXPECT_FALSE(d.redo());
    EXPECT_EQ(wall, 6);
    EXPECT_EQ(d.text(), "# room\nv 0 0 640 480\nh 116 416\ndetector 0 400 64 48\n"
                        "detector 200 400 64 48\npic 300 448 90 1 1 1\nb 64 64 32 32\n");
    level built;
    d.build(built);
    ASSERT_EQ(built.heroes.size(), 1u);
    EXPECT_FLOAT_EQ(built.heroes[0].x, 116);
    ASSERT_EQ(built.pics.size(), 1u);
    EXPECT_EQ(built.pics[0].detectorIndices, std::vector<int>{1});
    EXPECT_EQ(built.blocks.size(), 1u);
}

// Every kind of edit, undone, gives back the very level it changed (its fingerprint and its
// text), however many edits came before; and a new edit after an undo drops what was undone.
TEST(LevelDocument, UndoRestoresTheLevelExactly) {
    const std::string text = fileText("lvl/LevelMirror");
    ASSERT_FALSE(text.empty());
    levelDocument d = levelDocument::parse(text);
    auto fingerprint = [&] {
        level l;
        d.build(l);
        return stateHash(l);
    };
    int mirror = -1, turret = -1;
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        if (d.lines[i].record && d.lines[i].words[0] == "staticMiroir")
            mirror = static_cast<int>(i);
        if (d.lines[i].record && d.lines[i].words[0] == "l")
            turret = static_cast<int>(i);
    }
    ASSERT_GE(mirror, 0);
    ASSERT_GE(turret, 0);
    const std::function<void()> edits[] = {
        [&] { d.add({"h", "200", "200"}); },  [&] { d.remove(mirror); },
        [&] { d.setField(turret, 2, "45"); }, [&] { d.move(turret, 32, 0); },
        [&] { d.move(mirror, -16, 8); },
    };
    for (const auto& edit : edits) {
        const std::uint64_t before = fingerprint();
        const std::string beforeText = d.text();
        edit();
        EXPECT_NE(d.text(), beforeText);
        ASSERT_TRUE(d.undo());
        EXPECT_EQ(fingerprint(), before);
        EXPECT_EQ(d.text(), beforeText);
        ASSERT_TRUE(d.redo()); // kept, so that the next edit undoes on top of it
    }
    while (d.undo()) {
    }
    EXPECT_EQ(d.text(), text);
    d.redo();
    d.add({"m", "10", "10"});
    EXPECT_FALSE(d.redo()) << "the undone edits are gone";
}

} // namespace

// Edits made as a group undo and redo as one, between the edits before and after them.
TEST(LevelDocument, GroupedEditsUndoAndRedoAsOne) {
    const std::string start = "v 0 0 640 480\nh 64 418\n";
    levelDocument d = levelDocument::parse(start);
    d.move(1, 32, 0);
    const std::string moved = d.text();
    d.startGroup();
    const int exit = d.add({"e", "320", "384", "64", "64"});
    d.add({"d0", "256", "320", "11"});
    d.remove(1);
    d.endGroup();
    const std::string grouped = d.text();
    d.setField(exit - 1, 0, "300");
    const std::string after = d.text();

    ASSERT_TRUE(d.undo());
    EXPECT_EQ(d.text(), grouped);
    ASSERT_TRUE(d.undo());
    EXPECT_EQ(d.text(), moved);
    ASSERT_TRUE(d.redo());
    EXPECT_EQ(d.text(), grouped);
    ASSERT_TRUE(d.redo());
    EXPECT_EQ(d.text(), after);
    while (d.undo())
        ;
    EXPECT_EQ(d.text(), start);
}
