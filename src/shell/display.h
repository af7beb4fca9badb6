#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/WindowStyle.hpp>

// How the 640 x 480 picture fills a window of another size (a resized window, full screen): scaled
// by the largest factor that fits, whole or fractional, centred, with black bars on the other
// sides; never stretched out of shape.
namespace display {

constexpr unsigned pictureWidth = 640;
constexpr unsigned pictureHeight = 480;

// The part of a window of the given size, in window pixels, that shows the picture.
sf::IntRect letterbox(unsigned windowWidth, unsigned windowHeight);
// A window pixel as a point of the picture. Points on the bars fall outside 0..640 x 0..480.
sf::Vector2i toPicture(int x, int y, unsigned windowWidth, unsigned windowHeight);

// Every view the game draws with goes through here, so that it lands in the letterbox of the
// window, or of any other target.
void setView(sf::View view);
void setView(sf::RenderTarget& target, sf::View view);
// The plain 640 x 480 view of the menus.
void usePictureView();
void usePictureView(sf::RenderTarget& target);
// After the window changed size: the current view moves into the new letterbox.
void windowResized();

// Creates `screen` with the game's video mode, title and settings: in full screen when the player
// chose it, else as a window of `windowedStyle`, which F11 comes back to.
void createWindow(sf::Uint32 windowedStyle);
void toggleFullscreen();
bool fullscreen();
// The window's size out of full screen, in whole multiples of the picture; the next
// createWindow uses it.
void setWindowScale(int wholeMultiple);
// Makes the window again as it is chosen now, keeping its view.
void remakeWindow();
int windowScale();

// Paints the bars black and shows the frame: every loop ends its drawing with this.
void show();
void show(sf::RenderWindow& window);
// What the window shows now, as a 640 x 480 picture: the frame drawn since the last show().
sf::Texture capturePicture();
sf::Texture capturePicture(const sf::RenderWindow& window);

} // namespace display
