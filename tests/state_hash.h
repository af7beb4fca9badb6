#pragma once

#include "level/level.h"

#include <cstdint>

// A fingerprint of everything the rules of a running level decide: heroes, blocks, creatures,
// mechanisms, scripted sequences, camera and flags. Particles, sounds and sprites are left out:
// they show the game, they do not play it.
std::uint64_t stateHash(const level& l);

// stateHash and everything else the level holds that a frame shows: particles, beams, sprites
// of the objects, sounds. Drawing must leave it as it was.
std::uint64_t fullHash(const level& l);
