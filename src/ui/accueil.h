#pragma once

namespace sf {
class RenderWindow;
} // namespace sf

// The title picture fades in from black, waits for a key or a mouse button, and fades out;
// Escape skips it. False when the window is closed: the player wants the game to end.
bool accueil(sf::RenderWindow& window);

// The title's brightness from frame to frame.
class titleFade {
  public:
    enum class phase { fadingIn, waiting, fadingOut, done };

    // Advances one frame after the picture was drawn at `brightness`. A press counts only while
    // waiting, so one made before the picture is fully shown is forgotten.
    void step(bool pressed);

    int brightness = 0; // 0 (black) to 255 (the picture as it is)
    phase current = phase::fadingIn;
};
