/*
 * Covers how items are picked up, kept in their list and drawn. A physics step reports the touch
 * to the character and marks the item as taken, and the next update of the list drops it, so the
 * tests step the world before they update the list. Probes stand in for characters, bullets and
 * enemies and record the calls they get. A second fixture starts a headless game, since loading
 * and drawing need the item picture.
 */
#include "actors/items/items.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "actors/effects/effect_list.h"
#include "actors/items/object_manager.h"
#include "app/globals.h"
#include "tests/stage/probe.h"
#include "tests/support/headless_game.h"

namespace ostrel_game {
namespace {

using box2d::ContactKind;
using box2d::Probe;
using namespace test_support;
using ::testing::ElementsAre;
namespace Filter = box2d::CollisionCategory;

// One row for each item: how to make a fresh one, the contact it must report to a character, and
// its cell in the shared picture.
struct ItemKind {
  const char* name;
  std::function<std::shared_ptr<ItemBase>()> make;
  ContactKind handler;
  platform::Rect cell;
};

// The drawing test adds the items in this order and compares sprite i with row i, so the list has
// to draw in the order of adding.
const ItemKind kItemKinds[] = {
    {"recover",
     [] { return std::make_shared<HPRecoverItem>(); },
     ContactKind::HPRecoverItem,
     {0, 0, 64, 64}},
    {"hp up", [] { return std::make_shared<HPUpItem>(); }, ContactKind::HPUpItem, {0, 64, 64, 128}},
    {"weapon",
     [] { return std::make_shared<WeaponItem>(); },
     ContactKind::WeaponItem,
     {128, 64, 192, 128}},
};

class ItemsTest : public ::testing::Test {
 protected:
  /// A circle of radius 20 of the given family and filter.
  std::unique_ptr<Probe> Spawn(ContactKind kind, box2d::FilterWord filter, float x, float y,
                               bool moves = true) {
    // The body is created with a reference to the probe, so the probe lives on the heap, where its
    // address stays the same when the pointer is returned or moved into a vector.
    auto probe = std::make_unique<Probe>(kind);
    const box2d::FixtureTemplate fixture{.density = 1, .filter = filter};
    probe->body = moves ? world->CreateDynamicCircleBody(*probe, x, y, 0, 20, fixture)
                        : world->CreateStaticCircleBody(*probe, x, y, 0, 20, fixture, false);
    return probe;
  }

  // Members are built in order of declaration and the manager takes raw pointers to the world and
  // the effects. Both must stay declared before it, which also makes them outlive it.
  std::shared_ptr<box2d::Box2DManager> world = std::make_shared<box2d::Box2DManager>();
  EffectList effects;
  ObjectManager objects{world.get(), &effects, nullptr};
};

TEST_F(ItemsTest, ACharacterTouchingAnItemGetsItsKindOnceAndTheListDropsItAndItsBody) {
  for (const ItemKind& kind : kItemKinds) {
    SCOPED_TRACE(kind.name);
    const auto character = Spawn(ContactKind::Character, Filter::Character, 100, 100);
    std::shared_ptr<ItemBase> item = kind.make();
    // The centres are 30 apart and the character's radius is 20, so the item's own size closes the
    // gap and they touch in the first step.
    objects.Add(item, 130, 100, 0);
    // Counted with the item's body already in the world, so that exactly one fewer must remain
    // once the item is gone.
    const int bodies = world->World().GetBodyCount();
    world->Step();
    ASSERT_EQ(character->calls.size(), 1u);
    EXPECT_EQ(character->calls[0].handler, kind.handler);
    EXPECT_EQ(character->calls[0].sender, item.get());
    EXPECT_TRUE(item->Taken());
    objects.Update();
    EXPECT_EQ(objects.size(), 0u);
    // A count of one means that the list kept no hidden share, so the reset below really destroys
    // the item and with it its body.
    EXPECT_EQ(item.use_count(), 1);
    const std::weak_ptr<ItemBase> gone = item;
    item.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(world->World().GetBodyCount(), bodies - 1);
  }
}

TEST_F(ItemsTest, TwoCharactersStartingToTouchOneItemInTheSameStepBothGetIt) {
  const auto first = Spawn(ContactKind::Character, Filter::Character, 100, 60);
  const auto second = Spawn(ContactKind::Character, Filter::Character, 100, 140);
  objects.Add(std::make_shared<HPUpItem>(), 100, 100, 0);
  world->Step();
  // Being taken by the first must not hide the item from the second: an item stays in the world
  // until the list is updated.
  EXPECT_EQ(first->calls.size(), 1u);
  EXPECT_EQ(second->calls.size(), 1u);
}

TEST_F(ItemsTest, NothingButACharacterTakesAnItemOrMovesIt) {
  const std::pair<ContactKind, box2d::FilterWord> others[] = {
      {ContactKind::Bullet, Filter::CharacterBullet},
      {ContactKind::Bullet, Filter::EnemyBullet},
      {ContactKind::Enemy, Filter::Enemy},
      {ContactKind::MapchipInvisibleWall, Filter::InvisibleWall},
      {ContactKind::PlayerTurret, Filter::TurretSensor},
      {ContactKind::PlayerTurret, Filter::TurretBody},
      {ContactKind::EnemySpawnObject, Filter::EnemySpawnObject},
  };
  std::vector<std::unique_ptr<Probe>> probes;
  std::vector<std::shared_ptr<WeaponItem>> items;
  for (const auto& [kind, filter] : others) {
    // Each pair gets its own column 200 apart, so that a probe can meet only its own item. The
    // size is read before the probe is added, so the first column is at 0.
    const float x = 200.0f * static_cast<float>(probes.size());
    probes.push_back(Spawn(kind, filter, x, 100));
    // The probes start on top of their items and move down, so a solid contact would shove the
    // item from its place.
    probes.back()->body->SetVelocityPixels(0, 300);
    items.push_back(std::make_shared<WeaponItem>());
    objects.Add(items.back(), x, 100, 0);
  }
  for (int i = 0; i < 5; ++i) world->Step();
  for (std::size_t i = 0; i < probes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(probes[i]->calls.empty());
    EXPECT_FALSE(items[i]->Taken());
    // The exact comparison is meant: an item that nothing pushes keeps its position bit for bit.
    EXPECT_EQ(items[i]->GetBody()->GetPositionPixels(),
              (platform::Vec2{200.0f * static_cast<float>(i), 100}));
  }
  objects.Update();
  // Untaken items survive an update of the list.
  EXPECT_EQ(objects.size(), probes.size());
}

TEST_F(ItemsTest, KappaDashingStillPicksItemsUp) {
  const auto dasher = Spawn(ContactKind::Character, Filter::DashingCharacter, 100, 100);
  // The dash changes the character's collision filter, so items have to accept that filter as well
  // as the usual one.
  const auto item = std::make_shared<HPRecoverItem>();
  objects.Add(item, 100, 100, 0);
  world->Step();
  EXPECT_EQ(dasher->calls.size(), 1u);
  EXPECT_TRUE(item->Taken());
}

/// Counts its updates and finishes when told.
struct CountingObject final : ObjectBase {
  explicit CountingObject(bool finishing) : finishes(finishing) {}
  void Init(float x, float, float, box2d::Box2DManager*, EffectList*,
            CharacterBulletManager*) override {
    // The position serves as a name by which the test recognises the objects that remain.
    initX = x;
  }
  bool Update() override {
    ++updates;
    return !finishes;
  }
  void Draw(platform::SpriteBatch&, const platform::Matrix&) const override {}

  bool finishes;
  float initX = -1;
  int updates = 0;
};

TEST_F(ItemsTest, AnUpdateVisitsEveryObjectOnceAndDropsOnlyTheFinished) {
  std::vector<std::shared_ptr<CountingObject>> all;
  // Two finished objects side by side catch a loop that skips the next element after erasing one.
  for (const bool finishes : {true, true, false, true, false}) {
    all.push_back(std::make_shared<CountingObject>(finishes));
    // The size is read after the object was added, so the objects get x from 1 to 5 and the
    // unfinished ones are 3 and 5.
    objects.Add(all.back(), static_cast<float>(all.size()), 0, 0);
  }
  objects.Update();
  std::vector<float> kept;
  for (const auto& object : objects) kept.push_back(static_cast<CountingObject&>(*object).initX);
  EXPECT_THAT(kept, ElementsAre(3, 5));
  // The vector shares ownership, so the counts of dropped objects can still be read here.
  for (const auto& object : all) EXPECT_EQ(object->updates, 1);
}

class ItemResourcesTest : public ::testing::Test, protected HeadlessGame {
 protected:
  // A fatal assertion cannot be used in a constructor, hence the EXPECT.
  ItemResourcesTest() { EXPECT_EQ(Start(), S_OK); }

  std::shared_ptr<box2d::Box2DManager> world = std::make_shared<box2d::Box2DManager>();
  EffectList effects;
};

TEST_F(ItemResourcesTest, LoadingEmptiesTheListAndFailsWithoutThePictures) {
  {
    // The inner scope ends this manager's life, and the static picture is expected to be released
    // with it.
    ObjectManager objects(world.get(), &effects, nullptr);
    objects.Add(std::make_shared<HPUpItem>(), 0, 0, 0);
    ASSERT_EQ(objects.LoadResources(), S_OK);
    EXPECT_EQ(objects.size(), 0u);
    EXPECT_TRUE(ItemBase::Picture.IsSet());
  }
  EXPECT_FALSE(ItemBase::Picture.IsSet());
  // With an empty pack the picture cannot be found, and loading must report that instead of
  // succeeding without it.
  UsePack({});
  ObjectManager objects(world.get(), &effects, nullptr);
  EXPECT_EQ(objects.LoadResources(), E_FAIL);
}

TEST_F(ItemResourcesTest, EachItemIsDrawnFromItsCellAsItLiesWithoutAQuarterTurn) {
  ObjectManager objects(world.get(), &effects, nullptr);
  // Load before adding, because loading empties the list.
  ASSERT_EQ(objects.LoadResources(), S_OK);
  constexpr float kAngle = 0.7f;
  for (const ItemKind& kind : kItemKinds) objects.Add(kind.make(), 200, 300, kAngle);
  // The scaling applies first, then the shift: (200, 300) becomes (100, 150) and then (110, 170).
  const auto view = platform::MatrixScaling(0.5f, 0.5f, 1) * platform::MatrixTranslation(10, 20, 0);
  const DrawnSprites sprites = Record([&] { objects.Draw(*MainSprite, view); });
  ASSERT_EQ(sprites.size(), 3u);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    SCOPED_TRACE(kItemKinds[i].name);
    const auto& sprite = sprites[i];
    EXPECT_EQ(sprite.texture, ItemBase::Picture.Get());
    EXPECT_EQ(sprite.source, kItemKinds[i].cell);
    EXPECT_EQ(sprite.color, platform::kWhite);
    // The middle of a 64 by 64 cell is the point that the item turns around, so the angle does not
    // affect where it lands.
    const platform::Vec3 centre = sprite.Place(32, 32);
    EXPECT_NEAR(centre.x, 110, 0.01);
    EXPECT_NEAR(centre.y, 170, 0.01);
    EXPECT_FLOAT_EQ(centre.z, 0.125f);
    // The view scales both axes alike, so the item's angle can be read back unchanged from the
    // first row of the matrix.
    EXPECT_NEAR(std::atan2(sprite.transform.m[0][1], sprite.transform.m[0][0]), kAngle, 1e-5);
  }
}

}  // namespace
}  // namespace ostrel_game
