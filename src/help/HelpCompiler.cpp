/*
 * Compiles the text source of the help into its binary file. SourceParser goes through the source
 * line by line, builds topics, paragraphs and cross references, and collects errors instead of
 * stopping at the first. References stay pending until the last line is read, since a topic may
 * refer to one further down. WriteHelpFile then lays out the header, the index of contexts, the
 * table of topics and their records, without checks of its own. CompileHelpFile therefore calls it
 * only for a source without errors.
 */
#include "help/HelpCompiler.h"

#include "help/HelpFile.h"
#include "text/CodePage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>

namespace dvor {

namespace {

// The largest count or length that a 16-bit field of the file can hold, 65535.
constexpr std::size_t MaxCount = std::numeric_limits<std::uint16_t>::max();

// A cross reference as written in the source, before its context name is resolved.
struct SourceRef {
    // In characters from the start of the displayed line; AddText shifts it to count from the
    // start of the paragraph.
    std::size_t offset;
    std::size_t length;
    std::string name;
};

// One source line with its markup taken out.
struct MarkedLine {
    std::string text;       // UTF-8, as displayed
    // Kept beside the text because its size counts bytes: "č" adds one here and two there.
    std::size_t length = 0; // in characters
    std::vector<SourceRef> refs;
};

// Where a cross reference went, so that its context can be filled in once all topics are known.
struct PendingRef {
    // Indices rather than pointers, since the vectors they lead into still grow and may move their
    // elements.
    std::size_t topic;
    std::size_t paragraph;
    std::size_t ref;
    std::string name;
    int line;
};

// Takes off the '\r' of a CRLF line end too. A line of spaces becomes empty and so counts as
// blank.
std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The words are views into text and last only as long as it does. Runs of spaces give no empty
// words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        if (end > pos) words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

class SourceParser {
  public:
    explicit SourceParser(const THelpCompileOptions& options) : options_(options) {}

    // Good for one call, as the result is moved out at the end. A line break at the very end of
    // the source does not count as one more empty line.
    THelpSource Parse(std::string_view source) {
        int number = 0;
        std::size_t pos = 0;
        while (pos < source.size()) {
            std::size_t end = source.find('\n', pos);
            if (end == std::string_view::npos) end = source.size();
            ParseLine(TrimRight(source.substr(pos, end - pos)), ++number);
            pos = end + 1;
        }
        // No further .topic line closes the last topic, so it is done here.
        FinishTopic();
        // Looked up only now that all .topic lines are known. The errors found here come late; the
        // stable sort below moves them to their lines and keeps the order of those on one line.
        ResolveRefs();
        if (options_.requireAllContexts) RequireAllContexts();
        // Errors of the whole source (line 0) come after those of the lines.
        std::stable_sort(result_.errors.begin(), result_.errors.end(),
                         [](const THelpSourceError& a, const THelpSourceError& b) {
                             return (a.line == 0 ? std::numeric_limits<int>::max() : a.line) <
                                    (b.line == 0 ? std::numeric_limits<int>::max() : b.line);
                         });
        return std::move(result_);
    }

  private:
    // ';' and '.' have their meaning only in the first column; after a space they are text. A
    // comment returns before anything else, so it neither ends nor splits a paragraph.
    void ParseLine(std::string_view line, int number) {
        if (!line.empty() && line[0] == ';') return;
        if (!line.empty() && line[0] == '.') {
            Directive(line, number);
            return;
        }
        if (!inTopic_) {
            if (!line.empty()) Error(number, "text pred prvnim .topic");
            return;
        }
        if (line.empty())
            AddBlankLine();
        else
            AddText(line, number, line[0] == ' ');
    }

    void Directive(std::string_view line, int number) {
        // The line begins with '.', so there is at least one word.
        std::vector<std::string_view> words = Words(line);
        if (words[0] != ".topic") {
            Error(number, "neznamy prikaz " + std::string(words[0]));
            return;
        }
        // Has to come before the new topic is added, because it works on the last one in the list.
        FinishTopic();
        inTopic_ = true;
        THelpSourceTopic topic;
        topic.line = number;
        if (words.size() == 1) Error(number, ".topic bez kontextu");
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string name(words[i]);
            auto context = HelpContextByName(name);
            if (!context) {
                Error(number, "neznamy kontext " + name);
            } else if (auto earlier = defined_.find(*context); earlier != defined_.end()) {
                // The first topic keeps the context. A name repeated on the same .topic line is
                // caught as well, since each one is entered as it is read.
                Error(number, "kontext " + name + " uz ma tema na radku " +
                                  std::to_string(earlier->second));
            } else {
                defined_.emplace(*context, number);
                topic.contexts.push_back(*context);
            }
        }
        // Added even when its contexts were wrong, so that the lines below it are still checked.
        result_.topics.push_back(std::move(topic));
        paragraphOpen_ = false;
    }

    // A blank line is kept as '\n' at the end of the paragraph before it, and the next text starts
    // a new one: "a", "", "b" give "a\n" and "b". At the start of a topic an empty paragraph is
    // made to hold it.
    void AddBlankLine() {
        auto& paragraphs = CurrentTopic().topic.paragraphs;
        if (paragraphs.empty())
            paragraphs.push_back({false, "", {}});
        else
            paragraphs.back().text += '\n';
        paragraphOpen_ = false;
    }

    void AddText(std::string_view line, int number, bool asItStands) {
        MarkedLine marked;
        // A line with faulty markup adds nothing, not even its sound parts.
        if (!TakeMarkup(line, number, marked)) return;
        // Measured without markup, so a reference counts by its shown text alone. A wrapped line
        // may be longer than the window, and only its single words have to fit.
        if (asItStands && marked.length > static_cast<std::size_t>(options_.maxLineWidth))
            Error(number, "radek ma " + std::to_string(marked.length) + " znaku, okno jen " +
                              std::to_string(options_.maxLineWidth));
        if (!asItStands)
            for (std::string_view word : Words(marked.text))
                if (CodePage::Length(word) > static_cast<std::size_t>(options_.maxLineWidth))
                    Error(number, "slovo " + std::string(word) + " je delsi nez radek okna");

        auto& paragraphs = CurrentTopic().topic.paragraphs;
        // wrap is the opposite of asItStands, so unequal values mean the same kind. A line joins
        // only a paragraph of its own kind with no blank line between.
        bool join = paragraphOpen_ && !paragraphs.empty() && paragraphs.back().wrap != asItStands;
        if (!join) paragraphs.push_back({!asItStands, "", {}});
        THelpParagraph& paragraph = paragraphs.back();
        std::size_t base = 0;
        if (join) {
            paragraph.text += asItStands ? '\n' : ' ';
            // Counted after the separator is added: behind "abc" a reference at offset 4 of the
            // new line gets offset 8 in the paragraph.
            base = CodePage::Length(paragraph.text);
        }
        paragraph.text += marked.text;
        for (auto& ref : marked.refs) {
            // Noted before the reference is added, so the current size is the index it will have.
            // Its context stays HelpNoContext until ResolveRefs.
            pending_.push_back({result_.topics.size() - 1, paragraphs.size() - 1,
                                paragraph.crossRefs.size(), ref.name, number});
            paragraph.crossRefs.push_back({base + ref.offset, ref.length, HelpNoContext});
        }
        paragraphOpen_ = true;
    }

    // Takes the cross references and brace escapes out of a line and checks its characters.
    bool TakeMarkup(std::string_view line, int number, MarkedLine& out) {
        // After an error that leaves the rest readable the loop goes on, so one line can report
        // several; the result is false all the same.
        bool ok = true;
        std::size_t pos = 0;
        auto append = [&](char32_t ch) {
            CodePage::AppendUtf8(out.text, ch);
            ++out.length;
        };
        while (pos < line.size()) {
            std::size_t at = pos;
            char32_t ch = CodePage::DecodeUtf8(line, pos);
            if (ch < 32 || ch == 127) {
                Error(number, "ridici znak (treba tabulator) v textu");
                return false;
            }
            // FromUnicode gives '?' for a character the code page lacks, so a real '?' has to be
            // let through first.
            if (ch != U'?' && CodePage::FromUnicode(ch) == '?') {
                Error(number, "znak '" + std::string(line.substr(at, pos - at)) +
                                  "' nema kodova stranka 852");
                ok = false;
                continue;
            }
            if (ch != U'{') {
                append(ch);
                continue;
            }
            // "{{" stands for one '{'. A '}' outside a reference is plain text.
            if (pos < line.size() && line[pos] == '{') {
                ++pos;
                append(U'{');
                continue;
            }
            std::size_t close = line.find('}', pos);
            if (close == std::string_view::npos) {
                Error(number, "odkaz bez uzaviraci }");
                return false;
            }
            std::string_view inner = line.substr(pos, close - pos);
            pos = close + 1;
            // The last colon divides, so the shown text may have colons itself: {Od 12:30:hcX}
            // shows "Od 12:30" and leads to hcX.
            std::size_t colon = inner.rfind(':');
            if (colon == std::string_view::npos || colon == 0) {
                Error(number, "odkaz musi mit tvar {text:hcKontext}");
                ok = false;
                continue;
            }
            std::string_view shown = inner.substr(0, colon);
            // Refuses "{{" inside a reference too, which keeps the recursive call below to one
            // level.
            if (shown.find('{') != std::string_view::npos) {
                Error(number, "odkaz v odkazu");
                ok = false;
                continue;
            }
            MarkedLine refText;
            if (!TakeMarkup(shown, number, refText)) return false;
            // out.length is the reference's offset only until the shown text is added below.
            out.refs.push_back({out.length, refText.length, std::string(inner.substr(colon + 1))});
            out.text += refText.text;
            out.length += refText.length;
        }
        return ok;
    }

    void FinishTopic() {
        // Before the first .topic there is nothing to close, so the callers need not check.
        if (!inTopic_) return;
        auto& topic = CurrentTopic();
        auto& paragraphs = topic.topic.paragraphs;
        // Blank lines at the end of a topic show nothing.
        while (!paragraphs.empty()) {
            // Takes one '\n' at a time, then drops the paragraph if nothing is left and goes on
            // with the one before it.
            std::string& text = paragraphs.back().text;
            if (!text.empty() && text.back() == '\n')
                text.pop_back();
            else if (text.empty())
                paragraphs.pop_back();
            else
                break;
        }
        if (paragraphs.empty()) Error(topic.line, "prazdne tema");
        // TopicRecord writes these counts in 16 bits and would cut larger ones. Characters can
        // stand for bytes here, as the code page has one byte for each.
        bool tooLong = paragraphs.size() > MaxCount;
        for (const auto& paragraph : paragraphs)
            tooLong = tooLong || CodePage::Length(paragraph.text) > MaxCount ||
                      paragraph.crossRefs.size() > MaxCount;
        if (tooLong) Error(topic.line, "tema je pro soubor napovedy prilis dlouhe");
    }

    void ResolveRefs() {
        // A reference to a known context without a topic is an error as well, since it would lead
        // nowhere.
        for (const auto& ref : pending_) {
            auto context = HelpContextByName(ref.name);
            if (!context)
                Error(ref.line, "odkaz na neznamy kontext " + ref.name);
            else if (!defined_.contains(*context))
                Error(ref.line, "odkaz na kontext " + ref.name + ", ktery nema tema");
            else
                result_.topics[ref.topic]
                    .topic.paragraphs[ref.paragraph]
                    .crossRefs[ref.ref]
                    .context = *context;
        }
    }

    void RequireAllContexts() {
        for (const auto& entry : HelpContextNames)
            if (!defined_.contains(entry.context))
                Error(0, "chybi tema kontextu " + std::string(entry.name));
    }

    // Valid only after a first .topic line; ParseLine turns text away until then.
    THelpSourceTopic& CurrentTopic() { return result_.topics.back(); }
    void Error(int line, std::string message) {
        result_.errors.push_back({line, std::move(message)});
    }

    // A reference, so the options have to live as long as the parser.
    const THelpCompileOptions& options_;
    THelpSource result_;
    std::map<THelpContext, int> defined_; // context -> line of its .topic
    std::vector<PendingRef> pending_;
    bool inTopic_ = false;
    // True while the next text line may join the last paragraph; a blank line or a new topic ends
    // it.
    bool paragraphOpen_ = false;
};

void PutU8(std::vector<std::uint8_t>& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutU16(std::vector<std::uint8_t>& out, std::size_t value) {
    PutU8(out, value & 0xFF);
    PutU8(out, (value >> 8) & 0xFF);
}

// The lowest byte comes first: 0x00012345 is written as 45 23 01 00.
void PutU32(std::vector<std::uint8_t>& out, std::size_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, (value >> 16) & 0xFFFF);
}

std::vector<std::uint8_t> TopicRecord(const THelpTopic& topic) {
    std::vector<std::uint8_t> out;
    PutU16(out, topic.paragraphs.size());
    for (const auto& paragraph : topic.paragraphs) {
        PutU8(out, paragraph.wrap ? HelpFormat::KindWrapped : HelpFormat::KindAsItStands);
        // Converted before its size is written, because the file counts code-page bytes. The
        // references' offsets in characters fit these bytes without change.
        std::string bytes = CodePage::FromUtf8(paragraph.text);
        PutU16(out, bytes.size());
        out.insert(out.end(), bytes.begin(), bytes.end());
        PutU16(out, paragraph.crossRefs.size());
        for (const auto& ref : paragraph.crossRefs) {
            PutU16(out, ref.offset);
            PutU16(out, ref.length);
            PutU16(out, ref.context);
        }
    }
    return out;
}

} // namespace

THelpSource ParseHelpSource(std::string_view source, const THelpCompileOptions& options) {
    return SourceParser(options).Parse(source);
}

std::vector<std::uint8_t> WriteHelpFile(const std::vector<THelpSourceTopic>& topics) {
    std::vector<std::pair<THelpContext, std::size_t>> index;
    for (std::size_t t = 0; t < topics.size(); ++t)
        for (THelpContext context : topics[t].contexts)
            index.emplace_back(context, t);
    // Pairs compare by their first part, so the index is in ascending order of context.
    std::sort(index.begin(), index.end());

    std::vector<std::vector<std::uint8_t>> records;
    for (const auto& topic : topics)
        records.push_back(TopicRecord(topic.topic));

    std::vector<std::uint8_t> out(std::begin(HelpFormat::Magic), std::end(HelpFormat::Magic));
    PutU16(out, HelpFormat::Version);
    PutU16(out, index.size());
    PutU16(out, topics.size());
    PutU16(out, 0);
    for (const auto& [context, topic] : index) {
        PutU16(out, context);
        PutU16(out, topic);
    }
    // Offsets count from the start of the file, and the first record follows the header and both
    // tables. The three sizes therefore have to match the bytes written for them; a field added to
    // one needs its size raised too.
    std::size_t offset = HelpFormat::HeaderSize + index.size() * HelpFormat::IndexEntrySize +
                         records.size() * HelpFormat::TopicEntrySize;
    for (const auto& record : records) {
        PutU32(out, offset);
        PutU32(out, record.size());
        offset += record.size();
    }
    // In the order of the table above, as its offsets assume records without gaps.
    for (const auto& record : records)
        out.insert(out.end(), record.begin(), record.end());
    return out;
}

bool CompileHelpFile(const std::string& sourcePath, const std::string& outputPath,
                     const THelpCompileOptions& options, std::ostream& diagnostics) {
    std::ifstream in(sourcePath, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit of text and not of in, so it is not reported as unreadable.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        diagnostics << sourcePath << ": nelze cist soubor\n";
        return false;
    }
    THelpSource source = ParseHelpSource(text.str(), options);
    for (const auto& error : source.errors) {
        diagnostics << sourcePath;
        if (error.line > 0) diagnostics << ':' << error.line;
        diagnostics << ": " << error.message << '\n';
    }
    if (!source.Ok()) return false;

    std::vector<std::uint8_t> bytes = WriteHelpFile(source.topics);
    // Written beside the output and then renamed over it, so a failed write leaves an existing
    // help file as it was.
    std::string temporary = outputPath + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, because buffered bytes may fail only when they are flushed.
    out.close();
    std::error_code error;
    // The rename runs only if the writing succeeded, and the value after the comma is its error.
    if (out.fail() || (std::filesystem::rename(temporary, outputPath, error), error)) {
        // Overwrites error, which is no longer needed; a failure to remove the temporary file is
        // not reported.
        std::filesystem::remove(temporary, error);
        diagnostics << outputPath << ": nelze zapsat soubor\n";
        return false;
    }
    return true;
}

} // namespace dvor
