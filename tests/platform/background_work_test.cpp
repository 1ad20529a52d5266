/*
 * Checks that a wait for background work lasts until the last marked piece has ended, and that it
 * ends when there is none. Promises decide when each piece starts and stops, and the wait runs on
 * its own thread so that it can be timed.
 */
#include "platform/background_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace platform {
namespace {

TEST(BackgroundWorkTest, AWaitEndsOnlyOnceEveryPieceOfWorkHasEnded) {
  std::promise<void> firstMayEnd;
  std::promise<void> secondMayEnd;
  std::promise<void> bothStarted[2];
  const auto work = [](std::promise<void>& started, std::future<void> mayEnd) {
    const BackgroundWork marked;
    started.set_value();
    mayEnd.wait();
  };
  std::thread first(work, std::ref(bothStarted[0]), firstMayEnd.get_future());
  std::thread second(work, std::ref(bothStarted[1]), secondMayEnd.get_future());
  // Both marks must exist before the wait begins, or it could find no work and end early.
  for (auto& started : bothStarted) started.get_future().wait();

  auto waited = std::async(std::launch::async, [] { BackgroundWork::WaitForAll(); });
  firstMayEnd.set_value();
  // Once joined, the first thread has surely dropped its mark.
  first.join();
  EXPECT_EQ(waited.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
      << "one is still at work";
  secondMayEnd.set_value();
  second.join();
  EXPECT_EQ(waited.wait_for(std::chrono::seconds(40)), std::future_status::ready);
}

TEST(BackgroundWorkTest, AWaitWithNoWorkReturnsAtOnce) {
  auto waited = std::async(std::launch::async, [] { BackgroundWork::WaitForAll(); });
  EXPECT_EQ(waited.wait_for(std::chrono::seconds(40)), std::future_status::ready);
}

}  // namespace
}  // namespace platform
