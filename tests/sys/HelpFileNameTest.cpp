#include "sys/HelpFileName.h"

#include "sys/PosixFileSystem.h"

#include "SysTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// The real file system with the program's directory put elsewhere.
class ProgramIn : public PosixFileSystem {
  public:
    explicit ProgramIn(std::string dir) : dir_(std::move(dir)) {}
    std::string ProgramDirectory() const override { return dir_; }

  private:
    std::string dir_;
};

// Files are added from the weakest match to the strongest, so each new one must displace the last.
// The lower-case name in the working directory beats the exact name beside the program, and an
// exact name beats another case within one directory.
TEST(HelpFileName, WorkingDirectoryFirstThenTheProgramsDirectory) {
    TempDir work, program;
    ProgramIn fs(program.Path());
    WorkingDir here(work.Path());

    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP"), "");
    TempDir::Write(program.File("VORKAN35.HLP"), "FBHF");
    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP"), program.File("VORKAN35.HLP"));
    TempDir::Write(work.File("vorkan35.hlp"), "FBHF");
    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP"), work.File("vorkan35.hlp"));
    TempDir::Write(work.File("VORKAN35.HLP"), "FBHF");
    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP"), work.File("VORKAN35.HLP"));
}

// After the working directory and the program's: the data folders in the order given, as an
// installed program looks in its data folder and then in the folder that DVOR35_DATA names.
TEST(HelpFileName, ThenEachDataFolderInTurn) {
    TempDir work, program, installed, data;
    ProgramIn fs(program.Path());
    WorkingDir here(work.Path());
    const std::vector<std::string> folders{installed.Path(), data.Path()};

    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP", folders), "");
    TempDir::Write(data.File("Vorkan35.hlp"), "FBHF");
    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP", folders), data.File("Vorkan35.hlp"));
    TempDir::Write(installed.File("VORKAN35.HLP"), "FBHF");
    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP", folders), installed.File("VORKAN35.HLP"));
    TempDir::Write(program.File("VORKAN35.HLP"), "FBHF");
    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP", folders), program.File("VORKAN35.HLP"));
    // A folder that does not exist is passed over.
    EXPECT_EQ(HelpFileName(ProgramIn(""), "VORKAN35.HLP", {work.File("none"), data.Path()}),
              data.File("Vorkan35.hlp"));
}

TEST(HelpFileName, Dvor35DataNamesTheLastFolder) {
    TempDir work, program, data;
    ProgramIn fs(program.Path());
    WorkingDir here(work.Path());
    {
        EnvGuard unset("DVOR35_DATA", std::nullopt);
        EXPECT_EQ(DataDirectories(), std::vector<std::string>{InstalledDataDirectory()});
    }
    {
        EnvGuard empty("DVOR35_DATA", "");
        EXPECT_EQ(DataDirectories(), std::vector<std::string>{InstalledDataDirectory()});
    }
    EnvGuard set("DVOR35_DATA", data.Path());
    EXPECT_EQ(DataDirectories(), (std::vector<std::string>{InstalledDataDirectory(), data.Path()}));
    TempDir::Write(data.File("VORKAN35.HLP"), "FBHF");
    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP"), data.File("VORKAN35.HLP"));
}

// The installed data folder is the one the package puts the help file in, below the prefix.
TEST(HelpFileName, TheInstalledDataFolderIsBelowThePrefix) {
    const std::string dir = InstalledDataDirectory();
    EXPECT_TRUE(dir.starts_with("/")) << dir;
    EXPECT_TRUE(dir.ends_with("/share/dvor35")) << dir;
}

TEST(HelpFileName, ADirectoryOfThatNameIsNoHelpFile) {
    TempDir work, program;
    ProgramIn fs(program.Path());
    WorkingDir here(work.Path());
    std::filesystem::create_directory(work.File("VORKAN35.HLP"));
    EXPECT_EQ(HelpFileName(fs, "VORKAN35.HLP"), "");
    EXPECT_EQ(HelpFileName(ProgramIn(""), "VORKAN35.HLP"), "");
    EXPECT_EQ(HelpFileName(fs, ""), "");
}

} // namespace
