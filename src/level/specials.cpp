#include "level/level.h"

#include "fx/effects.h"
#include "shell/ressources.h"

#include <cmath>
#include <cstdlib>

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
        default: // the ending advances in the drawing pass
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

bool level::stepTreeBoss(special&) {
    return false;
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
            sounds.emplace_front(SB_start);
            sounds.front().play();
            beat = interval;
            interval =
                static_cast<int>((interval - fastestInterval) * intervalShrink + fastestInterval);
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
