#pragma once

#include "save/options.h"

#include <SFML/System/Vector2.hpp>

#include <string>

class backgroundMusic;
class sauvegarde;
namespace sf {
class RenderWindow;
} // namespace sf

// The rows of the options screen, top to bottom, in picture pixels.
namespace optionsLayout {
constexpr float bandLeft = 90, bandWidth = 460, bandHeight = 30, bandStep = 34;
constexpr float firstBandTop = 62;
constexpr float labelInset = 12;
constexpr float labelGap = 20; // at least between a row's label and its value
constexpr unsigned rowTextSize = 22;
constexpr std::size_t rowCount = 11;
} // namespace optionsLayout

// The language keys of the rows' labels, top to bottom.
extern const wchar_t* const optionsRowKeys[optionsLayout::rowCount];

// The row under a picture position, or -1.
int optionsRowAt(sf::Vector2i position);

// Puts the settings to work: volumes, key map, window size and full screen. The window is made
// again only when its size or full screen changes.
void applyOptions(const sf::RenderWindow& window, const options::settings& s,
                  backgroundMusic& music);

// The options over a dimmed still of what the caller drew so far in its frame. Up and Down move,
// Left and Right change a value, Enter, Space or a click changes it too or asks for a key to
// bind (Escape there gives up), Escape or "Back" leaves. Every change is heard or seen at once
// and written to `path` on leaving. `languageSave` may be null: no language row then changes.
// False when the window was closed.
bool optionsScreen(sf::RenderWindow& window, options::settings& s, const std::string& path,
                   backgroundMusic& music, sauvegarde* languageSave);
