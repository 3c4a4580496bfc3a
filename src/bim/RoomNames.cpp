#include "bim/RoomNames.h"

#include "bim/GbxmlElements.h"
#include "text/CodePage.h"

#include <unordered_map>
#include <unordered_set>

namespace dvor {

std::vector<std::string> UniqueRoomNames(const std::vector<std::string>& wanted, int maxChars) {
    std::vector<std::string> cut;
    cut.reserve(wanted.size());
    for (const std::string& w : wanted)
        cut.push_back(FieldText(w, maxChars));
    const std::unordered_set<std::string> original(cut.begin(), cut.end());
    std::unordered_set<std::string> used;
    // The next suffix to try for each name, so that many spaces of one name take their
    // suffixes in one pass instead of trying ~2, ~3, ... again for each.
    std::unordered_map<std::string, int> next;
    std::vector<std::string> names;
    names.reserve(cut.size());
    for (const std::string& name : cut) {
        std::string chosen = name;
        if (used.count(chosen) != 0) {
            int& k = next.try_emplace(name, 2).first->second;
            for (;; ++k) {
                const std::string suffix = "~" + std::to_string(k);
                chosen = CutText(name, maxChars - static_cast<int>(suffix.size())) + suffix;
                // A suffixed name that another space has as its own is passed over.
                if (original.count(chosen) == 0 && used.count(chosen) == 0) break;
            }
            ++k;
        }
        used.insert(chosen);
        names.push_back(std::move(chosen));
    }
    return names;
}

} // namespace dvor
