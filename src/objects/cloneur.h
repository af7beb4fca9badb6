#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include <SFML/Graphics/Sprite.hpp>

// A pair of pads: the first hero to stand on the input pad gets a twin on the output pad.
class cloneur {
  public:
    int inX, inY;       // top-left corner of the input pad
    int outX, outY;     // top-left corner of the output pad, where the twin appears
    bool active = true; // not used yet; spent after one clone
    sf::Sprite sprite;  // drawn on each pad in turn

    cloneur(int inX, int inY, int outX, int outY);
    void draw(sf::RenderTarget& target) const;
};
