// A save file: read, then the operations that write it, checked against what was read.
#include "fuzz_support.h"
#include "save/sauvegarde.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = writeInput("save", data, size);
    // A damaged input is kept beside the file before it is rewritten, and an earlier copy is
    // never overwritten: each input starts without one.
    std::filesystem::remove(path + ".bak");
    sauvegarde store(path);
    const std::string name = store.records.empty() ? "Profil" : store.records.front().name;
    const int level = store.getLevel(name);
    store.setLevel(name, level / 2 + 1);
    store.newProfile("Nouveau");
    store.deleteProfile("Nouveau");

    // Whatever was read must come back from the file as it was written.
    sauvegarde again(path);
    if (again.records.size() != store.records.size())
        std::abort();
    for (std::size_t i = 0; i < store.records.size(); ++i) {
        if (again.records[i].name != store.records[i].name ||
            again.records[i].level != store.records[i].level)
            std::abort();
    }
    return 0;
}
