/*
 * Records the keys held in each frame by wrapping an input source, and writes such frames to a run
 * file. recorder::pollEvent appends one frame each time the inner source has no more events. write
 * folds consecutive equal frames into one "count keys" line, after "# " comment lines.
 */
#include "level/runRecorder.h"

#include <fstream>
#include <map>
#include <sstream>

namespace run {

namespace {

// A linear search over keyNames; a key without a name gives "-".
std::string nameOf(sf::Keyboard::Key key) {
    for (const auto& entry : keyNames()) {
        if (entry.second == key)
            return entry.first;
    }
    return "-";
}

// Keys follow recordedKeys order, so equal sets give equal text; three empty frames give "3 -".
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

bool write(const std::string& path, const std::vector<keySet>& frames, const std::string& comment) {
    std::ofstream file(path);
    std::istringstream comments(comment);
    std::string text;
    while (std::getline(comments, text))
        file << "# " << text << "\n";
    // Frames A, A, B give two lines: count 2 for A, then count 1 for B.
    for (std::size_t i = 0; i < frames.size();) {
        std::size_t end = i + 1;
        while (end < frames.size() && frames[end] == frames[i])
            ++end;
        file << line(static_cast<int>(end - i), frames[i]) << "\n";
        i = end;
    }
    // False when opening or any write failed, since the stream's state is kept through flush.
    return static_cast<bool>(file.flush());
}

bool recorder::pollEvent(sf::Event& event) {
    if (inner.pollEvent(event))
        return true;
    // Only a drained event queue ends a frame.
    frames.push_back(held(inner));
    return false;
}

keySet held(const input::source& source) {
    keySet keys;
    for (sf::Keyboard::Key key : recordedKeys()) {
        if (source.isKeyDown(key))
            keys.insert(key);
    }
    return keys;
}

} // namespace run
