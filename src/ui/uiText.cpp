/*
 * Builds the menus' texts from the game font and translated strings, and measures them for layout.
 * It can centre a line in a band using a fixed "Hg" sample of the same font and size, and it wraps
 * long text by greedily packing space-separated words into lines no wider than a limit.
 */
#include "ui/uiText.h"

#include "shell/font.h"
#include "text/translation.h"

#include <algorithm>

sf::Text uiText(const std::wstring& text, sf::Color colour) {
    sf::Text drawable(displayString(text), gameFont(), textSize);
    drawable.setFillColor(colour);
    return drawable;
}

float textWidth(const sf::Text& text) {
    return text.getGlobalBounds().width;
}

float textHeight(const sf::Text& text) {
    const sf::FloatRect bounds = text.getLocalBounds();
    return bounds.top + bounds.height;
}

float centredTextTop(const sf::Text& text, float top, float height) {
    if (!text.getFont())
        return top;
    // Measuring a sample with a capital and a descender gives every label of one font and size the
    // same span, so their baselines line up whatever letters they hold.
    const sf::Text line(displayString(L"Hg"), *text.getFont(), text.getCharacterSize());
    const sf::FloatRect span = line.getLocalBounds();
    // For example, with top 40, height 48, a span 30 high starting 6 below the position: 40 + 9 -
    // 6 = 43.
    return top + (height - span.height) / 2 - span.top;
}

sf::Text wrappedText(const std::wstring& text, float width, unsigned size, sf::Color colour) {
    sf::Text drawable(displayString(L""), gameFont(), size);
    drawable.setFillColor(colour);
    std::wstring lines, line;
    auto fits = [&](const std::wstring& candidate) {
        drawable.setString(displayString(candidate));
        return textWidth(drawable) <= width;
    };
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(L" \n", at), text.size());
        const std::wstring word = text.substr(at, end - at);
        const std::wstring longer = line.empty() ? word : line + L" " + word;
        // The first word of a line is taken even when it is wider than `width` on its own, so an
        // over-long word gets a line to itself and the loop always moves on.
        if (line.empty() || fits(longer)) {
            line = longer;
        } else {
            lines += line + L"\n";
            line = word;
        }
        // A newline ends the current line after the word is placed, and the next line starts
        // empty.
        if (end < text.size() && text[end] == L'\n') {
            lines += line + L"\n";
            line.clear();
        }
        at = end + 1;
    }
    drawable.setString(displayString(lines + line));
    return drawable;
}
