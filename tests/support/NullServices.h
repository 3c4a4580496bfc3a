#pragma once

#include "sys/CommandShell.h"
#include "sys/Printer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// A printer that is ready and takes every job without printing it, for screen tests that
// do not look at what is printed.
class NoPrinter : public Printer {
  public:
    std::uint8_t Status() override { return PrinterStatusCode::Ready; }
    SpoolResult Spool(std::string_view) override { return {true, ""}; }
};

// A printer that is ready and keeps the bytes of each job, for tests that look at what is
// printed.
class RecordingPrinter : public Printer {
  public:
    std::vector<std::string> jobs;
    std::uint8_t Status() override { return PrinterStatusCode::Ready; }
    SpoolResult Spool(std::string_view bytes) override {
        jobs.emplace_back(bytes);
        return {true, ""};
    }
};

// A shell that returns at once, as if the user typed "exit" straight away.
class NoShell : public Shell {
  public:
    ShellResult Run() override { return {}; }
};

} // namespace dvor
