#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <string>
#include <vector>

// What the editor knows of each kind of record: how a new one looks, what it is called, whether
// its size can be dragged, and how an area the game never draws shows while editing.
struct editorKind {
    std::string key;
    // A new record placed with its first point at (0, 0); placing shifts every point.
    std::vector<std::string> fresh;
    bool sized = false;  // fields 2 and 3 are the width and height
    bool corner = false; // fields 2 and 3 are the far corner (the view bounds)
    // The tint of an area the game never draws (detectors, updrafts, teleporters); transparent
    // for what the level draws itself.
    sf::Color zone = sf::Color::Transparent;
};

// Every kind, in the palette's order: building blocks first, then mechanisms, then scenery and
// the records that have no place.
const std::vector<editorKind>& editorKinds();
const editorKind* findKind(const std::string& key);
// The translation key of a kind's name in the palette ("editorKind_b").
std::wstring kindNameKey(const std::string& key);
// The box of one record, as the game builds it alone: every rectangle and picture it makes, and
// (with `reach`, where it is picked) a little square round each of its points; empty for a record
// the loader skips or without a place.
sf::FloatRect recordBox(const std::vector<std::string>& words, bool reach = true);
// The smallest box holding both; an empty box adds nothing.
sf::FloatRect unite(const sf::FloatRect& a, const sf::FloatRect& b);

// The campaign marks every exit with a glow on the floor behind it and a lamp hanging over it:
// scenery behind, of these types.
constexpr int exitLampType = 0;
constexpr int exitGlowType = 11;
// The marks of the exit record `exit` ("e x y width height"): the glow centred on it, the lamp
// centred above it. None for a record that is not an exit.
std::vector<std::vector<std::string>> exitMarks(const std::vector<std::string>& exit);
