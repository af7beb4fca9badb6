#include "level_harness.h"

#include "shell/ressources.h"
#include "shell/window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

levelHarness::levelHarness() {
    spacepressed = false;
}

void levelHarness::loadText(const std::string& text) {
    static int counter = 0;
    const std::string path = testing::TempDir() + "lumenhall-level-" + std::to_string(counter++);
    std::ofstream(path, std::ios::binary) << text;
    loadFile(path);
}

void levelHarness::loadFile(const std::string& path) {
    lvl.loadFromFile(path);
}

void levelHarness::frames(int count, std::initializer_list<sf::Keyboard::Key> keys) {
    script.hold(keys, count);
    runQueued();
}

void levelHarness::frame(const input::scriptedFrame& recorded) {
    script.source.push(recorded);
    runQueued();
}

int levelHarness::playRun(const std::vector<input::scriptedFrame>& run) {
    for (const input::scriptedFrame& f : run)
        script.source.push(f);
    int played = 0;
    while (script.source.remaining() > 0 && !lvl.completed && !lvl.restart && !lvl.quit) {
        lvl.step();
        if (drawing)
            lvl.draw();
        ++played;
    }
    return played;
}

void levelHarness::runQueued() {
    while (script.source.remaining() > 0) {
        lvl.step();
        if (drawing)
            lvl.draw();
    }
}

void ensureWindow() {
    if (!screen.isOpen())
        createWindow(sf::Style::Close);
}

std::vector<input::scriptedFrame> readRun(const std::string& path, std::string& error) {
    static const std::map<std::string, sf::Keyboard::Key> names = {{"Left", sf::Keyboard::Left},
                                                                   {"Right", sf::Keyboard::Right},
                                                                   {"Up", sf::Keyboard::Up},
                                                                   {"Space", sf::Keyboard::Space},
                                                                   {"R", sf::Keyboard::R}};
    std::vector<input::scriptedFrame> run;
    std::ifstream file(path);
    if (!file)
        error = "cannot open " + path;
    std::string text;
    int lineNumber = 0;
    while (std::getline(file, text)) {
        ++lineNumber;
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        int count = 0;
        if (!(words >> count))
            continue;
        input::scriptedFrame frame;
        std::string key;
        while (words >> key) {
            if (key == "-")
                continue;
            const auto found = names.find(key);
            if (found == names.end()) {
                error = path + ":" + std::to_string(lineNumber) + ": unknown key " + key;
                continue;
            }
            frame.held.insert(found->second);
        }
        for (int i = 0; i < count; ++i)
            run.push_back(frame);
    }
    std::set<sf::Keyboard::Key> before;
    for (input::scriptedFrame& frame : run) {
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
    return run;
}
