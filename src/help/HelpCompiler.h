#pragma once

#include "help/HelpTopic.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The help compiler: turns the help source (help/VORKAN35.txt, markup in help/FORMAT.md)
// into the bytes of the help file read by THelpFile.
//
// Source in brief:
//   ; text          a comment (a semicolon in the first column)
//   .topic hcName   starts the topic of one or more contexts
//   text            lines beginning with a letter form a paragraph wrapped by the viewer
//    text           lines beginning with a blank are shown as they stand
//   (blank line)    an empty line; it also ends the paragraph before it
//   {text:hcName}   a cross reference: text leads to the topic of hcName
//   {{              a literal brace

struct THelpSourceTopic {
    std::vector<THelpContext> contexts;
    THelpTopic topic;
    int line = 0; // of its .topic line
};

struct THelpSourceError {
    int line = 0; // 0 when the error belongs to the source as a whole
    std::string message;
};

struct THelpCompileOptions {
    // Lines shown as they stand may be this wide at most: the viewer of the help window.
    int maxLineWidth = 46;
    // Every context but hcNoContext must have a topic (the shipped help file).
    bool requireAllContexts = false;
};

struct THelpSource {
    std::vector<THelpSourceTopic> topics;
    std::vector<THelpSourceError> errors; // in the order of their lines

    bool Ok() const { return errors.empty(); }
};

// Parses the source (UTF-8). Every error is collected with its line; the topics are usable
// only when there is none.
THelpSource ParseHelpSource(std::string_view source, const THelpCompileOptions& options = {});

// The help file of the topics, in the order given; the texts go into code page 852.
std::vector<std::uint8_t> WriteHelpFile(const std::vector<THelpSourceTopic>& topics);

// The whole compiler: reads sourcePath, writes outputPath (through a temporary file, so a
// failed run leaves no half-written file), and reports each error to diagnostics as
// "source:line: message". True on success.
bool CompileHelpFile(const std::string& sourcePath, const std::string& outputPath,
                     const THelpCompileOptions& options, std::ostream& diagnostics);

} // namespace dvor
