#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace dvor {

// The number of threads for "all cores": the hardware's count, at least 1.
inline unsigned AllCores() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// Produces items 0 to count - 1 on a small pool of threads and hands each to consume on the
// calling thread, in order of their index, as soon as it and every item before it are done;
// so the result does not depend on the scheduling. produce(i) returns the item; consume(i,
// item) answers false to stop (the items not yet started are then not produced). An
// exception thrown by produce reaches the caller once the items before it are consumed.
template <class Produce, class Consume>
void OrderedParallel(std::size_t count, unsigned threads, Produce produce, Consume consume) {
    using Item = decltype(produce(std::size_t{0}));
    threads = std::max(
        1u, std::min<unsigned>(threads, static_cast<unsigned>(std::min<std::size_t>(count, 1024))));
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            if (!consume(i, produce(i))) return;
        return;
    }

    std::vector<std::optional<Item>> done(count);
    std::vector<std::exception_ptr> failed(count);
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};

    auto work = [&] {
        while (!stop) {
            const std::size_t i = next.fetch_add(1);
            if (i >= count) break;
            std::optional<Item> item;
            std::exception_ptr error;
            try {
                item.emplace(produce(i));
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard lock(mutex);
            done[i] = std::move(item);
            failed[i] = error;
            ready.notify_all();
        }
    };
    {
        std::vector<std::jthread> pool;
        pool.reserve(threads);
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back(work);

        std::exception_ptr error;
        for (std::size_t i = 0; i < count; ++i) {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return done[i].has_value() || failed[i]; });
            if (failed[i]) {
                error = failed[i];
                stop = true;
                break;
            }
            Item item = std::move(*done[i]);
            done[i].reset();
            lock.unlock();
            if (!consume(i, std::move(item))) {
                stop = true;
                break;
            }
        }
        stop = true;
        pool.clear(); // joins
        if (error) std::rethrow_exception(error);
    }
}

} // namespace dvor
