#pragma once

#include "tv/Commands.h"

#include <bitset>
#include <initializer_list>

namespace dvor {

// The set of enabled commands. Commands 0 to 255 can be disabled; higher numbers are always
// enabled.
class TCommandSet {
  public:
    static constexpr int kSize = 256;

    // All commands enabled.
    TCommandSet() { bits_.set(); }

    bool Has(TCommand command) const { return command >= kSize || bits_.test(command); }
    void Enable(TCommand command) {
        if (command < kSize) bits_.set(command);
    }
    void Disable(TCommand command) {
        if (command < kSize) bits_.reset(command);
    }
    void Enable(std::initializer_list<TCommand> commands) {
        for (TCommand c : commands)
            Enable(c);
    }
    void Disable(std::initializer_list<TCommand> commands) {
        for (TCommand c : commands)
            Disable(c);
    }
    bool operator==(const TCommandSet&) const = default;

  private:
    std::bitset<kSize> bits_;
};

} // namespace dvor
