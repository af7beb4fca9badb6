#pragma once

#include <vector>

// A scripted sequence of the tree levels: its type picks the script, `values` are the script's
// counters.
class special {
  public:
    int type;
    std::vector<int> values;

    explicit special(int type);
};

// The types, as level files give them.
namespace specialType {
constexpr int intoTheLight = 0;
constexpr int growBack = 1;
constexpr int treeBoss = 2;
constexpr int wind = 3;
constexpr int drum = 4;
constexpr int ending = 5;
constexpr int risingLights = 6;
constexpr int count = 7;
} // namespace specialType
