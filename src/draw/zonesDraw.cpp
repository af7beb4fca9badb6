// The zones the rules keep invisible, made visible: the air of updrafts and the plates of
// detectors.
#include "level/level.h"

#include "shell/ressources.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Streaks of rising air: one lane every `laneGap` pixels across the flow, a streak every
// `streakGap` pixels along it.
constexpr int laneGap = 8;
constexpr int streakGap = 40;
constexpr int fadeLength = 24; // streaks fade in and out over this much of the zone's ends
const sf::Color airColour(176, 232, 255);
constexpr int airOpacity = 96;

// Plates: the image's caps and the middle that repeats between them.
constexpr int plateCap = 8;
constexpr int plateMiddle = 16;
constexpr int plateHeight = 8;
constexpr int plateAboveFloor = 4; // the plate's top sits this far above the floor line
constexpr int plateInset = 4;      // from each side of the zone

uint32_t laneHash(int lane, int salt) {
    uint32_t h = static_cast<uint32_t>(lane) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    return h ^ (h >> 13);
}

void addQuad(std::vector<sf::Vertex>& v, float x0, float y0, float x1, float y1, sf::Color c) {
    const sf::Vertex a({x0, y0}, c), b({x1, y0}, c), d({x0, y1}, c), e({x1, y1}, c);
    v.insert(v.end(), {a, b, d, d, b, e});
}

} // namespace

void level::drawUpdrafts(sf::RenderTarget& target) const {
    static std::vector<sf::Vertex> quads; // reused from frame to frame
    quads.clear();
    const sf::View& view = target.getView();
    const sf::FloatRect seen(view.getCenter() - view.getSize() / 2.f, view.getSize());
    int salt = 0;
    for (const accelerateur& a : accelerateurs) {
        ++salt;
        if (a.addX == 0 && a.addY == 0)
            continue; // a zone that only slows has no flow to show
        const sf::FloatRect zone(a.rect.x1, a.rect.y1, a.rect.x2 - a.rect.x1 + 1,
                                 a.rect.y2 - a.rect.y1 + 1);
        if (!zone.intersects(seen))
            continue;
        // The streaks run along the stronger push; `along` is measured from the end the air
        // leaves, so that the streaks move towards it.
        const bool vertical = std::fabs(a.addY) >= std::fabs(a.addX);
        const float push = vertical ? a.addY : a.addX;
        const float length = vertical ? zone.height : zone.width;
        const float width = vertical ? zone.width : zone.height;
        const int speed = std::max(1, static_cast<int>(std::lround(std::fabs(push))));
        const int lanes = std::max(1, static_cast<int>(width) / laneGap);
        for (int lane = 0; lane < lanes; ++lane) {
            const uint32_t h = laneHash(lane, salt);
            const float across = laneGap * (lane + 0.5f) - 0.5f;
            const int streak = 4 + static_cast<int>(h % 5);
            const int laneSpeed = speed + static_cast<int>((h >> 8) % 2);
            const int phase = static_cast<int>((h >> 4) % streakGap);
            const int travelled = (frameCount * laneSpeed + phase) % streakGap;
            for (float pos = static_cast<float>(travelled); pos + streak < length;
                 pos += streakGap) {
                const float fade = std::min(pos, length - pos - streak);
                const float k = std::min(1.f, std::max(0.f, fade / fadeLength));
                if (k <= 0)
                    continue;
                // Flat steps of opacity rather than a smooth ramp, as the sprites are shaded.
                const sf::Uint8 alpha = static_cast<sf::Uint8>(airOpacity *
                                                               (k < 0.34f   ? 1
                                                                : k < 0.67f ? 2
                                                                            : 3) /
                                                               3);
                sf::Color c = airColour;
                c.a = alpha;
                // Distance from the end the air flows to.
                const float from = push < 0 ? pos : length - pos - streak;
                if (vertical)
                    addQuad(quads, zone.left + across, zone.top + from, zone.left + across + 1,
                            zone.top + from + streak, c);
                else
                    addQuad(quads, zone.left + from, zone.top + across, zone.left + from + streak,
                            zone.top + across + 1, c);
            }
        }
    }
    if (!quads.empty())
        target.draw(quads.data(), quads.size(), sf::Triangles, sf::BlendAlpha);
}

void level::drawPlates(sf::RenderTarget& target) const {
    const ressources& r = registry();
    for (const detector& d : detectors) {
        const sf::Texture& image = d.active ? r.img_plateDown : r.img_plate;
        const int left = static_cast<int>(std::floor(d.rect.x1)) + plateInset;
        const int right = static_cast<int>(std::floor(d.rect.x2)) + 1 - plateInset;
        const float top = std::floor(d.rect.y2) + 1 - plateAboveFloor;
        if (right - left < 2 * plateCap)
            continue;
        sf::Sprite part(image, sf::IntRect(0, 0, plateCap, plateHeight));
        part.setPosition(static_cast<float>(left), top);
        target.draw(part);
        for (int x = left + plateCap; x < right - plateCap; x += plateMiddle) {
            const int w = std::min(plateMiddle, right - plateCap - x);
            part.setTextureRect(sf::IntRect(plateCap, 0, w, plateHeight));
            part.setPosition(static_cast<float>(x), top);
            target.draw(part);
        }
        part.setTextureRect(sf::IntRect(plateCap + plateMiddle, 0, plateCap, plateHeight));
        part.setPosition(static_cast<float>(right - plateCap), top);
        target.draw(part);
    }
}
