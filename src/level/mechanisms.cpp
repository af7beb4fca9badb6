// The creatures, hazards and triggers of the frame step.
#include "level/level.h"

#include "fx/effects.h"
#include "shell/ressources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double degreesToRadians = 0.0174532925;

// Spikes.
constexpr int spikeFullExtension = 31; // slides out while at or below this
constexpr int spikeOutSpeed = 2;
constexpr int spikeInSpeed = 1;
constexpr float spikeLength = 32;
constexpr float spikeHalfBase = 8;
constexpr double quarterTurn = 1.57079633;

// Creepers.
constexpr float creeperLookAhead = 7;    // times its speed: where it checks for a wall
constexpr float creeperSightRange = 100; // hero to creeper, horizontal plus vertical
constexpr int approachFuseStart = 0;
constexpr int headFuseStart = 19; // something on its head: the fuse is almost burnt
constexpr int fuseLength = 19;    // explodes once the timer passes this
constexpr int explosionDebris = 21;
constexpr float blastPush = 1500;
constexpr float maxBlastPush = 20;
constexpr int blastDamage = 30000;

// Cloning machines.
constexpr int padCentre = 16;
constexpr float padInset = 8; // the pad's centre must be this far inside the hero
constexpr int cloneSparks = 51;
constexpr int padSize = 32;
constexpr int padSparksPerFrame = 6; // on the input pad of an armed machine

// Launchers and arrows.
constexpr float launcherCentre = 16;
constexpr double arrowSpeed = 17;
constexpr int cooldownFrames = 30;        // re-armed in the frame after the timer passes this
constexpr float arrowFlightThreshold = 1; // slower than this on both axes, it has stopped
constexpr int arrowHitDamage = 100;
constexpr float arrowInHeroSpeedY = 0.01f;
constexpr double arrowBackOutFactor = -0.1;
constexpr int maxBackOutSteps = 1000; // far more than any hit needs
constexpr float fallingArrowGravity = 1;
constexpr int arrowFadeSpeed = 10;

template <typename Area> bool anyHeroTouches(const std::vector<hero>& heroes, const Area& r) {
    for (const hero& h : heroes) {
        if (isCollision(h.rect, r))
            return true;
    }
    return false;
}

bool flying(const arrow& a) {
    return std::abs(a.speedX) > arrowFlightThreshold || std::abs(a.speedY) > arrowFlightThreshold;
}

} // namespace

void level::stepDetectors() {
    for (detector& d : detectors)
        d.active = anyHeroTouches(heroes, d.rect);
}

void level::stepPics() {
    for (pic& p : pics) {
        int n = 0;
        for (int k : p.detectorIndices) {
            // An index a level file got wrong watches nothing.
            if (k >= 0 && k < static_cast<int>(detectors.size()) && detectors[k].active)
                ++n;
        }
        bool out = false;
        switch (p.mode) {
        case 0:
            out = n < p.threshold;
            break;
        case 1:
            out = n == p.threshold;
            break;
        case 2:
            out = n > p.threshold;
            break;
        default:
            break;
        }
        if (out && p.extension <= spikeFullExtension)
            p.extension += spikeOutSpeed;
        else if (!out && p.extension > 0)
            p.extension -= spikeInSpeed;

        const float a = p.angle * static_cast<float>(degreesToRadians); // single precision
        const float c = std::cos(a);
        const float s = std::sin(a);
        const double px = std::cos(a + quarterTurn);
        const double qy = std::sin(a + quarterTurn);
        const float e = static_cast<float>(p.extension);
        const point apex(p.x + (e + spikeLength) * c, p.y - (e + spikeLength) * s);
        const point base(p.x + e * c, p.y - e * s);
        const line side1(static_cast<float>(base.x + spikeHalfBase * px),
                         static_cast<float>(base.y - spikeHalfBase * qy), apex.x, apex.y);
        const line side2(static_cast<float>(base.x - spikeHalfBase * px),
                         static_cast<float>(base.y + spikeHalfBase * qy), apex.x, apex.y);
        // Deadly out or in: retracting does not make a spike safe.
        for (hero& h : heroes) {
            if (isCollision(h.rect, side1) || isCollision(h.rect, side2))
                h.health = 0;
        }
    }
}

void level::stepAccelerateurs() {
    for (const accelerateur& a : accelerateurs) {
        for (hero& h : heroes) {
            if (isCollision(h.rect, a.rect)) {
                h.speedY = (h.speedY + a.addY) * a.factor;
                h.speedX = (h.speedX + a.addX) * a.factor;
            }
        }
    }
}

void level::stepCreepers() {
    for (auto it = creepers.begin(); it != creepers.end(); ++it) {
        creeper& c = *it;
        if (collisionWithAllBlock(point(c.x + creeperLookAhead * c.speedX, c.y)))
            c.speedX = -c.speedX;
        else
            c.x += c.speedX;
        c.updateGeometry();

        if (c.exploding == 0) {
            ++c.timer;
            for (const hero& h : heroes) {
                if (std::abs(h.x - c.x) + std::abs(h.y - c.y) < creeperSightRange) {
                    c.exploding = 1;
                    c.timer = approachFuseStart;
                }
            }
            if (collisionWithAllBlock(c.rect)) {
                c.exploding = 1;
                c.timer = headFuseStart;
            }
            continue;
        }
        if (c.timer <= fuseLength) {
            ++c.timer;
            continue;
        }

        c.exploding = 0;
        c.timer = 0;
        for (int k = 0; k < explosionDebris; ++k)
            particules.push_front(particuleCreeperExplosion(toPixel(c.x), toPixel(c.y)));
        for (hero& h : heroes) {
            const float dx = h.x - c.x;
            const float dy = h.y - c.y;
            // At least 1, so that a hero right on the creeper is killed without a division by
            // zero; beyond the blast's reach nothing happens, and the huge distance of a faraway
            // hero is never converted to an int.
            const float d2 = std::max(dx * dx + dy * dy, 1.0f);
            if (d2 >= blastDamage + 1)
                continue;
            h.speedX += std::clamp(blastPush * dx / d2, -maxBlastPush, maxBlastPush);
            h.speedY += std::clamp(blastPush * dy / d2, -maxBlastPush, maxBlastPush);
            h.health += -blastDamage / static_cast<int>(d2);
        }
        playSound(effect::explosion);
        // One explosion per frame: the creepers after it wait for the next frame.
        creepers.erase(it);
        return;
    }
}

void level::stepTeleporters() {
    for (hero& h : heroes) {
        // A hero shifted into a later teleporter is shifted again in the same frame.
        for (const teleporter& t : teleporters) {
            if (!isCollision(h.rect, t.rect))
                continue;
            h.x += t.shiftX;
            h.y += t.shiftY;
            h.updateGeometry();
            playSound(effect::teleport);
        }
    }
}

void level::stepCloneurSparks() {
    // An armed machine sparkles on its input pad.
    for (const cloneur& m : cloneurs) {
        if (!m.active)
            continue;
        for (int k = 0; k < padSparksPerFrame; ++k)
            particules.push_front(particuleCloneur(m.inX + std::rand() % padSize, m.inY + padSize));
    }
}

void level::stepCloneurs() {
    for (cloneur& m : cloneurs) {
        if (!m.active)
            continue;
        const point padMiddle(static_cast<float>(m.inX + padCentre),
                              static_cast<float>(m.inY + padCentre));
        // By index: the twin is appended to the heroes being scanned.
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            if (!isCollision(padMiddle, heroes[i].rect.increase(-padInset, -padInset)))
                continue;
            m.active = false;
            heroes.emplace_back(static_cast<float>(m.outX), static_cast<float>(m.outY));
            ++heroCount;
            playSound(effect::clone);
            for (int k = 0; k < cloneSparks; ++k)
                particules.push_front(
                    particuleCloneur(m.outX + std::rand() % padSize, m.outY + padSize));
            break;
        }
    }
}

void level::stepArrowLauncherDetectors() {
    for (arrowLauncherDetector& d : arrowLauncherDetectors) {
        if (d.mode == 1 || d.mode == 2 || d.mode < 0) {
            if (!anyHeroTouches(heroes, d.rect))
                continue;
            if (d.mode == 1)
                d.mode = 0; // fires once
            else if (d.mode == 2)
                d.mode = 3; // cools down
            fireLauncher(d.launcherIndex);
        } else if (d.mode == 3) {
            const int t = d.timer;
            d.timer = t + 1;
            if (t > cooldownFrames) {
                d.timer = 0;
                d.mode = 2;
            }
        }
    }
}

void level::fireLauncher(int index) {
    if (index < 0 || index >= static_cast<int>(arrowLaunchers.size()))
        return;
    arrowLauncher& l = arrowLaunchers[index];
    const double a = l.angle * degreesToRadians;
    arrows.emplace_front(l.x + launcherCentre, l.y + launcherCentre,
                         static_cast<float>(arrowSpeed * std::cos(a)),
                         static_cast<float>(-arrowSpeed * std::sin(a)));
    l.sound.play();
    effectsPlayed.push_back(effect::arrow); // heard through the launcher's own sound
}

void level::stepArrows() {
    for (auto it = arrows.begin(); it != arrows.end();) {
        arrow& a = *it;
        a.step();
        if (a.stuck) {
            if (collisionWithAllBlock(a.tip)) {
                ++it;
                continue;
            }
            // What held it has gone: it falls and fades.
            a.speedY += fallingArrowGravity;
            a.alpha = a.alpha <= arrowFadeSpeed ? 0 : a.alpha - arrowFadeSpeed;
            a.sprite.setColor(sf::Color(255, 255, 255, static_cast<sf::Uint8>(a.alpha)));
            // Removed once invisible: nothing reads a faded arrow, and long levels stay fast.
            if (a.alpha == 0)
                it = arrows.erase(it);
            else
                ++it;
            continue;
        }
        if (flying(a))
            particules.push_front(particuleArrow(toPixel(a.x), toPixel(a.y)));
        if (collisionWithAllBlock(a.tip)) {
            if (flying(a)) {
                for (hero& h : heroes) {
                    if (isCollision(a.tip, h.rect)) {
                        h.health -= arrowHitDamage;
                        a.speedY = arrowInHeroSpeedY;
                    }
                }
            }
            a.speedX = static_cast<float>(a.speedX * arrowBackOutFactor);
            a.speedY = static_cast<float>(a.speedY * arrowBackOutFactor);
            // Backs out at a tenth of its speed. Bounded: a step too small to move the tip at
            // this coordinate would otherwise loop for ever.
            for (int n = 0; n < maxBackOutSteps && collisionWithAllBlock(a.tip); ++n) {
                const point before = a.tip;
                a.step();
                if (a.tip.x == before.x && a.tip.y == before.y)
                    break;
            }
            // One small step back in, so the tip rests just inside what it hit.
            a.speedX = -a.speedX;
            a.speedY = -a.speedY;
            a.step();
            a.speedX = 0;
            a.speedY = 0;
            a.stuck = true;
        }
        ++it;
    }
}

void level::stepPincettes() {
    for (pincette& p : pincettes)
        p.step();
}

void level::stepBoutons() {
    for (bouton& b : boutons) {
        if (anyHeroTouches(heroes, b.rect)) {
            if (!b.pressed) {
                b.pressed = true;
                if (b.state < b.stateCount - 1) {
                    ++b.state;
                    playSound(effect::button);
                }
            }
        } else {
            b.pressed = false;
        }
    }
}
