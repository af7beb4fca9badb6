/*
 * Shows the options as bands over a dimmed still of the current picture and edits the settings `s`
 * in place until the player leaves. Each event either moves the chosen row, steps its value
 * through `change`, or, for a key row, sets `waiting` so the next key press goes to `bind`
 * instead. Every accepted change goes straight through `applyOptions`, so sound, keys and window
 * follow at once. On leaving, the settings are written to `path` and the still is drawn back. The
 * result is false only when the window was closed.
 */
#include "ui/optionsScreen.h"

#include "save/sauvegarde.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "text/translation.h"
#include "ui/mainScreen.h"
#include "ui/pauseGround.h"
#include "ui/uiText.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <algorithm>

namespace {

using namespace optionsLayout;

// Row order is band order from the top, and `optionsRowKeys` follows it; the key rows lie in order
// of `options::settings::keys`, since row minus `firstKeyRow` indexes it.
enum row {
    musicRow,
    effectsRow,
    fullScreenRow,
    windowRow,
    firstKeyRow, // then one row per bindable key
    languageRow = firstKeyRow + static_cast<int>(options::gameKeyCount),
    backRow,
};
// Adding a bindable key without a band in the layout's `rowCount` fails here at compile time.
static_assert(backRow + 1 == static_cast<int>(rowCount), "one band per row");

} // namespace

// Translation keys of the row labels, indexed by `row`, so their order must match the enum.
const wchar_t* const optionsRowKeys[optionsLayout::rowCount] = {
    L"optMusic", L"optEffects", L"optFullScreen", L"optWindow",   L"optLeft", L"optRight",
    L"optJump",  L"optSwitch",  L"optRestart",    L"optLanguage", L"optBack"};
namespace {

// Indexed by the stored language number: 0 French, 1 English, 2 German, as `chooseLanguage` stores
// them.
const wchar_t* const languageNames[] = {L"Français", L"English", L"Deutsch"};
constexpr int languageCount = 3;

const sf::Color bandIdle(50, 100, 150);
const sf::Color bandChosen(90, 160, 220);
const sf::Color headingBand(30, 60, 100);
const sf::Color noticeBand(150, 40, 30);
constexpr float outline = 3;
constexpr float chosenShift = 6;
const sf::Vector2f shadow(2, 2);
constexpr float headingTop = 10, headingHeight = 44;
constexpr float noticeTop = 440, noticeHeight = 34;
constexpr int noticeFrames = 75; // a refused key's message stays this long

sf::Text rowText(const std::wstring& text) {
    sf::Text drawable = uiText(text);
    drawable.setCharacterSize(rowTextSize);
    return drawable;
}

// Arrow keys get glyphs and Space a translated word; any other name from `options::keyName` is
// widened one byte per wide character.
std::wstring keyLabel(sf::Keyboard::Key key) {
    switch (key) {
    case sf::Keyboard::Left:
        return L"←";
    case sf::Keyboard::Right:
        return L"→";
    case sf::Keyboard::Up:
        return L"↑";
    case sf::Keyboard::Down:
        return L"↓";
    case sf::Keyboard::Space:
        return tr(L"keySpace");
    default:
        break;
    }
    const std::string name = options::keyName(key);
    return std::wstring(name.begin(), name.end());
}

// -1 without a save, which leaves the language row blank and unchangeable; any stored value
// outside 0..2, a negative one included, reads as `englishLanguage`.
int storedLanguage(const sauvegarde* languageSave) {
    if (!languageSave)
        return -1;
    const int language = languageSave->getLevel(languageRecord);
    return language >= 0 && language < languageCount ? language : englishLanguage;
}

// Takes the text by copy, so the colour and position set here never reach the caller's text; the
// black copy offset by `shadow` is drawn first, under the white one.
void drawShadowed(sf::RenderTarget& screen, sf::Text text, float x, float y) {
    text.setFillColor(sf::Color::Black);
    text.setPosition(x + shadow.x, y + shadow.y);
    screen.draw(text);
    text.setFillColor(sf::Color::White);
    text.setPosition(x, y);
    screen.draw(text);
}

// The outline grows outward from the rectangle, so callers wanting a full-width band start at
// -outline and add 2*outline to hide its side edges past the screen.
void drawBand(sf::RenderTarget& screen, float left, float top, float width, float height,
              sf::Color fill) {
    sf::RectangleShape band(sf::Vector2f(width, height));
    band.setPosition(left, top);
    band.setFillColor(fill);
    band.setOutlineColor(sf::Color::Black);
    band.setOutlineThickness(outline);
    screen.draw(band);
}

// A stored scale below 1 shows as "1x", as `applyOptions` uses it; `waiting` is true only for the
// chosen key row.
std::wstring valueOf(int r, const options::settings& s, int language, bool waiting) {
    if (r == musicRow)
        return std::to_wstring(s.music);
    if (r == effectsRow)
        return std::to_wstring(s.effects);
    if (r == fullScreenRow)
        return tr(s.fullScreen ? L"optOn" : L"optOff");
    if (r == windowRow)
        return std::to_wstring(std::max(1, s.scale)) + L"x";
    if (r >= firstKeyRow && r < languageRow)
        return waiting ? tr(L"optPressKey") : keyLabel(s.keys[r - firstKeyRow]);
    if (r == languageRow && language >= 0)
        return languageNames[language];
    return L"";
}

} // namespace

// Bands are hit-tested at their unshifted place, ignoring `chosenShift`; a point past a band's
// height but before the next band's top gives -1, as does any point outside the column.
int optionsRowAt(sf::Vector2i position) {
    const float x = static_cast<float>(position.x), y = static_cast<float>(position.y);
    if (x < bandLeft || x >= bandLeft + bandWidth || y < firstBandTop)
        return -1;
    const int i = static_cast<int>((y - firstBandTop) / bandStep);
    if (i >= static_cast<int>(rowCount) ||
        y >= firstBandTop + static_cast<float>(i) * bandStep + bandHeight)
        return -1;
    return i;
}

// The key map lists only bindings that differ from the defaults, each default key mapped to its
// replacement.
void applyOptions(const sf::RenderWindow& window, const options::settings& s,
                  backgroundMusic& music) {
    music.setPlayerVolume(s.music);
    setEffectsVolume(s.effects);
    std::map<sf::Keyboard::Key, sf::Keyboard::Key> keys;
    for (std::size_t i = 0; i < options::gameKeyCount; ++i)
        if (s.keys[i] != options::defaultKeys[i])
            keys[options::defaultKeys[i]] = s.keys[i];
    input::setKeyMap(keys);
    const int scale = std::max(1, s.scale);
    // Worked out before `setWindowScale`, after which `windowScale()` would already equal `scale`;
    // a fullscreen switch takes precedence, and a scale change alone remakes only a windowed
    // window.
    const bool resize = scale != display::windowScale() && !display::fullscreen();
    display::setWindowScale(scale);
    if (s.fullScreen != display::fullscreen())
        display::toggleFullscreen();
    else if (resize && window.isOpen())
        display::remakeWindow();
}

// `languageSave` may be null; then the language row stays blank and fixed.
bool optionsScreen(sf::RenderWindow& screen, options::settings& s, const std::string& path,
                   backgroundMusic& music, sauvegarde* languageSave) {
    const sf::Texture still = display::capturePicture(screen);
    sf::Sound sample;
    useSound(sample, &ressources::SB_jump);
    int language = storedLanguage(languageSave);
    int chosen = 0;
    bool waiting = false; // for the key to bind on the chosen row
    std::wstring notice;
    int noticeLeft = 0;
    bool open = true, closed = false;
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const int largest = options::fittingScale(desktop.width, desktop.height);

    // Changes the chosen row by one step, up or down.
    const auto change = [&](int r, int direction) {
        // Volumes cycle through multiples of the step, wrapping both ways: with a step of 10 there
        // are 11 values, and up from 100 gives (10+1+11)%11 = 0, down from 0 gives (0-1+11)%11·10
        // = 100. A value off the grid drops to the step below first.
        const int volumeRange = 100 / options::volumeStep + 1;
        const auto stepVolume = [&](int v) {
            return ((v / options::volumeStep + direction + volumeRange) % volumeRange) *
                   options::volumeStep;
        };
        if (r == musicRow) {
            s.music = stepVolume(s.music);
        } else if (r == effectsRow) {
            s.effects = stepVolume(s.effects);
            setEffectsVolume(s.effects);
            // Plays the jump sound at the new volume as a preview.
            sample.setVolume(static_cast<float>(s.effects));
            sample.play();
        } else if (r == fullScreenRow) {
            s.fullScreen = !s.fullScreen;
        } else if (r == windowRow) {
            // Cycles 1..largest: with largest 3, up from 3 gives (3-1+1+3)%3+1 = 1, down from 1
            // gives (0-1+3)%3+1 = 3.
            s.scale = (std::max(1, s.scale) - 1 + direction + largest) % largest + 1;
        } else if (r >= firstKeyRow && r < languageRow) {
            // Nothing is applied yet; the next key press is taken by `bind`.
            waiting = true;
            return;
        } else if (r == languageRow && languageSave) {
            language = (language + direction + languageCount) % languageCount;
            chooseLanguage(*languageSave, language);
        } else if (r == backRow) {
            open = false;
            return;
        }
        applyOptions(screen, s, music);
    };
    // Escape only cancels the binding, since this event never reaches the menu's Escape; a refused
    // key shows its reason for `noticeFrames` frames and keeps the old binding.
    const auto bind = [&](sf::Keyboard::Key key) {
        waiting = false;
        if (key == sf::Keyboard::Escape)
            return;
        // `chosen` is still the row that started waiting, because mouse events are ignored and
        // every key press comes here until it is cleared.
        const auto which = static_cast<options::gameKey>(chosen - firstKeyRow);
        if (const wchar_t* refused = options::refusedBinding(s, which, key)) {
            notice = tr(refused);
            noticeLeft = noticeFrames;
            return;
        }
        s.keys[static_cast<std::size_t>(chosen - firstKeyRow)] = key;
        applyOptions(screen, s, music);
    };

    sf::Clock clock;
    while (open && !closed) {
        sf::Event event;
        // Stops at once when the screen is left, leaving later events queued.
        while (open && !closed && input::pollEvent(event)) {
            if (event.type == sf::Event::Closed) {
                closed = true;
            } else if (event.type == sf::Event::KeyPressed && waiting) {
                bind(event.key.code);
            } else if (event.type == sf::Event::KeyPressed) {
                switch (event.key.code) {
                case sf::Keyboard::Escape:
                    open = false;
                    break;
                case sf::Keyboard::Up:
                    chosen = (chosen + static_cast<int>(rowCount) - 1) % static_cast<int>(rowCount);
                    break;
                case sf::Keyboard::Down:
                    chosen = (chosen + 1) % static_cast<int>(rowCount);
                    break;
                case sf::Keyboard::Left:
                    // Left and Right only step value rows, so arrows never start a key binding;
                    // Return and Space step any row forward.
                    if (chosen < firstKeyRow || chosen == languageRow)
                        change(chosen, -1);
                    break;
                case sf::Keyboard::Right:
                    if (chosen < firstKeyRow || chosen == languageRow)
                        change(chosen, 1);
                    break;
                case sf::Keyboard::Return:
                case sf::Keyboard::Space:
                    change(chosen, 1);
                    break;
                default:
                    break;
                }
            } else if (event.type == sf::Event::MouseMoved && !waiting) {
                const int at = optionsRowAt({event.mouseMove.x, event.mouseMove.y});
                if (at >= 0)
                    chosen = at;
            } else if (event.type == sf::Event::MouseButtonPressed && !waiting) {
                const int at = optionsRowAt({event.mouseButton.x, event.mouseButton.y});
                if (at >= 0) {
                    chosen = at;
                    // A right click steps back, any other button forward.
                    change(at, event.mouseButton.button == sf::Mouse::Right ? -1 : 1);
                }
            }
        }
        // A script that has run out gives no more orders.
        if (input::exhausted())
            open = false;
        // Leaves before drawing, so no frame is shown after the screen is left.
        if (!open || closed)
            break;
        music.step();
        drawDimmed(screen, still);
        drawBand(screen, -outline, headingTop, display::pictureWidth + 2 * outline, headingHeight,
                 headingBand);
        const sf::Text heading = uiText(tr(L"optionsHeading"));
        drawShadowed(screen, heading, (display::pictureWidth - textWidth(heading)) / 2,
                     centredTextTop(heading, headingTop, headingHeight));
        for (int r = 0; r < static_cast<int>(rowCount); ++r) {
            const bool on = r == chosen;
            // The chosen band is pushed right by `chosenShift`, its label and value with it.
            const float left = bandLeft + (on ? chosenShift : 0);
            const float top = firstBandTop + static_cast<float>(r) * bandStep;
            drawBand(screen, left, top, bandWidth, bandHeight, on ? bandChosen : bandIdle);
            const sf::Text label = rowText(tr(optionsRowKeys[r]));
            const float y = centredTextTop(label, top, bandHeight);
            drawShadowed(screen, label, left + labelInset, y);
            const sf::Text value = rowText(valueOf(r, s, language, waiting && on));
            // The value is right-aligned, `labelInset` in from the band's right edge.
            drawShadowed(screen, value, left + bandWidth - labelInset - textWidth(value), y);
        }
        if (noticeLeft > 0) {
            // Counts drawn frames, so a notice lasts 75 passes of the loop.
            --noticeLeft;
            drawBand(screen, -outline, noticeTop, display::pictureWidth + 2 * outline, noticeHeight,
                     noticeBand);
            const sf::Text said = rowText(notice);
            drawShadowed(screen, said, (display::pictureWidth - textWidth(said)) / 2,
                         centredTextTop(said, noticeTop, noticeHeight));
        }
        display::show(screen);
        pacing::waitRestOfFrame(clock);
    }
    // Saved however the screen was left, a closed window included.
    options::save(path, s);
    // Drawing the still back leaves the caller's picture as it was before the options opened.
    display::usePictureView(screen);
    screen.draw(sf::Sprite(still));
    return !closed;
}
