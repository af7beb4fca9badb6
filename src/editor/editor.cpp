/*
 * Runs the level editor. An editor session holds the level as a levelDocument of text lines and
 * changes it only through document operations, grouped so that one undo reverts a whole gesture.
 * It rebuilds a playable level, and a box for each record, whenever the text changes. Events come
 * from editLevel's loop through handle into press, dragTo, key and the handlers of the palette,
 * field panel, placeless strip and problem list; these turn picture pixels into level pixels
 * through origin and scale. draw renders the built level and its overlays into an off-screen area
 * texture, then paints the interface over it. Test play and leaving are requested through
 * `pending`, and editLevel carries them out.
 */
#include "editor/editor.h"

#include "editor/editorIcons.h"
#include "editor/editorKinds.h"
#include "editor/testPlay.h"
#include "level/loader.h"
#include "level/parsing.h"
#include "save/safeFile.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "text/textHelpers.h"
#include "text/translation.h"
#include "ui/dialogs.h"
#include "ui/uiText.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>

using namespace editorLayout;

namespace {

// The flat bands and ink outlines of the menus.
const sf::Color band(50, 100, 150);
const sf::Color bandLit(90, 160, 215);
const sf::Color ink = sf::Color::Black;
const sf::Color selection(255, 230, 90);
const sf::Color viewBounds(255, 255, 255, 200);
const sf::Color linkColour(255, 150, 40, 220);
constexpr float outline = 2;
constexpr int iconSize = 28;
// Half the side of the resize handle, in picture pixels at every zoom.
constexpr int handleSize = 8;  // the resize corner, in picture pixels
// update multiplies this by the scale, so the picture scrolls by the same amount at any zoom.
constexpr int scrollStep = 16; // picture pixels per frame while an arrow key is held
// Zoom runs by doubling: 1, 2, then 4 level pixels per picture pixel.
constexpr int largestScale = 4;

// Reads a decimal integer. If from_string leaves `value` unset, the result is 0.
int number(const std::string& word) {
    int value = 0;
    from_string(value, word, std::dec);
    return value;
}

// A box with no width, as a record without a place gets, never holds a point. Its edges count as
// inside.
bool contains(const sf::FloatRect& box, sf::Vector2i at) {
    return box.width > 0 && at.x >= box.left && at.x <= box.left + box.width && at.y >= box.top &&
           at.y <= box.top + box.height;
}

sf::Text stripText(const std::wstring& text, unsigned size, sf::Color colour = sf::Color::White) {
    sf::Text t = uiText(text, colour);
    t.setCharacterSize(size);
    return t;
}

// White text over its own dark shadow, as the profile rows write their names.
void drawLabel(sf::RenderTarget& target, sf::Text text, float x, float y) {
    text.setFillColor(ink);
    text.setPosition(x + 1, y + 1);
    target.draw(text);
    text.setFillColor(sf::Color::White);
    text.setPosition(x, y);
    target.draw(text);
}

sf::RectangleShape bandShape(sf::FloatRect r, sf::Color fill) {
    sf::RectangleShape shape({r.width, r.height});
    shape.setPosition(r.left, r.top);
    shape.setFillColor(fill);
    shape.setOutlineColor(ink);
    shape.setOutlineThickness(outline);
    return shape;
}

// Writes the whole file beside itself, then puts it in place: a failed save leaves the old file.
std::string writeFile(const std::string& path, const std::string& text) {
    // A failed write leaves the old file as it was, because only the complete text in `temporary`
    // is renamed over it.
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // A failure to open, write or flush gives the message. The braces close the stream before
        // the rename.
        if (!out || !(out << text) || !out.flush())
            return path + ": the level cannot be written.";
    }
    std::error_code error;
    // If the rename fails, the temporary file is removed and the message returned. An empty string
    // means success, which is how save tells them apart.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return path + ": the level cannot be written.";
    }
    return "";
}

// The loader's description of field `n` of a record.
recordField fieldOf(const std::vector<std::string>& words, int n) {
    // Fields past the kind's named list all share the kind's extraField description.
    const std::vector<recordField>& named = recordFields(words[0]);
    return n < static_cast<int>(named.size()) ? named[static_cast<std::size_t>(n)]
                                              : extraField(words[0]);
}

// A field that places or sizes something moves by the grid; an angle by this; other whole
// numbers by one, the others by a tenth.
constexpr int angleStep = 15;
constexpr double fineStep = 0.1;
// True for any name outside this list, unknown names included, so a nudge moves those by the grid.
bool measuresPixels(const std::string& name) {
    return name != "angle" && name != "mode" && name != "type" && name != "states" &&
           name != "threshold" && name != "detector" && name != "launcher" && name != "period" &&
           name != "phase" && name != "speed";
}

// A whole value is rounded half away from zero, so 2.5 becomes "3". Any other value is printed
// with %g, which keeps six significant digits.
std::string formatted(double value, bool whole) {
    if (whole)
        return intToString(static_cast<int>(std::lround(value)));
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

// The text a new level starts from when the path names no file. Its first line is a view-bounds
// record covering 640 by 480 pixels.
std::string newLevelText() {
    return "v 0 0 640 480\n"
           "b 0 0 640 32\n"
           "b 0 448 640 32\n"
           "b 0 32 32 416\n"
           "b 608 32 32 416\n"
           "h 64 418\n"
           "e 544 384 64 64\n"
           "d0 480 320 11\n"
           "d0 552 296 0\n";
}

editor::editor(std::string file) : path(std::move(file)) {
    std::error_code error;
    // problem keeps the read error for the status band. savedText is set only when the read
    // succeeded, so a new file starts with it empty.
    if (std::filesystem::exists(path, error)) {
        std::string text;
        problem = readLevelFile(path, text);
        document = levelDocument::parse(text);
        if (problem.empty())
            savedText = text;
    } else {
        document = levelDocument::parse(newLevelText());
    }
    frameLevel();
}

void editor::frameLevel() {
    level l;
    document.build(l);
    sf::FloatRect whole(static_cast<float>(l.viewLeft), static_cast<float>(l.viewTop),
                        static_cast<float>(l.viewRight - l.viewLeft),
                        static_cast<float>(l.viewBottom - l.viewTop));
    // The built level has view bounds even without a "v" record, so they are used only when such a
    // record exists.
    const bool bounded =
        std::any_of(document.lines.begin(), document.lines.end(),
                    [](const auto& line) { return line.record && line.words[0] == "v"; });
    if (!bounded || whole.width <= 0 || whole.height <= 0) {
        // Without view bounds, every object with a place.
        whole = {};
        // The view is framed on the union of every record's box. If no record has a place, scale
        // and origin stay as they were.
        for (const levelDocument::line& line : document.lines)
            if (line.record)
                whole = unite(whole, recordBox(line.words));
        if (whole.width <= 0)
            return;
    }
    // A level of one screen shows at full size, though the area hides a strip of it; a larger one
    // zoomed out until the area holds it whole, or as far as the zoom goes.
    scale = 1;
    // Example: a level three times the area's width steps the scale from 1 to 2 to 4, and stops
    // there.
    if (whole.width > display::pictureWidth || whole.height > display::pictureHeight)
        while (scale < largestScale &&
               (whole.width > areaWidth * scale || whole.height > areaHeight * scale))
            scale *= 2;
    // Centred along a side that the area holds whole; from the level's edge along one it does not.
    const auto start = [this](float from, float length, int shown) {
        const float seen = static_cast<float>(shown * scale);
        return static_cast<int>(std::floor(length < seen ? from - (seen - length) / 2 : from));
    };
    origin = {start(whole.left, whole.width, areaWidth),
              start(whole.top, whole.height, areaHeight)};
}

void editor::rebuild() {
    // The text is compared with the last built text, so the many calls each frame rebuild only
    // after an edit.
    const std::string text = document.text();
    if (hasBuilt && text == builtText)
        return;
    hasBuilt = true;
    builtText = text;
    current = std::make_unique<level>();
    document.build(*current);
    current->fixedCamera = true;
    // lineBoxes runs parallel to document.lines. Lines that hold no record keep an empty box,
    // which nothing contains.
    lineBoxes.assign(document.lines.size(), sf::FloatRect());
    for (std::size_t i = 0; i < document.lines.size(); ++i)
        if (document.lines[i].record)
            lineBoxes[i] = recordBox(document.lines[i].words);
    // A selection past the end, or on a line that is not a record, is dropped; a field is active
    // only under a selection and within its row count.
    if (selected >= static_cast<int>(document.lines.size()) ||
        (selected >= 0 && !document.lines[selected].record))
        selected = -1;
    if (selected < 0 || activeField >= panelRows())
        activeField = -1;
}

// built and boxes rebuild first, so callers never see a level or boxes from text that has since
// changed.
const level& editor::built() {
    rebuild();
    return *current;
}

const std::vector<sf::FloatRect>& editor::boxes() {
    rebuild();
    return lineBoxes;
}

sf::Vector2i editor::toLevel(sf::Vector2i picture) const {
    // The area starts at the picture's top, so only x is offset by areaLeft. At scale 2 with
    // origin (100, 0), picture (areaLeft + 10, 5) maps to (120, 10).
    return {origin.x + (picture.x - areaLeft) * scale, origin.y + picture.y * scale};
}

// Of the boxes that hold the point, the one with the smallest area wins, so a small object on a
// large one stays reachable. Because of the <=, a tie goes to the later line.
int editor::lineAt(sf::Vector2i at) {
    int best = -1;
    float bestArea = 0;
    const std::vector<sf::FloatRect>& all = boxes();
    // The view bounds hold the whole level: they are taken by their edge only.
    const float edge = static_cast<float>(handleSize * scale);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!contains(all[i], at))
            continue;
        const sf::FloatRect& b = all[i];
        // The view-bounds box is taken only within `edge` level pixels of its border. Clicks
        // deeper inside pass to what lies under them.
        if (document.lines[i].words[0] == "v" && at.x > b.left + edge &&
            at.x < b.left + b.width - edge && at.y > b.top + edge && at.y < b.top + b.height - edge)
            continue;
        const float area = all[i].width * all[i].height;
        if (best < 0 || area <= bestArea) {
            best = static_cast<int>(i);
            bestArea = area;
        }
    }
    return best;
}

bool editor::freeHand() const {
    return input::isKeyDown(sf::Keyboard::LShift) || input::isKeyDown(sf::Keyboard::RShift);
}

int editor::snap(int value) const {
    if (freeHand())
        return value;
    // below rounds down, toward negative infinity, to a multiple of the grid, even for negative
    // values.
    const int below = value >= 0 ? value / grid * grid : -((-value + grid - 1) / grid * grid);
    // Rounds to the nearest multiple, halves up. With grid 16: 23 gives 16, 24 gives 32, and -5
    // gives 0, since below is -16 and -5 - (-16) = 11 is at least 8.
    return value - below >= grid / 2 ? below + grid : below;
}

void editor::place(sf::Vector2i at) {
    const editorKind& kind = editorKinds()[static_cast<std::size_t>(placing)];
    // moved shifts the kind's fresh record by the snapped pointer position.
    const std::vector<std::string> words = levelDocument::moved(kind.fresh, snap(at.x), snap(at.y));
    // An exit comes with the glow and the lamp that mark every exit of the campaign.
    document.startGroup();
    selected = document.add(words);
    for (const std::vector<std::string>& mark : exitMarks(words))
        document.add(mark);
    document.endGroup();
    placing = -1;
}

// For each exit mark that the line's words call for, the first line equal to it word for word,
// paired with the mark's index. A mark edited by hand no longer matches and is left alone.
std::vector<std::pair<int, std::size_t>> editor::marksOf(int line) const {
    std::vector<std::pair<int, std::size_t>> found;
    const std::vector<std::vector<std::string>> marks = exitMarks(document.lines[line].words);
    for (std::size_t k = 0; k < marks.size(); ++k)
        for (std::size_t i = 0; i < document.lines.size(); ++i)
            if (document.lines[i].words == marks[k]) {
                found.emplace_back(static_cast<int>(i), k);
                break;
            }
    return found;
}

void editor::rewrite(int line, const std::vector<std::string>& words) {
    // The marks are found from the old words before the replace, since the match needs those
    // words. Each is then rewritten from the new words at the same index k.
    const auto marks = marksOf(line);
    const std::vector<std::vector<std::string>> moved = exitMarks(words);
    document.startGroup();
    document.replace(line, words);
    for (const auto& [index, k] : marks)
        if (k < moved.size())
            document.replace(index, moved[k]);
    document.endGroup();
}

void editor::removeSelected() {
    std::vector<int> lines{selected};
    for (const auto& mark : marksOf(selected))
        lines.push_back(mark.first);
    // From the last line up, so that the others keep their places.
    std::sort(lines.rbegin(), lines.rend());
    document.startGroup();
    for (int line : lines)
        document.remove(line);
    document.endGroup();
    selected = -1;
}

void editor::duplicate() {
    if (selected < 0)
        return;
    // The copy is offset by one grid cell right and down, and becomes the selection.
    selected = document.add(levelDocument::moved(document.lines[selected].words, grid, grid));
}

bool editor::onResizeCorner(sf::Vector2i picture) {
    return selected >= 0 && onCornerOf(selected, picture);
}

// The handle's level position is turned into picture pixels, the inverse of toLevel. The pointer
// takes it within handleSize picture pixels either way, whatever the zoom.
bool editor::onCornerOf(int line, sf::Vector2i picture) {
    if (!document.lines[line].record)
        return false;
    const editorKind* kind = findKind(document.lines[line].words[0]);
    if (!kind || (!kind->sized && !kind->corner))
        return false;
    const sf::Vector2f corner = handleOf(line);
    const float cornerX = areaLeft + (corner.x - origin.x) / scale;
    const float cornerY = (corner.y - origin.y) / scale;
    return std::fabs(picture.x - cornerX) <= handleSize &&
           std::fabs(picture.y - cornerY) <= handleSize;
}

// The handle is the far, bottom-right corner of the box.
sf::Vector2f editor::handleOf(int line) {
    const std::vector<std::string>& words = document.lines[line].words;
    const editorKind* kind = findKind(words[0]);
    // The view bounds' box reaches past their corner, to pick their points: the handle is on it.
    const sf::FloatRect box =
        kind && kind->corner ? recordBox(words, false) : boxes()[static_cast<std::size_t>(line)];
    return {box.left + box.width, box.top + box.height};
}

void editor::press(const sf::Event::MouseButtonEvent& button) {
    const sf::Vector2i picture(button.x, button.y);
    pointer = picture;
    // Middle button pans, right button clears both the kind being placed and the selection, and
    // only the left button goes further.
    if (button.button == sf::Mouse::Middle) {
        dragging = drag::pan;
        dragStart = picture;
        originAtDragStart = origin;
        return;
    }
    if (button.button == sf::Mouse::Right) {
        placing = -1;
        selected = -1;
        return;
    }
    if (button.button != sf::Mouse::Left)
        return;
    // A palette click toggles the kind to place. A click outside the grid of icons does nothing.
    if (picture.x < paletteWidth) {
        const int column = picture.x / cellWidth, row = picture.y / cellHeight;
        const int kind = row * paletteColumns + column;
        if (column < paletteColumns && kind < static_cast<int>(editorKinds().size()))
            placing = placing == kind ? -1 : kind;
        return;
    }
    // Clicks below the area, and clicks taken by the placeless strip, the field panel or the
    // problem list, never reach the level.
    if (picture.y >= areaHeight || pressPlaceless(picture) || pressPanel(picture) ||
        pressProblems(picture))
        return;
    // A number being typed is applied before the click changes the selection.
    commitTyped();
    const sf::Vector2i at = toLevel(picture);
    if (placing >= 0) {
        place(at);
        return;
    }
    // The walls round a room cover every edge of its view bounds, but not their corner's
    // handle: it is taken there without a selection first.
    if (!onResizeCorner(picture))
        for (int line = 0; line < static_cast<int>(document.lines.size()); ++line)
            if (document.lines[line].record && document.lines[line].words[0] == "v" &&
                onCornerOf(line, picture))
                selected = line;
    // A press on the selection's handle resizes. Any other press moves, and lineAt picks what is
    // under the pointer.
    dragging = onResizeCorner(picture) ? drag::resize : drag::move;
    if (dragging == drag::move)
        selected = lineAt(at);
    if (selected < 0) {
        dragging = drag::none;
        return;
    }
    dragStart = at;
    // Each drag step starts again from these words, so pointer offsets never add up over frames.
    wordsAtDragStart = document.lines[selected].words;
    dragEdited = false;
}

void editor::dragTo(sf::Vector2i at) {
    if (selected < 0)
        return;
    std::vector<std::string> words = wordsAtDragStart;
    // A click selects; only a pointer that moved moves or sizes anything.
    const std::vector<std::pair<int, int>>& points = levelDocument::pointFields(words[0]);
    // A click that does not move the pointer changes nothing.
    const bool moved = at != dragStart;
    if (moved && dragging == drag::move && !points.empty()) {
        // The offset is chosen so that the record's first point lands on the grid. With grid 16, x
        // 40 dragged by 10 gives snap(50) = 48, an offset of 8.
        const int x = number(words[points[0].first + 1]), y = number(words[points[0].second + 1]);
        words = levelDocument::moved(words, snap(x + at.x - dragStart.x) - x,
                                     snap(y + at.y - dragStart.y) - y);
    } else if (moved && dragging == drag::resize && words.size() > 4) {
        const editorKind* kind = findKind(words[0]);
        const int x = number(words[1]), y = number(words[2]);
        const int farX =
            snap((kind && kind->corner ? 0 : x) + number(words[3]) + at.x - dragStart.x);
        const int farY =
            snap((kind && kind->corner ? 0 : y) + number(words[4]) + at.y - dragStart.y);
        // Never thinner than one cell of the grid.
        const int least = freeHand() ? 1 : grid;
        if (kind && kind->corner) {
            words[3] = intToString(std::max(farX, x + least));
            words[4] = intToString(std::max(farY, y + least));
        } else {
            words[3] = intToString(std::max(farX - x, least));
            words[4] = intToString(std::max(farY - y, least));
        }
    }
    // The previous step's edit is undone and forgotten, so a whole drag leaves one undo step.
    if (dragEdited) {
        document.undo();
        document.forgetUndone();
        dragEdited = false;
    }
    // A drag that comes back to its start leaves no edit at all.
    if (words != wordsAtDragStart) {
        rewrite(selected, words);
        dragEdited = true;
    }
}

void editor::moveMouse(sf::Vector2i picture) {
    pointer = picture;
    hovered = -1;
    if (picture.x < paletteWidth && picture.x / cellWidth < paletteColumns) {
        const int kind = picture.y / cellHeight * paletteColumns + picture.x / cellWidth;
        if (kind < static_cast<int>(editorKinds().size()))
            hovered = kind;
    }
    if (dragging == drag::pan) {
        // The origin moves against the pointer, in level pixels, so the picture follows the hand.
        origin = originAtDragStart - (picture - dragStart) * scale;
    } else if (dragging != drag::none) {
        dragTo(toLevel(picture));
    }
}

void editor::key(const sf::Event::KeyEvent& k) {
    if (activeField >= 0) {
        // Typing a number: the other keys wait.
        if (k.code == sf::Keyboard::Enter || k.code == sf::Keyboard::Tab) {
            // next is taken before commitTyped, because commitTyped clears activeField.
            const int next = activeField + 1;
            commitTyped();
            if (k.code == sf::Keyboard::Tab && next < panelRows())
                activeField = next;
        } else if (k.code == sf::Keyboard::Escape) {
            activeField = -1;
            typed.clear();
        } else if (k.code == sf::Keyboard::BackSpace && !typed.empty()) {
            typed.pop_back();
        }
        rebuild();
        return;
    }
    switch (k.code) {
    case sf::Keyboard::Z:
        if (k.control) {
            if (k.shift)
                document.redo();
            else
                document.undo();
        } else {
            // Zoom out by halves to a quarter, then back, round the area's middle.
            const sf::Vector2i middle = toLevel({areaLeft + areaWidth / 2, areaHeight / 2});
            scale = scale >= largestScale ? 1 : scale * 2;
            origin = middle - sf::Vector2i(areaWidth / 2, areaHeight / 2) * scale;
        }
        break;
    case sf::Keyboard::Y:
        if (k.control)
            document.redo();
        break;
    case sf::Keyboard::S:
        if (k.control)
            save();
        break;
    case sf::Keyboard::D:
        if (k.control)
            duplicate();
        break;
    case sf::Keyboard::G:
        // Toggles between 32 and 16. Any other value becomes 32.
        grid = grid == 32 ? 16 : 32;
        break;
    case sf::Keyboard::Delete:
    case sf::Keyboard::BackSpace:
        if (selected >= 0)
            removeSelected();
        break;
    case sf::Keyboard::Add:
    case sf::Keyboard::Equal:
    case sf::Keyboard::Subtract:
    case sf::Keyboard::Hyphen:
        // With the pointer off the panel, the row is -1, and nudge ignores it.
        nudge(panelRowAt(pointer),
              k.code == sf::Keyboard::Add || k.code == sf::Keyboard::Equal ? 1 : -1);
        break;
    case sf::Keyboard::F5:
        pending = request::testPlay;
        break;
    case sf::Keyboard::Escape:
        if (placing >= 0)
            placing = -1;
        else
            pending = request::leave;
        break;
    default:
        break;
    }
    // Rebuilding after each key drops a selection whose line was just removed.
    rebuild();
}

void editor::handle(const sf::Event& event) {
    switch (event.type) {
    case sf::Event::MouseButtonPressed:
        press(event.mouseButton);
        break;
    case sf::Event::MouseButtonReleased:
        // Clearing dragEdited keeps the next drag from undoing this drag's edit.
        dragging = drag::none;
        dragEdited = false;
        break;
    case sf::Event::MouseMoved:
        moveMouse({event.mouseMove.x, event.mouseMove.y});
        break;
    case sf::Event::MouseWheelScrolled:
        if (panelRowAt(pointer) >= 0) {
            commitTyped();
            nudge(panelRowAt(pointer), event.mouseWheelScroll.delta > 0 ? 1 : -1);
        } else if (event.mouseWheelScroll.delta != 0) {
            const sf::Vector2i under = toLevel(pointer);
            // Scrolling down zooms out. The level point under the pointer stays under it, since
            // the origin is that point minus the pointer's area offset times the new scale.
            scale = event.mouseWheelScroll.delta < 0 ? std::min(scale * 2, largestScale)
                                                     : std::max(scale / 2, 1);
            origin = under - sf::Vector2i(pointer.x - areaLeft, pointer.y) * scale;
        }
        break;
    case sf::Event::KeyPressed:
        key(event.key);
        break;
    case sf::Event::TextEntered: {
        const sf::Uint32 c = event.text.unicode;
        // Only digits, the minus sign and the dot reach the typed number.
        if (activeField >= 0 && ((c >= '0' && c <= '9') || c == '-' || c == '.'))
            typed += static_cast<char>(c);
        break;
    }
    case sf::Event::Closed:
        pending = request::leave;
        break;
    default:
        break;
    }
}

void editor::update() {
    // Arrows still held from a test play scroll nothing until they are let go.
    const bool arrowHeld =
        input::isKeyDown(sf::Keyboard::Left) || input::isKeyDown(sf::Keyboard::Right) ||
        input::isKeyDown(sf::Keyboard::Up) || input::isKeyDown(sf::Keyboard::Down);
    if (!arrowHeld)
        arrowsFromPlay = false;
    if (arrowsFromPlay)
        return;
    const int step = scrollStep * scale;
    if (input::isKeyDown(sf::Keyboard::Left))
        origin.x -= step;
    if (input::isKeyDown(sf::Keyboard::Right))
        origin.x += step;
    if (input::isKeyDown(sf::Keyboard::Up))
        origin.y -= step;
    if (input::isKeyDown(sf::Keyboard::Down))
        origin.y += step;
}

bool editor::save() {
    const std::string text = document.text();
    // A failure leaves its message in problem, and drawStrip shows it in place of the status.
    problem = writeFile(path, text);
    if (!problem.empty())
        return false;
    savedText = text;
    return true;
}

void editor::drawLinks(sf::RenderTarget& target) {
    // The lines of each kind, in file order: records point at each other by that order.
    std::map<std::string, std::vector<int>> byKind;
    for (std::size_t i = 0; i < document.lines.size(); ++i)
        if (document.lines[i].record)
            byKind[document.lines[i].words[0]].push_back(static_cast<int>(i));
    const auto middle = [&](int line) {
        const sf::FloatRect& b = lineBoxes[static_cast<std::size_t>(line)];
        return sf::Vector2f(b.left + b.width / 2, b.top + b.height / 2);
    };
    const float width = 2.0f * static_cast<float>(scale);
    const auto link = [&](int from, const std::string& kind, const std::string& word) {
        // A word that is not a number, or an index with no record, draws no link.
        int n = -1;
        if (!from_string(n, word, std::dec))
            return;
        const std::vector<int>& targets = byKind[kind];
        if (n < 0 || n >= static_cast<int>(targets.size()))
            return;
        // The bar runs from the target's middle to the referring record's middle, where a disc
        // marks its end.
        const sf::Vector2f a = middle(targets[static_cast<std::size_t>(n)]), b = middle(from);
        const sf::Vector2f d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        sf::RectangleShape bar({length, width});
        bar.setOrigin(0, width / 2);
        bar.setPosition(a);
        // atan2 gives radians; SFML's rotation takes degrees.
        bar.setRotation(std::atan2(d.y, d.x) * 180 / 3.14159265f);
        bar.setFillColor(linkColour);
        target.draw(bar);
        sf::CircleShape end(2 * width);
        end.setOrigin(2 * width, 2 * width);
        end.setFillColor(linkColour);
        end.setPosition(b);
        target.draw(end);
    };
    // A spike reads its detectors from its sixth field on; a trigger fires one launcher.
    constexpr std::size_t spikeDetectorsFrom = 6, triggerLauncher = 6;
    for (int line : byKind["pic"])
        for (std::size_t w = spikeDetectorsFrom; w < document.lines[line].words.size(); ++w)
            link(line, "detector", document.lines[line].words[w]);
    for (int line : byKind["arrowLauncherDetector"])
        if (document.lines[line].words.size() > triggerLauncher)
            link(line, "arrowLauncher", document.lines[line].words[triggerLauncher]);
}

void editor::drawOverlays(sf::RenderTarget& target) {
    // The area is drawn in level pixels, so a width of scale level pixels shows as one picture
    // pixel at every zoom.
    const float thin = static_cast<float>(scale);
    const auto frame = [&](const sf::FloatRect& r, sf::Color fill, sf::Color edge, float width) {
        sf::RectangleShape shape({r.width, r.height});
        shape.setPosition(r.left, r.top);
        shape.setFillColor(fill);
        shape.setOutlineColor(edge);
        shape.setOutlineThickness(width);
        target.draw(shape);
    };
    const level& l = built();
    // The areas the game never draws, tinted, so the author sees where they are.
    for (std::size_t i = 0; i < document.lines.size(); ++i) {
        if (!document.lines[i].record)
            continue;
        const editorKind* kind = findKind(document.lines[i].words[0]);
        // A transparent zone colour means the kind has no tint. The outline uses the same colour
        // at full opacity.
        if (kind && kind->zone != sf::Color::Transparent)
            frame(lineBoxes[i], kind->zone, sf::Color(kind->zone.r, kind->zone.g, kind->zone.b),
                  thin);
    }
    frame(sf::FloatRect(static_cast<float>(l.viewLeft), static_cast<float>(l.viewTop),
                        static_cast<float>(l.viewRight - l.viewLeft),
                        static_cast<float>(l.viewBottom - l.viewTop)),
          sf::Color::Transparent, viewBounds, 2 * thin);
    // The view bounds' corner is a handle even while they are not selected.
    const float side = 2 * handleSize * thin;
    // The view bounds' handle, a square centred on their bottom-right corner.
    frame({l.viewRight - side / 2, l.viewBottom - side / 2, side, side}, viewBounds, ink, thin);
    drawLinks(target);
    // A record without a place shows selected in its strip only.
    if (selected >= 0 && lineBoxes[selected].width > 0) {
        const sf::FloatRect box = lineBoxes[selected];
        frame(box, sf::Color(255, 230, 90, 40), selection, 2 * thin);
        const editorKind* kind = findKind(document.lines[selected].words[0]);
        if (kind && (kind->sized || kind->corner)) {
            const sf::Vector2f corner = handleOf(selected);
            frame({corner.x - side / 2, corner.y - side / 2, side, side}, selection, ink, thin);
        }
    }
}

const std::vector<levelProblem>& editor::problems() {
    const std::string text = document.text();
    // The level check runs again only when the text has changed and no drag is going on. During a
    // drag, the last result is shown.
    if (dragging == drag::none && (!hasChecked || text != checkedText)) {
        hasChecked = true;
        checkedText = text;
        found = checkLevelText(text);
    }
    return found;
}

int editor::problemsTop() {
    const int rows = std::min(static_cast<int>(problems().size()), problemRowsShown);
    // The list grows upward from the area's bottom: a heading row, then at most problemRowsShown
    // rows, with 4 pixels to spare.
    return areaHeight - problemRowHeight * (rows + 1) - 4;
}

bool editor::pressProblems(sf::Vector2i picture) {
    if (picture.x < problemsLeft || picture.y < problemsTop())
        return false;
    // Rows count from below the heading. A click in the list's region is always consumed, even one
    // that hits no row.
    const int row = (picture.y - problemsTop() - problemRowHeight) / problemRowHeight;
    if (row < 0 || row >= static_cast<int>(problems().size()))
        return true;
    // Problem lines count from 1. A line of 0 or less, or a line that is not a record, selects
    // nothing.
    const int line = problems()[static_cast<std::size_t>(row)].line - 1;
    if (line < 0 || line >= static_cast<int>(document.lines.size()) ||
        !document.lines[static_cast<std::size_t>(line)].record)
        return true;
    commitTyped();
    selected = line;
    // The object at fault comes to the middle of the area.
    const sf::FloatRect& box = boxes()[static_cast<std::size_t>(line)];
    // Only a record with a place is brought to the middle; one without a place is just selected.
    if (box.width > 0)
        origin = sf::Vector2i(static_cast<int>(box.left + box.width / 2),
                              static_cast<int>(box.top + box.height / 2)) -
                 sf::Vector2i(areaWidth / 2, areaHeight / 2) * scale;
    return true;
}

void editor::drawProblems(sf::RenderTarget& target) {
    const std::vector<levelProblem>& all = problems();
    const int top = problemsTop();
    const float height = static_cast<float>(areaHeight - top);
    // The band turns red-brown while any problem is listed.
    target.draw(bandShape({problemsLeft, static_cast<float>(top), problemsWidth + outline, height},
                          all.empty() ? band : sf::Color(140, 60, 40)));
    const std::wstring heading = all.empty()
                                     ? tr(L"editorNoProblem")
                                     : tr(L"editorProblems") + L" " + std::to_wstring(all.size());
    drawLabel(target, stripText(heading, problemTextSize), problemsLeft + 6,
              static_cast<float>(top + 1));
    for (int row = 0; row < std::min(static_cast<int>(all.size()), problemRowsShown); ++row) {
        const levelProblem& p = all[static_cast<std::size_t>(row)];
        const float y = static_cast<float>(top + problemRowHeight * (row + 1) + 1);
        std::wstring text = StringToWString(
            (p.line > 0 ? intToString(p.line) + ": " : std::string()) + escapeControls(p.message));
        sf::Text shown = stripText(text, problemTextSize);
        // Cut to the panel's width; the whole message is levelcheck's.
        while (text.size() > 1 && textWidth(shown) > problemsWidth - 12) {
            text.pop_back();
            shown.setString(displayString(text + L"\u2026"));
        }
        if (pointer.x >= problemsLeft && pointer.y >= y - 1 &&
            pointer.y < y - 1 + problemRowHeight) {
            sf::RectangleShape lit({problemsWidth - 4, problemRowHeight});
            lit.setPosition(problemsLeft + 2, y - 1);
            lit.setFillColor(sf::Color(255, 255, 255, 50));
            target.draw(lit);
        }
        drawLabel(target, shown, problemsLeft + 6, y);
    }
}

int editor::panelRows() const {
    if (selected < 0)
        return 0;
    // One row for each word after the kind.
    return static_cast<int>(document.lines[selected].words.size()) - 1;
}

int editor::panelRowAt(sf::Vector2i picture) const {
    // Rows start below the panel's title row. Below the last row, the answer is -1.
    if (picture.x < panelLeft || picture.y < panelTop + panelRowHeight)
        return -1;
    const int row = (picture.y - panelTop - panelRowHeight) / panelRowHeight;
    return row < panelRows() ? row : -1;
}

void editor::setSelectedField(int field, double value) {
    if (selected < 0 || field < 0 || field >= panelRows())
        return;
    const recordField f = fieldOf(document.lines[selected].words, field);
    // Values are clamped to the field's range. A record is rewritten only when the text changes,
    // so a nudge against a bound adds no undo step.
    value = std::clamp(value, f.low, f.high);
    const std::string text = formatted(value, f.whole);
    std::vector<std::string> words = document.lines[selected].words;
    if (text != words[static_cast<std::size_t>(field) + 1]) {
        words[static_cast<std::size_t>(field) + 1] = text;
        rewrite(selected, words);
    }
}

void editor::nudge(int field, int direction) {
    if (selected < 0 || field < 0 || field >= panelRows())
        return;
    const std::vector<std::string>& words = document.lines[selected].words;
    const recordField f = fieldOf(words, field);
    double value = 0;
    from_string(value, words[static_cast<std::size_t>(field) + 1], std::dec);
    // A field that is not whole moves by 0.1. A whole field called angle moves by 15, a pixel
    // field by the grid, and any other whole field by 1. An angle of 350 nudged up becomes 365
    // before the clamp.
    const double step = !f.whole                 ? fineStep
                        : f.name == "angle"      ? angleStep
                        : measuresPixels(f.name) ? grid
                                                 : 1;
    setSelectedField(field, value + direction * step);
}

void editor::commitTyped() {
    double value = 0;
    // Empty or unreadable typing is dropped without changing the record.
    if (activeField >= 0 && !typed.empty() && from_string(value, typed, std::dec))
        setSelectedField(activeField, value);
    activeField = -1;
    typed.clear();
}

bool editor::pressPanel(sf::Vector2i picture) {
    // The panel's region covers the title row and the field rows. A click on the title applies any
    // typed number and is consumed, but activates no field.
    if (selected < 0 || picture.x < panelLeft ||
        picture.y > panelTop + panelRowHeight * (panelRows() + 1))
        return false;
    const int row = panelRowAt(picture);
    commitTyped();
    if (row >= 0) {
        activeField = row;
        typed.clear();
    }
    return true;
}

std::vector<int> editor::placeless() {
    std::vector<int> lines;
    const std::vector<sf::FloatRect>& all = boxes();
    // Records whose box is empty are listed, up to placelessShown of them.
    for (std::size_t i = 0; i < all.size() && lines.size() < placelessShown; ++i)
        if (document.lines[i].record && all[i].width <= 0)
            lines.push_back(static_cast<int>(i));
    return lines;
}

sf::IntRect editor::placelessCell(int n) {
    const int count = static_cast<int>(placeless().size());
    const int step = placelessSide + placelessGap;
    // The cells line up against the right edge at x 640, so the last one starts a step left of it.
    return {640 - (count - n) * step, placelessGap, placelessSide, placelessSide};
}

int editor::placelessAt(sf::Vector2i picture) {
    const std::vector<int> lines = placeless();
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (placelessCell(static_cast<int>(n)).contains(picture))
            return lines[n];
    return -1;
}

bool editor::pressPlaceless(sf::Vector2i picture) {
    const int line = placelessAt(picture);
    if (line < 0)
        return false;
    commitTyped();
    placing = -1;
    selected = line;
    return true;
}

void editor::drawPlaceless(sf::RenderTarget& target) {
    const std::vector<int> lines = placeless();
    if (lines.empty())
        return;
    const sf::IntRect first = placelessCell(0);
    target.draw(bandShape({static_cast<float>(first.left - placelessGap), -outline,
                           static_cast<float>(640 - first.left + placelessGap + outline),
                           static_cast<float>(placelessSide + 2 * placelessGap) + outline},
                          band));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::vector<std::string>& words = document.lines[lines[n]].words;
        const sf::IntRect cell = placelessCell(static_cast<int>(n));
        const editorKind* kind = findKind(words[0]);
        sf::RectangleShape shape(
            {static_cast<float>(placelessSide), static_cast<float>(placelessSide)});
        shape.setPosition(static_cast<float>(cell.left), static_cast<float>(cell.top));
        const bool chosen = lines[n] == selected;
        shape.setOutlineThickness(chosen ? 2 : 1);
        shape.setOutlineColor(chosen ? selection : cell.contains(pointer) ? sf::Color::White : ink);
        if (kind) {
            if (icons.empty())
                makeIcons();
            // The kind's offset in editorKinds is its index in icons, since makeIcons builds the
            // icons in that order.
            shape.setTexture(
                &icons[static_cast<std::size_t>(kind - editorKinds().data())]->getTexture());
        }
        target.draw(shape);
        // The type tells two text boxes or scenes apart.
        if (words.size() > 1) {
            sf::Text type = stripText(StringToWString(words[1]), placelessTextSize);
            const float width = textWidth(type) + 3, height = placelessTextSize + 1;
            const float right = static_cast<float>(cell.left + placelessSide);
            const float bottom = static_cast<float>(cell.top + placelessSide);
            sf::RectangleShape badge({width, height});
            badge.setPosition(right - width, bottom - height);
            badge.setFillColor(ink);
            target.draw(badge);
            type.setPosition(right - width + 1, bottom - height - 2);
            target.draw(type);
        }
    }
}

void editor::drawPanel(sf::RenderTarget& target) {
    if (selected < 0)
        return;
    const std::vector<std::string>& words = document.lines[selected].words;
    const float height = static_cast<float>(panelRowHeight * (panelRows() + 2));
    target.draw(bandShape({panelLeft, panelTop, panelWidth + outline, height}, band));
    drawLabel(target, stripText(tr(kindNameKey(words[0])), panelTextSize), panelLeft + 6,
              panelTop + 1);
    for (int row = 0; row < panelRows(); ++row) {
        const float y = static_cast<float>(panelTop + panelRowHeight * (row + 1));
        const recordField f = fieldOf(words, row);
        // The active field takes the lighter band, and the row under the pointer a middle blue.
        if (row == activeField || row == panelRowAt(pointer)) {
            sf::RectangleShape lit({panelWidth - 4, panelRowHeight});
            lit.setPosition(panelLeft + 2, y);
            lit.setFillColor(row == activeField ? bandLit : sf::Color(70, 130, 180));
            target.draw(lit);
        }
        drawLabel(target, stripText(tr(L"editorField_" + StringToWString(f.name)), panelTextSize),
                  panelLeft + 6, y + 1);
        const std::string shown =
            row == activeField ? typed + "_" : words[static_cast<std::size_t>(row) + 1];
        sf::Text value = stripText(StringToWString(shown), panelTextSize);
        // Values are right-aligned 8 pixels from the picture's right edge.
        drawLabel(target, value, 640 - 8 - textWidth(value), y + 1);
    }
    drawLabel(target, stripText(tr(L"editorPanelHint"), stripTextSize - 1), panelLeft + 6,
              panelTop + height - panelRowHeight + 2);
}

void editor::makeIcons() {
    for (const editorKind& kind : editorKinds())
        icons.push_back(makeKindIcon(kind, iconSize));
}

void editor::drawPalette(sf::RenderTarget& target) {
    if (icons.empty())
        makeIcons();
    target.draw(bandShape({0, -outline, paletteWidth - outline, 480 + 2 * outline}, band));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Icons fill the palette row by row, paletteColumns to a row.
        const float x = static_cast<float>(static_cast<int>(i) % paletteColumns * cellWidth + 3);
        const float y = static_cast<float>(static_cast<int>(i) / paletteColumns * cellHeight + 2);
        const bool chosen = static_cast<int>(i) == placing;
        const bool under = static_cast<int>(i) == hovered;
        sf::RectangleShape cell({iconSize, iconSize});
        cell.setPosition(x + 1, y + 1);
        cell.setOutlineThickness(chosen ? 3 : 1);
        cell.setOutlineColor(chosen ? selection : under ? sf::Color::White : ink);
        cell.setTexture(&icons[i]->getTexture());
        target.draw(cell);
    }
}

void editor::drawStrip(sf::RenderTarget& target) {
    target.draw(bandShape(
        {paletteWidth, areaHeight, 640 - paletteWidth + outline, stripHeight + outline}, band));
    for (int line = 0; line < stripLines; ++line)
        drawLabel(target, stripText(tr(L"editorKeys" + std::to_wstring(line + 1)), stripTextSize),
                  paletteWidth + 6, areaHeight + 2 + stripLineHeight * static_cast<float>(line));

    // The file, its state and the tools, in a band over the level's top.
    std::wstring status = StringToWString(std::filesystem::path(path).filename().string());
    if (unsaved())
        status += L" *";
    status += L"   " + tr(L"editorGrid") + L" " +
              (freeHand() ? tr(L"editorFree") : std::to_wstring(grid));
    if (scale > 1)
        status += L"   1/" + std::to_wstring(scale);
    // The name shown is chosen in order: a placeless cell under the pointer, then the palette kind
    // hovered or being placed, then the selection.
    const int named = hovered >= 0 ? hovered : placing;
    const int pointed = placelessAt(pointer);
    if (pointed >= 0)
        status += L"   " + tr(kindNameKey(document.lines[pointed].words[0]));
    else if (named >= 0)
        status += L"   " + tr(kindNameKey(editorKinds()[static_cast<std::size_t>(named)].key));
    else if (selected >= 0)
        status += L"   " + tr(kindNameKey(document.lines[selected].words[0]));
    // An error message replaces the whole status line.
    if (!problem.empty())
        status = StringToWString(problem);
    sf::Text text = stripText(status, statusTextSize);
    target.draw(bandShape({paletteWidth, -outline, textWidth(text) + 12, 20 + outline},
                          problem.empty() ? band : sf::Color(150, 40, 40)));
    drawLabel(target, text, paletteWidth + 6, 1);
}

void editor::draw(sf::RenderTarget& target) {
    rebuild();
    if (!area) {
        area = std::make_unique<sf::RenderTexture>();
        area->create(areaWidth, areaHeight);
    }
    const sf::Vector2f seen(static_cast<float>(areaWidth * scale),
                            static_cast<float>(areaHeight * scale));
    // The area shows areaWidth by areaHeight picture pixels, times the scale in level pixels,
    // centred on the camera so that origin is its top-left.
    current->view.setSize(seen);
    current->cameraX = origin.x + static_cast<int>(seen.x / 2);
    current->cameraY = origin.y + static_cast<int>(seen.y / 2);
    area->clear(sf::Color::Black);
    current->draw(*area);
    // The game hides a spike drawn back into its wall; the author must still see where it is.
    current->drawPics(*area);
    drawOverlays(*area);
    area->display();

    target.clear(sf::Color::Black);
    // The interface is laid out in a fixed 640 by 480 view.
    display::setView(target, sf::View(sf::FloatRect(0, 0, 640, 480)));
    sf::Sprite shown(area->getTexture());
    shown.setPosition(areaLeft, 0);
    target.draw(shown);
    drawPalette(target);
    drawStrip(target);
    drawPanel(target);
    drawPlaceless(target);
    drawProblems(target);
}

editorEnd editLevel(sf::RenderWindow& window, const std::string& path) {
    editor session(path);
    sf::Clock clock;
    for (;;) {
        sf::Event event;
        bool closed = false;
        while (input::pollEvent(event)) {
            // A close event is remembered so that, if the leave goes ahead, the result reports the
            // window closed rather than a plain exit.
            closed = closed || event.type == sf::Event::Closed;
            session.handle(event);
        }
        session.update();
        session.draw(window);
        if (session.pending == editor::request::testPlay) {
            session.pending = editor::request::none;
            // A false return from test play ends the editor as closed.
            if (!testPlay(window, session.document.text(), session.path))
                return editorEnd::closed;
            // Arrow keys still held from the test play must not scroll the editor.
            session.arrowsFromPlay = true;
            continue;
        }
        if (session.pending == editor::request::leave) {
            session.pending = editor::request::none;
            if (!session.unsaved())
                return closed ? editorEnd::closed : editorEnd::left;
            const std::optional<bool> leave = question(
                window, tr(L"editorLeave1") + L"\n" + tr(L"editorLeave2"), tr(L"yes"), tr(L"no"));
            // A question answered by neither button ends the editor as closed; "no" keeps editing.
            if (!leave)
                return editorEnd::closed;
            if (*leave)
                return closed ? editorEnd::closed : editorEnd::left;
            continue;
        }
        display::show(window);
        pacing::waitRestOfFrame(clock);
        // When input::exhausted reports true, the editor ends as scriptEnded.
        if (input::exhausted())
            return editorEnd::scriptEnded;
    }
}
