#pragma once

// The game's instruments, one voice at a time. Every voice is mono; the mixer places it.

#include <cstdint>
#include <vector>

namespace snd {

enum class instrument { pad, pluck, bell, lead, bass, kick, snap, hat, openHat, shaker };

// One note: `hz` its pitch (ignored by the drums), `holdSeconds` how long the key is held (the
// plucked and struck voices ring out on their own), `velocity` 0..1. `variant` seeds the noise
// and the detuning, so two renders of one note (the two sides of a pad) are not identical.
std::vector<float> renderVoice(instrument kind, double hz, double holdSeconds, float velocity,
                               std::uint32_t variant);

} // namespace snd
