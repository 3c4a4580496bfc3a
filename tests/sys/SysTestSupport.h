/*
 * Shared helpers for tests that depend on the process environment: a guard sets or removes a
 * variable and its destructor puts the old state back, so nested guards unwind in reverse order.
 */
#pragma once

#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace dvor {

// Sets an environment variable (or removes it) for the life of the object.
class EnvGuard {
  public:
    EnvGuard(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied before the change below, which may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // A copy would restore the variable a second time.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;
    ~EnvGuard() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

  private:
    std::string name_;
    // Empty means the variable was not set, which differs from set to "".
    std::optional<std::string> old_;
};

// Puts a directory first on PATH.
class PathFirst : public EnvGuard {
  public:
    explicit PathFirst(const std::string& dir)
        : EnvGuard("PATH",
                   dir + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")) {}
};

} // namespace dvor
