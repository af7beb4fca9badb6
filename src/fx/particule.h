#pragma once

#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <list>
#include <vector>

// One short-lived visual effect: a sprite and a few numbers, advanced by its kind's step
// function. Built by the effect functions of fx/effects.h; the level keeps them newest first.
class particule {
  public:
    using stepFn = bool (*)(particule*);

    sf::Sprite sprite;   // registry image; for kinds that move it, it alone holds the position
    stepFn stepFunction; // returns true once the particle is finished
    float speedX = 0;    // pixels per frame
    float speedY = 0;    // pixels per frame, positive downward
    float x = 0;         // position, for kinds that place their sprite there each step
    float y = 0;
    float life = 0; // remaining intensity; most kinds draw it as opacity
    int frames = 0; // frame counter: up for most kinds, down for the rising light
    // A sprite carries no blend mode in this library, so the particle does.
    sf::BlendMode blend = sf::BlendAlpha;

    explicit particule(stepFn function) : stepFunction(function) {}

    // Advances one frame; true means remove it now, before it is drawn again. A particle without
    // a step function is finished at once.
    bool step() { return stepFunction == nullptr || stepFunction(this); }
    void draw(sf::RenderTarget& target) const;
};

// Draws every particle in list order, as repeated draw() calls would, but with consecutive
// particles of the same image and blend mode sent as one batch. `scratch` only keeps its memory
// from frame to frame.
void drawParticuleBatch(const std::list<particule>& particules, sf::RenderTarget& target,
                        std::vector<sf::Vertex>& scratch);
