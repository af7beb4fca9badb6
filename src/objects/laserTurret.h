#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include <SFML/Graphics/Sprite.hpp>

// A gun on a black arm firing a beam where it points: fixed, turning steadily or swinging.
// Angles are degrees, counter-clockwise on screen.
class laserTurret {
  public:
    int x = 0; // pivot, and origin of the beam
    int y = 0;
    int angle = 0;   // never wrapped: a turning turret's angle grows without bound
    int anchorX = 0; // far end of the arm
    int anchorY = 0;
    int mode = 0;      // 1 turning, 2 swinging, anything else fixed
    int speed = 0;     // degrees per frame when turning, phase degrees per frame when swinging
    int phase = 0;     // swing phase, degrees
    int baseAngle = 0; // centre of the swing
    int beamAngle = 0; // the angle this frame's beam was traced at, which the drawing shows
    sf::Sprite sprite;

    laserTurret(int x, int y, int angle, int anchorX, int anchorY, int mode, int speed);
    void draw(sf::RenderTarget& target) const;
    // Advances the angle by one frame.
    void updateAngle();
};
