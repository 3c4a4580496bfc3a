#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace dvor {

// A fixed-size hash table that threads fill and read at once without a lock: each slot is set
// once, by compare-and-swap, to an entry that is whole before it is published and never
// changes after, so a reader sees an entry complete or not at all. The key is the exact bits of
// what the value depends on. A key that finds no free slot within a few probes gets no entry,
// and its caller works the value out for itself, so a full table costs time, never a result.
template <typename Value, std::size_t KeyWords> class WriteOnceTable {
  public:
    using Key = std::array<std::uint64_t, KeyWords>;

    explicit WriteOnceTable(std::size_t slotsPowerOfTwo)
        : mask_(slotsPowerOfTwo - 1),
          slots_(std::make_unique<std::atomic<const Entry*>[]>(slotsPowerOfTwo)) {}
    ~WriteOnceTable() {
        for (std::size_t i = 0; i <= mask_; ++i)
            delete slots_[i].load(std::memory_order_relaxed);
    }
    WriteOnceTable(const WriteOnceTable&) = delete;
    WriteOnceTable& operator=(const WriteOnceTable&) = delete;

    // The value of the key, made by make() the first time; null when the table has no room
    // for it.
    template <typename Make> const Value* Find(const Key& key, Make&& make) {
        std::unique_ptr<Entry> made;
        std::size_t slot = HashOf(key);
        for (std::size_t probe = 0; probe < kProbes; ++probe, ++slot) {
            std::atomic<const Entry*>& at = slots_[slot & mask_];
            const Entry* entry = at.load(std::memory_order_acquire);
            if (entry == nullptr) {
                if (!made) made = std::make_unique<Entry>(Entry{key, make()});
                if (at.compare_exchange_strong(entry, made.get(), std::memory_order_acq_rel,
                                               std::memory_order_acquire))
                    return &made.release()->value;
                // Another thread filled the slot first: entry is now its entry.
            }
            if (entry->key == key) return &entry->value;
        }
        return nullptr;
    }

  private:
    struct Entry {
        Key key;
        Value value;
    };
    static constexpr std::size_t kProbes = 32;

    static std::size_t HashOf(const Key& key) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (const std::uint64_t word : key) {
            h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        }
        return static_cast<std::size_t>(h);
    }

    std::size_t mask_;
    std::unique_ptr<std::atomic<const Entry*>[]> slots_;
};

// The bits of a double, for a key: two values share an entry only when their bits are the
// same, so -0 and 0 stay apart.
inline std::uint64_t KeyBits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

} // namespace dvor
