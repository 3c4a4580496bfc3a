#include "bim/GbxmlDocument.h"

#include "files/FileAccess.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <new>
#include <vector>

namespace dvor {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The depth of the deepest element, walked without recursion so that no nesting can
// exhaust the stack; stops as soon as the limit is passed.
bool DeeperThan(const pugi::xml_document& xml, int limit) {
    int ancestors = 0; // the elements that enclose node
    pugi::xml_node node = xml.first_child();
    while (node) {
        const bool element = node.type() == pugi::node_element;
        if (element && ancestors + 1 > limit) return true;
        if (node.first_child()) {
            if (element) ++ancestors;
            node = node.first_child();
            continue;
        }
        while (!node.next_sibling()) {
            node = node.parent();
            if (!node || node == xml) return false;
            if (node.type() == pugi::node_element) --ancestors;
        }
        node = node.next_sibling();
    }
    return false;
}

GbxmlLoad Refused(FaultKind why, std::vector<std::string> args = {}) {
    GbxmlLoad load;
    load.refusal = MakeFault(why, std::move(args));
    return load;
}

} // namespace

namespace {

// The DOCTYPE is kept as a node only so that it can be refused; pugixml never expands an
// entity of it and never fetches anything.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_doctype;

GbxmlLoad TooLarge() {
    return Refused(FaultKind::LargerThanMegabytes, {std::to_string(kMaxGbxmlBytes >> 20)});
}

// The parsed document checked: its DOCTYPE, its depth and its document element.
GbxmlLoad Checked(std::unique_ptr<pugi::xml_document> xml, const pugi::xml_parse_result& parsed,
                  std::unique_ptr<std::vector<std::uint8_t>> buffer) {
    // The memory that ran out is no fault of the file: told as any other shortage.
    if (parsed.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!parsed)
        return Refused(FaultKind::NotXml, {parsed.description(), std::to_string(parsed.offset)});
    for (pugi::xml_node node : xml->children())
        if (node.type() == pugi::node_doctype) return Refused(FaultKind::XmlWithDoctype);
    if (DeeperThan(*xml, kMaxGbxmlDepth))
        return Refused(FaultKind::NestedElements, {std::to_string(kMaxGbxmlDepth)});
    const pugi::xml_node root = xml->document_element();
    if (!IsNamed(root, "gbXML")) return Refused(FaultKind::NotGbxml);
    GbxmlLoad load;
    load.document = GbxmlDocument{std::move(buffer), std::move(xml), root};
    return load;
}

// The encoding the XML declaration names, when the file starts with one in an ASCII form
// (a UTF-16 or UTF-32 file's declaration is not, and its byte order tells its encoding).
std::string DeclaredEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!bytes.starts_with("<?xml")) return "";
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos) return "";
    std::size_t at = declaration.find_first_of("\"'", key);
    if (at == std::string_view::npos) return "";
    const std::size_t end = declaration.find(declaration[at], at + 1);
    if (end == std::string_view::npos) return "";
    return std::string(declaration.substr(at + 1, end - at - 1));
}

// The encodings the parser reads: the Unicode forms, and ISO-8859-1 (Latin-1), which it
// converts. Any other is refused, so that no letter is read as another.
bool Readable(std::string encoding) {
    for (char& c : encoding)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string_view known : {"utf-8", "utf8", "utf-16", "utf-16le", "utf-16be",
                                         "utf-32", "utf-32le", "utf-32be", "iso-8859-1", "latin1"})
        if (encoding == known) return true;
    return encoding.empty();
}

std::optional<GbxmlLoad> RefusedEncoding(std::string_view bytes) {
    const std::string encoding = DeclaredEncoding(bytes);
    if (Readable(encoding)) return std::nullopt;
    std::string shown;
    for (const char c : encoding.substr(0, 40))
        shown += c >= 0x20 && c < 0x7F ? c : '?';
    return Refused(FaultKind::EncodingNotRead, {shown});
}

} // namespace

GbxmlLoad LoadGbxml(std::string_view bytes) {
    if (bytes.size() > kMaxGbxmlBytes) return TooLarge();
    if (auto refused = RefusedEncoding(bytes)) return std::move(*refused);
    auto xml = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result parsed =
        xml->load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_auto);
    return Checked(std::move(xml), parsed, nullptr);
}

GbxmlLoad LoadGbxmlFile(const std::string& path) {
    const auto size = FileSize(path);
    if (!size) return Refused(FaultKind::CannotBeRead);
    if (*size > kMaxGbxmlBytes) return TooLarge();
    auto bytes = ReadFilePrefix(path, kMaxGbxmlBytes + 1);
    if (!bytes) return Refused(FaultKind::CannotBeRead);
    if (bytes->size() > kMaxGbxmlBytes) return TooLarge(); // it grew meanwhile
    if (auto refused = RefusedEncoding(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())))
        return std::move(*refused);
    // Parsed where it was read, without a copy of two megabytes; the document keeps the bytes.
    auto buffer = std::make_unique<std::vector<std::uint8_t>>(std::move(*bytes));
    auto xml = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result parsed = xml->load_buffer_inplace(
        buffer->data(), buffer->size(), kParseOptions, pugi::encoding_auto);
    return Checked(std::move(xml), parsed, std::move(buffer));
}

std::string_view LocalName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool IsNamed(pugi::xml_node node, std::string_view local) {
    return node.type() == pugi::node_element && LocalName(node) == local;
}

pugi::xml_node ChildNamed(pugi::xml_node node, std::string_view local) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (IsNamed(child, local)) return child;
    return {};
}

std::optional<double> NumberText(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> NumberIn(pugi::xml_node node) {
    if (!node) return std::nullopt;
    return NumberText(node.child_value());
}

std::optional<double> ChildNumber(pugi::xml_node node, std::string_view local) {
    return NumberIn(ChildNamed(node, local));
}

std::string TrimmedText(pugi::xml_node node) {
    return std::string(Trim(node.child_value()));
}

} // namespace dvor
