#pragma once

#include "editor/levelDocument.h"
#include "level/level.h"
#include "level/levelCheck.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <memory>
#include <string>
#include <vector>

// Where the editor's parts sit in the 640 x 480 picture.
namespace editorLayout {
constexpr int paletteColumns = 2;
constexpr int cellWidth = 34, cellHeight = 31;
constexpr int paletteWidth = paletteColumns * cellWidth + 4;
constexpr int stripHeight = 46; // the help strip along the bottom: three lines of keys
constexpr int stripLines = 3;
constexpr float stripLineHeight = 14;
constexpr int areaLeft = paletteWidth;
constexpr int areaWidth = 640 - paletteWidth;
constexpr int areaHeight = 480 - stripHeight;
constexpr unsigned stripTextSize = 12;
constexpr unsigned statusTextSize = 14;
constexpr unsigned messageTextSize = 18; // test play's messages, in the dialog box
// The selected object's numbers, in a column at the area's right.
constexpr int panelWidth = 150;
constexpr int panelLeft = 640 - panelWidth;
constexpr int panelTop = 24;
constexpr int panelRowHeight = 18;
constexpr unsigned panelTextSize = 13;
// The checker's messages, in a panel over the area's bottom right.
constexpr int problemsWidth = 330;
constexpr int problemsLeft = 640 - problemsWidth;
constexpr int problemRowHeight = 15;
constexpr int problemRowsShown = 5;
constexpr unsigned problemTextSize = 12;
// The records without a place on the map (text boxes, scripted scenes, pincers), one cell each
// along the area's top right, above the panel.
constexpr int placelessSide = 20;
constexpr int placelessGap = 2;
constexpr int placelessShown = 8;
constexpr unsigned placelessTextSize = 10;
} // namespace editorLayout

// A walled room of the window's size, with a hero and an exit: what a new level starts as.
std::string newLevelText();

// One editing session of a level file. Events come in through handle(), held keys are read in
// update(); drawing shows the level as the loader builds it from the document, without ever
// stepping it, so no rule runs while editing.
class editor {
  public:
    explicit editor(std::string path);

    void handle(const sf::Event& event);
    void update(); // once a frame, after the events: scrolling with held keys
    void draw(sf::RenderTarget& target);

    // Puts the level's view bounds (or, without any, its objects) in view, zoomed out as far as a
    // level larger than the window needs to be seen whole; what a level opens with.
    void frameLevel();

    bool save();
    bool unsaved() const { return document.text() != savedText; }

    // What the loop around the editor should do after this frame.
    enum class request { none, leave, testPlay };
    request pending = request::none;

    levelDocument document;
    std::string path;
    std::string problem;         // why the file could not be read or written, shown in the strip
    int selected = -1;           // the selected line, or -1
    int placing = -1;            // the palette kind that the next click places, or -1
    int grid = 32;               // 16 or 32
    int scale = 1;               // the level shows zoomed out by 1, 2 or 4
    sf::Vector2i origin{0, 0};   // the level point at the area's top left corner
    bool arrowsFromPlay = false; // the arrows held now were pressed in a test play

    // The level as the document builds it now, and each line's box in level pixels (empty for
    // lines without a place).
    const level& built();
    const std::vector<sf::FloatRect>& boxes();

    // Level pixels under a picture pixel of the area.
    sf::Vector2i toLevel(sf::Vector2i picture) const;
    // The line whose box holds a level point: the smallest, so a wall inside the view bounds can
    // be picked; -1 for none.
    int lineAt(sf::Vector2i at);

    // The records that have no place on the map, in file order (at most placelessShown), and the
    // cell of the n-th in the picture: they are picked there.
    std::vector<int> placeless();
    sf::IntRect placelessCell(int n);

    // What the checker says of the level as it stands (checked when no drag is under way).
    const std::vector<levelProblem>& problems();
    // The top of the problems panel, in picture pixels.
    int problemsTop();

    // The selected record's field being typed into (0 follows the key), or -1; what is typed.
    int activeField = -1;
    std::string typed;
    // Sets a field of the selected record, kept within the loader's range for it.
    void setSelectedField(int field, double value);
    // How many fields the panel lists for the selected record.
    int panelRows() const;

  private:
    enum class drag { none, move, resize, pan };

    void rebuild();
    void press(const sf::Event::MouseButtonEvent& button);
    void moveMouse(sf::Vector2i picture);
    void key(const sf::Event::KeyEvent& key);
    int snap(int value) const;
    bool freeHand() const;
    void place(sf::Vector2i at);
    // The lines of an exit's glow and lamp, where they stand as placing put them: each
    // with the index of its mark in exitMarks().
    std::vector<std::pair<int, std::size_t>> marksOf(int line) const;
    // An edit of a record that takes an exit's marks along.
    void rewrite(int line, const std::vector<std::string>& words);
    void removeSelected();
    void duplicate();
    void dragTo(sf::Vector2i at);
    bool onResizeCorner(sf::Vector2i at);       // of the selected line
    bool onCornerOf(int line, sf::Vector2i at); // of any sized line
    sf::Vector2f handleOf(int line);            // its resize handle, in level pixels
    void makeIcons();
    void drawPalette(sf::RenderTarget& target);
    void drawStrip(sf::RenderTarget& target);
    void drawOverlays(sf::RenderTarget& target);
    void drawPanel(sf::RenderTarget& target);
    void drawLinks(sf::RenderTarget& target);
    void drawProblems(sf::RenderTarget& target);
    bool pressProblems(sf::Vector2i picture);
    bool pressPanel(sf::Vector2i picture);
    bool pressPlaceless(sf::Vector2i picture);
    int placelessAt(sf::Vector2i picture); // the line under a cell, or -1
    void drawPlaceless(sf::RenderTarget& target);
    int panelRowAt(sf::Vector2i picture) const;
    void nudge(int field, int direction);
    void commitTyped();

    std::string savedText;
    std::string checkedText;
    bool hasChecked = false;
    std::vector<levelProblem> found;
    std::string builtText;
    bool hasBuilt = false;
    std::unique_ptr<level> current;
    std::vector<sf::FloatRect> lineBoxes;

    drag dragging = drag::none;
    sf::Vector2i dragStart; // level point (move, resize) or picture point (pan)
    sf::Vector2i originAtDragStart;
    std::vector<std::string> wordsAtDragStart;
    bool dragEdited = false;    // the drag's edit is the document's last
    sf::Vector2i pointer{0, 0}; // picture pixels
    int hovered = -1;           // the palette kind under the pointer

    std::unique_ptr<sf::RenderTexture> area;
    std::vector<std::unique_ptr<sf::RenderTexture>> icons;
};

// How the editor's loop ended.
enum class editorEnd { left, closed, scriptEnded };

// Runs the editor on `path` in the game's window until the player leaves it (asked first when
// there are unsaved changes) or closes the window.
editorEnd editLevel(sf::RenderWindow& window, const std::string& path);
