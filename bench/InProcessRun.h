#pragma once

#include "batch/Batch.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace dvor::bench {

// A whole batch run in-process with its output to /dev/null, as the program is started with
// these arguments (the program's name first): the parse, the calculation and the writing.
class InProcessRun {
  public:
    explicit InProcessRun(std::vector<std::string> args)
        : args_(std::move(args)), out_(::open("/dev/null", O_WRONLY)) {
        for (const std::string& a : args_)
            argv_.push_back(a.c_str());
    }
    ~InProcessRun() { ::close(out_); }
    InProcessRun(const InProcessRun&) = delete;
    InProcessRun& operator=(const InProcessRun&) = delete;

    // One run; a refused one stops the benchmark with the program's message.
    void Once(benchmark::State& state) {
        if (RunBatchCommandLine(static_cast<int>(argv_.size()), argv_.data(), {out_, err_}) != 0)
            state.SkipWithError(err_.str().c_str());
    }

  private:
    std::vector<std::string> args_;
    std::vector<const char*> argv_;
    int out_;
    std::ostringstream err_;
};

} // namespace dvor::bench
