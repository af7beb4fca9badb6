#include "ui/uiText.h"

#include "shell/font.h"
#include "text/translation.h"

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
