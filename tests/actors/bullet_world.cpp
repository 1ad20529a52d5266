#include "tests/actors/bullet_world.h"

#include <gtest/gtest.h>

namespace ostrel_game::test {

using box2d::ContactKind;
namespace Category = box2d::CollisionCategory;

// Pastes the family name onto `entry`: with `BeginContactWith` and an `Enemy` kind, the call is
// `other.BeginContactWithEnemy`. The expansion needs `kind_`, `other` and `info` in scope, and
// kinds without a case send nothing.
#define VICTIM_SEND(entry)                                                                     \
  switch (kind_) {                                                                             \
    case ContactKind::Character:                                                               \
      other.entry##Character(reinterpret_cast<CharacterBase&>(*this), info);                   \
      break;                                                                                   \
    case ContactKind::Enemy:                                                                   \
      other.entry##Enemy(reinterpret_cast<EnemyBase&>(*this), info);                           \
      break;                                                                                   \
    case ContactKind::EnemySpawnObject:                                                        \
      other.entry##EnemySpawnObject(reinterpret_cast<EnemySpawnObject&>(*this), info);         \
      break;                                                                                   \
    case ContactKind::MapchipInvisibleWall:                                                    \
      other.entry##MapchipInvisibleWall(reinterpret_cast<MapchipInvisibleWall&>(*this), info); \
      break;                                                                                   \
    default:                                                                                   \
      break;                                                                                   \
  }

void Victim::BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) {
  VICTIM_SEND(BeginContactWith)
}

void Victim::PostSolve(ObjectOnBox2D& other,
                       const box2d::ContactInfo& info){VICTIM_SEND(PostSolveWith)}

// The members `world`, `effects` and `bullets` are already constructed when this body runs.
// `EXPECT_EQ` records a failure but carries on, so the first failure reported is the one to look
// at.
BulletWorld::BulletWorld() {
  // For `MainSprite` and `MainDevice`.
  EXPECT_EQ(Start(), S_OK);
  varnellibrary::LoadedFile file;
  EXPECT_EQ(varnellibrary::LoadFileFromPacks(ParameterFile::kPath, file), S_OK);
  BindTunables(ParameterFile(file.Bytes()));
  EXPECT_EQ(bullets.LoadResources(), S_OK);
}

// Kinds other than character and enemy fall through to the spawner's filter, so walls go through
// `Wall` instead.
Victim& BulletWorld::Place(ContactKind kind, float x, float y, float radius) {
  auto victim = std::make_unique<Victim>(kind);
  const box2d::FixtureTemplate fixture{
      .density = 4,
      .friction = 0.1f,
      .filter = kind == ContactKind::Character ? Category::Character
                : kind == ContactKind::Enemy   ? Category::Enemy
                                               : Category::EnemySpawnObject};
  victim->body = kind == ContactKind::EnemySpawnObject
                     ? world->CreateStaticCircleBody(*victim, x, y, 0, radius, fixture, false)
                     : world->CreateDynamicCircleBody(*victim, x, y, 0, radius, fixture);
  // Moving the pointer leaves the victim at the address its body was created with, and returned
  // references survive later growth of the vector.
  victims.push_back(std::move(victim));
  return *victims.back();
}

Victim& BulletWorld::Wall(float x, float y, float width, float height) {
  auto wall = std::make_unique<Victim>(ContactKind::MapchipInvisibleWall);
  wall->body = world->CreateStaticBoxBody(*wall, x, y, 0, width, height,
                                          {.density = 1, .filter = Category::InvisibleWall});
  victims.push_back(std::move(wall));
  return *victims.back();
}

void BulletWorld::Tick(int ticks) {
  for (int tick = 0; tick < ticks; ++tick) {
    // Contacts raised by this step are delivered before the bullets update, so `Update` sees their
    // results in the same tick.
    world->Step();
    bullets.Update();
  }
}

int BulletWorld::Plays(const char* path) {
  SoundHandle sound;
  EXPECT_EQ(sound.Load(path), S_OK);
  return test_support::PlayingVoices(sound);
}

}  // namespace ostrel_game::test
