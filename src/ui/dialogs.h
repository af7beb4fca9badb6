#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "shell/font.h"

#include <optional>
#include <string>

// The modal dialogs of the profile screen. Each runs its own loop inside the caller's frame,
// over a still picture of what the caller had drawn so far in that frame.

// Where a click answers `question`, from the sizes of its two labels (truncated to pixels).
struct answerZones {
    int bandTop;  // the answers take clicks from here down to the box's bottom edge, y = 384
    int yesRight; // "yes" from the box's left edge to here
    int noLeft;   // "no" from here to the box's right edge
};
answerZones answerZonesFor(float yesWidth, float yesHeight, float noWidth);

enum class answer { none, yes, no };
answer answerAt(const answerZones& zones, int x, int y);

// The window's close button ends each of them at once, and the caller is told: the player wants
// the whole game to end.

// Asks a yes/no question; only a left click on one of the answers closes it. Nothing when the
// window is closed.
std::optional<bool> question(sf::RenderWindow& window, std::wstring message, std::wstring yesText,
                             std::wstring noText);
// Shows a message until a key or the left mouse button is pressed; false when the window is
// closed. A size smaller than the menus' wraps the message to the box's width.
bool popup(sf::RenderWindow& window, std::wstring message, unsigned size = textSize);
// Lets the player type a name: ASCII only, ended by Enter, as wide as the input frame allows and
// at most `nameLimit` bytes. Nothing when the window is closed.
std::optional<std::string> getName(sf::RenderWindow& window,
                                   const wchar_t* promptKey = L"enterYourName");

// Widest label of the name entry that still takes another letter; before the first letter the
// label is the prompt, so the prompt must be narrower or nothing can be typed.
constexpr float nameWidthLimit = 285;
