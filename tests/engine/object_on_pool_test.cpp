#include "engine/object_on_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace varnellibrary {
namespace {

/// Without a virtual destructor: the deleter alone must find the way back.
struct Base {
  int value = 0;
};

/// Each tag has a pool of its own.
template <int Tag>
struct Thing final : Base, ObjectOnPool<Thing<Tag>> {
  explicit Thing(int initial) : Base{initial} {
    if (initial < 0) throw std::invalid_argument("negative");
    ++alive;
  }
  ~Thing() override { --alive; }

  static inline int alive = 0;
};

TEST(ObjectOnPool, ReusesChunksReturnedInAnyOrderWithoutSortingThem) {
  constexpr int kCount = 20'000;
  std::vector<std::shared_ptr<Base>> things;
  for (int i = 0; i < kCount; ++i) things.push_back(Thing<0>::CreateShared(i));
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(things[i]->value, i);

  std::shuffle(things.begin(), things.end(), std::mt19937(1));
  std::vector<const Base*> freed;
  for (auto& thing : things) freed.push_back(std::exchange(thing, nullptr).get());
  EXPECT_EQ(Thing<0>::alive, 0);

  // Last out, first back: a free that searched the list for its place would reorder them.
  for (int i = kCount - 1; i >= 0; --i) {
    things[i] = Thing<0>::CreateShared(i);
    ASSERT_EQ(things[i].get(), freed[i]);
  }
}

TEST(ObjectOnPool, BlocksDoubleUntilAnObjectDies) {
  std::vector<std::shared_ptr<Base>> things;
  const auto nextBlockWith = [&](std::size_t count) {
    while (things.size() < count) things.push_back(Thing<1>::CreateShared(0));
    return Thing<1>::Pool().get_next_size();
  };
  EXPECT_EQ(nextBlockWith(32), 64u);
  EXPECT_EQ(nextBlockWith(33), 128u);
  std::make_shared<Thing<1>>(0).reset();
  EXPECT_EQ(nextBlockWith(96), 100u);
  EXPECT_EQ(nextBlockWith(97), 200u);
}

TEST(ObjectOnPool, AThrowingConstructorGivesItsChunkBack) {
  const Base* chunk = Thing<2>::CreateShared(0).get();
  EXPECT_THROW(Thing<2>::CreateShared(-1), std::invalid_argument);
  EXPECT_EQ(Thing<2>::CreateShared(0).get(), chunk);
}

}  // namespace
}  // namespace varnellibrary
