#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace dvor {

// A fresh directory for one test, removed afterwards (made writable first, so that a test
// that took permissions away leaves nothing behind). Its name is the prefix and six random
// characters.
class TempDir {
  public:
    explicit TempDir(const std::string& prefix = "dvor35-",
                     const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / (prefix + "XXXXXX")).string();
        const char* made = ::mkdtemp(pattern.data());
        path_ = std::filesystem::canonical(made ? made : ""); // throws when none was made
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(
                 path_, std::filesystem::directory_options::skip_permission_denied, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec)) ::chmod(it->path().c_str(), 0700);
        ::chmod(path_.c_str(), 0700);
        std::filesystem::remove_all(path_, ec);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Whole files, as text or as bytes. A braced list is bytes: {} makes an empty file.
    template <class Text>
    requires std::convertible_to<const Text&, std::string_view>
    static void Write(const std::string& file, const Text& text) {
        const std::string_view view(text);
        std::ofstream out(file, std::ios::binary);
        out.write(view.data(), static_cast<std::streamsize>(view.size()));
    }
    static void Write(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        Write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<std::uint8_t> ReadBytes(const std::string& file) {
        const std::string text = Read(file);
        return {text.begin(), text.end()};
    }
    // An executable shell script.
    void Script(const std::string& name, const std::string& body) const {
        Write(File(name), "#!/bin/sh\n" + body);
        ::chmod(File(name).c_str(), 0755);
    }

  private:
    std::filesystem::path path_;
};

} // namespace dvor
