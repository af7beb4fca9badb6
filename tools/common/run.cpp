/*
 * Reads and writes run files. Each line is a count followed by key names, meaning that many frames
 * with those keys held. "-" stands for no keys, and text after '#' is ignored. read expands the
 * lines into frames and then derives press and release events from each change in held keys. write
 * merges equal consecutive frames back into counted lines. recorder wraps an input source and,
 * through held, samples the five recorded keys each time the wrapped source runs out of events.
 */
#include "common/run.h"

#include <fstream>
#include <map>
#include <sstream>

namespace run {

namespace {

// Maps the words used in run files to keys. The file format depends on these names.
const std::map<std::string, sf::Keyboard::Key>& names() {
    static const std::map<std::string, sf::Keyboard::Key> table = {{"Left", sf::Keyboard::Left},
                                                                   {"Right", sf::Keyboard::Right},
                                                                   {"Up", sf::Keyboard::Up},
                                                                   {"Space", sf::Keyboard::Space},
                                                                   {"R", sf::Keyboard::R}};
    return table;
}

// This is a reverse lookup over the name table. It gives "-" for a key that has no name.
std::string nameOf(sf::Keyboard::Key key) {
    for (const auto& entry : names()) {
        if (entry.second == key)
            return entry.first;
    }
    return "-";
}

// Keys are written in recordedKeys order, whatever the order of the set, so {Up, Right} over 12
// frames becomes "12 Right Up". Keys outside recordedKeys are dropped. An empty set becomes "12
// -".
std::string line(int count, const keySet& keys) {
    std::string text = std::to_string(count);
    if (keys.empty())
        return text + " -";
    for (sf::Keyboard::Key key : recordedKeys()) {
        if (keys.count(key))
            text += " " + nameOf(key);
    }
    return text;
}

} // namespace

const std::vector<sf::Keyboard::Key>& recordedKeys() {
    static const std::vector<sf::Keyboard::Key> keys = {sf::Keyboard::Left, sf::Keyboard::Right,
                                                        sf::Keyboard::Up, sf::Keyboard::Space,
                                                        sf::Keyboard::R};
    return keys;
}

// A file that cannot be opened sets the error and gives no frames, because getline fails at once.
std::vector<input::scriptedFrame> read(const std::string& path, std::string& error) {
    std::vector<input::scriptedFrame> frames;
    std::ifstream file(path);
    if (!file)
        error = "cannot open " + path;
    std::string text;
    int lineNumber = 0;
    while (std::getline(file, text)) {
        ++lineNumber;
        // Everything from the first '#' is cut off, so a comment line becomes empty.
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        int count = 0;
        // A line that does not start with a number, such as a blank or comment line, is skipped.
        if (!(words >> count))
            continue;
        input::scriptedFrame frame;
        std::string key;
        while (words >> key) {
            if (key == "-")
                continue;
            const auto found = names().find(key);
            // An unknown key name sets the error and reading goes on. The error ends up holding
            // only the last message.
            if (found == names().end()) {
                error = path + ":" + std::to_string(lineNumber) + ": unknown key " + key;
                continue;
            }
            frame.held.insert(found->second);
        }
        // "3 Right Up" adds three identical frames. A count of zero or less adds none.
        for (int i = 0; i < count; ++i)
            frames.push_back(frame);
    }
    // The loops that wait for a key press (text boxes) see each change of the held keys as the
    // window's key events.
    keySet before;
    // The same derivation as patterns::withKeyEvents. The first frame presses all its keys, and
    // nothing is released after the last frame.
    for (input::scriptedFrame& frame : frames) {
        for (sf::Keyboard::Key key : frame.held) {
            if (!before.count(key))
                frame.events.push_back(input::keyPressed(key));
        }
        for (sf::Keyboard::Key key : before) {
            if (!frame.held.count(key))
                frame.events.push_back(input::keyReleased(key));
        }
        before = frame.held;
    }
    return frames;
}

// Each line of the comment is written first as "# " followed by its text, and read skips these
// lines. Frames {Right}, {Right}, {} are written as "2 Right" then "1 -". The result is the
// stream's state after flushing.
bool write(const std::string& path, const std::vector<keySet>& frames, const std::string& comment) {
    std::ofstream file(path);
    std::istringstream comments(comment);
    std::string text;
    while (std::getline(comments, text))
        file << "# " << text << "\n";
    for (std::size_t i = 0; i < frames.size();) {
        std::size_t end = i + 1;
        while (end < frames.size() && frames[end] == frames[i])
            ++end;
        file << line(static_cast<int>(end - i), frames[i]) << "\n";
        i = end;
    }
    return static_cast<bool>(file.flush());
}

// Passes events through from the wrapped source. When that source has none left, one keySet is
// appended, the held keys at that moment.
bool recorder::pollEvent(sf::Event& event) {
    if (inner.pollEvent(event))
        return true;
    frames.push_back(held(inner));
    return false;
}

// Only the five keys in recordedKeys are sampled, so any other key the source reports as held is
// not recorded.
keySet held(const input::source& source) {
    keySet keys;
    for (sf::Keyboard::Key key : recordedKeys()) {
        if (source.isKeyDown(key))
            keys.insert(key);
    }
    return keys;
}

} // namespace run
