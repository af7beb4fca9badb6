// The text helpers on any bytes: words, numbers and their decimal form.
#include "level/parsing.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& word : splitString(text)) {
        // splitString must never yield an empty word.
        if (word.empty())
            std::abort();
        int i = 0;
        // When a word parses as an int, both decimal forms must match, e.g. "-7" gives "-7" from
        // each.
        if (from_string(i, word, std::dec) && std::to_string(i) != intToString(i))
            std::abort();
        float f = 0;
        // The result is ignored: only a crash or sanitizer report counts here.
        from_string(f, word, std::dec);
    }
    // Each input byte must become exactly one wide character.
    if (StringToWString(text).size() != text.size())
        std::abort();
    return 0;
}
