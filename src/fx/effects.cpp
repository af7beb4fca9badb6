/*
 * Builds and advances the level's particle kinds. Each builder picks an image, origin, blend mode,
 * starting speeds and life, and names the step function the particle runs every frame. That step
 * moves the particle, fades its colour from `life` and returns true once it is done. Some kinds
 * keep their position in x and y and place the sprite there each step; the others move the sprite
 * itself. Several builders step once before returning, and each particle makes its rand() draws in
 * a fixed order.
 */
#include "fx/effects.h"

#include "shell/ressources.h"

#include <cmath>
#include <cstdlib>

namespace {

// Angles here turn counter-clockwise on screen; the library turns clockwise.
void setAngle(sf::Sprite& sprite, float degrees) {
    sprite.setRotation(-degrees);
}
void turn(sf::Sprite& sprite, float degrees) {
    sprite.rotate(-degrees);
}

// A colour channel from a float: truncated, then its low byte.
sf::Uint8 channel(float v) {
    // NaN fails both tests and also gives 0. Otherwise the value is truncated toward zero and
    // wrapped: 255.9 gives 255, 260 gives 4 and −1 gives 255.
    if (!(v > -2147483648.f && v < 2147483648.f))
        return 0;
    return static_cast<sf::Uint8>(static_cast<long>(v));
}

sf::Color fade(sf::Color base, float life) {
    return sf::Color(base.r, base.g, base.b, channel(life));
}

// Glowing debris and flames: full red, green and blue following the fading life.
sf::Color ember(float life) {
    return sf::Color(255, channel(life), channel(life * 0.5f), channel(life));
}

particule make(particule::stepFn step, sf::Texture ressources::*image, float originX,
               float originY) {
    particule p(step);
    useImage(p.sprite, image);
    p.sprite.setOrigin(originX, originY);
    return p;
}

void place(particule& p) {
    p.sprite.setPosition(p.x, p.y);
}

// One rand() value as -5 … n - 6.
int jitter(int n) {
    // jitter(10) gives −5 … 4, and jitter(11) gives −5 … 5.
    return std::rand() % n - 5;
}

const sf::Color ghostGrey(155, 155, 155);
const sf::Color cloneBlue(40, 80, 255);
const sf::Color burnOrange(200, 100, 10);

constexpr float windLife = 120;
constexpr float windRise = 12; // pixels per frame, before jitter
constexpr float fadeStep = 10; // life lost per frame by streaks and arrow trails
constexpr float arrowTrailLife = 100;
constexpr float arrowTrailSpin = 10; // degrees per frame
constexpr float ghostLife = 255;
constexpr float ghostRise = 4;
constexpr float ghostFade = 7;
constexpr float dustLife = 255;
constexpr double dustWalk = 25;        // divisor of each random nudge
constexpr double dustCoupling = 0.002; // how much each speed bends the other
constexpr float debrisLife = 200;
constexpr double debrisDrag = 0.9;
constexpr double debrisFade = 0.95;
constexpr double debrisGone = 0.1;
constexpr float debrisDrop = 5; // pixels below the creeper's corner
constexpr float sparkLife = 200;
constexpr int sparkFrames = 20;
constexpr double sparkFade = 0.8;
constexpr float cloneSparkRise = 2;
constexpr float cloneSparkLift = 9; // pixels above the given point
constexpr double sparkGravity = 0.2;
constexpr double glassSparkDrag = 0.8;
constexpr float glassSparkSpeed = 3;
constexpr float burnSparkSpeed = 5;
constexpr float burnLife = 255;
constexpr int burnFrames = 60;
constexpr double burnFade = 0.9;
constexpr float fireLife = 255;
constexpr int fireFrames = 90;
constexpr double fireFade = 0.9;
constexpr double fireDrag = 0.3;
constexpr float fireCoupling = 200; // divisor of the exchange between the two speeds
constexpr double fireLift = 0.1;
constexpr sf::Uint8 risingLightAlpha = 50;
constexpr float risingLightClimb = 2;
constexpr double risingLightSpring = 10;
// The sparks' heading uses this rough degrees-per-radian factor; their look depends on it.
constexpr double sparkDegreesPerRadian = 57;
constexpr double sparkImageHeading = 90; // the spark image points up

// Sparks point along their flight.
void headAlongFlight(particule& p) {
    // A spark rising straight up (speedX 0, speedY −2) gets atan2(2, 0) × 57 − 90 ≈ −0.46 degrees,
    // so it leans slightly off vertical.
    setAngle(p.sprite, static_cast<float>(std::atan2(static_cast<double>(-p.speedY), p.speedX) *
                                              sparkDegreesPerRadian -
                                          sparkImageHeading));
}

// A spark flying from (x1, y1) toward (x2, y2) at `speed`, then jittered by 0 … `spread` - 1
// minus 1 on each axis.
void aim(particule& p, int x1, int y1, int x2, int y2, float speed, int spread) {
    const float dx = static_cast<float>(x1 - x2);
    const float dy = static_cast<float>(y1 - y2);
    const float d = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    // q is the number of frames the trip takes at `speed`, so dividing each offset by q gives a
    // velocity of that length. For example, from (0, 0) to (30, 40) at speed 5, d is 50, q is 10
    // and the speeds are 3 and 4 before jitter. A spread of 3 jitters by −1 … 1, and a spread of 4
    // by −1 … 2.
    const float q = d / speed;
    const int jitterX = std::rand() % spread - 1;
    const int jitterY = std::rand() % spread - 1;
    // Two equal points give no heading: the spark stays where it is. Its jitter is still drawn,
    // so the random sequence goes on as with any other spark.
    if (!(q > 0)) {
        p.speedX = 0;
        p.speedY = 0;
        return;
    }
    p.speedX = (x2 - x1) / q + jitterX;
    p.speedY = (y2 - y1) / q + jitterY;
}

} // namespace

particule accParticule(int x, int y, float speedX, int frames) {
    particule p = make(accParticuleStep, &ressources::img_particule_p, 16, 4);
    p.sprite.setColor(sf::Color(255, 255, 255, risingLightAlpha));
    p.blend = sf::BlendAdd;
    p.sprite.setPosition(x, y);
    p.x = x;
    p.y = y;
    p.speedX = speedX;
    p.speedY = 0;
    p.frames = frames;
    return p;
}

bool accParticuleStep(particule* p) {
    p->frames -= 1;
    // speedY here is not a vertical speed but a pull on speedX: each frame it loses a tenth of
    // speedX, so the sideways speed swings back and forth about zero. Starting at speedX 5, x
    // moves 5, then 4.5, then 3.55, while speedY goes −0.5, −0.95, −1.305.
    p->speedX += p->speedY;
    p->x += p->speedX;
    p->speedY = static_cast<float>(p->speedY - p->speedX / risingLightSpring);
    p->y -= risingLightClimb;
    place(*p);
    return p->frames <= 0;
}

particule particuleWind(int x, int y) {
    particule p = make(particuleWindStep, &ressources::img_particule_line, 0, 0);
    p.sprite.setScale(0.3f, 5.f);
    p.sprite.setPosition(x, y);
    p.life = windLife;
    // The draws come in this order: a sideways speed of −5/3 … 4/3, then an upward speed of 10.67
    // … 13.67 pixels a frame, then a tilt of −5 … 5 degrees.
    p.speedX = jitter(10) / 3.f;
    p.speedY = static_cast<float>(jitter(10) / 3.0 - windRise);
    p.x = x;
    p.y = y;
    turn(p.sprite, static_cast<float>(jitter(11)));
    return p;
}

bool particuleWindStep(particule* p) {
    p->x += p->speedX;
    p->y += p->speedY;
    p->life -= fadeStep;
    place(*p);
    p->sprite.setColor(fade(ghostGrey, p->life));
    // Alpha is 110 after the first step and 10 after the eleventh. The twelfth step brings life to
    // 0 and finishes the streak.
    return p->life < fadeStep;
}

particule arbreBossParticule(int x, int y, sf::Color colour) {
    particule p = make(arbreBossParticuleStep, &ressources::img_particule_pixel, 1, 1);
    p.sprite.setColor(colour);
    p.sprite.setPosition(x, y);
    p.life = dustLife;
    p.x = x;
    p.y = y;
    p.speedX = 0;
    p.speedY = 0;
    return p;
}

bool arbreBossParticuleStep(particule* p) {
    const int r1 = jitter(11);
    // Each speed takes a nudge of −0.2 … 0.2 plus 0.002 of the other speed. speedY is updated
    // first, so speedX's update already sees the new speedY. The position then takes its own nudge
    // on top of the speed.
    p->speedY = static_cast<float>(r1 / dustWalk + dustCoupling * p->speedX + p->speedY);
    const int r2 = jitter(11);
    p->speedX = static_cast<float>(r2 / dustWalk - dustCoupling * p->speedY + p->speedX);
    const int r3 = jitter(11);
    p->x = static_cast<float>(p->speedX + r3 / dustWalk + p->x);
    const int r4 = jitter(11);
    p->y = r4 / static_cast<float>(dustWalk) + p->speedY + p->y;
    // Life here is only a timer and the colour never fades. Life drops by 0 or 1 per step, so the
    // speck lasts at least 255 steps.
    p->life -= std::rand() % 2;
    place(*p);
    return p->life < 1;
}

particule particuleDead(int x, int y) {
    particule p = make(particuleDeadStep, &ressources::img_hero_left, 0, 0);
    p.sprite.setPosition(x, y);
    p.life = ghostLife;
    p.x = x;
    p.y = y;
    p.speedX = 0;
    p.speedY = -ghostRise;
    return p;
}

bool particuleDeadStep(particule* p) {
    // The sway is taken from life before this step's fade. The sine repeats every 2π × 20 ≈ 126 of
    // life and life falls 7 a frame, so one swing takes about 18 frames. The ghost finishes on
    // step 37 (255 − 7 × 37 = −4).
    const double sway = std::sin(static_cast<double>(p->life / 20));
    p->y += p->speedY;
    p->life -= ghostFade;
    p->speedX = static_cast<float>(2 * sway);
    p->x += p->speedX;
    place(*p);
    p->sprite.setColor(fade(ghostGrey, p->life));
    return p->life < 1;
}

particule particuleArrow(int x, int y) {
    particule p = make(particuleArrowStep, &ressources::img_particule_arrow, 3, 3);
    p.sprite.setPosition(x, y);
    p.life = arrowTrailLife;
    p.speedX = jitter(10) / 3.f;
    p.speedY = jitter(10) / 3.f;
    p.x = x;
    p.y = y;
    return p;
}

bool particuleArrowStep(particule* p) {
    p->x += p->speedX;
    p->y += p->speedY;
    p->life -= fadeStep;
    place(*p);
    p->sprite.setColor(fade(ghostGrey, p->life));
    turn(p->sprite, arrowTrailSpin);
    return p->life < fadeStep;
}

particule particuleCreeperExplosion(int x, int y) {
    particule p = make(particuleCreeperExplosionStep, &ressources::img_particule_explosion, 16, 16);
    p.sprite.setScale(2, 2);
    p.blend = sf::BlendAdd;
    // The piece keeps no x and y: its step moves the sprite directly, starting 5 pixels below the
    // given point at −5 … 4 pixels a frame on each axis.
    p.sprite.setPosition(x, y + debrisDrop);
    p.speedX = static_cast<float>(jitter(10));
    p.speedY = static_cast<float>(jitter(10));
    p.frames = 0;
    p.life = debrisLife;
    p.step();
    return p;
}

bool particuleCreeperExplosionStep(particule* p) {
    p->speedX = static_cast<float>(debrisDrag * p->speedX);
    p->speedY = static_cast<float>(debrisDrag * p->speedY);
    p->sprite.move(p->speedX, p->speedY);
    // The angle is the frame count, so the piece turns one degree a frame.
    setAngle(p->sprite, static_cast<float>(p->frames));
    p->life = static_cast<float>(debrisFade * p->life);
    p->sprite.setColor(ember(p->life));
    p->frames += 1;
    // Life 200 × 0.95ⁿ falls below 1 after 104 steps, and from then on its alpha is 0. It falls
    // below 0.1 only after 149 steps, so about the last third of its life draws nothing.
    return p->life < debrisGone;
}

particule particuleCloneur(int x, int y) {
    particule p = make(particuleCloneurStep, &ressources::img_particule_etincelles, 3, 3);
    p.sprite.setScale(2, 2);
    p.blend = sf::BlendAdd;
    p.sprite.setPosition(x, y - cloneSparkLift);
    p.speedX = 0;
    p.speedY = -cloneSparkRise;
    p.frames = 0;
    p.life = sparkLife;
    p.step();
    return p;
}

bool particuleCloneurStep(particule* p) {
    p->sprite.move(p->speedX, p->speedY);
    headAlongFlight(*p);
    p->life = static_cast<float>(sparkFade * p->life);
    p->sprite.setColor(fade(cloneBlue, p->life));
    p->frames += 1;
    // Counting the builder's step, the spark finishes on its 21st step. It is last drawn at alpha
    // 2 (200 × 0.8²⁰ ≈ 2.3).
    return p->frames > sparkFrames;
}

particule particuleLaserOnGlass(int x1, int y1, int x2, int y2) {
    particule p = make(particuleLaserOnGlassStep, &ressources::img_particule_etincelles, 3, 3);
    p.sprite.setScale(2, 2);
    p.blend = sf::BlendAdd;
    p.sprite.setPosition(x1, y1);
    aim(p, x1, y1, x2, y2, glassSparkSpeed, 3);
    p.frames = 0;
    p.life = sparkLife;
    p.step();
    return p;
}

bool particuleLaserOnGlassStep(particule* p) {
    const bool finished = particuleCloneurStep(p);
    // The cloning spark's step does the moving, heading and fading, in blue. Gravity and drag are
    // applied afterwards, so they take effect at the next frame's move, and this frame's heading
    // comes from the old speeds.
    p->speedY = static_cast<float>(p->speedY + sparkGravity);
    p->speedX = static_cast<float>(glassSparkDrag * p->speedX);
    return finished;
}

particule particuleLaserOnHero(int x1, int y1, int x2, int y2) {
    particule p = make(particuleLaserOnHeroStep, &ressources::img_particule_etincelles, 3, 3);
    p.blend = sf::BlendAdd;
    p.sprite.setPosition(x1, y1);
    aim(p, x1, y1, x2, y2, burnSparkSpeed, 4);
    p.frames = 0;
    p.life = burnLife;
    return p;
}

bool particuleLaserOnHeroStep(particule* p) {
    p->sprite.move(p->speedX, p->speedY);
    headAlongFlight(*p);
    p->life = static_cast<float>(burnFade * p->life);
    p->sprite.setColor(fade(burnOrange, p->life));
    p->frames += 1;
    p->speedY = static_cast<float>(p->speedY + sparkGravity);
    // The spark finishes on its 61st step. Life 255 × 0.9ⁿ falls below 1 after 53 steps, so its
    // last eight steps show nothing.
    return p->frames > burnFrames;
}

particule fireParticule(int x, int y) {
    particule p = make(fireParticuleStep, &ressources::img_particule_fire, 8, 8);
    p.sprite.setScale(2, 2);
    p.blend = sf::BlendAdd;
    p.sprite.setPosition(x, y);
    p.speedX = static_cast<float>(std::rand() % 6 - 2);
    p.speedY = static_cast<float>(std::rand() % 6 - 2);
    p.frames = 0;
    p.life = fireLife;
    return p;
}

bool fireParticuleStep(particule* p) {
    p->sprite.move(p->speedX, p->speedY);
    turn(p->sprite, static_cast<float>(std::rand() % 3 + 1));
    p->life = static_cast<float>(fireFade * p->life);
    p->sprite.setColor(ember(p->life));
    p->frames += 1;
    // The two speeds trade a 1/200 share through t; speedX then keeps only 0.3 of it, while speedY
    // gains 0.1 upward each frame. From speedX 3 and speedY 0, t is 3, speedX becomes 0.9 and
    // speedY −0.115.
    const float t = p->speedY / fireCoupling + p->speedX;
    p->speedX = static_cast<float>(fireDrag * t);
    p->speedY = static_cast<float>((p->speedY - t / fireCoupling) - fireLift);
    // With the same fade as the hero spark, the flame's alpha is 0 from step 53, and the flame is
    // removed on step 91.
    return p->frames > fireFrames;
}
