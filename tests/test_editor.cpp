#include "common/levelPlay.h"
#include "editor/editor.h"
#include "editor/editorIcons.h"
#include "editor/editorKinds.h"
#include "editor/editorMenu.h"
#include "level/loader.h"
#include "level/parsing.h"
#include "level/runRecorder.h"
#include "save/safeFile.h"
#include "shell/ressources.h"
#include "state_hash.h"
#include "test_support.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace editorLayout;

sf::Event mouse(sf::Event::EventType type, int x, int y,
                sf::Mouse::Button button = sf::Mouse::Left) {
    sf::Event e;
    e.type = type;
    if (type == sf::Event::MouseMoved) {
        e.mouseMove = {x, y};
    } else {
        e.mouseButton.button = button;
        e.mouseButton.x = x;
        e.mouseButton.y = y;
    }
    return e;
}

sf::Event wheel(float delta) {
    sf::Event e;
    e.type = sf::Event::MouseWheelScrolled;
    e.mouseWheelScroll = {sf::Mouse::VerticalWheel, delta, 0, 0};
    return e;
}

sf::Event ctrl(sf::Keyboard::Key key) {
    sf::Event e = input::keyPressed(key);
    e.key.control = true;
    return e;
}

// A click, or a drag from one picture point to another, as the window delivers it.
std::vector<sf::Event> drag(sf::Vector2i from, sf::Vector2i to) {
    return {mouse(sf::Event::MouseMoved, from.x, from.y),
            mouse(sf::Event::MouseButtonPressed, from.x, from.y),
            mouse(sf::Event::MouseMoved, to.x, to.y),
            mouse(sf::Event::MouseButtonReleased, to.x, to.y)};
}
std::vector<sf::Event> click(sf::Vector2i at) {
    return drag(at, at);
}

// The picture point of a level point, with the level at its first screen and full size.
sf::Vector2i onLevel(int x, int y) {
    return {areaLeft + x, y};
}

// The palette cell of a kind.
sf::Vector2i paletteCell(const std::string& key) {
    const auto& kinds = editorKinds();
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [&](const editorKind& k) { return k.key == key; });
    const int i = static_cast<int>(found - kinds.begin());
    return {i % paletteColumns * cellWidth + cellWidth / 2,
            i / paletteColumns * cellHeight + cellHeight / 2};
}

// A field's row in the panel.
sf::Vector2i panelRow(int field) {
    return {panelLeft + 20, panelTop + panelRowHeight * (field + 1) + panelRowHeight / 2};
}

const std::string roomText = "# a room to edit\n"
                             "v 0 0 640 480\n"
                             "h  64 384\n"
                             "detector 0 352 64 48\n"
                             "detector 200 352 64 48\n"
                             "pic 300 200 90 1 1 0\n"
                             "e 544 384 64 64\n";

} // namespace

// The palette offers every record the loader builds, and each new one loads as it is.
TEST(Editor, PaletteHoldsEveryKindTheLoaderKnows) {
    std::vector<std::string> keys;
    for (const editorKind& kind : editorKinds()) {
        keys.push_back(kind.key);
        level l;
        EXPECT_EQ(loadRecord(l, kind.fresh), "") << kind.key;
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, recordKeys());
}

// Place a wall, move the hero, point a spike at the other detector from the panel, undo once,
// redo, save, leave: all with the mouse and keys, through the game's input.
TEST(Editor, ScriptedSessionSavesTheExpectedFile) {
    scratchDir dir;
    dir.write("room", roomText);
    scriptedInput script;
    std::vector<sf::Event> events = click(paletteCell("b"));
    for (const auto& part : {click(onLevel(100, 100)), drag(onLevel(70, 390), onLevel(134, 390)),
                             click(onLevel(300, 200)), click(panelRow(5))})
        events.insert(events.end(), part.begin(), part.end());
    for (const sf::Event& e :
         {input::textEntered('1'), input::keyPressed(sf::Keyboard::Enter), ctrl(sf::Keyboard::Z),
          ctrl(sf::Keyboard::Y), ctrl(sf::Keyboard::S), input::keyPressed(sf::Keyboard::Escape)})
        events.push_back(e);
    // One event a frame, as a player would give them.
    for (const sf::Event& e : events)
        script.hold({}, 1, {e});
    EXPECT_EQ(editLevel(registry().screen, "room"), editorEnd::left);
    EXPECT_EQ(dir.read("room"), "# a room to edit\n"
                                "v 0 0 640 480\n"
                                "h 128 384\n"
                                "detector 0 352 64 48\n"
                                "detector 200 352 64 48\n"
                                "pic 300 200 90 1 1 1\n"
                                "e 544 384 64 64\n"
                                "b 96 96 64 32\n");
}

// Leaving with unsaved changes asks first; "no" keeps the editor open, "yes" leaves without
// writing anything.
TEST(Editor, LeavingWithUnsavedChangesAsksFirst) {
    scratchDir dir;
    dir.write("room", roomText);
    scriptedInput script;
    for (const sf::Event& e : click(onLevel(70, 390)))
        script.hold({}, 1, {e});
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Delete)});
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Escape)});
    // The question's answers sit in its box's lower corners: "no" on the right...
    script.hold({}, 2, {mouse(sf::Event::MouseMoved, 500, 378)});
    script.hold({}, 1, {mouse(sf::Event::MouseButtonPressed, 500, 378)});
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Escape)});
    // ... "yes" on the left.
    script.hold({}, 2, {mouse(sf::Event::MouseMoved, 140, 378)});
    script.hold({}, 1, {mouse(sf::Event::MouseButtonPressed, 140, 378)});
    script.idle(30);
    EXPECT_EQ(editLevel(registry().screen, "room"), editorEnd::left);
    EXPECT_EQ(script.source.remaining(), 30u) << "left at the second question";
    EXPECT_EQ(dir.read("room"), roomText);
}

// A new room's walls cover every edge of its view bounds: their corner's handle still sizes the
// level, without a selection first. Once the floor is selected, the handle there is the floor's.
TEST(Editor, ViewBoundsCornerSizesTheLevelThroughTheWalls) {
    scratchDir dir;
    editor e("room");
    e.scale = 2;
    e.origin = {0, 0};
    const auto at = [](int x, int y) { return sf::Vector2i(areaLeft + x / 2, y / 2); };
    const auto send = [&](const std::vector<sf::Event>& events) {
        for (const sf::Event& event : events)
            e.handle(event);
    };
    const auto has = [&](const std::string& line) {
        return e.document.text().find(line + "\n") != std::string::npos;
    };
    send(drag(at(632, 472), at(952, 504)));
    EXPECT_TRUE(has("v 0 0 960 512")) << e.document.text();
    EXPECT_TRUE(has("b 0 448 640 32")) << e.document.text();

    send(click(at(300, 464)));
    send(drag(at(632, 472), at(792, 504)));
    EXPECT_TRUE(has("b 0 448 800 64")) << e.document.text();
    EXPECT_TRUE(has("v 0 0 960 512")) << e.document.text();
}

// Every kind of edit changes the level, and one undo gives back exactly the level before it
// (its rules' state and its text); redo gives the edit back.
TEST(Editor, UndoOfEveryEditRestoresTheLevelExactly) {
    scratchDir dir;
    dir.write("room", roomText);
    editor e("room");
    const auto send = [&](const std::vector<sf::Event>& events) {
        for (const sf::Event& event : events)
            e.handle(event);
    };
    struct edit {
        const char* what;
        std::vector<sf::Event> events;
    };
    const std::vector<edit> edits = {
        {"place",
         [] {
             auto v = click(paletteCell("g"));
             auto w = click(onLevel(160, 160));
             v.insert(v.end(), w.begin(), w.end());
             return v;
         }()},
        {"move", drag(onLevel(70, 390), onLevel(200, 300))},
        {"resize",
         [] {
             auto v = click(onLevel(10, 360));
             auto w = drag(onLevel(64, 400), onLevel(128, 400));
             v.insert(v.end(), w.begin(), w.end());
             return v;
         }()},
        {"duplicate", {ctrl(sf::Keyboard::D)}},
        {"delete",
         [] {
             auto v = click(onLevel(170, 170));
             v.push_back(input::keyPressed(sf::Keyboard::Delete));
             return v;
         }()},
        {"type a field",
         [] {
             auto v = click(onLevel(300, 200));
             auto w = click(panelRow(2));
             v.insert(v.end(), w.begin(), w.end());
             v.push_back(input::textEntered('4'));
             v.push_back(input::textEntered('5'));
             v.push_back(input::keyPressed(sf::Keyboard::Enter));
             return v;
         }()},
        {"wheel a field", {mouse(sf::Event::MouseMoved, panelRow(3).x, panelRow(3).y), wheel(1)}},
    };
    for (const edit& ed : edits) {
        // A duplicate copies what the resize selected; the wheel turns a field of the spike
        // the typing selected.
        const std::string before = e.document.text();
        const std::uint64_t hash = stateHash(e.built());
        send(ed.events);
        const std::string after = e.document.text();
        EXPECT_NE(after, before) << ed.what;
        send({ctrl(sf::Keyboard::Z)});
        EXPECT_EQ(e.document.text(), before) << ed.what;
        EXPECT_EQ(stateHash(e.built()), hash) << ed.what;
        send({ctrl(sf::Keyboard::Y)});
        EXPECT_EQ(e.document.text(), after) << ed.what;
    }
    // And all of them, undone in turn, give back the file as it was read.
    while (e.document.canUndo())
        send({ctrl(sf::Keyboard::Z)});
    EXPECT_EQ(e.document.text(), roomText);
}

// The panel keeps every number within the loader's range for its field.
TEST(Editor, PanelKeepsFieldsInTheLoadersRange) {
    scratchDir dir;
    dir.write("room", roomText);
    editor e("room");
    for (const sf::Event& event : click(onLevel(300, 200)))
        e.handle(event);
    ASSERT_EQ(e.selected, 5);
    const std::vector<recordField>& fields = recordFields("pic");
    for (int field = 0; field < static_cast<int>(fields.size()); ++field) {
        e.setSelectedField(field, fields[field].high + 1000);
        e.setSelectedField(field, fields[field].high + 1);
        double value = 0;
        from_string(value, e.document.lines[5].words[field + 1], std::dec);
        EXPECT_EQ(value, fields[field].high) << fields[field].name;
        level l;
        EXPECT_EQ(loadRecord(l, e.document.lines[5].words), "") << fields[field].name;
    }
}

// Showing a level in the editor runs none of its rules: a turret aimed at glass leaves the glass
// whole however long the editor draws, where a few seconds of play melt it.
TEST(Editor, DrawingRunsNoRule) {
    scratchDir dir;
    const std::string text = "v 0 0 640 480\n"
                             "l 96 208 0 80 208 0 0\n"
                             "g 320 192\n"
                             "h 64 418\n"
                             "b 0 448 640 32\n";
    dir.write("laser", text);
    editor e("laser");
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(640, 480));
    // The first drawing places the editor's own camera; after it nothing may change.
    e.draw(target);
    const std::uint64_t before = fullHash(e.built());
    for (int frame = 0; frame < 300; ++frame)
        e.draw(target);
    ASSERT_EQ(e.built().glasses.size(), 1u);
    EXPECT_EQ(e.built().glasses[0].extentY, 31);
    EXPECT_EQ(e.built().frameCount, 0);
    EXPECT_EQ(fullHash(e.built()), before);

    level played;
    played.loadFromText(text, "laser");
    for (int frame = 0; frame < 300; ++frame)
        played.step();
    EXPECT_TRUE(played.glasses.empty() || played.glasses[0].extentY < 31)
        << "the beam does reach the glass";
}

// A spike drawn back into its wall, hidden in play, still shows where the author placed it.
TEST(Editor, ShowsSpikesInsideTheirWall) {
    initRessource();
    scratchDir dir;
    const std::string room = "v 0 0 640 480\nh 64 418\nb 0 448 640 32\nb 256 0 128 384\n";
    dir.write("bare", room);
    dir.write("gate", room + "pic 320 351 270 1 0\n"); // no link to a plate drawn
    sf::Image pictures[2];
    const char* names[] = {"bare", "gate"};
    for (int i = 0; i < 2; ++i) {
        editor e(names[i]);
        sf::RenderTexture target;
        ASSERT_TRUE(target.create(640, 480));
        e.draw(target);
        target.display();
        pictures[i] = target.getTexture().copyToImage();
    }
    // Around the spike, inside the wall, away from the panels.
    int differing = 0;
    for (int y = 340; y < 384; ++y)
        for (int x = 300; x < 340; ++x) {
            const sf::Vector2i at = onLevel(x, y);
            differing += pictures[0].getPixel(at.x, at.y) != pictures[1].getPixel(at.x, at.y);
        }
    EXPECT_GT(differing, 50);
}

// A file that is not there yet opens as a walled room of the window's size with a hero and an
// exit, which the checker finds sound.
TEST(Editor, NewLevelIsAWalledRoom) {
    scratchDir dir;
    editor e("fresh");
    EXPECT_TRUE(e.unsaved());
    const level& l = e.built();
    EXPECT_EQ(l.heroes.size(), 1u);
    EXPECT_GT(l.finish.rect.x2, 0);
    EXPECT_EQ(l.viewRight - l.viewLeft, 640);
    EXPECT_EQ(l.viewBottom - l.viewTop, 480);
    EXPECT_TRUE(e.problems().empty()) << e.problems()[0].message;
    EXPECT_TRUE(e.save());
    EXPECT_EQ(dir.read("fresh"), newLevelText());
    EXPECT_FALSE(e.unsaved());
}

// The checker's messages follow the level as it is edited, and a click on one selects the object
// at fault.
TEST(Editor, CheckerMessagesSelectTheObjectAtFault) {
    scratchDir dir;
    dir.write("room", "v 0 0 640 480\nh 64 384\nb 0 416 640 64\n" +
                          newLevelText().substr(newLevelText().find("e ")));
    editor e("room");
    EXPECT_TRUE(e.problems().empty()) << e.problems()[0].message;
    // A wall over the hero.
    for (const sf::Event& event : click(paletteCell("b")))
        e.handle(event);
    for (const sf::Event& event : click(onLevel(64, 384)))
        e.handle(event);
    e.handle(mouse(sf::Event::MouseButtonPressed, 0, 0, sf::Mouse::Right)); // nothing selected
    ASSERT_EQ(e.problems().size(), 1u);
    EXPECT_EQ(e.problems()[0].line, 2) << e.problems()[0].message; // the hero in the wall
    EXPECT_EQ(e.selected, -1);
    const int row = e.problemsTop() + problemRowHeight + problemRowHeight / 2;
    for (const sf::Event& event : click({problemsLeft + 40, row}))
        e.handle(event);
    EXPECT_EQ(e.selected, 1);
    // Undone, the wall is gone and so is the message.
    e.handle(ctrl(sf::Keyboard::Z));
    EXPECT_TRUE(e.problems().empty());
}

// A shipped level opens as a copy in "My levels", with its recorded run, added to its list; a
// second copy of the same level gets a name of its own.
TEST(Editor, LevelOfAnotherPackOpensAsACopyInMyLevels) {
    scratchDir dir;
    dir.write("campaign/Level1", roomText);
    dir.write("runs/Level1.txt", "10 Right\n");
    dir.write("mine/LevelList", "");
    std::string why;
    const std::string first =
        copyIntoMyLevels("campaign/", "Level1", "runs/Level1.txt", "mine/", why);
    EXPECT_EQ(first, "mine/Level1") << why;
    const std::string second = copyIntoMyLevels("campaign/", "Level1", "", "mine/", why);
    EXPECT_EQ(second, "mine/Level1-2") << why;
    EXPECT_EQ(dir.read("mine/Level1"), roomText);
    EXPECT_EQ(dir.read("mine/runs/Level1.txt"), "10 Right\n");
    EXPECT_EQ(dir.read("mine/LevelList"), "Level1\nLevel1-2\n");
    EXPECT_EQ(copyIntoMyLevels("campaign/", "Missing", "", "mine/", why), "");
    EXPECT_NE(why, "");
}

// F5 plays the level as the editor holds it; Escape comes back with the view and the selection
// as they were. F6 records: the attempt that reaches the exit is kept as the level's run, which
// replays to the exit.
TEST(Editor, TestPlayRecordsTheRunThatReachesTheExit) {
    scratchDir dir;
    // A corridor: holding Right reaches the exit.
    const std::string corridor = "v 0 0 640 480\nb 0 448 640 32\nb 0 0 32 448\nb 608 0 32 448\n"
                                 "h 64 418\ne 320 384 64 64\n";
    dir.write("pack/corridor", corridor);
    scriptedInput script;
    for (const sf::Event& e : click(onLevel(70, 400)))
        script.hold({}, 1, {e});
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::F5)});
    script.idle(5);
    script.hold({sf::Keyboard::Escape}, 1, {input::keyPressed(sf::Keyboard::Escape)});
    script.idle(2);
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::F5)});
    script.idle(3);
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::F6)});
    script.hold({sf::Keyboard::Right}, 200);
    script.idle(2);
    script.hold({}, 1, {input::keyPressed(sf::Keyboard::Enter)}); // the exit's message
    script.idle(2);
    EXPECT_EQ(editLevel(registry().screen, "pack/corridor"), editorEnd::scriptEnded);
    std::string error;
    const auto run = run::read("pack/runs/corridor.txt", error);
    ASSERT_EQ(error, "");
    std::string heroes;
    EXPECT_TRUE(replayHeadless("pack/corridor", run, heroes).completed) << heroes;
    EXPECT_EQ(dir.read("pack/corridor"), corridor) << "test play writes no level";
}

// Every shipped level opened in the editor and saved without an edit is the same file.
TEST(Editor, ShippedLevelsSaveUneditedByteForByte) {
    const std::vector<std::string> levels = levelListLoader();
    ASSERT_GT(levels.size(), 20u);
    std::vector<std::string> texts;
    for (const std::string& path : levels)
        texts.push_back(safeFile::readRegular(path, levelFileLimit).bytes);
    scratchDir dir;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        dir.write("copy", texts[i]);
        editor e("copy");
        EXPECT_FALSE(e.unsaved()) << levels[i];
        ASSERT_TRUE(e.save()) << e.problem;
        EXPECT_EQ(dir.read("copy"), texts[i]) << levels[i];
    }
}

// Every palette entry is a picture of its kind: none is the bare background, where the game draws
// nothing and no drawing stands in, and no two kinds look the same.
TEST(Editor, EveryPaletteEntryHasAPictureOfItsOwn) {
    initRessource();
    const auto pixels = [](const editorKind& kind) {
        const auto icon = makeKindIcon(kind, 28);
        const sf::Image image = icon->getTexture().copyToImage();
        return std::vector<sf::Uint8>(image.getPixelsPtr(), image.getPixelsPtr() + 4 * 28 * 28);
    };
    const auto bare = pixels(editorKind{"none", {"none"}});
    std::vector<std::pair<std::string, std::vector<sf::Uint8>>> seen;
    for (const editorKind& kind : editorKinds()) {
        const auto mine = pixels(kind);
        EXPECT_TRUE(mine != bare) << kind.key << " shows only the background";
        for (const auto& [other, theirs] : seen)
            EXPECT_TRUE(mine != theirs) << kind.key << " looks like " << other;
        seen.emplace_back(kind.key, mine);
    }
}

// A level opens framed: its view bounds (or, without them, its objects) in view, zoomed out as far
// as a level larger than the window needs to be seen whole; along a side the area cannot hold
// whole (one screen at full size, or a level too large for the least zoom) it starts at its edge.
TEST(Editor, OpensWithTheLevelInView) {
    struct opening {
        const char* text;
        int scale;
        sf::IntRect whole;   // what must be in view
        bool centred = true; // the objects' boxes reach a little round them
    };
    const std::vector<opening> openings = {
        {"v 0 0 640 480\nh 64 384\n", 1, {0, 0, 640, 480}},
        {"v 0 0 960 480\nh 64 384\n", 2, {0, 0, 960, 480}},
        {"v 0 -480 1280 480\nh 64 384\n", 4, {0, -480, 1280, 960}},
        {"v 2000 -1500 2320 -1260\nh 2064 -1300\n", 1, {2000, -1500, 320, 240}},
        {"v -640 0 1920 1920\nh 64 384\n", 4, {-640, 0, 2560, 1920}},
        {"v 0 0 8000 480\nh 64 384\n", 4, {0, 0, 8000, 480}},
        // No view bounds: the objects.
        {"b 3000 900 64 32\nh 3200 1000\n", 1, {3000, 900, 230, 130}, false},
    };
    scratchDir dir;
    for (const opening& o : openings) {
        dir.write("level", o.text);
        const editor e("level");
        EXPECT_EQ(e.scale, o.scale) << o.text;
        const sf::Vector2i from = e.toLevel({areaLeft, 0});
        const sf::Vector2i to = e.toLevel({areaLeft + areaWidth, areaHeight});
        // Held whole along a side, the level is centred; otherwise it starts at its edge.
        const auto check = [&](int start, int length, int seenFrom, int seenTo) {
            if (length <= seenTo - seenFrom) {
                EXPECT_LE(seenFrom, start) << o.text;
                EXPECT_GE(seenTo, start + length) << o.text;
                if (o.centred) {
                    EXPECT_NEAR(seenFrom + seenTo, 2 * start + length, 2 * e.scale) << o.text;
                }
            } else {
                EXPECT_EQ(seenFrom, start) << o.text;
            }
        };
        check(o.whole.left, o.whole.width, from.x, to.x);
        check(o.whole.top, o.whole.height, from.y, to.y);
    }
}

// Records without a place on the map are picked in their strip: selected for the panel, deleted,
// and back with undo; a click there while placing picks and places nothing.
TEST(Editor, RecordsWithoutAPlaceArePickedInTheirStrip) {
    scratchDir dir;
    dir.write("scenes",
              "v 0 0 640 480\nh 64 384\ntextpopup 0\nb 0 448 640 32\nspecial 3\npincette\n");
    editor e("scenes");
    const auto send = [&](const std::vector<sf::Event>& events) {
        for (const sf::Event& event : events)
            e.handle(event);
    };
    const auto cell = [&](int n) {
        const sf::IntRect c = e.placelessCell(n);
        return sf::Vector2i(c.left + c.width / 2, c.top + c.height / 2);
    };
    ASSERT_EQ(e.placeless(), (std::vector<int>{2, 4, 5}));
    send(click(cell(1)));
    EXPECT_EQ(e.selected, 4);
    ASSERT_EQ(e.panelRows(), 1);
    send(click(panelRow(0)));
    send({input::textEntered('1'), input::keyPressed(sf::Keyboard::Enter)});
    EXPECT_EQ(e.document.lines[4].text, "special 1");

    const std::string before = e.document.text();
    send({input::keyPressed(sf::Keyboard::Delete)});
    EXPECT_EQ(e.placeless(), (std::vector<int>{2, 4}));
    EXPECT_EQ(e.selected, -1);
    send({ctrl(sf::Keyboard::Z)});
    EXPECT_EQ(e.document.text(), before);

    send(click(paletteCell("textpopup")));
    send(click(cell(2)));
    EXPECT_EQ(e.selected, 5);
    EXPECT_EQ(e.placing, -1);
    EXPECT_EQ(e.document.text(), before);
}

// A placed exit comes with the campaign's glow and lamp, in one edit; moving it, sizing it, typing
// its numbers and deleting it take them along, and leave scenery of its own alone.
TEST(Editor, ExitsKeepTheirGlowAndLamp) {
    scratchDir dir;
    const std::string start = "v 0 0 640 480\nb 0 448 640 32\nh 64 418\nd0 100 100 3\n";
    dir.write("room", start);
    editor e("room");
    const auto send = [&](const std::vector<sf::Event>& events) {
        for (const sf::Event& event : events)
            e.handle(event);
    };
    const auto marked = [&](const std::string& exit) {
        ASSERT_EQ(e.document.lines.size(), 7u);
        EXPECT_EQ(e.document.lines[4].text, exit);
        const auto marks = exitMarks(e.document.lines[4].words);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(e.document.lines[5].words, marks[0]);
        EXPECT_EQ(e.document.lines[6].words, marks[1]);
        EXPECT_EQ(e.document.lines[3].text, "d0 100 100 3");
        EXPECT_TRUE(e.problems().empty()) << e.problems()[0].message;
    };
    send(click(paletteCell("e")));
    send(click(onLevel(320, 320)));
    marked("e 320 320 64 64");
    EXPECT_EQ(e.document.lines[5].text, "d0 256 256 11");
    EXPECT_EQ(e.document.lines[6].text, "d0 328 232 0");
    const std::string placed = e.document.text();
    send({ctrl(sf::Keyboard::Z)});
    EXPECT_EQ(e.document.text(), start);
    send({ctrl(sf::Keyboard::Y)});
    EXPECT_EQ(e.document.text(), placed);

    send(drag(onLevel(340, 340), onLevel(404, 340)));
    marked("e 384 320 64 64");
    send(drag(onLevel(448, 384), onLevel(512, 384)));
    marked("e 384 320 128 64");
    e.setSelectedField(1, 256);
    marked("e 384 256 128 64");
    send({ctrl(sf::Keyboard::Z)});
    marked("e 384 320 128 64");

    send({input::keyPressed(sf::Keyboard::Delete)});
    EXPECT_EQ(e.document.text(), start);
    send({ctrl(sf::Keyboard::Z)});
    marked("e 384 320 128 64");
}
