#include "term/UndoStack.h"

namespace dvor {

bool UndoStack::Push(Action action, void* context) {
    const int n = size_.load();
    if (n >= kCapacity) return false;
    entries_[static_cast<std::size_t>(n)] = {action, context};
    size_.store(n + 1);
    return true;
}

void UndoStack::RunAll() {
    int n = size_.load();
    while (n > 0) {
        // Taking the entry off before running it makes sure nobody else runs it too.
        if (size_.compare_exchange_weak(n, n - 1)) {
            const Entry& e = entries_[static_cast<std::size_t>(n - 1)];
            e.action(e.context);
            n = size_.load();
        }
    }
}

} // namespace dvor
