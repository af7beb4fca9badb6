/*
 * Gives tests a throwaway working folder, replaces the game's input with a queue of scripted
 * frames while frame pacing is off, and counts differing pixels between two pictures. The folder
 * and input objects act in their constructors and undo it in their destructors, so each lasts
 * exactly as long as its owner.
 */
#include "test_support.h"

#include "shell/pacing.h"

#include <atomic>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

scratchDir::scratchDir() : previous(fs::current_path()) {
    // The process id separates concurrent test processes and the counter separates folders within
    // one, as in lumenhall-test-<pid>-0, then -1.
    static std::atomic<int> counter{0};
    root = fs::temp_directory_path() /
           ("lumenhall-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Clears anything left at that path by an earlier process with the same id.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::current_path(root);
}

scratchDir::~scratchDir() {
    std::error_code ignored;
    // The old directory is restored before removal, and errors are swallowed so the destructor
    // never throws.
    fs::current_path(previous, ignored);
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root, ignored);
}

void scratchDir::write(const std::string& relative, const std::string& content) const {
    const fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    // Binary mode keeps line endings exactly as given.
    std::ofstream(file, std::ios::binary) << content;
}

std::string scratchDir::read(const std::string& relative) const {
    std::ifstream in(root / relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

scriptedInput::scriptedInput() {
    input::setSource(&source);
    pacing::setEnabled(false);
}

scriptedInput::~scriptedInput() {
    input::setSource(nullptr);
    pacing::setEnabled(true);
}

void scriptedInput::hold(std::initializer_list<sf::Keyboard::Key> keys, int frames,
                         std::vector<sf::Event> events) {
    for (int i = 0; i < frames; ++i) {
        input::scriptedFrame frame;
        frame.held = keys;
        // Events go only on the first frame: hold(keys, 3, events) queues the events once, then
        // two frames of held keys alone.
        if (i == 0)
            frame.events = events;
        source.push(std::move(frame));
    }
}

int differingPixels(const sf::Image& a, const sf::Image& b) {
    int differing = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            differing += a.getPixel(x, y) != b.getPixel(x, y);
    return differing;
}
