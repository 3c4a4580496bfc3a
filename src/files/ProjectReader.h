#pragma once

#include "files/JsonTape.h"
#include "model/Fault.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The JSON layer of the project reader: the document is parsed once, as a stream of events,
// and each part the records are read from (the parameters, each room, the variants, the
// systems) is handed over as a tape as soon as it is whole, so that memory does not grow with
// the number of rooms.
// Keys given twice, nesting deeper than kMaxProjectDepth and faults of the JSON syntax are found
// here.

inline constexpr std::size_t kMaxProjectDepth = 32;

// Takes the parts of the document in their order.
class ProjectParts {
  public:
    virtual ~ProjectParts() = default;
    // The value of "parameters", at tape[0].
    virtual void Parameters(const JsonTape& tape) = 0;
    // An element of "rooms", at tape[0].
    virtual void Room(std::size_t index, const JsonTape& tape) = 0;
    // The value of "variants", at tape[0], whole.
    virtual void Variants(const JsonTape& tape) = 0;
    // The value of "systems", at tape[0], whole.
    virtual void Systems(const JsonTape& tape) { (void)tape; }
};

// A value of the top level, kept as a copy.
struct TopValue {
    JsonType type = JsonType::Null;
    std::string text; // a text decoded, a number as written
};

struct ProjectDocument {
    // The one fault of a document that is no JSON, or nested too deep, at its line and column:
    // what was found, what was expected. Told alone.
    std::optional<Fault> syntax;
    // The keys given twice, with their places, at most `faultLimit`. Told alone.
    std::vector<Fault> duplicates;
    // The top level.
    JsonType root = JsonType::Null;
    std::optional<TopValue> format;
    std::optional<TopValue> version;
    std::optional<JsonType> rooms;
    std::vector<std::string> unknownKeys; // in their order, at most `faultLimit`
};

// Parses the document, handing its parts to `parts` while no key was given twice.
ProjectDocument ReadProjectDocument(std::string_view bytes, ProjectParts& parts,
                                    std::size_t faultLimit);

} // namespace dvor
