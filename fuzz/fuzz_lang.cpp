// A language file: read into a table, then every text made drawable as the screens do.
#include "fuzz_support.h"
#include "text/translation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = writeInput("lang", data, size);
    translationTable table;
    readLanguageFile(path, table);
    for (const auto& pair : table) {
        const sf::String shown = displayString(pair.second);
        (void)shown.getSize();
    }
    return 0;
}
