// Any bytes make a file name in a fresh directory, standing for a new file, an old one, a
// symbolic link to one, a hard-linked one, a link loop or a named pipe; the save onto it
// follows the rules: it never waits, succeeds exactly for a valid target, writes the bytes to
// the right file, keeps the links, and leaves no temporary file behind.
#include "files/FileAccess.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace dvor;
namespace fs = std::filesystem;

namespace {

// The directory of the runs, removed when the program ends.
class RunDirectory {
  public:
    RunDirectory() {
        std::string pattern = (fs::temp_directory_path() / "dvor35-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~RunDirectory() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

const fs::path& Directory() {
    static const RunDirectory dir;
    return dir.Path();
}

std::set<std::string> Entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

enum class Target { New, Old, Link, Dangling, HardLinked, Loop, Pipe, Count };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto kind = static_cast<Target>(data[0] % static_cast<int>(Target::Count));
    // One component: a slash would name a directory, a zero byte ends the name.
    std::string name(reinterpret_cast<const char*>(data + 1), std::min<std::size_t>(size - 1, 300));
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\0', '0');
    if (TemporaryName(name, 4194304).size() > NAME_MAX && name.size() <= NAME_MAX) std::abort();

    const fs::path& dir = Directory();
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    const std::string path = (dir / name).string();
    const bool validName = !name.empty() && name.size() <= NAME_MAX && name != "." && name != "..";
    const bool usable = validName && name != "sub";
    std::string target = path; // the file that should receive the bytes
    if (usable) {
        switch (kind) {
        case Target::New:
        case Target::Count:
            break;
        case Target::Old:
            Put(path, "old");
            break;
        case Target::Link:
            Put((dir / "sub/real").string(), "old");
            fs::create_symlink("sub/real", path);
            target = (dir / "sub/real").string();
            break;
        case Target::Dangling:
            fs::create_symlink("sub/new", path);
            target = (dir / "sub/new").string();
            break;
        case Target::HardLinked:
            Put(path, "old");
            fs::create_hard_link(path, dir / "sub/other");
            break;
        case Target::Loop:
            fs::create_symlink(name, path);
            break;
        case Target::Pipe:
            if (::mkfifo(path.c_str(), 0600) != 0) std::abort();
            break;
        }
    }
    const std::set<std::string> before = Entries(dir);
    const std::set<std::string> subBefore = Entries(dir / "sub");
    const std::string bytes = "saved " + name;
    const FileResult r = WriteFileAtomically(path, bytes);

    const bool refused = kind == Target::Loop || kind == Target::Pipe;
    if (usable && r.Ok() == refused) std::abort();
    if (!validName && r.Ok() && name.size() > NAME_MAX) std::abort();
    if (usable && r.Ok()) {
        if (Content(target) != bytes) std::abort();
        if (kind == Target::HardLinked && Content((dir / "sub/other").string()) != bytes)
            std::abort();
        if ((kind == Target::Link || kind == Target::Dangling) && !fs::is_symlink(path))
            std::abort();
    }
    // Nothing else is left: no temporary, in the directory or beside a link's target; a
    // written-in-place file's backup is the one new name allowed.
    std::set<std::string> after = Entries(dir);
    if (kind == Target::HardLinked && usable && r.Ok()) {
        // One new name beside it, NAME.BAK or a numbered one, holds the old content.
        std::string base = name;
        const std::size_t dot = base.rfind('.');
        if (dot != std::string::npos && dot > 0) base.resize(dot);
        base.resize(std::min<std::size_t>(base.size(), NAME_MAX - 8)); // room for .BAK.999
        int backups = 0;
        for (auto it = after.begin(); it != after.end();) {
            if (!before.count(*it) && it->rfind(base + ".BAK", 0) == 0 &&
                Content((dir / *it).string()) == "old") {
                ++backups;
                it = after.erase(it);
            } else {
                ++it;
            }
        }
        if (backups != 1) std::abort();
    }
    if (kind == Target::New && usable && r.Ok()) after.erase(name);
    if (after != before) std::abort();
    std::set<std::string> subAfter = Entries(dir / "sub");
    if (kind == Target::Dangling && r.Ok()) subAfter.erase("new");
    if (subAfter != subBefore) std::abort();
    return 0;
}
