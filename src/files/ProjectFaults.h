#pragma once

#include "model/Fault.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The places of the faults of a project file, and their list.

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

// The name meant ("Azimuth") when the key is one edit (a letter added, left out, changed or two
// neighbours swapped) away from exactly one of the names; else nothing.
std::optional<std::string_view> DidYouMean(std::string_view key,
                                           std::span<const std::string_view> names);

// "unknown field", with the name meant when there is one.
Fault UnknownField(std::string_view key, std::span<const std::string_view> names);

// A number as the file writes it, cut when it is very long.
std::string WrittenNumber(std::string_view text);

// Collects faults up to a limit.
class FaultList {
  public:
    explicit FaultList(std::size_t limit) : limit_(limit) {}
    bool Full() const { return faults_.size() >= limit_; }
    std::size_t Count() const { return faults_.size(); }
    void Add(Fault fault) {
        if (!Full()) faults_.push_back(std::move(fault));
    }
    std::vector<Fault>& Faults() { return faults_; }

  private:
    std::size_t limit_;
    std::vector<Fault> faults_;
};

} // namespace dvor
