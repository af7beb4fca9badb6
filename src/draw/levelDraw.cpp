#include "draw/levelDraw.h"

#include "fx/particule.h"
#include "level/level.h"
#include "render/beamGlow.h"
#include "render/wallBatch.h"
#include "shell/display.h"
#include "shell/ressources.h"

#include <algorithm>
#include <cmath>
#include <vector>

const sf::Color colorNonSelected(200, 200, 100, 255);

namespace {

constexpr int halfViewWidth = 320;
constexpr int halfViewHeight = 240;
// The background scrolls this many times slower than the camera.
constexpr double parallaxDivisor = 2.67;
constexpr int backgroundPeriod = 24;
constexpr int woodPeriod = 340;
// Walls cover the background in cells of the wall grid; a view of more cells than this (a
// zoomed-out tool) paints the background whole.
constexpr int coverCell = 32;
constexpr int maxCoverColumns = 64;
constexpr int maxCoverRows = 64;
// Hearts along the bottom left of the view.
constexpr int heartSpacing = 16;
constexpr int heartRowBelowCentre = 220;

} // namespace

long long backgroundFirstTile(int camera, int period, int half) {
    const long long n = toPixel(camera / parallaxDivisor);
    // A negative remainder would start the tiles inside the view and leave a strip undrawn at
    // its edge; one period further out shows the same picture.
    long long offset = n % period;
    if (offset < 0)
        offset += period;
    return static_cast<long long>(camera) - offset - half;
}

void level::draw(sf::RenderTarget& target) const {
    drawCamera(target);
    drawBackground(target);
    drawBackDecors(target);
    drawUpdrafts(target);
    drawFinalBackdrops(target);
    // Behind the walls and stones: a spike drawn back into its wall is hidden there, so an open
    // gate looks open, and a crate or fallen stone in a pit covers the spikes it lies on.
    drawPics(target);
    drawLaserTurrets(target);
    drawBlocks(target);
    drawInvisibleBlocks(target);
    drawMovers(target);
    drawScenery(target);
    drawPlates(target);
    drawBoutons(target);
    drawHeroes(target);
    drawCreaturesAndArrows(target);
    drawCloneurs(target);
    drawParticules(target);
    drawElectricities(target);
    drawPincettes(target);
    drawFrontDecors(target);
    drawHearts(target);
}

void level::drawCamera(sf::RenderTarget& target) const {
    sf::View v = view;
    v.setCenter(static_cast<float>(cameraX), static_cast<float>(cameraY));
    // Tools that place the camera themselves draw the view as it is; the game's window shows it
    // in its letterbox.
    if (fixedCamera)
        target.setView(v);
    else
        display::setView(target, v);
}

void level::drawBackground(sf::RenderTarget& target) const {
    // Inside the tree its wood replaces the tiles, once for every sequence that asks.
    const int woodLayers = treeBackgrounds();
    const sf::Texture* tile =
        woodLayers > 0 ? &registry().img_arbre_texture : background.getTexture();
    // An empty image draws nothing, as every sprite of one does; a texture rectangle alone would
    // paint the view white.
    if (!tile || tile->getSize().x == 0 || tile->getSize().y == 0)
        return;
    // One repeated-texture sprite paints the same picture as a tile every period.
    const int period = woodLayers > 0 ? woodPeriod : backgroundPeriod;
    const long long x0 = backgroundFirstTile(cameraX, period, halfViewWidth);
    const long long y0 = backgroundFirstTile(cameraY, period, halfViewHeight);
    const long long columns = (cameraX + halfViewWidth - 1 - x0) / period + 1;
    const long long rows = (cameraY + halfViewHeight - 1 - y0) / period + 1;
    sf::Sprite tiles(*tile, sf::IntRect(0, 0, static_cast<int>(columns * period),
                                        static_cast<int>(rows * period)));
    tiles.setPosition(static_cast<float>(x0), static_cast<float>(y0));
    // An opaque tile replaces every pixel of the view: no blending, and one layer shows what
    // several would. Where an opaque wall will cover it, it need not be painted at all.
    if (tile == opaqueTile) {
        drawUncoveredBackground(target, tiles);
        return;
    }
    for (int i = 0; i < std::max(1, woodLayers); ++i)
        target.draw(tiles);
}

void level::drawUncoveredBackground(sf::RenderTarget& target, const sf::Sprite& tiles) const {
    const sf::View& v = target.getView();
    const sf::FloatRect area(v.getCenter() - v.getSize() / 2.f, v.getSize());
    // Cells of the wall grid in view, marked where an opaque wall covers the whole cell.
    const int firstColumn = static_cast<int>(std::floor(area.left / coverCell));
    const int firstRow = static_cast<int>(std::floor(area.top / coverCell));
    const int columns =
        static_cast<int>(std::ceil((area.left + area.width) / coverCell)) - firstColumn;
    const int rows = static_cast<int>(std::ceil((area.top + area.height) / coverCell)) - firstRow;
    static std::vector<char> covered; // reused from frame to frame
    covered.assign(static_cast<std::size_t>(columns) * rows, 0);
    bool any = false;
    if (opaqueWalls && columns <= maxCoverColumns && rows <= maxCoverRows) {
        static std::vector<int> near; // reused from frame to frame
        wallCells.near(blocks, area, near);
        for (const int i : near) {
            const block& b = blocks[i];
            const bool whole = b.tiled || b.sprite.getScale() == sf::Vector2f(1, 1);
            if (!b.visible || !whole || b.rect.x1 != std::floor(b.rect.x1) ||
                b.rect.y1 != std::floor(b.rect.y1) || b.rect.x2 != std::floor(b.rect.x2) ||
                b.rect.y2 != std::floor(b.rect.y2))
                continue;
            // Cells wholly inside the wall.
            const int c0 = static_cast<int>(std::ceil(b.rect.x1 / coverCell)) - firstColumn;
            const int c1 = static_cast<int>(std::floor((b.rect.x2 + 1) / coverCell)) - firstColumn;
            const int r0 = static_cast<int>(std::ceil(b.rect.y1 / coverCell)) - firstRow;
            const int r1 = static_cast<int>(std::floor((b.rect.y2 + 1) / coverCell)) - firstRow;
            for (int r = std::max(0, r0); r < std::min(rows, r1); ++r)
                for (int c = std::max(0, c0); c < std::min(columns, c1); ++c) {
                    covered[static_cast<std::size_t>(r) * columns + c] = 1;
                    any = true;
                }
        }
    }
    // An opaque picture behind everything (the ending's sky) hides the tiles just as well.
    if (columns <= maxCoverColumns && rows <= maxCoverRows) {
        for (const decor& d : backDecors) {
            const sf::IntRect r = d.opaqueArea();
            if (r.width <= 0 || r.height <= 0)
                continue;
            auto cellAtOrAfter = [](int p) {
                return static_cast<int>(std::ceil(static_cast<double>(p) / coverCell));
            };
            auto cellBefore = [](int p) {
                return static_cast<int>(std::floor(static_cast<double>(p) / coverCell));
            };
            // Cells wholly inside the picture.
            const int c0 = cellAtOrAfter(r.left) - firstColumn;
            const int c1 = cellBefore(r.left + r.width) - firstColumn;
            const int r0 = cellAtOrAfter(r.top) - firstRow;
            const int r1 = cellBefore(r.top + r.height) - firstRow;
            for (int row = std::max(0, r0); row < std::min(rows, r1); ++row)
                for (int c = std::max(0, c0); c < std::min(columns, c1); ++c) {
                    covered[static_cast<std::size_t>(row) * columns + c] = 1;
                    any = true;
                }
        }
    }
    if (!any) {
        target.draw(tiles, sf::BlendNone);
        return;
    }
    // The open cells as few rectangles: runs along each row, a run going on down the rows
    // while the rows below open the same run. Texture coordinates follow the tile grid of the
    // whole sprite, so every pixel reads the texel it would have.
    static std::vector<sf::Vertex> quads;
    quads.clear();
    const sf::Vector2f origin = tiles.getPosition();
    auto addRect = [&](int c0, int c1, int r0, int r1) {
        const float left = static_cast<float>((firstColumn + c0) * coverCell);
        const float right = static_cast<float>((firstColumn + c1) * coverCell);
        const float top = static_cast<float>((firstRow + r0) * coverCell);
        const float bottom = static_cast<float>((firstRow + r1) * coverCell);
        const sf::Vertex corners[4] = {{{left, top}, sf::Vector2f(left, top) - origin},
                                       {{left, bottom}, sf::Vector2f(left, bottom) - origin},
                                       {{right, top}, sf::Vector2f(right, top) - origin},
                                       {{right, bottom}, sf::Vector2f(right, bottom) - origin}};
        for (int k : {0, 1, 2, 2, 1, 3})
            quads.push_back(corners[k]);
    };
    auto open = [&](int r, int c) { return !covered[static_cast<std::size_t>(r) * columns + c]; };
    auto sameRuns = [&](int a, int b) {
        for (int c = 0; c < columns; ++c)
            if (open(a, c) != open(b, c))
                return false;
        return true;
    };
    for (int r0 = 0; r0 < rows;) {
        int r1 = r0 + 1;
        while (r1 < rows && sameRuns(r0, r1))
            ++r1;
        for (int c0 = 0; c0 < columns;) {
            if (!open(r0, c0)) {
                ++c0;
                continue;
            }
            int c1 = c0 + 1;
            while (c1 < columns && open(r0, c1))
                ++c1;
            addRect(c0, c1, r0, r1);
            c0 = c1;
        }
        r0 = r1;
    }
    if (!quads.empty())
        target.draw(
            quads.data(), quads.size(), sf::Triangles,
            sf::RenderStates(sf::BlendNone, sf::Transform::Identity, tiles.getTexture(), nullptr));
}

void level::drawBlocks(sf::RenderTarget& target) const {
    // Reused from frame to frame so that batching the walls allocates nothing.
    static wallBatch batch;
    batch.clear();
    const sf::View& v = target.getView();
    batch.setCulling(sf::FloatRect(v.getCenter() - v.getSize() / 2.f, v.getSize()));
    static std::vector<int> near; // reused from frame to frame
    wallCells.near(blocks, *batch.cullingArea(), near);
    for (const int i : near)
        blocks[i].addTo(batch);
    batch.draw(target);
}

void level::drawLaserTurrets(sf::RenderTarget& target) const {
    for (std::size_t i = 0; i < laserTurrets.size(); ++i) {
        laserTurrets[i].draw(target);
        if (i >= turretBeams.size())
            continue; // not stepped yet
        // Additive blending does not depend on order: the whole beam goes out in one draw.
        const std::vector<sf::Vertex>& beam = turretBeams[i];
        target.draw(
            beam.data(), beam.size(), sf::Triangles,
            sf::RenderStates(sf::BlendAdd, sf::Transform::Identity, &beamGlow::texture(), nullptr));
    }
}

void level::drawInvisibleBlocks(sf::RenderTarget& target) const {
    if (heroes.empty())
        return;
    const hero& controlled = heroes[currentHero];
    for (const invisibleBlock& b : invisibleBlocks)
        b.draw(target, controlled);
}

void level::drawMovers(sf::RenderTarget& target) const {
    for (const movingBlock& b : movingBlocks)
        b.draw(target);
    for (const fallingBlock& b : fallingBlocks)
        b.draw(target);
    for (const movableBlock& b : movableBlocks)
        b.draw(target);
    for (const glass& g : glasses)
        g.draw(target);
    for (const staticMiroir& m : staticMiroirs)
        m.draw(target);
}

void level::drawHeroes(sf::RenderTarget& target) const {
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i) {
        hero h = heroes[i];
        h.sprite.setColor(i == currentHero ? sf::Color::White : colorNonSelected);
        h.draw(target);
    }
}

void level::drawParticules(sf::RenderTarget& target) const {
    // Reused from frame to frame; particles of one image and blend go out as one draw.
    static std::vector<sf::Vertex> scratch;
    drawParticuleBatch(particules, target, scratch);
}

void level::drawHearts(sf::RenderTarget& target) const {
    if (heroes.empty() || fixedCamera)
        return;
    // Once the ending's closing panel slides in, nothing is left to play for: the panel and the
    // credits stand alone.
    for (const special& s : specials)
        if (s.type == specialType::ending && s.values.size() >= 6 && s.values[1] > 0)
            return;
    sf::Sprite heart(registry().img_coeur);
    const int health = heroes[currentHero].health;
    for (int k = 1; k <= health; ++k) {
        heart.setPosition(static_cast<float>(cameraX - halfViewWidth + heartSpacing * k),
                          static_cast<float>(cameraY + heartRowBelowCentre));
        target.draw(heart);
    }
}
