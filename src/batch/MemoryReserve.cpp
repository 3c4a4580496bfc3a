#include "batch/MemoryReserve.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace dvor {

namespace {

// The one process-wide pointer: a new-handler has no other way to reach the reserve. Any
// thread may run out; the first takes it.
std::atomic<void*> reserve{nullptr};

} // namespace

MemoryReserve::MemoryReserve(std::size_t bytes) {
    // Address space only: the pages are never touched until they are given back.
    reserve.store(std::malloc(bytes));
    std::set_new_handler(&MemoryReserve::OnExhausted);
}

MemoryReserve::~MemoryReserve() {
    std::set_new_handler(nullptr);
    std::free(reserve.exchange(nullptr));
}

void MemoryReserve::OnExhausted() {
    std::free(reserve.exchange(nullptr));
    throw std::bad_alloc();
}

} // namespace dvor
