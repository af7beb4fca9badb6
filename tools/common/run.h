#pragma once

// Run files are written by the game's editor too; the tools use the same code.
#include "level/runRecorder.h"
