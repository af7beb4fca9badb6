#include "level/level.h"

#include "fx/effects.h"
#include "shell/input.h"
#include "shell/ressources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// The light of the tree, which draws the hero in and makes it small.
constexpr long long lightX = 768;
constexpr long long lightY = 416;
constexpr unsigned long long lightReachSquared = 1599; // strictly within 40 pixels
constexpr int framesInTheLight = 100; // the tree speaks after the hero stayed this long
constexpr int framesBeforeShrinking = 15;
constexpr double shrinkFactor = 0.98;
constexpr int smallestScale = 2; // percent; the level is won there
constexpr int treeSpeech = 2;    // text box type

// The fir's volleys: the order in which its 24 launchers fire, one row per volley.
constexpr int volleyCount = 4;
constexpr int shotsPerVolley = 24;
constexpr int volleyOrder[volleyCount][shotsPerVolley] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
    {23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
    {23, 0, 16, 17, 2, 20, 22, 1, 15, 6, 3, 19, 7, 21, 8, 18, 4, 9, 10, 11, 12, 5, 13, 14},
    {0, 1, 2, 0, 1, 2, 0, 1, 2, 6, 6, 7, 7, 8, 8, 9, 9, 6, 6, 7, 8, 9, 13, 13}};
constexpr int framesBetweenShots = 2; // a shot every third frame
constexpr int pauseBetweenVolleys = 100;
constexpr int volleyWarning = 30; // the volley's sound starts this many frames before it
// A lit button lights a fire at the roots: its point, by button index.
constexpr int fireX[] = {556, 584, 611, 563, 601, 589};
constexpr int fireY[] = {418, 427, 409, 390, 374, 327};
constexpr int fires = 6; // lit buttons that burst the fir
constexpr int flamesPerFire = 4;
constexpr double flameSway = 5;
constexpr double swayPeriod = 100;
constexpr double halfTurn = 3.14;
// The burst: every third pixel of the fir, where it is drawn.
constexpr unsigned burstStride = 3;
constexpr sf::Uint8 burstAlpha = 10;
constexpr int burstX = 517;
constexpr int burstY = 300;
// The roots of the fir burn.
const rectangle fireZone(540, 640, 480, 380);

// Growing back, percent.
constexpr int grownScale = 95; // the easing truncates, so it settles a little above

// The drum pulls a hero on it to its point and beats faster and faster.
const rectangle drumZone(301, 333, 201, 160);
constexpr float drumX = 309;
constexpr float drumY = 160;
constexpr float drumPull = 3;      // a third of the distance each frame
constexpr int drumSelfCount = 100; // above this the count rises by itself
constexpr int drumFullCount = 251;
constexpr int fastestInterval = 4; // frames between beats at the end
constexpr double intervalShrink = 0.9;

// Two bands of wind over the vents: x from left, over width; y from top, over height.
struct windBand {
    int left, width, top, height;
};
constexpr windBand windBands[] = {{112, 176, 335, 17}, {562, 174, 466, 14}};
constexpr int windStreaksPerBand = 6;

// The rising lights of the shaft: where each rises from and for how many frames.
struct lightSource {
    int x, y, frames;
};
constexpr lightSource lightSources[] = {{334, 1184, 60}, {526, 1120, 90}, {346, 960, 110},
                                        {86, 864, 110},  {86, 544, 90},   {304, 384, 90},
                                        {496, 928, 130}};
constexpr double lightSwayPeriod = 15; // the counter is divided by this before the sine
constexpr double lightSway = 4;        // pixels each side

// The ending.
constexpr int fadeFrames = 254; // the scene darkens over this many frames first
constexpr double panelRestX = 400;
constexpr double panelRestY = 640;
constexpr double panelEase = 30; // a thirtieth of the remaining distance each frame
constexpr int panelSettled = 29; // the easing truncates and stops this far short
constexpr int creditOpacityStep = 5;
constexpr int creditLevelStep = 2;
constexpr int fullChannel = 255;

} // namespace

void level::stepSpecials() {
    for (auto it = specials.begin(); it != specials.end();) {
        special& s = *it;
        bool finished = false;
        switch (s.type) {
        case specialType::intoTheLight:
            stepIntoTheLight(s);
            break;
        case specialType::growBack:
            stepGrowBack(s);
            break;
        case specialType::treeBoss:
            finished = stepTreeBoss(s);
            break;
        case specialType::wind:
            stepWind();
            break;
        case specialType::drum:
            stepDrum(s);
            break;
        case specialType::risingLights:
            stepRisingLights(s);
            break;
        default: // the ending advances after the camera (stepEnding)
            break;
        }
        if (finished)
            it = specials.erase(it);
        else
            ++it;
    }
}

void level::stepIntoTheLight(special& s) {
    if (heroes.empty() || s.values.size() < 3)
        return;
    int& counter = s.values[0];
    int& phase = s.values[1];
    int& scale = s.values[2];
    hero& h = heroes[0];
    // Wide, so that a hero fallen far out of the level cannot wrap the distance into reach: each
    // square stays below 2^63 and their sum below 2^64.
    const long long hx = toPixel(h.x);
    const long long hy = toPixel(h.y);
    const long long dx = lightX - hx;
    const long long dy = lightY - hy;
    if (phase == 0) {
        const unsigned long long distanceSquared =
            static_cast<unsigned long long>(dx * dx) + static_cast<unsigned long long>(dy * dy);
        if (distanceSquared <= lightReachSquared) {
            ++counter;
            if (counter > framesInTheLight) {
                textpopupRequests.push_back(treeSpeech);
                phase = 1;
                counter = 0;
            }
        } else if (counter > 0) {
            --counter; // stepping away lets the light fade, it does not start over
        }
    }
    if (phase == 1) {
        ++counter;
        if (counter > framesBeforeShrinking) {
            scale = static_cast<int>(scale * shrinkFactor);
            h.sprite.setScale(scale / 100.f, scale / 100.f);
            h.x += static_cast<float>(dx / 4);
            // Holds until the hero phase of the next frame rebuilds the rectangle.
            h.rect.y2 = static_cast<float>(h.rect.y1 + (scale * 24 + 240) / 110.0);
        }
        if (scale <= smallestScale)
            completed = true;
    }
}

void level::stepGrowBack(special& s) {
    if (heroes.empty() || s.values.size() < 2)
        return;
    int& counter = s.values[0];
    int& scale = s.values[1];
    ++counter;
    heroes[0].sprite.setScale(scale / 100.f, scale / 100.f);
    scale += (grownScale - scale) / 10;
}

bool level::stepTreeBoss(special& s) {
    if (s.values.size() < 4)
        return false;
    int& countdown = s.values[0];
    int& volley = s.values[1];
    int& shot = s.values[2];
    int& wait = s.values[3];
    if (countdown == volleyWarning) {
        constexpr effect warnings[] = {effect::boss1, effect::boss2, effect::boss3, effect::boss4};
        playSound(warnings[volley % volleyCount]);
    }
    if (countdown > 0) {
        --countdown;
    } else if (wait > 0) {
        --wait;
    } else {
        wait = framesBetweenShots;
        fireLauncher(volleyOrder[volley][shot]);
        if (++shot >= shotsPerVolley) {
            countdown = pauseBetweenVolleys;
            shot = 0;
            volley = (volley + 1) % volleyCount;
        }
    }

    int lit = 0;
    const double w = std::sin(countdown / swayPeriod * halfTurn);
    int index = 0;
    for (const bouton& b : boutons) {
        if (b.state == b.stateCount - 1) {
            ++lit;
            // Only the first six buttons have a fire at the fir's roots; the others still count.
            if (index < static_cast<int>(std::size(fireX))) {
                for (int i = 0; i < flamesPerFire; ++i)
                    particules.push_front(
                        fireParticule(toPixel(fireX[index] - flameSway * w), fireY[index]));
            }
        }
        ++index;
    }

    bool burst = false;
    if (lit >= fires && countdown == 0) {
        burstFir();
        burst = true;
    }
    // The roots burn whoever touches them, the frame of the burst included.
    for (hero& h : heroes) {
        if (isCollision(h.rect, fireZone)) {
            h.health = -1;
            break;
        }
    }
    return burst;
}

void level::burstFir() {
    // The burst is the fir's own pixels flying apart: nothing to throw without its picture.
    const ressources* r = registryIfMade();
    if (!r)
        return;
    const sf::Image& firPixels = r->img_sapin_pixels;
    const sf::Vector2u size = firPixels.getSize();
    for (unsigned py = 0; py < size.y; py += burstStride) {
        for (unsigned px = 0; px < size.x; px += burstStride) {
            const sf::Color c = firPixels.getPixel(px, py);
            if (c.a > burstAlpha)
                particules.push_front(arbreBossParticule(static_cast<int>(px) + burstX,
                                                         static_cast<int>(py) + burstY, c));
        }
    }
}

void level::stepWind() {
    for (int i = 0; i < windStreaksPerBand; ++i) {
        for (const windBand& b : windBands) {
            const int x = std::rand() % b.width + b.left;
            const int y = std::rand() % b.height + b.top;
            particules.push_front(particuleWind(x, y));
        }
    }
}

void level::stepDrum(special& s) {
    if (s.values.size() < 3)
        return;
    int& count = s.values[0];
    int& beat = s.values[1];
    int& interval = s.values[2];
    for (hero& h : heroes) {
        if (!isCollision(h.rect, drumZone))
            continue;
        h.speedX = 0;
        h.x += (drumX - h.x) / drumPull;
        h.y += (drumY - h.y) / drumPull;
        ++count;
    }
    if (count > drumSelfCount) {
        if (count >= drumFullCount)
            count = drumFullCount;
        else
            ++count;
        if (count == drumFullCount && interval <= fastestInterval)
            completed = true;
    }
    if (count >= 1) {
        if (beat > 0) {
            --beat;
        } else {
            playSound(effect::drum);
            beat = interval;
            interval =
                static_cast<int>((interval - fastestInterval) * intervalShrink + fastestInterval);
        }
    }
}

void level::stepEnding() {
    for (special& s : specials) {
        if (s.type != specialType::ending || s.values.size() < 6)
            continue;
        int& fade = s.values[0];
        int& panelX = s.values[1];
        int& phase = s.values[2];
        int& panelY = s.values[3];
        int& creditOpacity = s.values[4];
        int& creditLevel = s.values[5];
        const bool space = input::isGameKeyDown(sf::Keyboard::Space);
        if (fade <= fadeFrames) {
            ++fade;
        } else if (phase == 0) {
            panelX = static_cast<int>(panelX + (panelRestX - panelX) / panelEase);
            if (panelRestX - panelX <= panelSettled && space)
                phase = 1;
        } else if (phase == 1) {
            panelY = static_cast<int>(panelY + (panelRestY - panelY) / panelEase);
            if (panelRestY - panelY <= panelSettled)
                phase = 2;
        } else if (phase == 2) {
            if (creditOpacity >= fullChannel) {
                creditOpacity = fullChannel;
                phase = 3;
            } else {
                creditOpacity += creditOpacityStep;
            }
        } else if (phase == 3) {
            creditLevel = std::min(fullChannel, creditLevel + creditLevelStep);
            if (creditLevel >= fullChannel && space)
                completed = true;
        }
    }
}

void level::stepRisingLights(special& s) {
    if (s.values.empty())
        return;
    int& counter = s.values[0];
    ++counter;
    const double w = std::sin(counter / lightSwayPeriod);
    for (const lightSource& l : lightSources) {
        particules.push_front(
            accParticule(toPixel(lightSway * w + l.x), l.y, static_cast<float>(-2 * w), l.frames));
    }
}
