#ifndef _WIN32

#include "shell/platform.h"

#include <fontconfig/fontconfig.h>

#include <locale>
#include <stdexcept>

namespace platform {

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

} // namespace platform

#endif
