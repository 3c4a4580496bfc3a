#pragma once

#include "batch/Batch.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace dvor {

// What one batch run gave: its exit status, its standard output and its error stream.
struct CapturedBatch {
    int status;
    std::string out;
    std::string err;
};

// Runs the batch mode over `args` (the words after the program's name) with its output in a
// temporary file, as a shell redirection would give it.
inline CapturedBatch RunBatchCaptured(std::vector<const char*> args) {
    args.insert(args.begin(), "dvor35");
    std::FILE* out = std::tmpfile();
    std::ostringstream err;
    CapturedBatch result;
    result.status =
        RunBatchCommandLine(static_cast<int>(args.size()), args.data(), BatchIo{fileno(out), err});
    std::rewind(out);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;)
        result.out.append(buf, n);
    std::fclose(out);
    result.err = err.str();
    return result;
}

// The batch mode, "--batch" and then the words.
inline CapturedBatch RunBatchWords(const std::vector<std::string>& words) {
    std::vector<const char*> args{"--batch"};
    for (const std::string& w : words)
        args.push_back(w.c_str());
    return RunBatchCaptured(args);
}

} // namespace dvor
