/*
 * Fingerprints a level for tests with a 64-bit FNV-1a hash. The hasher takes numbers byte by byte
 * and breaks geometry, colours and sprites down to numbers. stateHash feeds the fields the game
 * rules change, in a fixed order, along with the global Space flag. fullHash starts from that
 * value and adds what only drawing shows, so any change in state also changes the full hash.
 */
#include "state_hash.h"

#include <cstring>
#include <type_traits>

namespace {

// FNV-1a, fed field by field so that padding never enters it.
class hasher {
  public:
    // Only arithmetic types are allowed, so padding bytes of a struct never reach the hash; other
    // types need an overload of their own.
    template <typename T> hasher& operator<<(const T& value) {
        static_assert(std::is_arithmetic_v<T>);
        unsigned char bytes[sizeof(T)];
        // The bytes are taken in the machine's own order, so equal values give equal hashes only
        // between runs on the same kind of machine.
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            h ^= b;
            h *= 1099511628211ull;
        }
        return *this;
    }
    hasher& operator<<(const rectangle& r) { return *this << r.x1 << r.y1 << r.x2 << r.y2; }
    hasher& operator<<(const sf::Vector2f& v) { return *this << v.x << v.y; }
    // The colour goes in as one packed 32-bit integer.
    hasher& operator<<(const sf::Color& c) { return *this << c.toInteger(); }
    hasher& operator<<(const sf::Sprite& s) {
        const sf::IntRect r = s.getTextureRect();
        return *this << s.getPosition() << s.getOrigin() << s.getScale() << s.getRotation()
                     << s.getColor() << r.left << r.top << r.width << r.height
                     << reinterpret_cast<std::uintptr_t>(s.getTexture());
    }
    std::uint64_t h = 14695981039346656037ull;
};

} // namespace

std::uint64_t stateHash(const level& l) {
    hasher s;
    s << l.completed << l.restart << l.quit << l.frameCount << l.deadFrames << l.currentHero
      << l.heroCount << l.cameraX << l.cameraY << l.smoothCamera;
    // The size before a list keeps items of adjacent lists from running together into the same
    // byte stream when elements move from one list to the other.
    s << l.heroes.size();
    for (const hero& h : l.heroes)
        s << h.x << h.y << h.speedX << h.speedY << h.health << h.facingLeft << h.rect;
    for (const movingBlock& m : l.movingBlocks)
        s << m.x << m.y << m.speedX << m.speedY;
    for (const fallingBlock& f : l.fallingBlocks)
        s << f.x << f.y << f.speedY << f.shakeTimer;
    for (const movableBlock& m : l.movableBlocks)
        s << m.x << m.y << m.speedX << m.speedY;
    s << l.glasses.size();
    for (const glass& g : l.glasses)
        s << g.x << g.y << g.speedX << g.speedY << g.extentX << g.extentY;
    for (const laserTurret& t : l.laserTurrets)
        s << t.angle << t.phase;
    for (const cloneur& c : l.cloneurs)
        s << c.active;
    s << l.creepers.size();
    for (const creeper& c : l.creepers)
        s << c.x << c.y << c.speedX << c.exploding << c.timer;
    s << l.arrows.size();
    for (const arrow& a : l.arrows)
        s << a.x << a.y << a.speedX << a.speedY << a.stuck << a.alpha;
    for (const arrowLauncherDetector& d : l.arrowLauncherDetectors)
        s << d.timer;
    for (const pincette& p : l.pincettes)
        s << p.timer;
    for (const special& sp : l.specials) {
        // Each special's value count comes before its values, for the same reason.
        s << sp.type << sp.values.size();
        for (int v : sp.values)
            s << v;
    }
    for (const detector& d : l.detectors)
        s << d.active;
    for (const pic& p : l.pics)
        s << p.extension;
    for (const bouton& b : l.boutons)
        s << b.state << b.pressed;
    // The global Space flag is part of the state, so a press held across frames changes the hash.
    s << l.textpopups.size() << spacepressed;
    return s.h;
}

std::uint64_t fullHash(const level& l) {
    hasher s;
    // Starts from stateHash, so two levels with the same full hash also share their state hash.
    s << stateHash(l) << l.particules.size();
    for (const particule& p : l.particules)
        s << p.sprite << p.speedX << p.speedY << p.x << p.y << p.life << p.frames;
    for (const std::vector<sf::Vertex>& beam : l.turretBeams)
        for (const sf::Vertex& v : beam)
            s << v.position << v.color << v.texCoords;
    for (const hero& h : l.heroes)
        s << h.sprite;
    for (const creeper& c : l.creepers)
        s << c.sprite;
    for (const arrow& a : l.arrows)
        s << a.sprite;
    for (const laserTurret& t : l.laserTurrets)
        s << t.sprite << t.beamAngle;
    for (const pic& p : l.pics)
        s << p.sprite;
    for (const fallingBlock& f : l.fallingBlocks)
        s << f.sprite;
    for (const invisibleBlock& b : l.invisibleBlocks)
        s << b.sprite;
    for (const pincette& p : l.pincettes)
        s << p.sprite << p.heroSprite;
    for (const electricity& e : l.electricities)
        s << e.playing;
    // The camera view and the number of queued sounds and pop-ups go in, and so does the global
    // vertical offset, because drawing must not change any of them.
    s << l.view.getCenter() << l.view.getSize() << l.sounds.size() << l.openingTextpopups.size()
      << l.textpopupRequests.size() << ydecal;
    return s.h;
}
