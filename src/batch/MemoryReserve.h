#pragma once

#include <cstddef>

namespace dvor {

// Memory set aside for the end of a run that ran out of it. When an allocation first fails,
// the reserve is given back and the allocation fails as usual (std::bad_alloc): the unwinding
// that follows has memory for what it needs (the JSON library's destructors allocate, and an
// exception from one of them would abort the program with its temporary left behind), and so
// has the message. One at a time; while it lives, it is the process's new-handler.
class MemoryReserve {
  public:
    explicit MemoryReserve(std::size_t bytes);
    ~MemoryReserve();
    MemoryReserve(const MemoryReserve&) = delete;
    MemoryReserve& operator=(const MemoryReserve&) = delete;

  private:
    static void OnExhausted();
};

} // namespace dvor
