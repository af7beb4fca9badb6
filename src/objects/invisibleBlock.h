#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "geometry/geometry.h"

#include <SFML/Graphics/Sprite.hpp>

class hero;

// A ghost wall: solid always, visible only as the controlled hero comes near.
class invisibleBlock {
  public:
    rectangle rect;
    sf::Sprite sprite;

    invisibleBlock(int x, int y, int width, int height);
    // Opacity 0 to 255 for a hero whose centre is `distance` pixels from the wall's centre.
    static int opacityAt(float distance);
    // Whether the faint dashed rim shows for a hero that far away: near enough to jump to, the
    // wall is never wholly unseen, whatever its opacity.
    static bool cueAt(float distance);
    // Distance from the centre of hero `h` to the wall's centre.
    float distanceTo(const hero& h) const;
    void draw(sf::RenderTarget& target, const hero& h) const;

  private:
    void drawCue(sf::RenderTarget& target) const;
};
