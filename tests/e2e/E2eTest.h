#pragma once

#include "TmuxSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace dvor {

// A test of the real program in a directory of its own, removed afterwards.
class E2eTest : public ::testing::Test {
  protected:
    static std::string Program() { return std::string(DVOR_BINARY_DIR) + "/dvor35"; }
    std::string File(const std::string& name) const { return dir_.File(name); }
    void Write(const std::string& name, const std::string& text) const {
        TempDir::Write(File(name), text);
    }
    // The standard output of the batch mode, run by the shell in the directory.
    std::string BatchOutput(const std::string& arguments) const {
        return TmuxSession::Output("cd '" + dir_.Path().string() + "' && " + Program() +
                                   " --batch " + arguments);
    }
    // The program started through a shell that notes its process id (Pid), as the command
    // of a TmuxSession.
    std::string Started(const std::string& arguments) const {
        Write("run.sh", "sh -c 'echo $$ > pid; exec " + Program() + " " + arguments + "'\n");
        return "sh ./run.sh";
    }
    int Pid() const {
        std::ifstream in(File("pid"));
        int pid = 0;
        in >> pid;
        return pid;
    }
    TempDir dir_{"dvor35-e2e-"};
};

} // namespace dvor
