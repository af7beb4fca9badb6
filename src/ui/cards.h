#pragma once

#include "save/records.h"

#include <string>

class backgroundMusic;
namespace sf {
class RenderTarget;
class RenderWindow;
} // namespace sf

// The card over a completed level's last frame (drawn, not yet shown): its time, the best time
// and the attempts. It stays a second, or until a key or a click: a player who taps on is never
// held up. False when the window was closed.
bool completionCard(sf::RenderWindow& window, int frames, const levelRecord& record,
                    backgroundMusic& music);

// The level's name over its first frames, fading out: call once per frame after the level drew,
// with the frames since the level came up. Draws nothing after the first seconds.
void drawLevelName(sf::RenderTarget& target, const std::wstring& name, int frame);
constexpr int levelNameFrames = 75;
