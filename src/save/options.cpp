/*
 * Turns the player's settings into `name value` text lines and back, and names keys for the file
 * and the options screen. parse splits each line at its first space and keeps a value only when it
 * is in range. Keys are read through keyNamed, which asks keyName about every key in turn, so a
 * name is read only if keyName would write it. load and save go through safeFile: a read is capped
 * at fileLimit bytes, and save writes a temporary file beside the target and then renames it over
 * the target.
 */
#include "save/options.h"

#include "save/safeFile.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace options {

namespace {

// Far larger than any options file; a bigger one is not read.
constexpr std::uintmax_t fileLimit = 64 * 1024;

// The file's names for the bindings, in the order of gameKey and settings::keys; format writes
// them in this order, and parse compares each line's name with all of them.
const char* const keyFields[gameKeyCount] = {"keyLeft", "keyRight", "keyJump", "keySwitch",
                                             "keyRestart"};

struct namedKey {
    sf::Keyboard::Key key;
    const char* name;
};
// Keys with a printable name; the letters and digits are added by rule.
const namedKey otherKeys[] = {
    {sf::Keyboard::Left, "Left"},
    {sf::Keyboard::Right, "Right"},
    {sf::Keyboard::Up, "Up"},
    {sf::Keyboard::Down, "Down"},
    {sf::Keyboard::Space, "Space"},
    {sf::Keyboard::Enter, "Enter"},
    {sf::Keyboard::Tab, "Tab"},
    {sf::Keyboard::Backspace, "Backspace"},
    {sf::Keyboard::LShift, "LShift"},
    {sf::Keyboard::RShift, "RShift"},
    {sf::Keyboard::LControl, "LControl"},
    {sf::Keyboard::RControl, "RControl"},
    {sf::Keyboard::LAlt, "LAlt"},
    {sf::Keyboard::RAlt, "RAlt"},
    {sf::Keyboard::Comma, "Comma"},
    {sf::Keyboard::Period, "Period"},
    {sf::Keyboard::Semicolon, "Semicolon"},
    {sf::Keyboard::Slash, "Slash"},
    {sf::Keyboard::Insert, "Insert"},
    {sf::Keyboard::Delete, "Delete"},
    {sf::Keyboard::Home, "Home"},
    {sf::Keyboard::End, "End"},
    {sf::Keyboard::PageUp, "PageUp"},
    {sf::Keyboard::PageDown, "PageDown"},
};

// Only one to four plain digits pass, so a sign, a space or a value too long for stoi is refused
// before stoi runs; the value must then lie in low..high. On false, value is left untouched.
bool readInt(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int v = std::stoi(text);
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

} // namespace

// Letters and digits follow from their place in SFML's enum: Keyboard::C is A + 2, so 'A' + 2
// gives "C". Any other key not listed in otherKeys gets the empty name.
std::string keyName(sf::Keyboard::Key key) {
    if (key >= sf::Keyboard::A && key <= sf::Keyboard::Z)
        return std::string(1, static_cast<char>('A' + (key - sf::Keyboard::A)));
    if (key >= sf::Keyboard::Num0 && key <= sf::Keyboard::Num9)
        return std::string(1, static_cast<char>('0' + (key - sf::Keyboard::Num0)));
    for (const namedKey& k : otherKeys)
        if (k.key == key)
            return k.name;
    return "";
}

sf::Keyboard::Key keyNamed(const std::string& name) {
    // Searches every key from A upward by comparing names; an empty name matches none, so it gives
    // Unknown rather than the first key without a name.
    for (int k = sf::Keyboard::A; k < sf::Keyboard::KeyCount; ++k) {
        const auto key = static_cast<sf::Keyboard::Key>(k);
        if (!name.empty() && keyName(key) == name)
            return key;
    }
    return sf::Keyboard::Unknown;
}

// The unnamed check comes first. A key counts as taken only when another action holds it, so
// binding an action again to the key it already has passes.
const wchar_t* refusedBinding(const settings& s, gameKey which, sf::Keyboard::Key key) {
    if (keyName(key).empty())
        return L"keyRefused";
    for (std::size_t i = 0; i < gameKeyCount; ++i)
        if (i != static_cast<std::size_t>(which) && s.keys[i] == key)
            return L"keyTaken";
    return nullptr;
}

settings parse(const std::string& bytes) {
    settings s;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        const std::string name = line.substr(0, space), value = line.substr(space + 1);
        int n = 0;
        // A volume must also fall on a step: 50 is kept, while 55 leaves the setting as it stood.
        // When a name appears on several lines, the last valid one wins.
        if (name == "music" && readInt(value, 0, 100, n) && n % volumeStep == 0)
            s.music = n;
        else if (name == "effects" && readInt(value, 0, 100, n) && n % volumeStep == 0)
            s.effects = n;
        else if (name == "fullscreen" && readInt(value, 0, 1, n))
            s.fullScreen = n == 1;
        else if (name == "scale" && readInt(value, 1, largestScale, n))
            s.scale = n;
        // Every line is tried against every binding; a key name that keyNamed does not know leaves
        // that binding as it stood.
        for (std::size_t i = 0; i < gameKeyCount; ++i) {
            const sf::Keyboard::Key key = keyNamed(value);
            if (name == keyFields[i] && key != sf::Keyboard::Unknown)
                s.keys[i] = key;
        }
    }
    // Two actions on one key would leave one of them unreachable: the defaults then.
    for (std::size_t i = 0; i < gameKeyCount; ++i)
        for (std::size_t j = i + 1; j < gameKeyCount; ++j)
            if (s.keys[i] == s.keys[j])
                s.keys = defaultKeys;
    return s;
}

std::string format(const settings& s) {
    std::ostringstream out;
    out << "music " << s.music << "\neffects " << s.effects << "\nfullscreen "
        << (s.fullScreen ? 1 : 0) << '\n';
    // A scale of 0 means none has been chosen yet and is left out of the file; parse then keeps
    // the default 0.
    if (s.scale > 0)
        out << "scale " << s.scale << '\n';
    for (std::size_t i = 0; i < gameKeyCount; ++i)
        out << keyFields[i] << ' ' << keyName(s.keys[i]) << '\n';
    return out.str();
}

settings load(const std::string& path) {
    const safeFile::content file = safeFile::readRegular(path, fileLimit);
    return file.ok() ? parse(file.bytes) : settings();
}

bool save(const std::string& path, const settings& s) {
    const fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code error;
    // A folder where the file should be is left alone.
    if (fs::is_directory(target, error))
        return false;
    fs::path temporary;
    std::string why;
    if (!safeFile::writeNew(folder, target.filename().string() + ".tmp", format(s), temporary, why))
        return false;
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    safeFile::syncFolder(folder);
    return true;
}

int firstScale(unsigned desktopWidth, unsigned desktopHeight) {
    int scale = 1;
    for (int n = 2; n <= largestScale; ++n)
        if (480u * n * 9 <= desktopHeight * 8u && 640u * n <= desktopWidth)
            scale = n;
    return scale;
}

int fittingScale(unsigned desktopWidth, unsigned desktopHeight) {
    int scale = 1;
    for (int n = 2; n <= largestScale; ++n)
        if (480u * n <= desktopHeight && 640u * n <= desktopWidth)
            scale = n;
    return scale;
}

} // namespace options
