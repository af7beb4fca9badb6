#pragma once

#include "shell/folders.h"

#include <string>

namespace sf {
class Window;
}

// The few things that differ between the Linux and the Windows program, each in one place.
namespace platform {

// Path of the game's font file ("DejaVu Sans"), or empty when none is found.
std::string fontFile();

// On Linux, makes "C.UTF-8" the process-wide locale when the system has it; the Windows program
// leaves the locale alone. Text files are decoded as UTF-8 either way.
void setProcessLocale();

#ifndef _WIN32
// Makes the named locale process-wide if the system has it, else keeps the current one: a
// missing locale must not stop the game. Returns whether it was set.
bool useLocaleIfPresent(const char* name);
#endif

// Keeps large blocks of memory in the heap once freed. The software renderer fills buffers of
// hundreds of kilobytes every frame; glibc would map and unmap them afresh while it learns their
// size, and every fresh page faults: a dozen slow frames at each level start. Does nothing on
// Windows.
void reuseLargeAllocations();

// Puts a new window in the middle of the desktop. On X11 the library centres the window's height
// against the screen's width: on a 1920 x 1080 desktop a window manager that keeps the place asked
// for shows the window from y = 720, its bottom off the screen. Windows places it right already.
void centreWindow(sf::Window& window);

// Keeps the system's sound libraries quiet before the first sound device is opened: ALSA's error
// handler and OpenAL's log would print a dozen lines at each open on a machine without a sound
// card. OpenAL's log stays on when ALSOFT_LOGLEVEL is set already. Windows prints nothing.
void quietSoundLibraries();

// Whether a graphical display can be opened (the X server on Linux; always on Windows). The media
// library aborts the program when its first window or texture finds none.
bool hasDisplay();

// The data and save folders for this run. The Windows program keeps everything in the working
// directory, the folder of its zip.
gameFolders findFolders();

} // namespace platform
