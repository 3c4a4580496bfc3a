/*
 * Reads the bytes of a project file once with Boost.JSON's event parser and cuts them into parts:
 * the parameters, one room at a time, the variants and the systems. Events takes the parser's
 * calls, keeps a stack of open levels and records the current part as a flat tape of nodes, which
 * goes to ProjectParts as soon as the part's value closes. Top-level facts, repeated keys and the
 * syntax fault are gathered in the ProjectDocument that ReadProjectDocument returns. Parts go out
 * while the rest is still unread, so a receiver may have taken several before a later fault
 * appears. Keys and texts are mostly views into the bytes, which must outlive the reading.
 */
#include "files/ProjectReader.h"

#include "files/ProjectFaults.h"
#include "text/CodePage.h"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <unordered_set>

namespace dvor {

namespace {

namespace json = boost::json;

// Marks a value that is not on the tape: it lies outside the parts, or its container does not keep
// its children.
constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;

// The line and column of a byte offset; the column counts characters.
FilePosition Position(std::string_view bytes, std::size_t offset) {
    offset = std::min(offset, bytes.size());
    const std::string_view before = bytes.substr(0, offset);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    const std::size_t column = CodePage::Length(before.substr(lineStart)) + 1;
    return {line, column};
}

Fault FaultAt(FilePosition position, FaultKind kind, std::vector<std::string> args = {}) {
    Fault fault = MakeFault(kind, std::move(args));
    fault.position = position;
    return fault;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The characters of a run that a message names as one word: numbers, but also true, null or a bare
// word, so that a misspelt one is quoted whole.
bool IsTokenChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' ||
           c == '-' || c == '.';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A piece of the file fit for a message line: at most `most` characters, a control character
// or a byte that is no UTF-8 shown as '?'.
std::string Shown(std::string_view text, std::size_t most) {
    std::string out;
    std::size_t count = 0;
    // DecodeUtf8 moves `pos` past the character it read, and `count` grows on each pass, so the
    // limit is in characters, not bytes. A U+FFFD that really stands in the file is shown as '?'
    // too.
    for (std::size_t pos = 0; pos < text.size() && count < most; ++count) {
        const std::size_t start = pos;
        const char32_t ch = CodePage::DecodeUtf8(text, pos);
        const bool bad = ch < 0x20 || ch == 0x7F || ch == 0xFFFD;
        out += bad ? std::string("?") : std::string(text.substr(start, pos - start));
    }
    return out;
}

// Cuts by bytes, not characters, so it is only for ASCII: its callers pass runs of token
// characters, digits with a comma, or a single ASCII byte. A token of 25 characters shows its
// first 20 and then "...".
std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 20;
    std::string shown(text.substr(0, std::min(text.size(), kLongest)));
    return "'" + shown + (text.size() > kLongest ? "...'" : "'");
}

// What stands at an offset where the parser stopped, as the message names it.
std::string Found(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size()) return "the end of the file";
    const char c = bytes[at];
    if (c == '"') {
        // The text may have no closing quote, so the search also stops at a line feed or the end
        // of the file. An escaped quote ends the shown piece early, which matters only to the
        // wording.
        const std::size_t close = bytes.find_first_of("\"\n", at + 1);
        const std::size_t end = close == std::string_view::npos ? bytes.size() : close;
        const std::string_view text = bytes.substr(at + 1, end - at - 1);
        return "the text \"" + Shown(text, 20) + (CodePage::Length(text) > 20 ? "...\"" : "\"");
    }
    if (IsTokenChar(c)) {
        std::size_t end = at;
        while (end < bytes.size() && IsTokenChar(bytes[end]))
            ++end;
        return Quoted(bytes.substr(at, end - at));
    }
    const auto u = static_cast<unsigned char>(c);
    char code[16];
    if (u < 0x20 || u == 0x7F) {
        std::snprintf(code, sizeof code, "U+%04X", u);
        return std::string("the control character ") + code;
    }
    if (u >= 0x80) {
        std::size_t pos = at;
        const char32_t ch = CodePage::DecodeUtf8(bytes, pos);
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
        return std::string("the character ") + code;
    }
    return Quoted(bytes.substr(at, 1));
}

// Inside a text: the line holds an odd number of unescaped quotes before the offset (a text
// of JSON never holds a line break).
bool InsideText(std::string_view bytes, std::size_t at) {
    const std::size_t lastBreak = bytes.substr(0, at).rfind('\n');
    std::size_t i = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    bool inside = false;
    // The character after a backslash is stepped over, so \" does not close the text. When the
    // offset stands right behind a backslash, `i` jumps past it and the answer is still "inside".
    for (; i < at; ++i) {
        if (inside && bytes[i] == '\\')
            ++i;
        else if (bytes[i] == '"')
            inside = !inside;
    }
    return inside;
}

// The levels of the document being read.
struct Level {
    // One open object or array. Entries are used again for later containers of the same depth, so
    // Open must set or clear every field.
    bool object = false;
    bool keep = false;            // its members or elements go on the tape
    std::uint32_t node = kNoNode; // its own node on the tape
    std::size_t count = 0;        // elements begun, in an array
    std::string_view key;         // the member being read, in an object
    // The keys so far, to find one given twice: looked through while the object is short,
    // a hash set once it is long, so that no object takes quadratic time.
    std::vector<std::uint32_t> tags;
    // Stands in step with `tags`: the same index is the same key.
    std::vector<std::string_view> keys;
    // Empty until the object has more keys than are looked through; from then on it holds all of
    // them, while `keys` and `tags` stop growing.
    std::unordered_set<std::string_view> many;
};

// The piece of the document now going on the tape. Room is a single element of the top-level rooms
// array; the others are the whole value of a top-level key.
enum class Part { None, Parameters, Room, Variants, Systems };

// What the parser last did, for the message of a syntax fault.
enum class Step { Nothing, Opened, Key, Value };

// The handler that the parser calls in document order. Each value, scalar or container, passes
// through Begin, which counts it in its parent, may start a part and may give it a node. An
// object's key comes through Key before its value begins, so Begin can rely on the parent's `key`.
// A callback that returns false must set the error code as well, which stops the parser.
class Events {
  public:
    // The parser asks its handler for these limits; the largest size means none. Depth is limited
    // separately, by the parser's options.
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);

    Events(std::string_view bytes, ProjectParts& parts, std::size_t faultLimit,
           ProjectDocument& out)
        : bytes_(bytes), parts_(parts), limit_(faultLimit), out_(out) {}

    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_object_begin(json::error_code&) { return Open(true); }
    bool on_object_end(std::size_t n, json::error_code&) { return Close(n); }
    bool on_array_begin(json::error_code&) { return Open(false); }
    bool on_array_end(std::size_t n, json::error_code&) { return Close(n); }
    // A key, text or number may come in several pieces; all but the last arrive through the _part
    // calls and wait in pieces_ until Whole joins them.
    bool on_key_part(json::string_view s, std::size_t, json::error_code&) {
        pieces_.append(s.data(), s.size());
        return true;
    }
    bool on_key(json::string_view s, std::size_t, json::error_code&) {
        Key(Whole(s));
        return true;
    }
    bool on_string_part(json::string_view s, std::size_t, json::error_code&) {
        pieces_.append(s.data(), s.size());
        return true;
    }
    bool on_string(json::string_view s, std::size_t, json::error_code&) {
        JsonNode node;
        node.type = JsonType::Text;
        node.text = Whole(s);
        return Scalar(node);
    }
    bool on_number_part(json::string_view s, json::error_code&) {
        pieces_.append(s.data(), s.size());
        return true;
    }
    // The converted value is dropped and the number's own characters are kept, so whoever reads
    // the tape decides how to convert and round them.
    bool on_int64(std::int64_t, json::string_view s, json::error_code&) { return Number(Whole(s)); }
    bool on_uint64(std::uint64_t, json::string_view s, json::error_code&) {
        return Number(Whole(s));
    }
    bool on_double(double d, json::string_view s, json::error_code& ec) {
        // "1e400" comes as an infinity, strtod confirms it, and the reading stops with the number
        // named. "1e308" passes the first test but is finite for strtod, so it goes on as an
        // ordinary number.
        const std::string_view text = Whole(s);
        // The parser's own double is close; only a value near the largest is checked exactly.
        if ((!std::isfinite(d) || std::fabs(d) > 1e307) && TooLarge(text)) {
            fault_ = FaultAt(Position(bytes_, OffsetOf(text)), FaultKind::WrittenNumberTooLarge,
                             {WrittenNumber(text)});
            // The code only makes the parser stop; fault_ is already set and takes precedence over
            // it in ReadProjectDocument.
            ec = json::error::exponent_overflow;
            return false;
        }
        return Number(text);
    }
    bool on_bool(bool b, json::error_code&) {
        JsonNode node;
        node.type = JsonType::Bool;
        node.truth = b;
        return Scalar(node);
    }
    bool on_null(json::error_code&) { return Scalar(JsonNode{}); }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }

    // The fault the events themselves found, if any.
    const std::optional<dvor::Fault>& TheFault() const { return fault_; }

    // What was found and what was expected where the parser stopped.
    dvor::Fault SyntaxFault(json::error_code ec, std::size_t at) const;

  private:
    bool InDocument(const char* p) const {
        return p >= bytes_.data() && p < bytes_.data() + bytes_.size();
    }
    // A copied text has no place of its own in the document, so it gets the offset of the end.
    std::size_t OffsetOf(std::string_view text) const {
        return InDocument(text.data()) ? static_cast<std::size_t>(text.data() - bytes_.data())
                                       : bytes_.size();
    }

    // A key, text or number, whole: in the document where it stands there unescaped, else a
    // copy kept while its part is read.
    std::string_view Whole(json::string_view s) {
        // The view can stand for the whole only if no earlier piece waits and the parser points
        // into the document itself. An escaped text is unescaped in the parser's own buffer, which
        // it uses again, so that must be copied.
        if (pieces_.empty() && (s.empty() || InDocument(s.data())))
            return std::string_view(s.data(), s.size());
        pieces_.append(s.data(), s.size());
        // copies_ is a deque because adding at its end leaves the earlier strings where they are;
        // in a vector, growth would move short strings and break the views handed out before.
        copies_.push_back(std::move(pieces_));
        // A moved-from string has no promised content, and the next Whole relies on pieces_ being
        // empty.
        pieces_.clear();
        return copies_.back();
    }

    static bool TooLarge(std::string_view text) {
        // strtod needs a terminating zero, which a view into the document does not have.
        const std::string copy(text);
        return std::isinf(std::strtod(copy.c_str(), nullptr));
    }

    bool Number(std::string_view text) {
        JsonNode node;
        node.type = JsonType::Number;
        node.text = text;
        node.offset = OffsetOf(text);
        return Scalar(node);
    }

    Level* Parent() { return depth_ == 0 ? nullptr : &levels_[depth_ - 1]; }

    // The value now beginning: its place, its part, its node.
    std::uint32_t Begin(const JsonNode& node) {
        Level* parent = Parent();
        std::string_view key;
        if (parent) {
            if (parent->object)
                key = parent->key;
            else
                ++parent->count;
        }
        // Parts begin only at depth 1 or 2, so the key comparisons are skipped for the bulk of the
        // values, which lie deeper.
        if (depth_ <= 2) {
            if (depth_ == 0) out_.root = node.type;
            if (depth_ == 1 && levels_[0].object) Top(node);
            // After the first repeated key the parts are still recorded, though no longer handed
            // over, because a room's tape gives the name for its faults. Once the limit is reached
            // there is nothing more to tell, and no part begins.
            if (part_ == Part::None && out_.duplicates.size() < limit_) {
                if (depth_ == 1 && levels_[0].object && levels_[0].key == "parameters")
                    StartPart(Part::Parameters);
                else if (depth_ == 1 && levels_[0].object && levels_[0].key == "variants")
                    StartPart(Part::Variants);
                else if (depth_ == 1 && levels_[0].object && levels_[0].key == "systems")
                    StartPart(Part::Systems);
                else if (depth_ == 2 && levels_[0].object && levels_[0].key == "rooms" &&
                         !levels_[1].object)
                    StartPart(Part::Room);
            }
        }
        // A part's own value always gets a node, whatever its type, so a room written as 7 becomes
        // a tape of one number. Below it a value is kept only if its parent keeps its children.
        // `parent` is not null here: a part begins at depth 1 or deeper.
        if (part_ == Part::None || (depth_ != partDepth_ && !parent->keep)) return kNoNode;
        JsonNode& kept = tape_.emplace_back(node);
        kept.key = key;
        return static_cast<std::uint32_t>(tape_.size() - 1);
    }

    // Notes the facts of the top-level members. The texts are copied, since the result outlives
    // the copies_ that a view may point into.
    void Top(const JsonNode& node) {
        const std::string_view key = levels_[0].key;
        if (key == "format")
            out_.format = TopValue{node.type, std::string(node.text)};
        else if (key == "version")
            out_.version = TopValue{node.type, std::string(node.text)};
        else if (key == "rooms")
            out_.rooms = node.type;
        else if (key != "parameters" && key != "variants" && key != "systems" &&
                 out_.unknownKeys.size() < limit_)
            out_.unknownKeys.emplace_back(key);
    }

    void StartPart(Part part) {
        part_ = part;
        partDepth_ = depth_;
        room_ = part == Part::Room ? levels_[1].count - 1 : 0;
        // The part's own key was read before this, so its copy, if there is one, lies below the
        // mark and survives FinishPart.
        copiesMark_ = copies_.size();
        tape_.clear();
    }

    // Runs once the part's value is complete. A room's waiting faults are settled first, while its
    // tape is still there to give the name.
    void FinishPart() {
        if (part_ == Part::Room) NameRoom();
        // Duplicate enters its placeholder at once, so a part with a repeated key is not handed
        // over, nor is any part after it.
        if (out_.duplicates.empty()) {
            if (part_ == Part::Parameters)
                parts_.Parameters(tape_);
            else if (part_ == Part::Room)
                parts_.Room(room_, tape_);
            else if (part_ == Part::Variants)
                parts_.Variants(tape_);
            else
                parts_.Systems(tape_);
        }
        part_ = Part::None;
        tape_.clear();
        // The copies made inside the part go with it, which keeps memory to the size of a part
        // rather than of the document. Views on the tape are therefore valid only during the call
        // to parts_; what is to be kept longer must be copied there.
        copies_.resize(copiesMark_);
    }

    bool Scalar(const JsonNode& node) {
        const std::uint32_t at = Begin(node);
        // `end` is the index just past a node's subtree, which is where its next sibling stands; a
        // scalar has no children.
        if (at != kNoNode) tape_[at].end = at + 1;
        if (part_ != Part::None && depth_ == partDepth_) FinishPart();
        step_ = Step::Value;
        return true;
    }

    // Which containers keep their children on the tape: a room's members, the elements of its
    // Elements and theirs; the parameters' members and the values of their arrays; all of the
    // variants.
    bool Keeps(bool object, std::string_view key) const {
        if (part_ == Part::Variants || part_ == Part::Systems) return true;
        // 0 for the part's own value, 1 for its members, 2 for what lies in those. Keeps is asked
        // only for a container that has a node, so at 2 in a room the parent can only be Elements.
        // A container that is not kept still has its node, with type and size, so a misplaced one
        // can be noticed without storing what is in it.
        const std::size_t r = depth_ - partDepth_;
        if (part_ == Part::Room)
            return r == 0 ? object : r == 1 ? !object && key == "Elements" : r == 2 && object;
        return r == 0 ? object : r == 1 && !object;
    }

    bool Open(bool object) {
        JsonNode node;
        node.type = object ? JsonType::Object : JsonType::Array;
        const std::uint32_t at = Begin(node);
        // Asked before depth_ grows, since Keeps measures from the depth of the container itself.
        const bool keep = at != kNoNode && Keeps(object, tape_[at].key);
        // Levels are not removed on Close, so their vectors keep their memory for the next
        // container of that depth.
        if (depth_ == levels_.size()) levels_.emplace_back();
        Level& level = levels_[depth_++];
        level.object = object;
        level.keep = keep;
        level.node = at;
        level.count = 0;
        level.key = {};
        level.tags.clear();
        level.keys.clear();
        level.many.clear();
        step_ = Step::Opened;
        return true;
    }

    // Completes the node that Open began. For a room
    // {"RoomName":"A","Elements":[{"Kind":"inner"}]} the tape has five nodes: the room 0 ends at
    // 5, RoomName 1 at 2, and Elements 2, its element 3 and Kind 4 all end at 5. `size` is the
    // parser's count, so it also includes children that were not kept.
    bool Close(std::size_t n) {
        const Level& level = levels_[--depth_];
        if (level.node != kNoNode) {
            tape_[level.node].size =
                static_cast<std::uint32_t>(std::min<std::size_t>(n, 0xFFFFFFFFu));
            tape_[level.node].end = static_cast<std::uint32_t>(tape_.size());
        }
        if (part_ != Part::None && depth_ == partDepth_) FinishPart();
        step_ = Step::Value;
        return true;
    }

    // Notes the key for the value that follows and checks it against the object's earlier keys.
    // This happens in every object, kept on the tape or not.
    void Key(std::string_view key) {
        Level& level = levels_[depth_ - 1];
        constexpr std::size_t kKeysLookedThrough = 64;
        bool fresh = true;
        if (level.keys.size() < kKeysLookedThrough) {
            // A key's length and three of its bytes tell most keys apart without a comparison.
            const std::uint32_t tag =
                key.empty()
                    ? 0
                    : static_cast<std::uint32_t>(key.size()) ^
                          static_cast<std::uint32_t>(static_cast<unsigned char>(key[0])) << 8 ^
                          static_cast<std::uint32_t>(
                              static_cast<unsigned char>(key[key.size() / 2]))
                              << 16 ^
                          static_cast<std::uint32_t>(static_cast<unsigned char>(key.back())) << 24;
            // The tag only sorts out quickly; equal tags are followed by a full comparison. "Kind"
            // has length 4 and the bytes K, n, d (0x4B, 0x6E, 0x64), which gives 0x646E4B04.
            for (std::size_t i = 0; i < level.keys.size() && fresh; ++i)
                fresh = level.tags[i] != tag || level.keys[i] != key;
            level.tags.push_back(tag);
            level.keys.push_back(key);
        } else {
            // At the 65th key the 64 looked through so far move into the set in one go; later keys
            // go straight there.
            if (level.many.empty()) level.many.insert(level.keys.begin(), level.keys.end());
            fresh = level.many.insert(key).second;
        }
        // Set before Duplicate runs, because the pointer it builds ends in this key.
        level.key = key;
        step_ = Step::Key;
        // Each further occurrence counts as a fault of its own, so a key given three times is told
        // twice, up to the limit.
        if (!fresh && out_.duplicates.size() < limit_) Duplicate();
    }

    // A key given twice: its pointer and place now, the room's name when the room is whole.
    void Duplicate() {
        std::string pointer;
        // An object adds its current key, an array the index of its current element: a second Kind
        // in the first element of the second room gives /rooms/1/Elements/0/Kind.
        for (std::size_t i = 0; i < depth_; ++i)
            pointer += "/" + (levels_[i].object ? PointerToken(levels_[i].key)
                                                : std::to_string(levels_[i].count - 1));
        FaultPlace place;
        const bool inRoom = depth_ >= 3 && levels_[0].object && levels_[0].key == "rooms" &&
                            !levels_[1].object && levels_[2].object;
        if (inRoom) {
            place.room = levels_[1].count - 1;
            // Five open levels are the document, rooms, the room, Elements and the element, so the
            // repeated key lies in the element or deeper.
            if (depth_ >= 5 && levels_[2].key == "Elements" && !levels_[3].object &&
                levels_[4].object)
                place.element = levels_[3].count - 1;
        }
        Fault fault = MakeFault(FaultKind::GivenTwice).At(std::move(pointer));
        fault.place = std::move(place);
        pending_.push_back(std::move(fault));
        // Holds the fault's place in the order of the document and counts it at once, for the
        // limit and for FinishPart, although the fault itself may still wait for the room's name.
        out_.duplicates.emplace_back();
        if (!inRoom) Settle();
    }

    // The room of the faults waiting is whole: they are told with its name.
    void NameRoom() {
        std::string name;
        if (!tape_.empty() && tape_[0].type == JsonType::Object) {
            // The name is used only if exactly one text RoomName is given; with two it would be
            // unclear which one is meant, and the faults go without a name.
            int given = 0;
            ForEachChild(tape_, 0, [&](std::uint32_t, const JsonNode& member) {
                if (member.key == "RoomName" && member.type == JsonType::Text && ++given == 1)
                    name = member.text;
            });
            if (given != 1) name.clear();
        }
        for (Fault& fault : pending_)
            fault.place.roomName = name;
        Settle();
    }

    // The waiting faults belong to the last placeholders, as many as there are faults waiting.
    // With 5 entries and 2 waiting, they fill places 3 and 4.
    void Settle() {
        const std::size_t first = out_.duplicates.size() - pending_.size();
        for (std::size_t i = 0; i < pending_.size(); ++i)
            out_.duplicates[first + i] = std::move(pending_[i]);
        pending_.clear();
    }

  public:
    // A document cut short leaves duplicates of its last room waiting.
    void Finish() {
        if (!pending_.empty()) Settle();
    }

  private:
    std::string_view bytes_;
    ProjectParts& parts_;
    std::size_t limit_;
    ProjectDocument& out_;

    // Only the first depth_ entries are open; those above are old ones kept for reuse.
    std::vector<Level> levels_;
    std::size_t depth_ = 0;
    Step step_ = Step::Nothing;

    Part part_ = Part::None;
    // The number of levels open around the part's value: 1 for parameters, variants and systems, 2
    // for a room.
    std::size_t partDepth_ = 0;
    std::size_t room_ = 0;
    JsonTape tape_;
    // Keys and texts that are not in the document as they read: escaped or in pieces.
    std::deque<std::string> copies_;
    std::size_t copiesMark_ = 0;
    // Empty between values.
    std::string pieces_;

    // Repeated keys of the room being read, each with a placeholder in out_.duplicates.
    std::vector<dvor::Fault> pending_;
    std::optional<dvor::Fault> fault_;
};

// Turns the parser's code and stopping place into a message, using the levels and step_ as the
// parser left them. The order of the tests matters: the special codes first, then a place inside a
// text, where commas, digits and brackets mean nothing, then the commoner slips, and last the
// general "found, expected".
Fault Events::SyntaxFault(json::error_code ec, std::size_t at) const {
    const FilePosition where = Position(bytes_, at);
    if (ec == json::error::too_deep)
        return FaultAt(where, FaultKind::NestedTooDeep, {std::to_string(kMaxProjectDepth)});
    if (ec == json::error::exponent_overflow) return FaultAt(where, FaultKind::NumberTooLarge);
    if (ec == json::error::expected_hex_digit || ec == json::error::expected_utf16_escape ||
        ec == json::error::illegal_leading_surrogate ||
        ec == json::error::illegal_trailing_surrogate)
        return FaultAt(where, FaultKind::EscapeNoCharacter);
    if (ec == json::error::extra_data)
        return FaultAt(where, FaultKind::AfterDocument, {Found(bytes_, at)});

    const std::string found = Found(bytes_, at);
    if (InsideText(bytes_, at)) {
        if (at >= bytes_.size()) return FaultAt(where, FaultKind::EndInsideText);
        const auto c = static_cast<unsigned char>(bytes_[at]);
        // The offset is that of the character after the backslash; one that is not printable is
        // shown as '?'.
        if (at > 0 && bytes_[at - 1] == '\\')
            return FaultAt(where, FaultKind::NoEscape,
                           {c > 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : "?"});
        if (c < 0x20) return FaultAt(where, FaultKind::LineBreakInText, {found});
        if (c >= 0x80) return FaultAt(where, FaultKind::NotUtf8InText);
        return FaultAt(where, FaultKind::InsideText, {found});
    }
    // A number cut short or run on: the whole token is named.
    if (at < bytes_.size() && IsTokenChar(bytes_[at]) && at > 0 && IsTokenChar(bytes_[at - 1])) {
        // The parser stops in the middle of a token, at the second point of 1.2.3 for example; the
        // message quotes all of it and gives the position of its start.
        std::size_t start = at;
        while (start > 0 && IsTokenChar(bytes_[start - 1]))
            --start;
        std::size_t end = at;
        while (end < bytes_.size() && IsTokenChar(bytes_[end]))
            ++end;
        const std::string_view token = bytes_.substr(start, end - start);
        return FaultAt(Position(bytes_, start),
                       IsDigit(token[0]) || token[0] == '-' ? FaultKind::NotANumber
                                                            : FaultKind::NotAValue,
                       {Quoted(token)});
    }
    // Finds the last character before the fault that is not white space; it tells whether a comma
    // or colon has already been read, which step_ does not record.
    std::size_t prev = at;
    while (prev > 0 && IsSpace(bytes_[prev - 1]))
        --prev;
    const char before = prev > 0 ? bytes_[prev - 1] : '\0';
    // No level is open: either the document has not begun, or its one value is complete and
    // something follows it.
    if (depth_ == 0) {
        const bool blank = std::all_of(bytes_.begin(), bytes_.begin() + static_cast<long>(at),
                                       [](char c) { return IsSpace(c); });
        if (step_ == Step::Nothing)
            return blank && at >= bytes_.size()
                       ? FaultAt(where, FaultKind::NoDocument)
                       : FaultAt(where, FaultKind::ValueExpectedAt, {found});
        return FaultAt(where, FaultKind::AfterDocument, {found});
    }
    const bool object = levels_[depth_ - 1].object;
    const char close = object ? '}' : ']';
    if (before == ',' && at < bytes_.size() && bytes_[at] == close)
        return FaultAt(where, FaultKind::CommaBeforeClose, {std::string(1, close)});
    // "1,2": a decimal comma splits a whole number from the digits after it.
    if (object && at >= 2 && at < bytes_.size() && bytes_[at - 1] == ',' && IsDigit(bytes_[at]) &&
        IsDigit(bytes_[at - 2])) {
        // In {"a": 1,5} this widens to both sides and quotes '1,5'. In {"a": 1.5,2} the digits
        // before the comma follow a point, which is a token character, so the number had its
        // decimals already and the general message is given instead.
        std::size_t start = at - 2;
        while (start > 0 && IsDigit(bytes_[start - 1]))
            --start;
        if (start > 0 && bytes_[start - 1] == '-') --start;
        std::size_t end = at;
        while (end < bytes_.size() && IsDigit(bytes_[end]))
            ++end;
        if (start == 0 || !IsTokenChar(bytes_[start - 1]))
            return FaultAt(where, FaultKind::DecimalComma,
                           {Quoted(bytes_.substr(start, end - start))});
    }
    // What may stand here follows from the last step and the character before: after a key a
    // colon, or a value if the colon is there; after an opening bracket the first entry or the
    // closing bracket; after a value a comma or the closing bracket, or the next entry if the
    // comma is there.
    std::string expected;
    if (object) {
        if (step_ == Step::Key)
            expected = before == ':' ? "a value" : "':'";
        else if (step_ == Step::Opened)
            expected = "a key in double quotes or '}'";
        else
            expected = before == ',' ? "a key in double quotes" : "',' or '}'";
    } else {
        if (step_ == Step::Opened)
            expected = "a value or ']'";
        else
            expected = before == ',' ? "a value" : "',' or ']'";
    }
    return FaultAt(where, FaultKind::FoundWhereExpected, {found, expected});
}

} // namespace

// Calls `parts` on this thread, in the order of the document, as each part ends. `faultLimit`
// bounds the repeated keys and the unknown keys separately. A syntax fault ends the reading, and
// what was gathered before it is returned along with it.
ProjectDocument ReadProjectDocument(std::string_view bytes, ProjectParts& parts,
                                    std::size_t faultLimit) {
    ProjectDocument out;
    // A byte-order mark is no part of the document; positions stay those of the file.
    const std::size_t skipped = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    json::parse_options options;
    options.max_depth = kMaxProjectDepth;
    json::basic_parser<Events> parser(options, bytes, parts, faultLimit, out);
    json::error_code ec;
    // The false says that no more input follows, so a document cut short ends in an error instead
    // of leaving the parser waiting for the rest.
    const std::size_t used =
        parser.write_some(false, bytes.data() + skipped, bytes.size() - skipped, ec);
    Events& events = parser.handler();
    events.Finish();
    // A fault found by the events comes first: the parser reports an error for it as well, but
    // without the number and its place. Bytes left over after a complete document raise no error
    // in write_some, so they are checked for last.
    if (events.TheFault())
        out.syntax = *events.TheFault();
    else if (ec)
        out.syntax = events.SyntaxFault(ec, skipped + used);
    else if (skipped + used < bytes.size())
        out.syntax = events.SyntaxFault(json::error::extra_data, skipped + used);
    return out;
}

} // namespace dvor
