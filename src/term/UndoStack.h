#pragma once

#include <array>
#include <atomic>

namespace dvor {

// The terminal set-up as a stack of undo actions. Each step of the set-up pushes the action
// that takes it back; RunAll runs them in reverse on normal exit, from atexit and from a
// fatal-signal handler. The stack has a fixed size and takes no locks, so RunAll is safe in a
// signal handler as long as the actions themselves are (write, tcsetattr, dup2 and the like).
class UndoStack {
  public:
    using Action = void (*)(void* context);
    static constexpr int kCapacity = 16;

    // Returns false when the stack is full (the action is then not kept).
    bool Push(Action action, void* context);
    // Runs every action not run yet, the last pushed first. Each action runs once, even when
    // a signal interrupts RunAll and calls it again.
    void RunAll();
    int Size() const { return size_.load(); }

  private:
    struct Entry {
        Action action = nullptr;
        void* context = nullptr;
    };
    std::array<Entry, kCapacity> entries_{};
    std::atomic<int> size_{0};
};

} // namespace dvor
