/*
 * Lists the editor's record kinds with the record each places new, and measures a record by
 * loading it alone into a scratch level and uniting the boxes of every object that load produced.
 * The kind table is built once, on the first call, and handed out by reference, so pointers from
 * findKind stay valid for the program's life. exitMarks turns an exit record into the two scenery
 * records that go with it, and unite folds boxes together, treating a box with no width and no
 * height as nothing.
 */
#include "editor/editorKinds.h"

#include "editor/levelDocument.h"
#include "level/level.h"
#include "level/loader.h"
#include "level/parsing.h"
#include "text/textHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The tints are part transparent, alpha 80 to 120 of 255, so the level drawn beneath an area still
// shows through.
const sf::Color detectorTint(240, 200, 60, 90);
const sf::Color triggerTint(240, 120, 40, 90);
const sf::Color updraftTint(120, 200, 255, 80);
const sf::Color teleporterTint(200, 110, 255, 90);
const sf::Color hiddenWallTint(120, 120, 120, 120);
// The exit's marks: the glow's picture is a square of this side; the lamp's picture is this size,
// and hangs this far above the exit's top.
constexpr int glowSide = 192;
constexpr int lampWidth = 48, lampHeight = 80, lampGap = 8;
// A point record without any box of its own is picked within this many pixels of its point.
constexpr float pointReach = 12;

// Corners may come in either order: x1 64 and x2 0 give left 0 and width 64.
sf::FloatRect boxOf(const rectangle& r) {
    return {std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::fabs(r.x2 - r.x1),
            std::fabs(r.y2 - r.y1)};
}

int number(const std::string& word) {
    int value = 0;
    from_string(value, word, std::dec);
    return value;
}

} // namespace

const std::vector<editorKind>& editorKinds() {
    // Each entry is the key, the new record, then optionally sized, corner and zone; the new
    // record's first word is the key again, as in the level text, and only the view bounds set
    // corner.
    static const std::vector<editorKind> kinds = {
        {"b", {"b", "0", "0", "64", "32"}, true},
        {"i", {"i", "0", "0", "64", "32"}, true},
        {"nd", {"nd", "0", "0", "64", "32"}, true, false, hiddenWallTint},
        {"h", {"h", "0", "0"}},
        {"e", {"e", "0", "0", "64", "64"}, true},
        {"v", {"v", "0", "0", "640", "480"}, false, true},
        {"m", {"m", "0", "0"}},
        {"f", {"f", "0", "0"}},
        {"mm", {"mm", "0", "0", "96", "16", "2", "0"}, true},
        {"g", {"g", "0", "0"}},
        {"l", {"l", "16", "0", "0", "0", "0", "0", "0"}},
        {"staticMiroir", {"staticMiroir", "0", "0", "40", "40", "64", "20"}},
        {"detector", {"detector", "0", "0", "64", "64"}, true, false, detectorTint},
        {"pic", {"pic", "0", "0", "270", "1", "0", "0"}},
        {"bouton", {"bouton", "0", "0", "2"}},
        {"t", {"t", "0", "0", "32", "64", "160", "0"}, true, false, teleporterTint},
        {"clone", {"clone", "0", "0", "160", "0"}},
        {"elec", {"elec", "0", "0", "64", "0", "0.4", "60", "0"}},
        {"accelerateur",
         {"accelerateur", "0", "0", "64", "256", "0", "-3", "0.9"},
         true,
         false,
         updraftTint},
        {"creeper", {"creeper", "0", "0"}},
        {"arrowLauncher", {"arrowLauncher", "0", "0", "270"}},
        {"arrowLauncherDetector",
         {"arrowLauncherDetector", "0", "0", "40", "64", "2", "0"},
         true,
         false,
         triggerTint},
        {"d0", {"d0", "0", "0", "3"}}, // a pillar
        {"d1", {"d1", "0", "0", "0"}},
        {"textpopup", {"textpopup", "0"}},
        {"special", {"special", "0"}},
        {"pincette", {"pincette"}},
    };
    return kinds;
}

// Linear search in table order: the first kind with that key wins, and an unknown key gives
// nullptr.
const editorKind* findKind(const std::string& key) {
    for (const editorKind& kind : editorKinds())
        if (kind.key == key)
            return &kind;
    return nullptr;
}

std::wstring kindNameKey(const std::string& key) {
    return L"editorKind_" + StringToWString(key);
}

sf::FloatRect recordBox(const std::vector<std::string>& words, bool reach) {
    level scratch;
    // A record the loader refuses gives the empty box, which unite then ignores.
    if (!loadRecord(scratch, words).empty())
        return {};
    sf::FloatRect box;
    // box starts empty, so the first real box added replaces it rather than stretching it from the
    // origin.
    const auto add = [&box](const sf::FloatRect& r) { box = unite(box, r); };
    const auto rects = [&](const auto& objects) {
        for (const auto& o : objects)
            add(boxOf(o.rect));
    };
    // Only pictures with a texture count, and their global bounds take in the sprite's position
    // and scale.
    const auto sprites = [&](const auto& objects) {
        for (const auto& o : objects)
            if (o.sprite.getTexture())
                add(o.sprite.getGlobalBounds());
    };
    rects(scratch.blocks);
    rects(scratch.invisibleBlocks);
    rects(scratch.movingBlocks);
    rects(scratch.fallingBlocks);
    rects(scratch.movableBlocks);
    rects(scratch.glasses);
    rects(scratch.teleporters);
    rects(scratch.arrowLauncherDetectors);
    rects(scratch.detectors);
    rects(scratch.accelerateurs);
    rects(scratch.boutons);
    rects(scratch.heroes);
    rects(scratch.creepers);
    sprites(scratch.laserTurrets);
    sprites(scratch.staticMiroirs);
    sprites(scratch.backDecors);
    sprites(scratch.frontDecors);
    sprites(scratch.arrowLaunchers);
    // The exit and the view bounds are single fields of the level, not lists, so each is read only
    // for a record of its own kind.
    if (words[0] == "e")
        add(boxOf(scratch.finish.rect));
    if (words[0] == "v")
        add(sf::FloatRect(static_cast<float>(scratch.viewLeft), static_cast<float>(scratch.viewTop),
                          static_cast<float>(scratch.viewRight - scratch.viewLeft),
                          static_cast<float>(scratch.viewBottom - scratch.viewTop)));
    // Each pair names fields after the key, hence the +1. With reach, a 24 pixel square is centred
    // on each point, so h at 10 20 adds the square from -2, 8. A point the record is too short to
    // hold is skipped.
    for (const auto& [x, y] : levelDocument::pointFields(words[0])) {
        if (!reach || static_cast<std::size_t>(y) + 1 >= words.size())
            continue;
        add({static_cast<float>(number(words[x + 1])) - pointReach,
             static_cast<float>(number(words[y + 1])) - pointReach, 2 * pointReach,
             2 * pointReach});
    }
    return box;
}

// Example: e 0 0 64 64 puts the glow at -64 -64, centred on the exit's middle at 32 32, and the
// lamp at 8 -88, centred over the exit and 8 pixels above its top; the halvings are integer
// division.
std::vector<std::vector<std::string>> exitMarks(const std::vector<std::string>& exit) {
    constexpr std::size_t exitFields = 5;
    if (exit.size() < exitFields || exit[0] != "e")
        return {};
    const int x = number(exit[1]), y = number(exit[2]), w = number(exit[3]), h = number(exit[4]);
    return {{"d0", intToString(x + w / 2 - glowSide / 2), intToString(y + h / 2 - glowSide / 2),
             intToString(exitGlowType)},
            {"d0", intToString(x + w / 2 - lampWidth / 2), intToString(y - lampHeight - lampGap),
             intToString(exitLampType)}};
}

sf::FloatRect unite(const sf::FloatRect& a, const sf::FloatRect& b) {
    // A box counts as empty only when both sides are non-positive; a zero-width box that has
    // height still takes part.
    if (a.width <= 0 && a.height <= 0)
        return b;
    if (b.width <= 0 && b.height <= 0)
        return a;
    // Example: 0 0 64 32 with -12 -12 24 24 gives -12 -12 76 44.
    const float left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    const float right = std::max(a.left + a.width, b.left + b.width);
    const float bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}
