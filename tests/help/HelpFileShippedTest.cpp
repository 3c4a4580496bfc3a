// The help file that ships with the program: help/VORKAN35.txt, compiled by the build into
// VORKAN35.HLP beside the program.
#include "help/HelpCompiler.h"
#include "help/HelpFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

using namespace dvor;

namespace {

// Both directories are macros that the build has to define as strings.
const std::string SourcePath = std::string(DVOR_SOURCE_DIR) + "/help/VORKAN35.txt";
const std::string CompiledPath = std::string(DVOR_BINARY_DIR) + "/VORKAN35.HLP";
constexpr int ViewerWidth = 46; // the help window, 50 columns less two on each side

// A missing file reads as empty text. For the source this still does not pass unseen, since
// requireAllContexts reports the contexts that have no topic.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses the source again on each call, with the strict option under which a context without a
// topic is an error.
THelpSource ShippedSource() {
    THelpCompileOptions options;
    options.requireAllContexts = true;
    return ParseHelpSource(ReadText(SourcePath), options);
}

// All of a topic's text, for looking up what it says.
std::string TextOf(const THelpTopic& topic) {
    // Works on the paragraphs before Layout, so a phrase is found even where the window would
    // break it. The line break after each paragraph keeps a match from running from one into the
    // next.
    std::string text;
    for (const auto& paragraph : topic.paragraphs)
        text += paragraph.text + "\n";
    return text;
}

TEST(ShippedHelp, SourceCompilesWithATopicForEveryContext) {
    THelpSource source = ShippedSource();
    // Reports each error as a failure of its own with file and line, so one run shows them all.
    for (const auto& error : source.errors)
        ADD_FAILURE() << "VORKAN35.txt:" << error.line << ": " << error.message;
}

TEST(ShippedHelp, CompiledFileIsUpToDateAndHoldsEveryContext) {
    auto file = THelpFile::Open(CompiledPath);
    ASSERT_TRUE(file) << CompiledPath << " is missing; the build makes it";
    std::string bytes = ReadText(CompiledPath);
    THelpSource source = ShippedSource();
    ASSERT_TRUE(source.Ok());
    // Compares whole files byte for byte, so any edit of the source that changes the topics fails
    // here until the help is built again.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), WriteHelpFile(source.topics))
        << "VORKAN35.HLP is older than its source";

    // Goes through the table of names rather than the file's own contexts, which could not show
    // that one is absent.
    for (const auto& entry : HelpContextNames)
        EXPECT_TRUE(file->HasTopic(entry.context)) << entry.name;
}

// The contents, shown at the desktop and by views without a context of their own (message
// boxes, the about box), leads to every other topic of the file.
TEST(ShippedHelp, TheContentsLeadToEveryTopic) {
    auto file = THelpFile::Open(CompiledPath);
    ASSERT_TRUE(file);
    ASSERT_NE(file->GetTopic(hcContents), NoHelpTopic());
    // A set, because the contents may link to the same context more than once.
    std::set<THelpContext> linked;
    for (const auto& link : file->GetTopic(hcContents).Layout(ViewerWidth).links)
        linked.insert(link.context);
    // A topic of several contexts is reached by a link to any of them.
    std::vector<THelpTopic> reached;
    for (THelpContext context : linked)
        reached.push_back(file->GetTopic(context));
    for (THelpContext context : file->Contexts()) {
        if (context == hcContents) continue;
        const THelpTopic topic = file->GetTopic(context);
        // Compares topics by content, not by context. If one topic serves two contexts and the
        // contents link to the first, the second counts as reached as well.
        EXPECT_NE(std::find(reached.begin(), reached.end(), topic), reached.end())
            << "no link to " << HelpContextName(context);
    }
}

TEST(ShippedHelp, TopicsFitTheWindowAndLeadToTopics) {
    auto file = THelpFile::Open(CompiledPath);
    ASSERT_TRUE(file);
    for (THelpContext context : file->Contexts()) {
        THelpLayout layout = file->GetTopic(context).Layout(ViewerWidth);
        // Wrapped text is cut to the width, so what can fail here is a line that stands as written
        // in the source.
        EXPECT_LE(layout.maxLineLength, ViewerWidth) << HelpContextName(context);
        for (const auto& link : layout.links) {
            EXPECT_TRUE(file->HasTopic(link.context))
                << HelpContextName(context) << " -> " << link.context;
            // In wrapped text a reference is split only when it is longer than a line, so a second
            // span means that its words need shortening.
            EXPECT_EQ(link.spans.size(), 1u) << HelpContextName(context) << ": a split reference";
        }
    }
}

TEST(ShippedHelp, TopicsSayWhatTheDesignerNeeds) {
    auto file = THelpFile::Open(CompiledPath);
    ASSERT_TRUE(file);
    struct Expect {
        THelpContext context;
        std::vector<std::string> words;
    };
    // The words are matched exactly, upper and lower case included. A stem such as "akumulac"
    // accepts several endings. Rewording the help may call for a change here.
    const Expect expectations[] = {
        {hcRoomDialog, {"0.85", "1.15", "kg", "akumulac", "SPATNA PROVOZNI DOBA!"}},
        {hcWindowDialog, {"W/m2K", "0 az 1"}},
        {hcFacadeDialog, {"Azimut", "Sklon", "zadna stena=0", "Teplota za stenou"}},
        {hcInternalLoads, {"62 W", "soucasnost", "zbytkovy"}},
        {hcResults, {"Qor", "Qok", "Qsk", "Qvnitr", "Qcelk", "dimenzovani", "akumulace"}},
        {hcCalculation, {"Zapocitat fasadu do mistnosti ?", "SKUTECNE POCITAT ?", "Ctrl-F3"}},
        {hcKeys, {"F1", "Alt-X", "Shift-F3", "Tab", "Esc"}},
    };
    // A context without a topic yields the text of NoHelpTopic, so it shows up as lacking words.
    for (const auto& expect : expectations) {
        std::string text = TextOf(file->GetTopic(expect.context));
        for (const auto& word : expect.words)
            EXPECT_NE(text.find(word), std::string::npos)
                << HelpContextName(expect.context) << " lacks " << word;
    }
}

} // namespace
