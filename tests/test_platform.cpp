#include "shell/font.h"
#include "shell/platform.h"

#include <SFML/Graphics/Text.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <locale>

namespace {

// Runs in the game folder: on Windows the font must come from the folder itself.
TEST(Platform, FontIsFoundAndDrawsText) {
    const std::string path = platform::fontFile();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
#ifdef _WIN32
    EXPECT_EQ(path, "img/DejaVuSans.ttf");
#endif
    EXPECT_EQ(gameFont().getInfo().family, "DejaVu Sans");
    const sf::Text text(L"Lumenhall \u00e9\u00fc\u00df", gameFont(), textSize);
    EXPECT_GT(text.getLocalBounds().width, 100.f);
}

// Linux makes "C.UTF-8" the process-wide locale; Windows leaves the locale as it is.
TEST(Platform, ProcessLocale) {
    const std::locale previous = std::locale::global(std::locale::classic());
    platform::setProcessLocale();
    const std::string name = std::locale().name();
    std::locale::global(previous);
#ifdef _WIN32
    EXPECT_EQ(name, "C");
#else
    bool hasUtf8 = true;
    try {
        std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        hasUtf8 = false;
    }
    EXPECT_EQ(name, hasUtf8 ? "C.UTF-8" : "C");
#endif
}

#ifndef _WIN32
// A system without the locale keeps the one it has, instead of ending the game.
TEST(Platform, MissingLocaleKeepsTheClassicOne) {
    const std::locale previous = std::locale::global(std::locale::classic());
    const bool set = platform::useLocaleIfPresent("xx_NO.SUCH-LOCALE");
    const std::string name = std::locale().name();
    std::locale::global(previous);
    EXPECT_FALSE(set);
    EXPECT_EQ(name, "C");
}
#endif

} // namespace
