#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace dvor {

// The history list of the file dialog's name line.
inline constexpr int hlFileName = 100;
// The history list of the change-directory dialog's directory line.
inline constexpr int hlDirectory = 101;

// The texts confirmed in the name lines of the file and change-directory dialogs, one list
// per history number, the most recent first. The application owns one for the whole run and
// hands it to every dialog, so all callers of a list see the same entries.
class FileHistory {
  public:
    static constexpr std::size_t kMaxEntries = 20;

    // Puts the text at the front of the list; an equal entry further back is dropped, the
    // oldest entry beyond kMaxEntries too. Empty texts are not recorded.
    void Add(int list, const std::string& text);
    // The entries of a list, the most recent first (empty for a list never used).
    std::vector<std::string> Entries(int list) const;

  private:
    std::map<int, std::vector<std::string>> lists_;
};

} // namespace dvor
