#pragma once

// The game's sound effects, mono.

#include <vector>

namespace snd {

std::vector<float> electricityHum(); // loops seamlessly
std::vector<float> explosion();
std::vector<float> arrowShot();
std::vector<float> bossSound(int volley); // 0..3, one per volley of the tree
std::vector<float> drumBeat();
// What the heroes do and what the level answers.
std::vector<float> jump();
std::vector<float> landing(); // after a fall
std::vector<float> death();
std::vector<float> exitReached();
std::vector<float> buttonPress(); // buttons and plates
std::vector<float> push();
std::vector<float> teleport();
std::vector<float> cloning();
std::vector<float> melt(); // glass under a beam
std::vector<float> blockFall();

} // namespace snd
