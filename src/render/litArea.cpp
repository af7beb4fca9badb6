#include "render/litArea.h"

#include "render/shapes.h"
#include "render/texels.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// A pixel changes when it gains half a level. The renderer may round the tint and the opacity
// each up on its own before it multiplies them, so a texel counts from a hair under that.
constexpr int lightingProduct = 127; // tinted channel times tinted opacity, in levels
// The sampler's rounding and the rasteriser's snapping may place a sample a little outside a
// texel it reads: the area is grown by this much, in texels.
constexpr float snapMargin = 1.f / 16;
// Colours seen per image are few (tints fade through at most 256 opacities); a run that shows
// more starts the table again rather than grow it without end.
constexpr std::size_t mostAreas = 4096;

int rounded(int a, int b) {
    return (a * b + 127) / 255;
}

// Whether texels whose channels are at most `most` can add half a level under `colour`.
bool lights(const sf::Color& most, const sf::Color& colour) {
    const int opacity = rounded(most.a, colour.a);
    const int channel =
        std::max({rounded(most.r, colour.r), rounded(most.g, colour.g), rounded(most.b, colour.b)});
    return channel * opacity >= lightingProduct;
}

sf::FloatRect computeLitArea(const sf::Texture& texture, sf::Color colour) {
    const sf::Image& image = texelsOf(texture).image;
    const int w = static_cast<int>(image.getSize().x), h = static_cast<int>(image.getSize().y);
    auto texel = [&](int x, int y) {
        return image.getPixel(static_cast<unsigned>(std::clamp(x, 0, w - 1)),
                              static_cast<unsigned>(std::clamp(y, 0, h - 1)));
    };
    // A nearest sampler reads texel (x, y) over [x, x + 1]; a smooth one reads texels x and
    // x + 1 between x + 0.5 and x + 1.5 (the edge texels are repeated past the border).
    const bool smooth = texture.isSmooth();
    const int first = smooth ? -1 : 0;
    const float offset = smooth ? 0.5f : 0.f;
    float left = static_cast<float>(w), top = static_cast<float>(h), right = 0, bottom = 0;
    for (int y = first; y < h; ++y) {
        for (int x = first; x < w; ++x) {
            sf::Color most = texel(x, y);
            if (smooth) {
                for (const sf::Color& c : {texel(x + 1, y), texel(x, y + 1), texel(x + 1, y + 1)})
                    most = sf::Color(std::max(most.r, c.r), std::max(most.g, c.g),
                                     std::max(most.b, c.b), std::max(most.a, c.a));
            }
            if (!lights(most, colour))
                continue;
            left = std::min(left, std::max(0.f, x + offset - snapMargin));
            top = std::min(top, std::max(0.f, y + offset - snapMargin));
            right = std::max(right, std::min(float(w), x + offset + 1 + snapMargin));
            bottom = std::max(bottom, std::min(float(h), y + offset + 1 + snapMargin));
        }
    }
    if (right <= left || bottom <= top)
        return {};
    return sf::FloatRect(left, top, right - left, bottom - top);
}

} // namespace

sf::FloatRect litArea(const sf::Texture& texture, sf::Color colour) {
    using key =
        std::tuple<const sf::Texture*, unsigned int, unsigned int, unsigned int, sf::Uint32, bool>;
    static std::map<key, sf::FloatRect> areas;
    const key k(&texture, texture.getNativeHandle(), texture.getSize().x, texture.getSize().y,
                colour.toInteger(), texture.isSmooth());
    const auto found = areas.find(k);
    if (found != areas.end())
        return found->second;
    if (areas.size() >= mostAreas)
        areas.clear();
    return areas[k] = computeLitArea(texture, colour);
}

void appendLitSprite(std::vector<sf::Vertex>& out, const sf::Sprite& sprite) {
    const sf::Texture* texture = sprite.getTexture();
    const sf::IntRect rect = sprite.getTextureRect();
    const sf::Vector2u size = texture ? texture->getSize() : sf::Vector2u();
    const sf::FloatRect whole(0, 0, static_cast<float>(size.x), static_cast<float>(size.y));
    if (!texture || sf::FloatRect(rect) != whole) {
        appendSprite(out, sprite);
        return;
    }
    const sf::FloatRect lit = litArea(*texture, sprite.getColor());
    if (lit == whole) {
        appendSprite(out, sprite); // the very quad, to the last bit
        return;
    }
    if (lit.width <= 0 || lit.height <= 0)
        return;
    const sf::Transform& t = sprite.getTransform();
    const sf::Color c = sprite.getColor();
    const float right = lit.left + lit.width, bottom = lit.top + lit.height;
    const sf::Vector2f corners[4] = {
        {lit.left, lit.top}, {lit.left, bottom}, {right, lit.top}, {right, bottom}};
    for (int i : {0, 1, 2, 2, 1, 3})
        out.emplace_back(t.transformPoint(corners[i]), c, corners[i]);
}
