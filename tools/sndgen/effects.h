#pragma once

// The game's sound effects, mono.

#include <vector>

namespace snd {

std::vector<float> electricityHum(); // loops seamlessly
std::vector<float> explosion();
std::vector<float> arrowShot();
std::vector<float> bossSound(int volley); // 0..3, one per volley of the tree
std::vector<float> drumBeat();

} // namespace snd
