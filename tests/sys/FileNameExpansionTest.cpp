/*
 * Feeds typed names to ExpandFileName with a current directory and wildcard, and checks the kind,
 * full path and new wildcard that come back. A plain name takes the wildcard's extension if it has
 * none, an existing directory is recognised as such, and a name with wildcard characters splits
 * into directory and pattern. The table drives one loop, and the bad kinds must carry neither path
 * nor wildcard.
 */
#include "sys/FileNameExpansion.h"

#include "sys/PathText.h"
#include "sys/PosixFileSystem.h"

#include "DirectoryFixture.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// Lets a failed comparison print a word instead of a number.
const char* KindName(FileNameKind kind) {
    switch (kind) {
    case FileNameKind::File:
        return "File";
    case FileNameKind::Directory:
        return "Directory";
    case FileNameKind::Wildcard:
        return "Wildcard";
    case FileNameKind::BadDirectory:
        return "BadDirectory";
    case FileNameKind::BadName:
        return "BadName";
    }
    return "?";
}

struct ExpansionCase {
    std::string typed;
    std::string wildcard;
    FileNameKind kind;
    std::string path; // relative to the dialog's directory, "" for none, "/.." for its parent
    // The default lets cases that yield no new wildcard leave the field out, which also checks
    // that none is reported.
    std::string newWildcard = {};
};

TEST(FileNameExpansion, ExpandsTypedNamesAgainstTheDialogsDirectory) {
    DirectoryFixture f;
    PosixFileSystem fs;
    const std::string d = f.dir.Path();
    // Longer than the 255 bytes that common file systems allow in one name.
    const std::string longName(300, 'a');
    // An existing directory wins over adding the extension: "sub" stays "sub", while "DATA"
    // becomes "DATA.M" and is then found to be a directory. Wildcard characters are accepted in
    // the last component only, so "sub/F?.DAT" is a pattern in "sub" but "s*b/X" is a bad name.
    const ExpansionCase cases[] = {
        {"MISTN1", "*.M", FileNameKind::File, "MISTN1.M"},
        {"  MISTN1  ", "*.M", FileNameKind::File, "MISTN1.M"},
        {"new", "*.FAS", FileNameKind::File, "new.FAS"},
        {"input", "*.DAT", FileNameKind::File, "input.DAT"},
        {"report.txt", "*.M", FileNameKind::File, "report.txt"},
        {"x", "*.*", FileNameKind::File, "x"},
        {"sub/X", "*.M", FileNameKind::File, "sub/X.M"},
        {"sub/../MISTN1", "*.M", FileNameKind::File, "MISTN1.M"},
        {d + "/sub/Y", "*.M", FileNameKind::File, "sub/Y.M"},
        {"sub", "*.M", FileNameKind::Directory, "sub"},
        {"sub/", "*.M", FileNameKind::Directory, "sub"},
        {"sublink", "*.M", FileNameKind::Directory, "sublink"},
        {".", "*.M", FileNameKind::Directory, "."},
        {"..", "*.M", FileNameKind::Directory, "/.."},
        {"DATA", "*.M", FileNameKind::Directory, "DATA.M"}, // a directory with the extension
        {"*.FAS", "*.M", FileNameKind::Wildcard, ".", "*.FAS"},
        {"sub/F?.DAT", "*.M", FileNameKind::Wildcard, "sub", "F?.DAT"},
        {"none/X", "*.M", FileNameKind::BadDirectory, ""},
        {"none/", "*.M", FileNameKind::BadDirectory, ""},
        {"MISTN1.M/X", "*.M", FileNameKind::BadDirectory, ""},
        {"MISTN1.M/", "*.M", FileNameKind::BadDirectory, ""},
        {"none/*.M", "*.M", FileNameKind::BadDirectory, ""},
        {"s*b/X", "*.M", FileNameKind::BadName, ""},
        {"", "*.M", FileNameKind::BadName, ""},
        {"   ", "*.M", FileNameKind::BadName, ""},
        {"a\tb", "*.M", FileNameKind::BadName, ""},
        {"a\x1b[2Jb", "*.M", FileNameKind::BadName, ""},
        {longName, "*.M", FileNameKind::BadName, ""},
    };
    for (const ExpansionCase& c : cases) {
        const ExpandedFileName got = ExpandFileName(fs, d, c.typed, c.wildcard);
        std::string expected;
        // Needs its own branch because "/.." is an absolute path, which ResolvePath would turn
        // into "/" instead of the parent of d. An empty path leaves expected empty.
        if (c.path == "/..")
            expected = ParentPath(d);
        else if (!c.path.empty())
            expected = ResolvePath(d, c.path);
        // One side is made a std::string so that the texts are compared and not two pointers.
        EXPECT_EQ(KindName(got.kind), std::string(KindName(c.kind)))
            << "typed \"" << c.typed << "\"";
        EXPECT_EQ(got.path, expected) << "typed \"" << c.typed << "\"";
        EXPECT_EQ(got.wildcard, c.newWildcard) << "typed \"" << c.typed << "\"";
    }
}

TEST(FileNameExpansion, TheRootIsADirectory) {
    PosixFileSystem fs;
    const ExpandedFileName got = ExpandFileName(fs, "/tmp", "/", "*.M");
    EXPECT_EQ(got.kind, FileNameKind::Directory);
    EXPECT_EQ(got.path, "/");
}

} // namespace
