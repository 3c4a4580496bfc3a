#include "batch/Batch.h"
#include "screen/LoadApp.h"
#include "study/ReportPrint.h"
#include "screen/Session.h"
#include "sys/CommandShell.h"
#include "sys/CupsPrinter.h"
#include "sys/PosixFileSystem.h"
#include "term/NcursesTerminal.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

namespace dvor {
namespace {

// A build with the address sanitizer checks at the end of the process that nothing leaked, so
// its batch runs free what they hold before they end.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeaksChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLeaksChecked = true;
#else
constexpr bool kLeaksChecked = false;
#endif
#else
constexpr bool kLeaksChecked = false;
#endif

int RunOnScreen(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string lost;
    try {
        NcursesTerminal terminal;
        PosixFileSystem fs;
        CupsPrinter printer;
        CommandShell shell;
        terminal.SetBlockGlyphs(terminal.Utf8());
        Session session;
        // An unknown value keeps the raw bytes that every printer of the past took.
        if (const char* chosen = std::getenv(kPrintFormatVariable); chosen && *chosen) {
            const std::optional<PrintFormat> parsed = ParsePrintFormat(chosen);
            session.printFormat = parsed.value_or(PrintFormat::Raw);
            if (!parsed) session.unknownPrintFormat = chosen;
        }
        AppServices services{printer, fs, shell, {}, {}};
        services.suspendTerminal = [&terminal] { terminal.Suspend(); };
        services.resumeTerminal = [&terminal] { terminal.Resume(); };
        TLoadApp app(terminal, terminal, session, services, args);
        if (terminal.Depth() == ColorDepth::Mono) app.SetScreenMode(TScreenMode::Monochrome);
        app.Run();
        lost = app.Done();
    } catch (const TerminalError& e) {
        std::fprintf(stderr, "dvor35: %s\n", e.what());
        return 1;
    }
    // Told once the terminal is given back.
    if (!lost.empty()) {
        std::fprintf(stderr, "dvor35: %s\n", lost.c_str());
        return 1;
    }
    return 0;
}

} // namespace
} // namespace dvor

int main(int argc, char** argv) {
    // A write beyond the file-size limit (ulimit -f) fails with EFBIG and is told as any failed
    // write, its temporary removed, rather than ending the program by SIGXFSZ. The helpers it
    // starts get the default back.
    std::signal(SIGXFSZ, SIG_IGN);
    // Every command line with an argument beginning with "--" is the batch mode's, also
    // --help and --version; the others belong to the program on the screen.
    if (dvor::IsBatchCommandLine(argc, argv)) {
        // A batch run takes its memory in pieces of up to some hundred kilobytes and gives it
        // back only at its end: the heap grows in steps of a megabyte, each a system call,
        // and keeps what is freed, so that a room's large tables are not mapped afresh each
        // time.
        mallopt(M_TOP_PAD, 1 << 20);
        mallopt(M_TRIM_THRESHOLD, 4 << 20);
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        // The threads share two heaps rather than one each: every further heap reserves 64 MB
        // of address space, so that under a limit of it (ulimit -v) the threads spent their
        // time creating and dropping heaps that did not fit, instead of calculating.
        mallopt(M_ARENA_MAX, 2);
        dvor::BatchIo io{STDOUT_FILENO, std::cerr};
        io.endProcessWhenDone = !dvor::kLeaksChecked;
        return dvor::RunBatchCommandLine(argc, argv, io);
    }
    return dvor::RunOnScreen(argc, argv);
}
