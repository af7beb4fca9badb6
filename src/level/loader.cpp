#include "level/loader.h"

#include "level/level.h"

#include "level/parsing.h"
#include "render/opaque.h"
#include "save/safeFile.h"
#include "shell/ressources.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

namespace {

// The fields of one record line, after its key.
struct fields {
    const std::vector<std::string>& words; // words[0] is the key

    int i(std::size_t n) const {
        int value = 0;
        from_string(value, words[n + 1], std::dec);
        return value;
    }
    float f(std::size_t n) const {
        float value = 0;
        from_string(value, words[n + 1], std::dec);
        return value;
    }
    std::size_t count() const { return words.size() - 1; }
};

// Level coordinates, sizes and every other number of a record stay within this many pixels of 0,
// so that sums like x + width never overflow an int.
constexpr double levelValueLimit = 1000000;

// Is every number of the record within the level's range? Fields that are not numbers read as 0
// and pass; one too large even for a double fails, as its stream read does. A field's own range
// (below) only guides the editor: a level written by hand may go past it, as it always could.
bool valuesInRange(const std::vector<std::string>& words) {
    for (std::size_t n = 1; n < words.size(); ++n) {
        std::istringstream stream(words[n]);
        double value = 0;
        const bool read = !(stream >> std::dec >> value).fail();
        if ((read && std::fabs(value) > levelValueLimit) || (!read && value != 0))
            return false;
    }
    return true;
}

struct record {
    std::vector<recordField> named; // lines with fewer fields are skipped
    void (*build)(level&, const fields&);
};

// The fields, by what they hold.
recordField place(const char* name) {
    return {name, -levelValueLimit, levelValueLimit, true};
}
recordField size(const char* name) {
    return {name, 0, levelValueLimit, true};
}
recordField amount(const char* name) {
    return {name, -levelValueLimit, levelValueLimit, false};
}
recordField count(const char* name, int first, int last) {
    return {name, static_cast<double>(first), static_cast<double>(last), true};
}
// Degrees, a turn either way.
constexpr int fullTurn = 360;
recordField angle() {
    return {"angle", -fullTurn, fullTurn, true};
}
// Which object of a kind, by its place among the records of that kind. An index that points at
// nothing watches or fires nothing, which the checker reports.
recordField index(const char* name) {
    return {name, 0, levelValueLimit, true};
}
const std::vector<recordField> corner = {place("x"), place("y")};
const std::vector<recordField> area = {place("x"), place("y"), size("width"), size("height")};
const std::vector<recordField> twoEnds = {place("x"), place("y"), place("x2"), place("y2")};

std::vector<recordField> operator+(std::vector<recordField> a, const std::vector<recordField>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A spike's own modes: out below, at or above its threshold of occupied detectors, or never.
constexpr int spikeModes = 4;
// A turret is fixed, turning or swinging.
constexpr int turretModes = 3;
// A launcher trigger fires always (-1), never (0), once (1), with a cool-down (2, 3 cooling).
constexpr int triggerModeFirst = -1, triggerModeLast = 3;
// A button has at least one state.
constexpr int leastStates = 1;

// Half the size of the window, which the level's view always shows.
constexpr float halfViewWidth = 320;
constexpr float halfViewHeight = 240;
// The side of a launcher's square.
constexpr int launcherSize = 32;

// One row per record key: how many fields it needs and how it builds its object.
const std::unordered_map<std::string, record>& records() {
    static const std::unordered_map<std::string, record> table = {
        {"b",
 {area, [](level& l,
                const fields& f) { l.blocks.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3)); }}},
        {"h",
 {corner,
          [](level& l, const fields& f) {
              l.heroes.emplace_back(f.f(0), f.f(1));
              ++l.heroCount;
          }}},
        {"i",
 {area,
          [](level& l, const fields& f) {
              l.invisibleBlocks.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3));
          }}},
        {"e",
 {area, [](level& l,
                const fields& f) { l.finish = finishBlock(f.i(0), f.i(1), f.i(2), f.i(3)); }}},
        {"v",
 {{place("x"), place("y"), place("right"), place("bottom")},
          [](level& l, const fields& f) {
              l.viewLeft = f.i(0);
              l.viewTop = f.i(1);
              l.viewRight = f.i(2);
              l.viewBottom = f.i(3);
              l.view.setSize(2 * halfViewWidth, 2 * halfViewHeight);
          }}},
        {"f",
 {corner, [](level& l, const fields& f) { l.fallingBlocks.emplace_back(f.i(0), f.i(1)); }}},
        {"m",
 {corner, [](level& l, const fields& f) { l.movableBlocks.emplace_back(f.i(0), f.i(1)); }}},
        {"mm",
 {area + std::vector<recordField>{amount("speedX"), amount("speedY")},
          [](level& l, const fields& f) {
              l.movingBlocks.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3), f.f(4), f.f(5));
          }}},
        {"l",
 {corner + std::vector<recordField>{angle(), place("anchorX"), place("anchorY"), count("mode", 0, turretModes - 1), amount("speed")},
          [](level& l, const fields& f) {
              l.laserTurrets.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3), f.i(4), f.i(5), f.i(6));
          }}},
        {"g",
 {corner, [](level& l, const fields& f) { l.glasses.emplace_back(f.i(0), f.i(1)); }}},
        {"t",
 {area + std::vector<recordField>{place("shiftX"), place("shiftY")},
          [](level& l, const fields& f) {
              l.teleporters.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3), f.i(4), f.i(5));
              l.smoothCamera = false;
          }}},
        {"staticMiroir",
 {twoEnds + std::vector<recordField>{place("anchorX"), place("anchorY")},
          [](level& l, const fields& f) {
              l.staticMiroirs.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3), f.i(4), f.i(5));
          }}},
        {"nd",
 {area,
          [](level& l, const fields& f) {
              l.blocks.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3), false);
          }}},
        {"elec",
 {twoEnds + std::vector<recordField>{{"duty", 0, 1, false}, count("period", 1, static_cast<int>(levelValueLimit)), amount("phase")},
          [](level& l, const fields& f) {
              l.electricities.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3), f.f(4), f.i(5), f.i(6));
          }}},
        {"clone",
 {{place("x"), place("y"), place("outX"), place("outY")}, [](level& l,
                const fields& f) { l.cloneurs.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3)); }}},
        {"d0",
 {corner + std::vector<recordField>{count("type", 0, decorTypeCount() - 1)}, [](level& l, const fields& f) { l.backDecors.emplace_back(f.i(0), f.i(1), f.i(2)); }}},
        {"d1",
 {corner + std::vector<recordField>{count("type", 0, decorTypeCount() - 1)},
          [](level& l, const fields& f) { l.frontDecors.emplace_back(f.i(0), f.i(1), f.i(2)); }}},
        {"creeper",
 {corner, [](level& l, const fields& f) { l.creepers.emplace_back(f.i(0), f.i(1)); }}},
        {"arrowLauncher",
 {corner + std::vector<recordField>{angle()},
          [](level& l, const fields& f) {
              const float x = f.f(0), y = f.f(1);
              l.arrowLaunchers.emplace_back(x, y, f.f(2));
              // Launchers are solid through an undrawn block of their size.
              l.blocks.emplace_back(toPixel(x), toPixel(y), launcherSize, launcherSize, false);
          }}},
        {"arrowLauncherDetector",
 {area + std::vector<recordField>{count("mode", triggerModeFirst, triggerModeLast), index("launcher")},
          [](level& l, const fields& f) {
              const int x = f.i(0), y = f.i(1);
              l.arrowLauncherDetectors.emplace_back(x, x + f.i(2), y, y + f.i(3), f.i(4), f.i(5));
          }}},
        {"pincette",
 {{}, [](level& l, const fields&) { l.pincettes.emplace_back(); }}},
        {"detector",
 {area,
          [](level& l, const fields& f) {
              const int x = f.i(0), y = f.i(1);
              l.detectors.emplace_back(x, y, x + f.i(2), y + f.i(3));
          }}},
        {"pic",
 {corner + std::vector<recordField>{angle(), size("threshold"), count("mode", 0, spikeModes - 1)},
          [](level& l, const fields& f) {
              std::vector<int> indices;
              for (std::size_t n = 5; n < f.count(); ++n)
                  indices.push_back(f.i(n));
              l.pics.emplace_back(f.i(0), f.i(1), f.i(2), f.i(3), f.i(4), std::move(indices));
          }}},
        {"accelerateur",
 {area + std::vector<recordField>{amount("pushX"), amount("pushY"), amount("factor")},
          [](level& l, const fields& f) {
              const int x = f.i(0), y = f.i(1);
              l.accelerateurs.emplace_back(
                  static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + f.i(2)),
                  static_cast<float>(y + f.i(3)), static_cast<float>(f.i(4)),
                  static_cast<float>(f.i(5)), f.f(6));
          }}},
        {"bouton",
 {corner + std::vector<recordField>{count("states", leastStates, static_cast<int>(levelValueLimit))}, [](level& l, const fields& f) { l.boutons.emplace_back(f.i(0), f.i(1), f.i(2)); }}},
        {"textpopup",
 {{count("type", 0, textpopupTypeCount() - 1)}, [](level& l, const fields& f) { l.textpopups.emplace_back(f.i(0)); }}},
        {"special",
 {{count("type", 0, specialType::count - 1)}, [](level& l, const fields& f) { l.specials.emplace_back(f.i(0)); }}},
    };
    return table;
}

const char* const outOfRange = "value out of range, record skipped";

} // namespace

std::string loadRecord(level& l, const std::vector<std::string>& words) {
    if (words.empty())
        return "an empty line";
    const auto found = records().find(words[0]);
    if (found == records().end())
        return "unknown record \"" + words[0] + "\"; the game skips this line";
    const fields f{words};
    const std::size_t needed = found->second.named.size();
    if (f.count() < needed) {
        return "\"" + words[0] + "\" needs " + std::to_string(needed) + " fields, this line has " +
               std::to_string(f.count()) + "; the game skips it";
    }
    if (!valuesInRange(words))
        return outOfRange;
    found->second.build(l, f);
    return "";
}

std::string readLevelFile(const std::string& path, std::string& text) {
    text.clear();
    const safeFile::content file = safeFile::readRegular(path, levelFileLimit);
    if (!file.ok())
        return safeFile::describe(path, file) + ": the level cannot be opened.";
    text = file.bytes;
    return "";
}

std::size_t recordFieldCount(const std::string& key) {
    const auto found = records().find(key);
    return found == records().end() ? 0 : found->second.named.size();
}

const std::vector<recordField>& recordFields(const std::string& key) {
    static const std::vector<recordField> none;
    const auto found = records().find(key);
    return found == records().end() ? none : found->second.named;
}

recordField extraField(const std::string& key) {
    // A spike reads any number of detector indices after its own fields.
    return key == "pic" ? index("detector") : place("value");
}

std::vector<std::string> recordKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, row] : records())
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void level::loadFromFile(std::string path) {
    // Binary: both programs then read a level byte for byte alike (a carriage return stays a
    // separator, a stray Ctrl-Z byte does not end the file on Windows).
    std::string text;
    const std::string problem = readLevelFile(path, text);
    if (!problem.empty())
        std::cerr << problem << std::endl;
    loadFromText(text, path);
}

void level::loadFromText(const std::string& text, const std::string& path) {
    // Without a "v" record the level keeps to its first screen, so that the camera stays where
    // the background covers the whole view.
    viewLeft = 0;
    viewTop = 0;
    viewRight = static_cast<int>(2 * halfViewWidth);
    viewBottom = static_cast<int>(2 * halfViewHeight);
    int lineNumber = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t feed = text.find('\n', at);
        const std::size_t end = feed == std::string::npos ? text.size() : feed;
        ++lineNumber;
        const std::vector<std::string> words = splitString(text.substr(at, end - at));
        at = end + 1;
        if (words.empty())
            continue;
        // Unknown keys and short records are the format's own way to skip a line; only a
        // value out of range is worth a word.
        const std::string skipped = loadRecord(*this, words);
        if (skipped == outOfRange)
            std::cerr << path << ":" << lineNumber << ": " << skipped << std::endl;
    }
    if (ressources* r = registryIfMade()) {
        background.setTexture(r->img_background, true);
        // The background is painted as one sprite over a repeated tile.
        r->img_background.setRepeated(true);
        const sf::Texture& tile = treeBackgrounds() > 0 ? r->img_arbre_texture : r->img_background;
        opaqueTile = isOpaque(tile) ? &tile : nullptr;
        opaqueWalls = isOpaque(r->img_block1) && isOpaque(r->img_block2) && isOpaque(r->img_block3);
    }
    wallCells.build(blocks);
    completed = false;
    quit = false;
    restart = false;
    if (!heroes.empty()) {
        cameraX = toPixel(heroes[currentHero].rect.x1);
        cameraY = toPixel(heroes[currentHero].rect.y1);
    }
    // Every level shows a window-sized view at its camera, "v" record or not, so that the
    // background covers every pixel even before a hero moves the camera (or without any hero).
    view.setSize(2 * halfViewWidth, 2 * halfViewHeight);
    view.setCenter(static_cast<float>(cameraX), static_cast<float>(cameraY));
}
