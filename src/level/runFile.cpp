/*
 * Turns a run file's text into input for each frame. read parses each line as a frame count and
 * held keys, expands it into that many equal frames, then derives key press and release events
 * from the changes between frames. keyNames maps the written key names to SFML keys, and
 * recordedKeys gives the order they are written in. Both tables are built once, on first use.
 */
#include "level/runFile.h"

#include "save/safeFile.h"

#include <sstream>

namespace run {

const std::map<std::string, sf::Keyboard::Key>& keyNames() {
    static const std::map<std::string, sf::Keyboard::Key> table = {{"Left", sf::Keyboard::Left},
                                                                   {"Right", sf::Keyboard::Right},
                                                                   {"Up", sf::Keyboard::Up},
                                                                   {"Space", sf::Keyboard::Space},
                                                                   {"R", sf::Keyboard::R}};
    return table;
}

const std::vector<sf::Keyboard::Key>& recordedKeys() {
    static const std::vector<sf::Keyboard::Key> keys = {sf::Keyboard::Left, sf::Keyboard::Right,
                                                        sf::Keyboard::Up, sf::Keyboard::Space,
                                                        sf::Keyboard::R};
    return keys;
}

std::vector<input::scriptedFrame> read(const std::string& path, std::string& error) {
    std::vector<input::scriptedFrame> frames;
    const safeFile::content file = safeFile::readRegular(path, runFileLimit);
    if (!file.ok()) {
        error = safeFile::describe(path, file);
        return frames;
    }
    std::istringstream lines(file.bytes);
    std::string text;
    // Every line is counted, blank and comment ones too, so an error names the line as the file
    // shows it.
    int lineNumber = 0;
    std::size_t total = 0;
    const auto refuse = [&](const std::string& why) {
        error = path + ":" + std::to_string(lineNumber) + ": " + why;
        frames.clear();
        return frames;
    };
    while (std::getline(lines, text)) {
        ++lineNumber;
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        std::string first;
        if (!(words >> first))
            continue; // blank or a comment
        long long count = 0;
        std::size_t used = 0;
        try {
            // used must cover the whole word: "3x" parses 3 with used 1 and is refused; a number
            // out of range throws, and it is refused as well.
            count = std::stoll(first, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != first.size() || count <= 0)
            return refuse("\"" + first + "\" is no count of frames");
        // Compared with what is left rather than total + count, so a huge count cannot wrap; total
        // never passes runFrameLimit.
        if (static_cast<unsigned long long>(count) > runFrameLimit - total)
            return refuse("more than " + std::to_string(runFrameLimit) + " frames in all");
        total += static_cast<std::size_t>(count);
        input::scriptedFrame frame;
        std::string key;
        while (words >> key) {
            // "-" adds no key, so "5 -" and "5" both give five frames with nothing held; a key
            // named twice is held once.
            if (key == "-")
                continue;
            const auto found = keyNames().find(key);
            if (found == keyNames().end())
                return refuse("unknown key " + key);
            frame.held.insert(found->second);
        }
        frames.insert(frames.end(), static_cast<std::size_t>(count), frame);
    }
    if (frames.empty()) {
        error = path + ": no frames";
        return frames;
    }
    // The loops that wait for a key press (text boxes) see each change of the held keys as the
    // window's key events.
    keySet before;
    // Held keys {Left}, {Left, Up}, {} give a Left press, then an Up press, then releases of Left
    // and Up; the first frame presses every key it holds.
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

} // namespace run
