#ifndef _WIN32

#include "shell/platform.h"

#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <pwd.h>
#include <unistd.h>
// Last: its macros would clash with the library's names.
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>

#include <locale>
#include <stdexcept>

namespace {

// ALSA's error handler: the game says once itself that it plays without sound.
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

namespace platform {

void quietSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL opens the same library when it tries ALSA, and keeps this handler. Left open for
    // the whole run; without ALSA there is nothing to quieten.
    using errorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    using setHandler = int (*)(errorHandler);
    if (auto set = reinterpret_cast<setHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
}

std::string fontFile() {
    std::string path;
    if (!FcInit())
        return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

bool useLocaleIfPresent(const char* name) {
    try {
        std::locale::global(std::locale(name));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Without C.UTF-8 the language files still decode: they are read as UTF-8 explicitly.
void setProcessLocale() {
    useLocaleIfPresent("C.UTF-8");
}

void reuseLargeAllocations() {
    // Blocks below this come from the heap; the heap is returned to the system only when this
    // much lies free at its top.
    constexpr int heapBlockLimit = 16 << 20;
    constexpr int heapTrimAbove = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, heapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, heapTrimAbove);
}

bool hasDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

void centreWindow(sf::Window& window) {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const sf::Vector2u size = window.getSize();
    // A desktop smaller than the window shows its top left corner, where the title bar is.
    const auto middle = [](unsigned int space, unsigned int length) {
        return std::max(0, (static_cast<int>(space) - static_cast<int>(length)) / 2);
    };
    window.setPosition(sf::Vector2i(middle(desktop.width, size.x), middle(desktop.height, size.y)));
}

gameFolders findFolders() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h)
        home = h;
    else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        home = user->pw_dir;
        // Set by the build: the installed data folder seen from the installed program's folder.
#ifdef LUMENHALL_INSTALLED_DATA
    const fs::path installedData = LUMENHALL_INSTALLED_DATA;
#else
    const fs::path installedData;
#endif
    return chooseFolders(ec ? fs::path() : program.parent_path(), installedData,
                         std::getenv("XDG_DATA_HOME"), home, fs::current_path(ec));
}

} // namespace platform

#endif
