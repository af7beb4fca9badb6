/*
 * Forwards window creation, with the given style, to the display module.
 */
#include "shell/window.h"

#include "shell/display.h"

void createWindow(sf::Uint32 style) { display::createWindow(style); }
