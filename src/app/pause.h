#pragma once

class backgroundMusic;
class level;
namespace sf {
class RenderWindow;
} // namespace sf

// Holds the game while its window is in the background: the level neither steps nor sounds, the
// music goes on quietly, and the frame just drawn shows dimmed under a pause sign. Call it after
// the level drew its frame and before that frame is shown. Returns when the focus is back, with
// that frame drawn again undimmed, or when the window is closed: then false.
bool waitForFocus(sf::RenderWindow& window, level& current, backgroundMusic& music);
