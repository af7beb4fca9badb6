#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <cstdint>
#include <string>

// The player's settings, kept in `sav/options` as `name value` lines. Every line stands alone: a
// damaged or unknown one is skipped and its setting keeps its default, so a file written by a
// newer game still gives this one what it knows.
namespace options {

// The keys a player can bind, in the order the options screen lists them.
enum class gameKey { left, right, jump, switchHero, restart };
constexpr std::size_t gameKeyCount = 5;
// What the level reads for each: the keys the recorded runs were played with.
constexpr std::array<sf::Keyboard::Key, gameKeyCount> defaultKeys = {
    sf::Keyboard::Left, sf::Keyboard::Right, sf::Keyboard::Up, sf::Keyboard::Space,
    sf::Keyboard::R};

struct settings {
    int music = 100;   // 0..100, in steps of 10
    int effects = 100; // 0..100, in steps of 10
    bool fullScreen = false;
    int scale = 0; // the window, in whole multiples of the picture; 0 until the first start
    std::array<sf::Keyboard::Key, gameKeyCount> keys = defaultKeys;
    bool operator==(const settings& o) const {
        return music == o.music && effects == o.effects && fullScreen == o.fullScreen &&
               scale == o.scale && keys == o.keys;
    }
};

constexpr int volumeStep = 10;
constexpr int largestScale = 3;

settings parse(const std::string& bytes);
std::string format(const settings& s);
// Defaults for a missing, unreadable or damaged file; never fails.
settings load(const std::string& path);
// Replaces the file in one rename; false when it could not be written (the settings then last
// until the game ends).
bool save(const std::string& path, const settings& s);

// The name of a key that can be bound, as the file and the screen write it; empty for a key
// that cannot (Escape, F11 and keys without a name).
std::string keyName(sf::Keyboard::Key key);
// The key of a name keyName gives, or Unknown.
sf::Keyboard::Key keyNamed(const std::string& name);
// Why `key` cannot drive `which`: the language key of the message, or nullptr when it can.
const wchar_t* refusedBinding(const settings& s, gameKey which, sf::Keyboard::Key key);

// The size of the first start: the largest whole window size that leaves a ninth of the
// desktop's height for the title bar and a task bar (2x on 1920 x 1080, 1x on 1366 x 768), at
// least 1.
int firstScale(unsigned desktopWidth, unsigned desktopHeight);
// The largest whole size not larger than the desktop, at least 1, at most largestScale.
int fittingScale(unsigned desktopWidth, unsigned desktopHeight);

} // namespace options
