#pragma once

#include "editor/editorKinds.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <memory>

// The picture of a kind in the palette, `side` pixels square, over the level's own background:
// the game draws the kind's new record, and where the game draws nothing (areas only the rules
// see, the view bounds, records without a place) a small drawing shows what the record does.
std::unique_ptr<sf::RenderTexture> makeKindIcon(const editorKind& kind, int side);
