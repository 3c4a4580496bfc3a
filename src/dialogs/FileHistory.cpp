/*
 * Keeps numbered lists of recent texts, newest first, each free of repeats and limited in length.
 */
#include "dialogs/FileHistory.h"

#include <algorithm>

namespace dvor {

void FileHistory::Add(int list, const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string>& entries = lists_[list];
    // Erasing first turns a repeat into a move: adding C to A, B, C gives C, A, B.
    std::erase(entries, text);
    entries.insert(entries.begin(), text);
    if (entries.size() > kMaxEntries) entries.resize(kMaxEntries);
}

std::vector<std::string> FileHistory::Entries(int list) const {
    const auto it = lists_.find(list);
    return it == lists_.end() ? std::vector<std::string>() : it->second;
}

} // namespace dvor
