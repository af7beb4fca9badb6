#pragma once

#include "shell/folders.h"

#include <string>

// The few things that differ between the Linux and the Windows program, each in one place.
namespace platform {

// Path of the game's font file ("DejaVu Sans"), or empty when none is found.
std::string fontFile();

// On Linux, makes "C.UTF-8" the process-wide locale when the system has it; the Windows program
// leaves the locale alone. Text files are decoded as UTF-8 either way.
void setProcessLocale();

// The data and save folders for this run. The Windows program keeps everything in the working
// directory, the folder of its zip.
gameFolders findFolders();

} // namespace platform
