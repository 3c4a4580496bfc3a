#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The fault lines of a project file: "JSON pointer (room, element): what is wrong".

// Where a value stands in the document, as a chain up to the document itself, so that a JSON
// pointer is made only for the faults that are told.
struct Where {
    const Where* up = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isElement = false;

    Where Member(std::string_view name) const { return Where{this, name, 0, false}; }
    Where Element(std::size_t i) const { return Where{this, {}, i, true}; }
};

// A key as a JSON pointer token: "~" and "/" escaped, control characters shown as \u00XX so a
// fault stays on one line.
std::string PointerToken(std::string_view key);
std::string PointerOf(const Where& where);

// The room (from 0) and its element (from 0) a fault lies in; the room is named by its
// RoomName when it has a printable one, else by its number.
struct FaultPlace {
    std::optional<std::size_t> room;
    std::string roomName;
    std::optional<std::size_t> element;
};
std::string FaultLine(const std::string& pointer, const FaultPlace& place, std::string_view what);

// ", did you mean Azimuth?" when the key is one edit (a letter added, left out, changed or two
// neighbours swapped) away from exactly one of the names; else nothing.
std::string DidYouMean(std::string_view key, std::span<const std::string_view> names);

// A number as the file writes it, cut when it is very long.
std::string WrittenNumber(std::string_view text);

// Collects fault lines up to a limit.
class FaultList {
  public:
    explicit FaultList(std::size_t limit) : limit_(limit) {}
    bool Full() const { return lines_.size() >= limit_; }
    std::size_t Count() const { return lines_.size(); }
    void Add(std::string line) {
        if (!Full()) lines_.push_back(std::move(line));
    }
    std::vector<std::string>& Lines() { return lines_; }

  private:
    std::size_t limit_;
    std::vector<std::string> lines_;
};

} // namespace dvor
