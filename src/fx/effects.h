#pragma once

#include "fx/particule.h"

#include <SFML/Graphics/Color.hpp>

// Effect functions: each builds one particle of its kind, ready to be pushed at the front of the
// level's list. Some draw from rand(), always in the same order, so a run replays exactly.

// A light that climbs 2 pixels a frame, swinging sideways; lives `frames` steps.
particule accParticule(int x, int y, float speedX, int frames);
// A grey streak blown upward. Draws 3 rand() values.
particule particuleWind(int x, int y);
// A coloured speck drifting in a slow random walk. Draws 5 rand() values per step.
particule arbreBossParticule(int x, int y, sf::Color colour);
// The ghost of a dead hero, rising and swaying from the hero's corner.
particule particuleDead(int x, int y);
// A fading puff behind a flying arrow. Draws 2 rand() values.
particule particuleArrow(int x, int y);
// One piece of a creeper's explosion, already one frame old. Draws 2 rand() values.
particule particuleCreeperExplosion(int x, int y);
// A blue spark rising from a cloning machine, already one frame old.
particule particuleCloneur(int x, int y);
// A spark where a beam melts glass at (x1, y1), flying toward (x2, y2); already one frame old.
// Draws 2 rand() values.
particule particuleLaserOnGlass(int x1, int y1, int x2, int y2);
// An orange spark where a beam burns a hero at (x1, y1), flying toward (x2, y2). Draws 2 rand()
// values.
particule particuleLaserOnHero(int x1, int y1, int x2, int y2);
// A tumbling flame. Draws 2 rand() values, and 1 per step.
particule fireParticule(int x, int y);

bool accParticuleStep(particule* p);
bool particuleWindStep(particule* p);
bool arbreBossParticuleStep(particule* p);
bool particuleDeadStep(particule* p);
bool particuleArrowStep(particule* p);
bool particuleCreeperExplosionStep(particule* p);
bool particuleCloneurStep(particule* p);
bool particuleLaserOnGlassStep(particule* p);
bool particuleLaserOnHeroStep(particule* p);
bool fireParticuleStep(particule* p);
