#include "calc/OrderedParallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace dvor {
namespace {

TEST(OrderedParallelTest, HandsEveryItemOnInOrderOfItsIndex) {
    for (const unsigned threads : {1u, 2u, 7u}) {
        std::vector<std::size_t> seen;
        OrderedParallel(
            500, threads, [](std::size_t i) { return i * i; },
            [&](std::size_t i, std::size_t&& square) {
                EXPECT_EQ(square, i * i);
                seen.push_back(i);
                return true;
            });
        ASSERT_EQ(seen.size(), 500u) << threads;
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], i);
    }
}

// A slow consumer, such as a writer on a full pipe, keeps the workers from running ahead: the
// items started but not consumed stay a few per thread, not the whole count.
TEST(OrderedParallelTest, WorkersWaitForASlowConsumer) {
    constexpr unsigned kThreads = 4;
    std::atomic<std::size_t> started{0};
    std::size_t mostAhead = 0;
    OrderedParallel(
        2000, kThreads,
        [&](std::size_t i) {
            started.fetch_add(1);
            return i;
        },
        [&](std::size_t i, std::size_t&&) {
            if (i % 500 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));
            mostAhead = std::max(mostAhead, started.load() - i);
            return true;
        },
        4);
    EXPECT_LE(mostAhead, 4u * kThreads);
    EXPECT_EQ(started.load(), 2000u);
}

TEST(OrderedParallelTest, StopsWhenTheConsumerSaysSo) {
    std::atomic<std::size_t> started{0};
    std::vector<std::size_t> seen;
    OrderedParallel(
        100000, 4,
        [&](std::size_t i) {
            started.fetch_add(1);
            return i;
        },
        [&](std::size_t i, std::size_t&&) {
            seen.push_back(i);
            return i < 9;
        });
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_LT(started.load(), 200u);
}

TEST(OrderedParallelTest, AnExceptionReachesTheCallerAfterTheItemsBeforeIt) {
    std::vector<std::size_t> seen;
    EXPECT_THROW(OrderedParallel(
                     200, 3,
                     [](std::size_t i) {
                         if (i == 50) throw std::runtime_error("item 50");
                         return i;
                     },
                     [&](std::size_t i, std::size_t&&) {
                         seen.push_back(i);
                         return true;
                     }),
                 std::runtime_error);
    EXPECT_EQ(seen.size(), 50u);
}

// Runs call; a call that hangs ends the test program, as it cannot be stopped otherwise.
void EndsWithin(std::chrono::seconds limit, const std::function<void()>& call) {
    std::packaged_task<void()> task(call);
    std::future<void> ended = task.get_future();
    std::thread runner(std::move(task));
    if (ended.wait_for(limit) != std::future_status::ready) {
        std::fprintf(stderr, "the pool still waits after %lld s\n",
                     static_cast<long long>(limit.count()));
        std::_Exit(1);
    }
    runner.join();
    ended.get();
}

// Whatever throws inside the pool stops its workers and reaches the caller: a thread the
// system will not start after others have, a consumer out of memory, a failing item, with
// the workers ahead waiting for space.
TEST(OrderedParallelTest, AFailureAnywhereStopsEveryWorkerAndIsRethrown) {
    struct Case {
        const char* what;
        unsigned threadsStarted; // then the next start fails
        std::size_t consumerFailsAt;
        std::size_t itemFailsAt;
    };
    constexpr std::size_t kNever = ~std::size_t{0};
    for (const Case c : {Case{"the second thread cannot start", 1, kNever, kNever},
                         Case{"the fifth thread cannot start", 4, kNever, kNever},
                         Case{"the consumer runs out of memory", 99, 10, kNever},
                         Case{"an item fails", 99, kNever, 30}}) {
        SCOPED_TRACE(c.what);
        unsigned started = 0;
        const auto start = [&](auto& work) {
            if (started == c.threadsStarted)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            ++started;
            return std::jthread(work);
        };
        std::atomic<std::size_t> produced{0};
        bool thrown = false;
        EndsWithin(std::chrono::seconds(20), [&] {
            try {
                OrderedParallel(
                    100000, 6,
                    [&](std::size_t i) {
                        if (i == c.itemFailsAt) throw std::runtime_error("item");
                        produced.fetch_add(1);
                        return i;
                    },
                    [&](std::size_t i, std::size_t&&) {
                        if (i == c.consumerFailsAt) throw std::bad_alloc();
                        return true;
                    },
                    2, start);
            } catch (const std::exception&) {
                thrown = true;
            }
        });
        EXPECT_TRUE(thrown);
        // The workers stopped: they ran no further than the window ahead of the failure.
        EXPECT_LT(produced.load(), 100u);
    }
}

} // namespace
} // namespace dvor

namespace dvor {
namespace {

// A pool sized to its work: about one thread per 500 element-months, at most the cores given,
// and one, the caller's, for a project of a few rooms.
TEST(OrderedParallelTest, ThreadsFollowTheWork) {
    const struct {
        std::size_t units;
        unsigned most;
        unsigned threads;
    } cases[] = {{0, 15, 1},     {3 * 6, 15, 1},  {3 * 6 * 12, 15, 1}, {999, 15, 1},  {1000, 15, 2},
                 {7500, 15, 15}, {72000, 15, 15}, {72000, 4, 4},       {72000, 1, 1}, {2500, 8, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(ThreadsForWork(c.units, c.most), c.threads) << c.units << " " << c.most;
}

// The calling thread is one of the threads: one starts none, and with more the caller
// produces items itself while it waits; the items stay in order whoever made them.
TEST(OrderedParallelTest, TheCallingThreadProducesToo) {
    for (const unsigned threads : {1u, 2u, 4u}) {
        unsigned started = 0;
        const auto start = [&](auto& work) {
            ++started;
            return std::jthread(work);
        };
        std::mutex m;
        std::vector<std::thread::id> makers;
        std::vector<std::size_t> seen;
        OrderedParallel(
            400, threads,
            [&](std::size_t i) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                std::lock_guard lock(m);
                makers.push_back(std::this_thread::get_id());
                return i;
            },
            [&](std::size_t i, std::size_t&& item) {
                EXPECT_EQ(item, i);
                seen.push_back(i);
                return true;
            },
            4, start);
        EXPECT_EQ(started, threads - 1) << threads;
        EXPECT_EQ(seen.size(), 400u);
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], i);
        EXPECT_GT(std::count(makers.begin(), makers.end(), std::this_thread::get_id()), 0)
            << threads;
    }
}

// "All cores" are the cores the process may run on, as taskset or a batch scheduler allows.
TEST(OrderedParallelTest, AllCoresAreTheCoresAllowed) {
    cpu_set_t before;
    ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(AllCores(), 1u);
    ASSERT_EQ(::sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(AllCores(), static_cast<unsigned>(CPU_COUNT(&before)));
}

} // namespace
} // namespace dvor
