#include "shell/font.h"

#include "shell/platform.h"

const sf::Font& gameFont() {
    static sf::Font font;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        const std::string path = platform::fontFile();
        // A missing font is reported by the media library; texts then draw nothing.
        if (!path.empty())
            font.loadFromFile(path);
    }
    return font;
}
