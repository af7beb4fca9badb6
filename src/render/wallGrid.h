#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <unordered_map>
#include <vector>

class block;

// Which walls lie where, so that drawing visits only the walls near the view. Built from a
// level's walls on first use and again whenever that collection is replaced or resized.
class wallGrid {
  public:
    // Indices into `walls` of every wall that may touch `area`, in file order.
    const std::vector<int>& near(const std::vector<block>& walls, const sf::FloatRect& area);

  private:
    void build(const std::vector<block>& walls);

    const block* builtFor = nullptr; // the collection's storage when built
    std::size_t builtCount = 0;
    std::unordered_map<long long, std::vector<int>> cells; // cell key to wall indices
    std::vector<int> large; // walls over too many cells, tested one by one
    std::vector<int> found; // reused by near()
};
