#include "calc/OrderedParallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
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

} // namespace
} // namespace dvor

namespace dvor {
namespace {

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
