/*
 * Builds the scripted key input for the simple play patterns. withKeyEvents turns a list of
 * held-key sets into scripted frames and adds a press or release event for each key that changed
 * since the previous frame. simplePatterns fills each shape frame by frame for the given length
 * and passes the result through withKeyEvents. It does this twice: once plain, and once after a
 * one-frame Space press followed by a frame with no keys. That second pass doubles the pattern
 * count and makes those patterns two frames longer.
 */
#include "common/patterns.h"

#include <functional>

namespace patterns {

// The comparison starts from an empty set, so every key held in the first frame gets a press
// event. Keys still held after the last frame are never released. For example, {Right},
// {Right,Up}, {} gives: press Right; then press Up; then release Right and release Up.
std::vector<input::scriptedFrame> withKeyEvents(const std::vector<run::keySet>& held) {
    std::vector<input::scriptedFrame> frames;
    frames.reserve(held.size());
    run::keySet before;
    for (const run::keySet& keys : held) {
        input::scriptedFrame frame;
        frame.held = keys;
        for (sf::Keyboard::Key key : keys) {
            if (!before.count(key))
                frame.events.push_back(input::keyPressed(key));
        }
        for (sf::Keyboard::Key key : before) {
            if (!keys.count(key))
                frame.events.push_back(input::keyReleased(key));
        }
        before = keys;
        frames.push_back(std::move(frame));
    }
    return frames;
}

std::vector<pattern> simplePatterns(int frames) {
    using K = sf::Keyboard;
    // Thirty frames make one second, matching patternFrames.
    const int second = 30;
    // The keys held in frame n of each pattern.
    const std::vector<std::pair<std::string, std::function<run::keySet(int)>>> shapes = {
        {"hold Right", [](int) { return run::keySet{K::Right}; }},
        {"hold Left", [](int) { return run::keySet{K::Left}; }},
        {"hold Right+Up",
         [](int) {
             return run::keySet{K::Right, K::Up};
         }},
        {"hold Left+Up",
         [](int) {
             return run::keySet{K::Left, K::Up};
         }},
        {"Right 2 s, Left 2 s",
         [&](int n) { return run::keySet{(n / (2 * second)) % 2 ? K::Left : K::Right}; }},
        {"Right 2 s, Left 2 s, Up held",
         [&](int n) {
             // With 60 frames per half cycle, frames 0–59 hold Right and 60–119 hold Left, with Up
             // held throughout.
             return run::keySet{(n / (2 * second)) % 2 ? K::Left : K::Right, K::Up};
         }},
        {"walk 0.5 s, stop 0.5 s",
         [&](int n) { return (n / (second / 2)) % 2 ? run::keySet{} : run::keySet{K::Right}; }},
        {"wait 3 s, Right+Up",
         [&](int n) {
             // Frames 0–89 hold nothing, and Right+Up are held from frame 90 on.
             return n < 3 * second ? run::keySet{} : run::keySet{K::Right, K::Up};
         }},
        {"Space every second, Right+Up held",
         [&](int n) {
             run::keySet keys{K::Right, K::Up};
             // Space is held only on frames 0, 30, 60 and so on. Each of these gets a press event,
             // and the next frame gets a release.
             if (n % second == 0)
                 keys.insert(K::Space);
             return keys;
         }},
    };
    std::vector<pattern> all;
    // The Space frame and the empty frame after it release Space before the shape's first frame.
    for (const bool spaceFirst : {false, true}) {
        for (const auto& shape : shapes) {
            std::vector<run::keySet> held;
            if (spaceFirst) {
                held.push_back({K::Space});
                held.push_back({});
            }
            for (int n = 0; n < frames; ++n)
                held.push_back(shape.second(n));
            all.push_back(
                {spaceFirst ? "Space, then " + shape.first : shape.first, withKeyEvents(held)});
        }
    }
    return all;
}

} // namespace patterns
