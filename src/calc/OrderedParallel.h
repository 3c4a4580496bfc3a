#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <sched.h>
#include <thread>
#include <vector>

namespace dvor {

// The number of threads for "all cores": the cores this process may run on (taskset, a batch
// scheduler's allocation), else the hardware's count; at least 1.
inline unsigned AllCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    return std::max(1u, std::thread::hardware_concurrency());
}

// The threads for work of `units` element-months: about one per 500, so that a thread's share
// outweighs its start, and no more than `most` (the cores, or what was asked); at least 1.
inline unsigned ThreadsForWork(std::size_t units, unsigned most) {
    constexpr std::size_t kUnitsPerThread = 500;
    return static_cast<unsigned>(
        std::max<std::size_t>(1, std::min<std::size_t>(most, units / kUnitsPerThread)));
}

// Starts one worker thread; a test puts one in its place that fails as the system may.
struct StartThread {
    template <class Work> std::jthread operator()(Work& work) const { return std::jthread(work); }
};

// Produces items 0 to count - 1 on a small pool of threads and hands each to consume on the
// calling thread, in order of their index, as soon as it and every item before it are done;
// so the result does not depend on the scheduling. The calling thread is one of `threads`: it
// produces the next items itself while the one it waits for is not done; one thread starts
// none. produce(i) returns the item; consume(i,
// item) answers false to stop (the items not yet started are then not produced). An
// exception thrown by produce reaches the caller once the items before it are consumed.
// Whatever else throws inside, the start of a thread or the consumer, stops every worker and
// is rethrown once they are joined, so that no worker is left waiting for a consumer gone.
// The workers run at most `ahead` items per thread ahead of the consumer, so a slow consumer
// (a full pipe) holds a bounded number of items in memory, however many there are: few for
// large items, more for small ones, so that a consumer held up for a moment stalls no worker.
template <class Produce, class Consume, class Start = StartThread>
void OrderedParallel(std::size_t count, unsigned threads, Produce produce, Consume consume,
                     std::size_t ahead = 16, Start start = {}) {
    using Item = decltype(produce(std::size_t{0}));
    threads = std::max(
        1u, std::min<unsigned>(threads, static_cast<unsigned>(std::min<std::size_t>(count, 1024))));
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            if (!consume(i, produce(i))) return;
        return;
    }

    // Items produced or being produced, not yet consumed: a ring of this many slots.
    const std::size_t window = std::max<std::size_t>(ahead, 1) * threads;
    std::vector<std::optional<Item>> done(window);
    std::vector<std::exception_ptr> failed(window);
    std::mutex mutex;
    std::condition_variable ready; // an item is done; the consumer waits on it
    std::condition_variable space; // an item was consumed; workers ahead wait on it
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> consumed{0}; // items consumed so far
    std::atomic<unsigned> waiting{0};     // workers waiting for space
    std::atomic<bool> stop{false};

    auto work = [&] {
        while (!stop) {
            const std::size_t i = next.fetch_add(1);
            if (i >= count) break;
            if (i >= consumed + window) {
                std::unique_lock lock(mutex);
                ++waiting;
                space.wait(lock, [&] { return stop || i < consumed + window; });
                --waiting;
                if (stop) break;
            }
            std::optional<Item> item;
            std::exception_ptr error;
            try {
                item.emplace(produce(i));
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard lock(mutex);
            done[i % window] = std::move(item);
            failed[i % window] = error;
            ready.notify_one();
        }
    };
    const auto halt = [&] {
        std::lock_guard lock(mutex);
        stop = true;
        space.notify_all();
    };
    std::vector<std::jthread> pool;
    std::exception_ptr error;
    try {
        pool.reserve(threads - 1);
        for (unsigned t = 1; t < threads; ++t)
            pool.push_back(start(work));

        for (std::size_t i = 0; i < count; ++i) {
            std::unique_lock lock(mutex);
            const std::size_t slot = i % window;
            while (!done[slot].has_value() && !failed[slot]) {
                // The next item not yet started, when its slot is free (within the window of
                // the items consumed), is produced here rather than waited for.
                std::size_t j = next.load();
                if (j < count && j < i + window && next.compare_exchange_strong(j, j + 1)) {
                    lock.unlock();
                    std::optional<Item> item;
                    std::exception_ptr error;
                    try {
                        item.emplace(produce(j));
                    } catch (...) {
                        error = std::current_exception();
                    }
                    lock.lock();
                    done[j % window] = std::move(item);
                    failed[j % window] = error;
                    continue;
                }
                ready.wait(lock);
            }
            if (failed[slot]) {
                error = failed[slot];
                break;
            }
            Item item = std::move(*done[slot]);
            done[slot].reset();
            lock.unlock();
            const bool more = consume(i, std::move(item));
            consumed = i + 1;
            if (waiting > 0) {
                // Under the lock, so that no worker misses it between its check and its wait.
                std::lock_guard wake(mutex);
                space.notify_all();
            }
            if (!more) break;
        }
    } catch (...) {
        error = std::current_exception();
    }
    halt();
    pool.clear(); // joins
    if (error) std::rethrow_exception(error);
}

} // namespace dvor
