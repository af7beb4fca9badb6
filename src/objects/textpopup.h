#pragma once

#include "geometry/geometry.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>
#include <vector>

// A modal box of translated pages: the first level's instructions and the tree's speeches.
class textpopup {
  public:
    std::vector<std::vector<std::wstring>> pages; // each page a list of lines, translated
    int pageCount = 0;
    rectangle zone;  // a hero touching it opens the box
    sf::Text text;   // draws the lines
    sf::Sprite hint; // the Space key, bottom right of the box
    bool escaped = false;

    explicit textpopup(int type);

    // Takes over the window until the player has turned every page. The window must hold the
    // frame drawn so far (not yet displayed): it becomes the still picture under the box.
    // Without a window the page turns are read from the input frame by frame all the same.
    // False when the player asked to leave instead (a close request or Escape); `escaped` tells
    // which.
    bool show(sf::RenderWindow* window);
    void draw(sf::RenderWindow& window) { show(&window); }
    // The box with the lines of `page`, at the current slide offset.
    void drawAux(sf::RenderTarget& target, int page) const;
};

// How far below its resting place the open box is, pixels; it slides up to 100.
extern int ydecal;

// How many types of text box there are: level files number them from 0.
int textpopupTypeCount();
