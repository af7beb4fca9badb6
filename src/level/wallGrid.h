#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <unordered_map>
#include <vector>

class block;

// Which walls lie where, so that drawing visits only the walls near the view. Built when the
// level is loaded; the walls never change after.
class wallGrid {
  public:
    void build(const std::vector<block>& walls);
    // Indices into `walls` of every wall that may touch `area`, in file order, into `found`.
    // Walls it was not built for (a copied level, walls added by hand) are all near.
    void near(const std::vector<block>& walls, const sf::FloatRect& area,
              std::vector<int>& found) const;

  private:
    const block* builtFor = nullptr; // the collection's storage when built
    std::size_t builtCount = 0;
    std::unordered_map<long long, std::vector<int>> cells; // cell key to wall indices
    std::vector<int> large; // walls over too many cells, tested one by one
};
