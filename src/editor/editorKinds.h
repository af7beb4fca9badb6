#pragma once

#include <SFML/Graphics/Color.hpp>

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
