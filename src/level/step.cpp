#include "level/level.h"

#include "fx/effects.h"
#include "level/backOff.h"
#include "shell/audio.h"
#include "shell/input.h"
#include "shell/ressources.h"

namespace {

constexpr int halfViewWidth = 320;
constexpr int halfViewHeight = 240;
// The camera closes one eleventh of its distance to the hero each frame.
constexpr double cameraPull = 0.1;
constexpr double cameraEase = 1.1;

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

// A level that has had no hero for more than this many frames asks to be played again.
constexpr int deadFramesBeforeRestart = 30;

// Hero movement, pixels per frame.
constexpr double gravity = 1.7;
constexpr float jumpSpeed = -20;
constexpr float runAcceleration = 2;
constexpr float horizontalDamping = 0.75f; // applied in single precision
constexpr double verticalDamping = 0.95;
constexpr float groundProbe = 2;  // supported when this far down is blocked
constexpr float landingSpeed = 8; // a hero stopped from falling faster than this lands audibly

// Blocks in motion, pixels per frame.
constexpr float riderProbe = 2;          // a hero this close above a moving block rides it
constexpr float fallTrigger = -1.5f;     // something this close above starts a falling block
constexpr int shakingFrames = 12;        // a falling block shakes this long before it drops
constexpr float fallingSupportProbe = 1; // below a falling block
constexpr float pushableSupportProbe = 2;
constexpr float glassSupportProbe = 1;
constexpr float pushAcceleration = 2; // from each hero leaning on a side
constexpr double pushDamping = 0.4;

// As backOff, but a pushed block never crosses zero: one that cannot move even a fraction of a
// pixel stops dead rather than backing away.
template <typename IsFree> float backOffToZero(float speed, IsFree isFree) {
    if (speed == 0 || isFree(speed))
        return speed;
    const int direction = sign(speed);
    float s = speed;
    while (!isFree(s)) {
        s -= direction;
        if (speed * s <= 0)
            return 0;
    }
    return s;
}

// Pushable blocks and glass: they fall, and slide while a hero leans on a side.
template <typename Block> void pushAndFall(level& l, Block& b, float supportProbe) {
    const bool resting = b.speedX == 0;
    if (l.placeFree(b, 0, supportProbe))
        b.speedY = static_cast<float>(b.speedY + gravity);
    else
        b.speedY = 0;
    for (const hero& h : l.heroes) {
        if (isCollision(h.rect, b.rect.shift(-1, 0)) && l.placeFree(b, 1, 0))
            b.speedX += pushAcceleration;
        if (isCollision(h.rect, b.rect.shift(1, 0)) && l.placeFree(b, -1, 0))
            b.speedX -= pushAcceleration;
    }
    b.speedY = static_cast<float>(b.speedY * verticalDamping);
    b.speedX = static_cast<float>(b.speedX * pushDamping);
    b.speedX = backOffToZero(b.speedX, [&](float s) { return l.placeFree(b, s, 0); });
    if (resting && b.speedX != 0)
        l.playSound(effect::push);
    b.speedY = backOffToZero(b.speedY, [&](float s) { return l.placeFree(b, 0, s); });
    b.y += b.speedY;
    b.x += b.speedX;
    b.updateGeometry();
}

} // namespace

void level::step() {
    effectsPlayed.clear();
    stepEvents();                 // 1
    stepFrameCount();             // 2
    if (stepHeroSelection())      // 3
        stepHeroes();             // 4
    stepMovingBlocks();           // 5
    stepFallingBlocks();          // 6
    stepMovableBlocks();          // 7
    stepGlasses();                // 8
    stepExit();                   // 9
    stepDetectors();              // 10
    stepPics();                   // 11
    stepAccelerateurs();          // 12
    stepCreepers();               // 13
    stepSounds();                 // 14
    stepTeleporters();            // 15
    stepCloneurs();               // 16
    stepArrowLauncherDetectors(); // 17
    stepArrows();                 // 18
    stepParticules();             // 19
    stepPincettes();              // 20
    stepSpecials();               // 21
    stepBoutons();                // 22
    stepCamera();                 // 23
    stepBeams();                  // 24
    stepEnding();                 // 25
    stepCloneurSparks();          // 26
    stepElectricities();          // 27
    stepTextpopups();             // 28
}

void level::stepEvents() {
    sf::Event event;
    while (input::pollEvent(event)) {
        if (event.type == sf::Event::Closed)
            quit = true;
    }
    const bool escape = input::isKeyDown(sf::Keyboard::Escape);
    if (escape && !escapeHeld)
        pauseRequested = true;
    escapeHeld = escape;
    if (input::isGameKeyDown(sf::Keyboard::R))
        restart = true;
}

void level::stepFrameCount() {
    ++frameCount;
}

bool level::stepHeroSelection() {
    if (heroes.empty()) {
        ++deadFrames;
        if (deadFrames > deadFramesBeforeRestart)
            restart = true;
        return false;
    }
    if (!input::isGameKeyDown(sf::Keyboard::Space)) {
        spacepressed = false;
    } else if (!spacepressed) {
        spacepressed = true;
        currentHero = (currentHero + 1) % heroCount;
    }
    return true;
}

void level::stepHeroes() {
    const bool up = input::isGameKeyDown(sf::Keyboard::Up);
    const bool right = input::isGameKeyDown(sf::Keyboard::Right);
    const bool left = input::isGameKeyDown(sf::Keyboard::Left);
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i) {
        hero& h = heroes[i];
        if (h.health < 1) {
            removeDeadHero(i);
            return; // one death per frame; the heroes after it wait for the next frame
        }
        const bool controlled = i == currentHero;
        if (!placeFree(h, 0, groundProbe)) {
            if (h.speedY < 0)
                h.speedY = 0;
            if (controlled && up) {
                if (h.speedY != jumpSpeed)
                    playSound(effect::jump);
                h.speedY = jumpSpeed;
            }
        } else {
            h.speedY += gravity;
        }
        if (controlled && right) {
            h.facingLeft = false;
            h.speedX += runAcceleration;
        }
        if (controlled && left) {
            h.facingLeft = true;
            h.speedX -= runAcceleration;
        }
        h.speedX *= horizontalDamping;
        h.speedY *= verticalDamping;

        h.speedX = backOff(h.speedX, [&](float s) { return placeFree(h, s, 0); });
        const float falling = h.speedY;
        h.speedY = backOff(h.speedY, [&](float s) { return placeFree(h, 0, s); });
        if (falling > landingSpeed && h.speedY < falling)
            playSound(effect::land);
        h.y += h.speedY;
        h.x += h.speedX;
        h.updateGeometry();
    }
}

void level::removeDeadHero(int index) {
    const hero& h = heroes[index];
    particules.push_front(particuleDead(toPixel(h.x), toPixel(h.y)));
    playSound(effect::death);
    heroes.erase(heroes.begin() + index);
    --heroCount;
    if (currentHero == index)
        currentHero = 0;
    else if (currentHero > index)
        --currentHero;
}

void level::stepExit() {
    for (const hero& h : heroes) {
        if (isCollision(h.rect, finish.rect) && !completed) {
            completed = true;
            playSound(effect::exit);
        }
    }
}

void level::playSound(effect e) {
    effectsPlayed.push_back(e);
    if (const ressources* r = registryIfMade()) {
        sounds.emplace_front(r->buffer(e));
        sounds.front().setVolume(static_cast<float>(effectsVolume()));
        sounds.front().play();
    }
}

void level::stepSounds() {
    sounds.remove_if([](const sf::Sound& s) { return s.getStatus() == sf::Sound::Stopped; });
    // The effects volume may have changed in the options since a sound started: the arcs' hum
    // loops for as long as the level lasts. Without a device every call would only report.
    if (!registryIfMade() || !audioDeviceWorks())
        return;
    const float volume = static_cast<float>(effectsVolume());
    const auto follow = [volume](sf::Sound& s) {
        if (s.getVolume() != volume)
            s.setVolume(volume);
    };
    for (sf::Sound& s : sounds)
        follow(s);
    for (electricity& e : electricities)
        follow(e.sound);
    for (arrowLauncher& l : arrowLaunchers)
        follow(l.sound);
}

void level::stepParticules() {
    for (auto it = particules.begin(); it != particules.end();) {
        if (it->step())
            it = particules.erase(it);
        else
            ++it;
    }
}

void level::stepMovingBlocks() {
    for (movingBlock& m : movingBlocks) {
        const float sx = m.speedX;
        const float sy = m.speedY;
        // Riders first, so a rider may move in a frame in which the block turns back.
        for (hero& h : heroes) {
            if (isCollision(h.rect.shift(0, riderProbe), m.rect) && placeFree(h, sx, sy)) {
                h.x += sx;
                h.y += sy;
                h.updateGeometry();
            }
        }
        if (!placeFree(m, sx, sy)) {
            const rectangle ahead = m.rect.shift(sx, sy);
            for (hero& h : heroes) {
                if (isCollision(h.rect, ahead) && placeFree(h, sx, sy)) {
                    h.x += sx;
                    h.y += sy;
                    h.updateGeometry();
                }
            }
            if (!placeFree(m, sx, sy)) {
                m.speedX = -m.speedX;
                m.speedY = -m.speedY;
                continue;
            }
        }
        m.x += sx;
        m.y += sy;
        m.updateGeometry();
    }
}

void level::stepFallingBlocks() {
    for (fallingBlock& f : fallingBlocks) {
        if (f.shakeTimer == 0) {
            if (!placeFree(f, 0, fallTrigger))
                f.shakeTimer = 1;
            continue;
        }
        ++f.shakeTimer;
        if (f.shakeTimer <= shakingFrames + 1)
            continue;
        if (placeFree(f, 0, fallingSupportProbe)) {
            f.speedY = static_cast<float>(static_cast<float>(f.speedY + gravity) * verticalDamping);
            f.speedY = backOff(f.speedY, [&](float s) { return placeFree(f, 0, s); });
        } else {
            f.speedY = 0;
        }
        if (f.shakeTimer == shakingFrames + 2)
            playSound(effect::blockFall);
        f.y += f.speedY;
        f.updateGeometry();
    }
}

void level::stepMovableBlocks() {
    for (movableBlock& b : movableBlocks)
        pushAndFall(*this, b, pushableSupportProbe);
}

void level::stepGlasses() {
    for (glass& g : glasses)
        pushAndFall(*this, g, glassSupportProbe);
}

void level::stepCamera() {
    if (!fixedCamera && !heroes.empty()) {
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
    }
    view.setCenter(static_cast<float>(cameraX), static_cast<float>(cameraY));
}
