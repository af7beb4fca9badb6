#include "level/level.h"

#include "fx/effects.h"
#include "render/beamGlow.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double radiansPerDegree = 0.0174532925;
// The beam advances in halving steps from this length, so it ends within a pixel or two of what
// stops it, or about 1994 pixels away when nothing does.
constexpr float firstStep = 1000;
constexpr int marchSteps = 11;
// Each free step is drawn as four additive lines of growing thickness: bright in the middle.
constexpr int beamLines = 4;
const sf::Color beamColour(50, 0, 0, 255);
// The glow at the end of a beam: 12 to 16 additive discs, a different count every frame.
constexpr int glowSpread = beamGlow::mostDiscs - beamGlow::fewestDiscs + 1;
// How far from the end point a beam reaches heroes, glass and mirrors.
constexpr float heroReach = 4;
constexpr float glassReach = 5;
constexpr float mirrorReach = 5;
constexpr int sparksPerHit = 4;
constexpr double meltPerFrame = 0.2;  // glass lost from the top while under fire
constexpr float moltenExtent = 3;     // glass this thin is gone
constexpr float fullGlassExtent = 31; // a glass block no beam has touched yet
// Beams that end near two mirrors split at every bounce; this caps one turret's trace per frame.
constexpr int callsPerTrace = 64;
// Segments of a turret's beam, reflections included.
constexpr int beamDepth = 10;

} // namespace

void level::stepBeams() {
    turretBeams.resize(laserTurrets.size());
    for (std::size_t i = 0; i < laserTurrets.size(); ++i) {
        laserTurret& t = laserTurrets[i];
        laser(t.x, t.y, t.angle, beamDepth);
        turretBeams[i].assign(beamVertices.begin(), beamVertices.end());
        t.beamAngle = t.angle;
        t.updateAngle();
    }
}

void level::laser(int x, int y, int angle, int depth) {
    beamVertices.clear();
    laserCalls = 0;
    traceBeam(x, y, angle, depth);
}

point level::beamEnd(int x, int y, int angle) {
    const float radians = static_cast<float>(angle * radiansPerDegree);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    float endX = static_cast<float>(x);
    float endY = static_cast<float>(y);
    float length = firstStep;
    for (int i = 0; i < marchSteps; ++i) {
        const float nextX = std::trunc(length * c + endX);
        const float nextY = std::trunc(endY - length * s);
        // A blocked step is not the end: the next, shorter one is tried from the same point.
        if (!collisionWithAllBlock(line(endX, endY, nextX, nextY))) {
            // A step shorter than a pixel may not move the point: its lines have no area.
            for (int thickness = 1; thickness <= beamLines && (nextX != endX || nextY != endY);
                 ++thickness)
                beamGlow::appendLine(beamVertices, {endX, endY}, {nextX, nextY},
                                     static_cast<float>(thickness), beamColour);
            endX = nextX;
            endY = nextY;
        }
        length /= 2;
    }
    return point(endX, endY);
}

void level::traceBeam(int x, int y, int angle, int depth) {
    if (depth < 1 || laserCalls >= callsPerTrace)
        return;
    ++laserCalls;
    const point end = beamEnd(x, y, angle);
    const float endX = end.x;
    const float endY = end.y;

    beamGlow::appendGlow(beamVertices, {endX, endY},
                         std::rand() % glowSpread + beamGlow::fewestDiscs);

    const int px = toPixel(endX);
    const int py = toPixel(endY);
    for (hero& h : heroes) {
        if (isCollision(end, h.rect.increase(heroReach, heroReach))) {
            for (int k = 0; k < sparksPerHit; ++k)
                particules.push_front(particuleLaserOnHero(px, py, x, y));
            h.health -= 1;
        }
    }
    for (auto g = glasses.begin(); g != glasses.end();) {
        if (!isCollision(end, g->rect.increase(glassReach, glassReach))) {
            ++g;
            continue;
        }
        for (int k = 0; k < sparksPerHit; ++k)
            particules.push_front(particuleLaserOnGlass(px, py, x, y));
        if (g->extentY == fullGlassExtent)
            playSound(effect::melt);
        // Melts from the top; the bottom stays where it is.
        g->y = static_cast<float>(g->y + meltPerFrame);
        g->extentY = static_cast<float>(g->extentY - meltPerFrame);
        g->updateGeometry();
        if (g->extentY <= moltenExtent)
            g = glasses.erase(g); // the glass after it is still examined
        else
            ++g;
    }

    const rectangle reach(endX - mirrorReach, endX + mirrorReach, endY + mirrorReach,
                          endY - mirrorReach);
    // By index: each reflection is traced completely, and may erase glass, before the next.
    for (std::size_t i = 0; i < staticMiroirs.size(); ++i) {
        if (isCollision(reach, staticMiroirs[i].segment))
            traceBeam(px, py, 2 * staticMiroirs[i].angle - angle, depth - 1);
    }
}
