/*
 * Checks the search order of HelpFileName with two temporary directories, one as the working
 * directory and one posing as the program's directory through ProgramIn. An empty result means
 * that no help file was found.
 */
#include "sys/HelpFileName.h"

#include "sys/PosixFileSystem.h"

#include "SysTestSupport.h"

#include <gtest/gtest.h>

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
