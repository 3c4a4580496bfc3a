#pragma once

#include "SysTestSupport.h"

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace dvor {

// A directory as the file dialog meets it: report files in both cases, other kinds of file,
// subdirectories, hidden entries, a named pipe and symbolic links.
class DirectoryFixture {
  public:
    DirectoryFixture() {
        TempDir::Write(dir.File("MISTN1.M"), "12345");
        TempDir::Write(dir.File("b.m"), "");
        TempDir::Write(dir.File("C.FAS"), "x");
        TempDir::Write(dir.File("x.dat"), "x");
        TempDir::Write(dir.File(".hidden.M"), "x");
        std::filesystem::create_directory(dir.File("sub"));
        std::filesystem::create_directory(dir.File("Alpha"));
        std::filesystem::create_directory(dir.File("DATA.M"));
        std::filesystem::create_directory(dir.File(".git"));
        ::mkfifo(dir.File("pipe.M").c_str(), 0600);
        std::filesystem::create_symlink("MISTN1.M", dir.File("link.M"));
        std::filesystem::create_symlink("nowhere", dir.File("dangling.M"));
        std::filesystem::create_directory_symlink("sub", dir.File("sublink"));
        SetTime(dir.File("MISTN1.M"), 2024, 1, 8, 15, 7);
    }

    // Sets the modification time to a local time.
    static void SetTime(const std::string& file, int year, int month, int day, int hour,
                        int minute) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_isdst = -1;
        const timespec times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
        ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    }

    TempDir dir;
};

} // namespace dvor
