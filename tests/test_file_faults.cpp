#include "level/loader.h"
#include "level/parsing.h"
#include "common/run.h"
#include "save/sauvegarde.h"
#include "test_support.h"
#include "text/translation.h"
#include "ui/mainScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
// Each reader of the game meets a pipe, or a device behind a link, where its file should be. It
// must give up at once with a message naming the file: a pipe without a writer blocked the game
// forever, /dev/zero filled its memory.
TEST(FileFaults, PipesAndDevicesAreRefusedWithoutWaiting) {
    struct Case {
        const char* what;
        std::string path;
        std::function<std::string()> read; // the message the reader gives
    } cases[] = {
        {"save", "sav/gameSav",
         [] {
             const sauvegarde store("sav/gameSav");
             return store.notices.empty() ? std::string() : store.notices[0];
         }},
        {"level", "lvl/Level1",
         [] {
             std::string text;
             return readLevelFile("lvl/Level1", text);
         }},
        {"level list", "lvl/LevelList",
         [] {
             std::string problem;
             levelListLoader(problem);
             return problem;
         }},
        {"language file", "lang/lang_en",
         [] {
             translationTable table;
             return readLanguageFile("lang/lang_en", table);
         }},
        {"run file", "runs/Level1.txt",
         [] {
             std::string error;
             run::read("runs/Level1.txt", error);
             return error;
         }},
    };
    for (const Case& c : cases) {
        for (const bool pipe : {true, false}) {
            scratchDir dir;
            fs::create_directories(fs::path(c.path).parent_path());
            if (pipe)
                ASSERT_EQ(mkfifo(c.path.c_str(), 0600), 0);
            else
                fs::create_symlink("/dev/zero", c.path);
            auto reading = std::async(std::launch::async, c.read);
            if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                ADD_FAILURE() << c.what << " waits on a " << (pipe ? "pipe" : "device");
                // A writer that opens and leaves lets the blocked reader go.
                ::close(::open(c.path.c_str(), O_WRONLY | O_NONBLOCK));
            }
            const std::string message = reading.get();
            EXPECT_EQ(message.rfind(c.path + ": a " + (pipe ? "pipe" : "device"), 0), 0u)
                << c.what << ": " << message;
        }
    }
}
#endif

TEST(LevelList, NamesOnlyFilesInsideTheLevelFolder) {
    struct Case {
        const char* line;
        bool allowed;
    } cases[] = {
        {"Level1", true},
        {"sub/Level1", true},
        {"..Level", true},
        {"Level..", true},
        {"", false},
        {"..", false},
        {"../../../../dev/zero", false},
        {"sub/../../x", false},
        {"sub\\..\\..\\x", false},
        {"/etc/passwd", false},
        {"\\\\server\\share", false},
        {"C:\\Windows\\win.ini", false},
    };
    for (const Case& c : cases) {
        const std::string problem = listedLevelProblem("lvl/" + std::string(c.line));
        EXPECT_EQ(problem.empty(), c.allowed) << c.line;
        if (!c.allowed) {
            EXPECT_EQ(problem, "lvl/LevelList names \"" + std::string(c.line) +
                                   "\", which is no file inside lvl/.");
        }
    }
}

TEST(LevelList, AListThatCannotBeReadIsSaid) {
    scratchDir dir;
    std::string problem;
    EXPECT_TRUE(levelListLoader(problem).empty());
    EXPECT_EQ(problem, "lvl/LevelList: no such file: there is no level to play.");
    fs::create_directories("lvl/LevelList");
    EXPECT_TRUE(levelListLoader(problem).empty());
    EXPECT_EQ(problem, "lvl/LevelList: a folder, not a file: there is no level to play.");
}

// The global table is shared by the whole run: each case starts it afresh and the test puts it
// back.
class LanguageFallback : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = textMap;
        dir.write("lang/lang_fr", "yes\nOui\nno\nNon\n");
        dir.write("lang/lang_en", "yes\nYes\nno\nNo\n");
        dir.write("lang/lang_de", "yes\nJa\nno\nNein\n");
    }
    void TearDown() override { textMap = saved; }

    scratchDir dir;
    translationTable saved;
};

// A language save that names no language still gives the texts of one: English.
TEST_F(LanguageFallback, ADamagedLanguageSaveShowsEnglish) {
    struct Case {
        const char* what;
        const char* file; // nullptr: a folder
        const wchar_t* yes;
        bool said;
    } cases[] = {
        {"German", "language\n2\n", L"Ja", false},
        {"Windows line ends", "language\r\n2\r\n", L"Ja", false},
        {"empty", "", L"Yes", false},
        {"no language number", "language\n-1\n", L"Yes", true},
        {"not a number", "language\nzwei\n", L"Yes", true},
        {"a folder", nullptr, L"Yes", true},
    };
    for (const Case& c : cases) {
        textMap.clear();
        fs::remove_all("sav/language");
        if (c.file)
            dir.write("sav/language", c.file);
        else
            fs::create_directories("sav/language/x");
        const sauvegarde languageSave("sav/language");
        const std::string notice = loadStoredLanguage(languageSave);
        EXPECT_EQ(tr(L"yes"), c.yes) << c.what;
        EXPECT_EQ(notice.empty(), !c.said) << c.what << ": " << notice;
        EXPECT_EQ(notice.rfind(c.said ? "sav/language" : "", 0), 0u) << notice;
    }
}

// Choosing a language in a save left with Windows line ends mends its record, not doubles it.
TEST_F(LanguageFallback, ChoosingMendsARecordWithACarriageReturn) {
    dir.write("sav/language", "language\r\n0\r\n");
    sauvegarde languageSave("sav/language");
    chooseLanguage(languageSave, 2);
    EXPECT_EQ(dir.read("sav/language"), "language\n2\n");
    EXPECT_EQ(tr(L"yes"), L"Ja");
}

// What a damaged language file lacks comes from the English one, then the French one.
TEST_F(LanguageFallback, ADamagedLanguageFileLeavesNoTextBlank) {
    dir.write("lang/lang_fr", "yes\nOui\nno\nNon\nfrOnly\nFrançais\n");
    struct Case {
        const char* what;
        std::string german;
        const wchar_t *yes, *no;
        std::string said;
    } cases[] = {
        {"a bad byte", "yes\nJ\xff\nno\nNein\n", L"J", L"No",
         "lang/lang_de: line 2 holds a byte that is not UTF-8. lang/lang_de lacks 2 texts, "
         "shown in English."},
        {"a key missing", "yes\nJa\n", L"Ja", L"No",
         "lang/lang_de lacks 2 texts, shown in English."},
        {"an empty text", "yes\n\nno\nNein\nfrOnly\nNur\n", L"Yes", L"Nein",
         "lang/lang_de lacks 1 text, shown in English."},
        {"Windows line ends", "yes\r\nJa\r\nno\r\nNein\r\n", L"Yes", L"No",
         "lang/lang_de lacks 3 texts, shown in English."},
        {"empty", "", L"Yes", L"No", "lang/lang_de lacks 3 texts, shown in English."},
        {"a folder", "", L"Yes", L"No",
         "lang/lang_de: a folder, not a file. lang/lang_de lacks 3 texts, shown in English."},
    };
    for (const Case& c : cases) {
        textMap.clear();
        fs::remove_all("lang/lang_de");
        if (std::string(c.what) == "a folder")
            fs::create_directories("lang/lang_de/x");
        else
            dir.write("lang/lang_de", c.german);
        EXPECT_EQ(traductionLoad("lang/lang_de"), c.said) << c.what;
        EXPECT_EQ(tr(L"yes"), c.yes) << c.what;
        EXPECT_EQ(tr(L"no"), c.no) << c.what;
        // No English text for this one: the French one.
        EXPECT_EQ(tr(L"frOnly"), std::string(c.what) == "an empty text" ? L"Nur" : L"Français")
            << c.what;
    }
}

} // namespace
