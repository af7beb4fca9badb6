#include "render/levelDraw.h"

#include "fx/particule.h"
#include "level/level.h"
#include "render/beamGlow.h"
#include "render/wallBatch.h"
#include "shell/display.h"
#include "shell/ressources.h"

#include <algorithm>

const sf::Color colorNonSelected(200, 200, 100, 255);

namespace {

constexpr int halfViewWidth = 320;
constexpr int halfViewHeight = 240;
// The camera closes one eleventh of its distance to the hero each frame.
constexpr double cameraPull = 0.1;
constexpr double cameraEase = 1.1;
// The background scrolls this many times slower than the camera.
constexpr double parallaxDivisor = 2.67;
constexpr int backgroundPeriod = 24;
constexpr int woodPeriod = 340;
// Hearts along the bottom left of the view.
constexpr int heartSpacing = 16;
constexpr int heartRowBelowCentre = 220;
// Segments of a turret's beam, reflections included.
constexpr int beamDepth = 10;

// Clamps one camera coordinate; the low bound is tested first. Computed wide, so that bounds
// from a damaged file cannot overflow.
int clampCamera(int camera, int low, int high, int half) {
    const long long c = camera;
    if (c <= static_cast<long long>(low) + half - 1)
        return toPixel(static_cast<double>(low) + half);
    if (c >= static_cast<long long>(high) - half + 1)
        return toPixel(static_cast<double>(high) - half);
    return camera;
}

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

void level::draw() {
    drawCamera();
    drawBackground();
    drawBackDecors();
    drawFinalBackdrops();
    drawLaserTurrets();
    drawBlocks();
    drawInvisibleBlocks();
    drawMovers();
    drawPics();
    drawScenery();
    drawBoutons();
    drawHeroes();
    drawCreaturesAndArrows();
    drawCloneurs();
    drawParticules();
    drawElectricities();
    drawPincettes();
    drawFrontDecors();
    drawHearts();
    drawTextpopups();
}

void level::drawCamera() {
    if (fixedCamera) {
        view.setCenter(static_cast<float>(cameraX), static_cast<float>(cameraY));
        screen.setView(view);
        return;
    }
    if (heroes.empty())
        return;
    const rectangle& r = heroes[currentHero].rect;
    if (smoothCamera) {
        cameraX = toPixel((cameraX + r.x1 * cameraPull) / cameraEase);
        cameraY = toPixel((cameraY + r.y1 * cameraPull) / cameraEase);
    } else {
        cameraX = toPixel(r.x1);
        cameraY = toPixel(r.y1);
    }
    cameraX = clampCamera(cameraX, viewLeft, viewRight, halfViewWidth);
    cameraY = clampCamera(cameraY, viewTop, viewBottom, halfViewHeight);
    view.setCenter(static_cast<float>(cameraX), static_cast<float>(cameraY));
    display::setView(view);
}

void level::drawBackground() {
    // Inside the tree its wood replaces the tiles, once for every sequence that asks.
    const int woodLayers = treeBackgrounds();
    if (woodLayers > 0)
        img_arbre_texture.setRepeated(true);
    const sf::Texture* tile = woodLayers > 0 ? &img_arbre_texture : background.getTexture();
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
    // several would.
    if (tile == opaqueTile) {
        screen.draw(tiles, sf::BlendNone);
        return;
    }
    for (int i = 0; i < std::max(1, woodLayers); ++i)
        screen.draw(tiles);
}

void level::drawBlocks() {
    // Reused from frame to frame so that batching the walls allocates nothing.
    static wallBatch batch;
    batch.clear();
    const sf::View& v = screen.getView();
    batch.setCulling(sf::FloatRect(v.getCenter() - v.getSize() / 2.f, v.getSize()));
    for (const int i : wallCells.near(blocks, *batch.cullingArea()))
        blocks[i].addTo(batch);
    batch.draw(screen);
}

void level::drawLaserTurrets() {
    for (laserTurret& t : laserTurrets) {
        t.draw();
        // Additive blending does not depend on order: the whole beam goes out in one draw.
        laser(t.x, t.y, t.angle, beamDepth);
        screen.draw(
            beamVertices.data(), beamVertices.size(), sf::Triangles,
            sf::RenderStates(sf::BlendAdd, sf::Transform::Identity, &beamGlow::texture(), nullptr));
        t.updateAngle();
    }
}

void level::drawInvisibleBlocks() {
    if (heroes.empty())
        return;
    const hero& controlled = heroes[currentHero];
    for (invisibleBlock& b : invisibleBlocks)
        b.draw(controlled);
}

void level::drawMovers() {
    for (movingBlock& b : movingBlocks)
        b.draw();
    for (fallingBlock& b : fallingBlocks)
        b.draw();
    for (movableBlock& b : movableBlocks)
        b.draw();
    for (glass& g : glasses)
        g.draw();
    for (staticMiroir& m : staticMiroirs)
        m.draw();
}

void level::drawHeroes() {
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i) {
        heroes[i].sprite.setColor(i == currentHero ? sf::Color::White : colorNonSelected);
        heroes[i].draw();
    }
}

void level::drawParticules() {
    // Reused from frame to frame; particles of one image and blend go out as one draw.
    static std::vector<sf::Vertex> scratch;
    drawParticuleBatch(particules, screen, scratch);
}

void level::drawHearts() {
    if (heroes.empty() || fixedCamera)
        return;
    sf::Sprite heart(img_coeur);
    const int health = heroes[currentHero].health;
    for (int k = 1; k <= health; ++k) {
        heart.setPosition(static_cast<float>(cameraX - halfViewWidth + heartSpacing * k),
                          static_cast<float>(cameraY + heartRowBelowCentre));
        screen.draw(heart);
    }
}
