#include "editor/editorKinds.h"

#include "text/textHelpers.h"

namespace {

const sf::Color detectorTint(240, 200, 60, 90);
const sf::Color triggerTint(240, 120, 40, 90);
const sf::Color updraftTint(120, 200, 255, 80);
const sf::Color teleporterTint(200, 110, 255, 90);
const sf::Color hiddenWallTint(120, 120, 120, 120);

} // namespace

const std::vector<editorKind>& editorKinds() {
    static const std::vector<editorKind> kinds = {
        {"b", {"b", "0", "0", "64", "32"}, true},
        {"i", {"i", "0", "0", "64", "32"}, true},
        {"nd", {"nd", "0", "0", "64", "32"}, true, false, hiddenWallTint},
        {"h", {"h", "0", "0"}},
        {"e", {"e", "0", "0", "64", "64"}, true},
        {"v", {"v", "0", "0", "640", "480"}, false, true},
        {"m", {"m", "0", "0"}},
        {"f", {"f", "0", "0"}},
        {"mm", {"mm", "0", "0", "96", "16", "2", "0"}, true},
        {"g", {"g", "0", "0"}},
        {"l", {"l", "16", "0", "0", "0", "0", "0", "0"}},
        {"staticMiroir", {"staticMiroir", "0", "0", "40", "40", "64", "20"}},
        {"detector", {"detector", "0", "0", "64", "64"}, true, false, detectorTint},
        {"pic", {"pic", "0", "0", "270", "1", "0", "0"}},
        {"bouton", {"bouton", "0", "0", "2"}},
        {"t", {"t", "0", "0", "32", "64", "160", "0"}, true, false, teleporterTint},
        {"clone", {"clone", "0", "0", "160", "0"}},
        {"elec", {"elec", "0", "0", "64", "0", "0.4", "60", "0"}},
        {"accelerateur",
         {"accelerateur", "0", "0", "64", "256", "0", "-3", "0.9"},
         true,
         false,
         updraftTint},
        {"creeper", {"creeper", "0", "0"}},
        {"arrowLauncher", {"arrowLauncher", "0", "0", "270"}},
        {"arrowLauncherDetector",
         {"arrowLauncherDetector", "0", "0", "40", "64", "2", "0"},
         true,
         false,
         triggerTint},
        {"d0", {"d0", "0", "0", "0"}},
        {"d1", {"d1", "0", "0", "0"}},
        {"textpopup", {"textpopup", "0"}},
        {"special", {"special", "0"}},
        {"pincette", {"pincette"}},
    };
    return kinds;
}

const editorKind* findKind(const std::string& key) {
    for (const editorKind& kind : editorKinds())
        if (kind.key == key)
            return &kind;
    return nullptr;
}

std::wstring kindNameKey(const std::string& key) {
    return L"editorKind_" + StringToWString(key);
}
