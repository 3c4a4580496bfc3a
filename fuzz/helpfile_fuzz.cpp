// The help file reader on arbitrary bytes: it must never read out of bounds, and every topic
// it gives must lay out into lines whose cross references stay on those lines.
#include "help/HelpFile.h"

#include <cstdint>
#include <cstdlib>
#include <span>

using namespace dvor;

namespace {

void CheckLayout(const THelpTopic& topic, int width) {
    THelpLayout layout = topic.Layout(width);
    for (const auto& link : layout.links) {
        if (link.spans.empty()) std::abort();
        for (const auto& span : link.spans) {
            if (span.line < 0 || span.line >= static_cast<int>(layout.lines.size())) std::abort();
            if (span.column < 0 || span.length < 1 ||
                span.column + span.length > layout.maxLineLength)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    THelpFile file = THelpFile::FromBytes(std::span<const std::uint8_t>(data, size));
    for (THelpContext context : file.Contexts()) {
        THelpTopic topic = file.GetTopic(context);
        if (topic.paragraphs.empty()) std::abort();
        CheckLayout(topic, 46);
        CheckLayout(topic, 7);
    }
    CheckLayout(file.GetTopic(HelpNoContext), 46);
    return 0;
}
