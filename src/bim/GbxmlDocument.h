#pragma once

#include "model/Fault.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// A gbXML file read safely: its size and nesting limited, no DOCTYPE and so no entity ever
// declared, expanded or fetched; UTF-8 and UTF-16 both read. The parsed tree and the few
// helpers that read it by the elements' local names (a prefix such as "gb:" is ignored).

inline constexpr std::uintmax_t kMaxGbxmlBytes = std::uintmax_t{256} << 20;
inline constexpr int kMaxGbxmlDepth = 256;

struct GbxmlDocument {
    // The bytes a file was read into, when the tree was parsed in them: its texts point there.
    std::unique_ptr<std::vector<std::uint8_t>> bytes;
    std::unique_ptr<pugi::xml_document> xml;
    pugi::xml_node root; // the gbXML element
};

// The document of the bytes, or the one fault that says why it is refused.
struct GbxmlLoad {
    std::optional<GbxmlDocument> document;
    std::optional<Fault> refusal;
};

GbxmlLoad LoadGbxml(std::string_view bytes);

// The file checked for its size before it is read, then loaded.
GbxmlLoad LoadGbxmlFile(const std::string& path);

// The element's name without its namespace prefix.
std::string_view LocalName(pugi::xml_node node);
bool IsNamed(pugi::xml_node node, std::string_view local);

// The first child element of that local name, or an empty node.
pugi::xml_node ChildNamed(pugi::xml_node node, std::string_view local);

// The element's text as a finite number: surrounding blanks allowed, nothing else.
std::optional<double> NumberIn(pugi::xml_node node);
std::optional<double> NumberText(std::string_view text);

// The child's text as a number, when the child is there.
std::optional<double> ChildNumber(pugi::xml_node node, std::string_view local);

// The element's text, its blanks at both ends dropped.
std::string TrimmedText(pugi::xml_node node);

} // namespace dvor
