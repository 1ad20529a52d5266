/*
 * Tests the rules shared by playable characters: walking, turning, dodging, the special attack and
 * its recharge, damage, going down, pick-ups and target choice. A small subclass supplies a dodge
 * and an attack of known length and counts how often they start or are cancelled. Tests set keys,
 * mouse buttons or pad axes, call Tick to run a frame, and read the character's state, its body
 * and the playing sounds. The fixture already holds one character, and further ones answer to the
 * same input, so tests that make their own first drop the fixture's from the player list.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "actors/bullets/bullet_base.h"
#include "actors/effects/sheet_effects.h"
#include "actors/enemies/enemy_base.h"
#include "actors/items/item_tunables.h"
#include "actors/items/items.h"
#include "actors/weapons/weapon_base.h"
#include "tests/actors/stage_actors.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::ScanCode;
constexpr float kPi = std::numbers::pi_v<float>;

/// A character with round numbers: a dodge of three frames, an attack of five.
class TestCharacter final : public CharacterBase {
 public:
  static constexpr float kMoveSpeed = 300;
  static constexpr int kDodgeFrames = 3;
  static constexpr int kAttackFrames = 5;

  TestCharacter(const PlayerSetup& setup, int player, StageActors& stage, int stock, int recharge,
                bool recharges = true)
      : CharacterBase(setup, player, stage.Lent(), kMoveSpeed, "name", stock, recharge,
                      "data/texture/mortalattack_interface_kappa.png",
                      "data/texture/face_kappa.png") {
    mortalAttackRecharges_ = recharges;
  }

  int dodgeStarts = 0;
  float dodgeAngle = 0;
  int attackStarts = 0;
  int cancels = 0;

 private:
  // Creates the body that SetPosition, GetBody and the tests rely on, so Initialize has to come
  // before them. The body starts at the origin facing up the map.
  HResult InitCharacter() override {
    body_ = world_->CreateDynamicCircleBody(*this, 0, 0, -kPi / 2, 20,
                                            {4, 0.1f, 0, box2d::CollisionCategory::Character, 0});
    // Box2D applies damping in its step, so a speed read after Tick lies below the one the
    // character was given. The walking test therefore accepts anything above 0.7 of the cap.
    body_->Get()->SetLinearDamping(6);
    body_->Get()->SetAngularDamping(15);
    // Contacts and blasts cannot turn a body of fixed rotation, but an angular velocity set
    // directly still does, and turning with the view keys depends on that.
    body_->Get()->SetFixedRotation(true);
    return S_OK;
  }
  void DrawBody(platform::SpriteBatch&, const platform::Matrix&,
                const platform::ColorF&) const override {}
  void StartDodge(float angle) override {
    ++dodgeStarts;
    dodgeAngle = angle;
    counter_ = 0;
  }
  // True for counts 1 to 3 and false on the fourth call. The start frame makes no call, so the
  // character is in the Dodge state after four frames and back to Normal after the fifth.
  bool UpdateDodge() override { return ++counter_ <= kDodgeFrames; }
  void StartMortalAttack() override {
    ++attackStarts;
    counter_ = 0;
  }
  // Compares with < where the dodge uses <=, so the fifth call itself ends the attack.
  bool UpdateMortalAttack() override { return ++counter_ < kAttackFrames; }
  void CancelMortalAttack() override { ++cancels; }

  // Shared by dodge and attack, which cannot overlap; both starts reset it.
  int counter_ = 0;
};

/// A bullet that only carries its power.
struct TestBullet final : BulletBase {
  explicit TestBullet(int power) : BulletBase(power) {}
  void Start(const platform::Vec2&, float, box2d::Box2DManager&, EffectList&) override {}
  bool Update() override { return true; }
  void Draw(platform::SpriteBatch&, const platform::Matrix&) const override {}
};

/// An enemy that only stands somewhere.
struct TestEnemy final : EnemyBase {
  TestEnemy(box2d::Box2DManager& world, float x, float y) : EnemyBase(100) {
    // Made here and not in Start, which the tests never call, because choosing a target needs the
    // enemy's position.
    body_ = world.CreateDynamicCircleBody(
        *this, x, y, 0, 10, {.density = 1, .filter = box2d::CollisionCategory::Enemy});
  }
  void Start(box2d::Box2DManager&, EnemyBulletManager&, EffectList&, ObjectManager&,
             const platform::Vec2&) override {}
  bool Update(const Players&) override { return true; }
  void Draw(platform::SpriteBatch&, const platform::Matrix&) const override {}
  void BeginContact(ObjectOnBox2D&, const box2d::ContactInfo&) override {}
  void PostSolve(ObjectOnBox2D&, const box2d::ContactInfo&) override {}
};

class CharacterTest : public ::testing::Test, protected StageActors {
 protected:
  StageActors& Stage() { return *this; }
  // Returns a reference into an object that the player list keeps alive. Once a test erases the
  // first entry, the fixture's own character must not be used any more.
  TestCharacter& Make(int stock = 2, int recharge = 10, bool recharges = true) {
    auto made =
        std::make_shared<TestCharacter>(PlayerSetup{}, 0, Stage(), stock, recharge, recharges);
    EXPECT_EQ(made->Initialize(), S_OK);
    made->SetPosition(400, 400);
    players.push_back(made);
    return *made;
  }
  /// Holds a key for this frame only. Pressing it again takes a frame without it between.
  void Tap(ScanCode key) {
    Key(key, true);
    Tick();
    Key(key, false);
  }
  // Holds the special attack's button for one frame. An attack starts only from the Normal state
  // with stock left; otherwise the frame just passes.
  void Bom() {
    system.input.mouse.buttons[1] = true;
    Tick();
    system.input.mouse.buttons[1] = false;
  }
  static float Speed(const CharacterBase& c) {
    const auto v = c.GetBody()->GetVelocityPixels();
    return std::hypot(v.x, v.y);
  }
  // Angles run from +x towards +y, and y grows down the map, so kPi / 2 means down.
  static float Heading(const CharacterBase& c) {
    const auto v = c.GetBody()->GetVelocityPixels();
    return std::atan2(v.y, v.x);
  }
  // Counts the voices now playing this sound, so a short sound that has not ended yet counts as
  // well as a loop.
  int Playing(const char* path) {
    SoundHandle sound;
    EXPECT_EQ(sound.Load(path), S_OK);
    return PlayingVoices(sound);
  }

  TestCharacter& character = Make();
};

TEST_F(CharacterTest, UpWalksTowardTheFacingAndTheSpeedStaysCappedOnADiagonal) {
  character.SetAngle(0);
  Key(ScanCode::W, true);
  Tick(30);
  EXPECT_NEAR(Heading(character), 0, 1e-3);
  EXPECT_LE(Speed(character), TestCharacter::kMoveSpeed);
  EXPECT_GT(Speed(character), 0.7f * TestCharacter::kMoveSpeed);
  // W stays held, so two directions add up. Without the cap the diagonal would reach 300 * 1.41,
  // about 424.
  Key(ScanCode::D, true);
  Tick(30);
  // Up and right of a character facing right walks down-right on the map, no faster.
  EXPECT_NEAR(Heading(character), kPi / 4, 1e-3);
  EXPECT_LE(Speed(character), TestCharacter::kMoveSpeed);
}

TEST_F(CharacterTest, APushPastTheCapBecomesTheCapTowardTheViewsRightWithoutInput) {
  character.SetAngle(0);
  // The push heads left at far more than 300. The frame replaces its direction instead of merely
  // shortening it.
  character.GetBody()->SetVelocityPixels(-2000, 0);
  Tick();
  // Facing right, the view's right is down the map.
  EXPECT_NEAR(Heading(character), kPi / 2, 1e-3);
  EXPECT_LE(Speed(character), TestCharacter::kMoveSpeed);
}

TEST_F(CharacterTest, TheViewKeysTurnTheBodyClockwiseForRightAndItStillTurnsWithoutWalking) {
  Pad(0).axes[2] = platform::kPadAxisRange;
  Tick();
  const float angularVelocity = character.GetBody()->Get()->GetAngularVelocity();
  // The sensitivity of the settings file, 3 by default, before the step's damping.
  EXPECT_GT(angularVelocity, 0);
  // The step turns the angle by the angular velocity, so the change shows after one more Tick,
  // without any walking key.
  const float before = character.GetBody()->Get()->GetAngle();
  Tick();
  EXPECT_GT(character.GetBody()->Get()->GetAngle(), before);
  Pad(0).axes[2] = -platform::kPadAxisRange;
  Tick();
  EXPECT_LT(character.GetBody()->Get()->GetAngularVelocity(), 0);
}

TEST_F(CharacterTest, ADodgeNeedsADirectionAndWinsOverTheSpecialAttack) {
  Tap(ScanCode::Space);
  EXPECT_EQ(character.State(), CharacterState::Normal);
  EXPECT_EQ(character.dodgeStarts, 0);
  // A frame without Space, so that the press below counts as a new one.
  Tick();

  Key(ScanCode::A, true);
  Key(ScanCode::Space, true);
  // Direction, dodge and special attack arrive in the same frame; the dodge wins and the stock
  // stays at 2.
  system.input.mouse.buttons[1] = true;
  Tick();
  EXPECT_EQ(character.State(), CharacterState::Dodge);
  EXPECT_EQ(character.dodgeStarts, 1);
  EXPECT_EQ(character.attackStarts, 0);
  EXPECT_EQ(character.MortalAttackStock(), 2);
  EXPECT_EQ(effects.size(), 1u);
  EXPECT_EQ(Playing("data/sound/se_dodge.wav"), 1);
  // The start frame and three more.
  Tick(TestCharacter::kDodgeFrames);
  EXPECT_EQ(character.State(), CharacterState::Dodge);
  Tick();
  EXPECT_EQ(character.State(), CharacterState::Normal);
}

TEST_F(CharacterTest, TheStockRefillsInNormalAndDodgeFramesOnlyAndItsSoundLoopsMeanwhile) {
  TestCharacter& single = Make(1, 6);
  players.erase(players.begin());
  Bom();
  EXPECT_EQ(single.State(), CharacterState::MortalAttack);
  EXPECT_EQ(single.MortalAttackStock(), 0);
  Bom();  // Nothing happens with the attack under way.
  EXPECT_EQ(single.attackStarts, 1);
  // The second Bom was the attack's first update, so four more bring the counter to 5 and end it.
  // That last frame does not start the recharge yet.
  Tick(TestCharacter::kAttackFrames - 1);
  EXPECT_EQ(single.State(), CharacterState::Normal);
  EXPECT_EQ(single.MortalAttackRechargeTimer(), 0);
  // The first frame that begins in Normal sets the timer to the full 6 and starts the loop;
  // counting down begins one frame later.
  Tick();
  EXPECT_EQ(single.MortalAttackRechargeTimer(), 6);
  EXPECT_EQ(Playing("data/sound/se_charge.wav"), 1);
  Bom();  // Nor with an empty stock.
  EXPECT_EQ(single.attackStarts, 1);
  EXPECT_EQ(single.MortalAttackRechargeTimer(), 5);
  Key(ScanCode::W, true);
  Tap(ScanCode::Space);
  EXPECT_EQ(single.State(), CharacterState::Dodge);
  EXPECT_EQ(single.MortalAttackRechargeTimer(), 5);  // The start of a dodge skips the count.
  Tick(3);
  EXPECT_EQ(single.MortalAttackRechargeTimer(), 2);
  // The first of these frames ends the dodge and still counts, 2 to 1. The second reaches 0, which
  // refills the stock and stops the loop.
  Tick(2);
  EXPECT_EQ(single.MortalAttackRechargeTimer(), 0);
  EXPECT_EQ(single.MortalAttackStock(), 1);
  EXPECT_EQ(Playing("data/sound/se_charge.wav"), 0);
}

TEST_F(CharacterTest, AStockThatDoesNotRechargeStaysEmptyAndSilent) {
  TestCharacter& hinaLike = Make(1, 6, /*recharges=*/false);
  players.erase(players.begin());
  Bom();
  Tick(30);
  EXPECT_EQ(hinaLike.MortalAttackStock(), 0);
  EXPECT_EQ(hinaLike.MortalAttackRechargeTimer(), 0);
  EXPECT_EQ(Playing("data/sound/se_charge.wav"), 0);
  // The reset fills the stock even though this character never recharges it by itself.
  hinaLike.ResetActionState();
  EXPECT_EQ(hinaLike.MortalAttackStock(), 1);
}

TEST_F(CharacterTest, ARechargeOfNoFramesRefillsAtOnceWithoutStartingALoop) {
  TestCharacter& instant = Make(1, 0);
  players.erase(players.begin());
  Bom();
  // Five frames finish the attack; the two after it leave room for a recharge of zero frames to
  // begin and complete.
  Tick(TestCharacter::kAttackFrames + 2);
  EXPECT_EQ(instant.MortalAttackStock(), 1);
  EXPECT_EQ(Playing("data/sound/se_charge.wav"), 0);
}

TEST_F(CharacterTest, OnePlayersRefillLeavesTheOthersChargeLoopPlaying) {
  TestCharacter& second = Make(1, 12);
  TestCharacter& first = Make(1, 6);
  players.erase(players.begin());
  Bom();  // Both are player 0 here, so both attack.
  Tick(TestCharacter::kAttackFrames + 1);
  EXPECT_EQ(Playing("data/sound/se_charge.wav"), 2);
  // The timers stand at 6 and 12 before this, so six frames finish one and leave the other at 6.
  // Both loops play the same sound, so the one that finishes has to stop its own voice and not the
  // sound as a whole.
  Tick(6);
  EXPECT_EQ(first.MortalAttackStock(), 1);
  EXPECT_EQ(second.MortalAttackStock(), 0);
  EXPECT_EQ(Playing("data/sound/se_charge.wav"), 1);
}

TEST_F(CharacterTest, DamageByState) {
  struct Case {
    const char* name;
    void (*hit)(CharacterBase&);
    // Whether the hit also counts during a special attack. Bullets do not: 1000 - 150 = 850 stays.
    // Explosions and beams do: 850 - 150 = 700.
    bool duringAttack;
  };
  // Static, because a lambda that captures nothing, as a plain function pointer requires, could
  // not use an ordinary local variable.
  static TestBullet bullet(150);
  const Case cases[] = {
      {"bullet", [](CharacterBase& c) { c.PostSolveWithBullet(bullet, {}); }, false},
      {"explosion", [](CharacterBase& c) { c.HitByExplosion(0, 0, 150); }, true},
      {"beam", [](CharacterBase& c) { c.HitByEnemyAttack(150); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tick();
    // Brings back 1000 hit points and ends the attack left over from the previous case.
    EXPECT_EQ(character.Initialize(), S_OK);
    c.hit(character);
    EXPECT_EQ(character.HitPoint(), 850u);
    Bom();
    ASSERT_EQ(character.State(), CharacterState::MortalAttack);
    c.hit(character);
    EXPECT_EQ(character.HitPoint(), c.duringAttack ? 700u : 850u);
  }
}

TEST_F(CharacterTest, HitPointsStopAtZeroAndNegativeDamageHealsNothing) {
  character.HitByEnemyAttack(-500);
  EXPECT_EQ(character.HitPoint(), 1000u);
  // Leaves 1 hit point, so the next 5 exceed what is left. The count is unsigned, and a plain
  // subtraction would wrap to a huge value.
  character.HitByEnemyAttack(999);
  character.HitByExplosion(0, 0, 5);
  EXPECT_EQ(character.HitPoint(), 0u);
}

TEST_F(CharacterTest, AnExplosionPushesInAnyStateButTheBodyStaysUnturned) {
  const float angle = character.GetBody()->Get()->GetAngle();
  character.HitByExplosion(10, 0, 1);
  // Read without a Tick between, so the push has to change the velocity at once and not wait for
  // the next step.
  EXPECT_GT(character.GetBody()->GetVelocityPixels().x, 0);
  EXPECT_EQ(character.GetBody()->Get()->GetAngle(), angle);
}

TEST_F(CharacterTest, LosingTheLastHitPointsWhileDodgingGoesDownOnlyAfterTheDodge) {
  Key(ScanCode::A, true);
  Tap(ScanCode::Space);
  character.HitByEnemyAttack(5000);
  Tick(TestCharacter::kDodgeFrames);
  EXPECT_EQ(character.State(), CharacterState::Dodge);
  // This frame just ends the dodge. Zero hit points are acted on in the next one, which begins in
  // Normal.
  Tick();
  EXPECT_EQ(character.State(), CharacterState::Normal);
  Tick();
  EXPECT_EQ(character.State(), CharacterState::Down);
}

TEST_F(CharacterTest, GoingDownStopsTheLoopsAndReloadIsRefusedWhereTheWeaponStandsStill) {
  // The long recharge still has 48 frames to go when the damage comes, so it is going down that
  // silences the loop and not a refill.
  TestCharacter& single = Make(1, 60);
  players.erase(players.begin());
  Bom();
  Tick(TestCharacter::kAttackFrames + 1);
  ASSERT_EQ(Playing("data/sound/se_charge.wav"), 1);
  system.input.mouse.buttons[0] = true;  // Empty part of the magazine.
  Tick(6);
  system.input.mouse.buttons[0] = false;
  // Frames with the trigger released, so the weapon is ready again by the time the reload is
  // tried.
  Tick(6);
  ASSERT_LT(single.Weapon()->Ammo(), single.Weapon()->AmmoMax());
  single.HitByEnemyAttack(5000);
  Tick();
  ASSERT_EQ(single.State(), CharacterState::Down);
  EXPECT_EQ(Playing("data/sound/se_charge.wav"), 0);
  Tap(ScanCode::R);
  EXPECT_EQ(single.Weapon()->State(), WeaponState::Ready);
  EXPECT_EQ(Playing("data/sound/se_reload.wav"), 0);
}

TEST_F(CharacterTest, ResetActionStateRaisesTheFallenAndCancelsTheAttack) {
  Bom();
  character.ResetActionState();
  EXPECT_EQ(character.cancels, 1);
  EXPECT_EQ(character.State(), CharacterState::Normal);
  EXPECT_EQ(character.MortalAttackStock(), 2);
  character.HitByEnemyAttack(5000);
  Tick();
  ASSERT_EQ(character.State(), CharacterState::Down);
  // Restores the state but not the hit points, which are still 0, so the next frame puts the
  // character down again.
  character.ResetActionState();
  EXPECT_EQ(character.State(), CharacterState::Normal);
  Tick();
  EXPECT_EQ(character.State(), CharacterState::Down);
}

TEST_F(CharacterTest, ADownCharacterStaysWhereItLies) {
  character.HitByEnemyAttack(5000);
  Tick();
  const auto lying = character.GetBody()->GetPositionPixels();
  // The character lies near (400, 400), so a move to the origin would be noticed.
  character.SetPosition(0, 0);
  EXPECT_EQ(character.GetBody()->GetPositionPixels(), lying);
}

class PickUpTest : public CharacterTest {
 protected:
  template <class Item>
  void Drop() {
    // Puts the item on the character's centre, so the bodies overlap and the one Tick is enough to
    // pick it up.
    const auto at = character.GetBody()->GetPositionPixels();
    objects.Add(std::make_shared<Item>(), at.x, at.y, 0);
    Tick();
  }
};

TEST_F(PickUpTest, ARecoveryHealsItsShareOfTheSharedMaximumCappedByIt) {
  // Half of the maximum of 1000 heals 500. From 700 that would give 1200 and is cut to 1000; after
  // 800 damage it goes from 200 to 700.
  Tune({{"HPRecoverItem.RecoverRate", "0.5"}});
  character.HitByEnemyAttack(300);
  Drop<HPRecoverItem>();
  EXPECT_EQ(character.HitPoint(), 1000u);
  character.HitByEnemyAttack(800);
  Drop<HPRecoverItem>();
  EXPECT_EQ(character.HitPoint(), 700u);
  EXPECT_EQ(objects.size(), 0u);
  EXPECT_EQ(Playing("data/sound/se_itemget_recover.wav"), 2);
}

TEST_F(PickUpTest, ADownCharacterUsesUpARecoveryButStillCountsTheOthers) {
  character.HitByEnemyAttack(5000);
  Tick();
  ASSERT_EQ(character.State(), CharacterState::Down);
  Tick(30);  // Long enough to fall asleep, if bodies could.
  // The item is used up although it heals nothing: hit points stay at 0, so a pick-up cannot
  // revive.
  Drop<HPRecoverItem>();
  EXPECT_EQ(character.HitPoint(), 0u);
  EXPECT_EQ(objects.size(), 0u);
  Drop<HPUpItem>();
  EXPECT_EQ(sharedMax.value, 1000u + tunables::HPUpItem::UpValue);
  Drop<WeaponItem>();
  EXPECT_EQ(character.WeaponItemCount(), 1);
}

TEST_F(PickUpTest, ARetryFromTheStartUndoesTheAttemptAndOneFromTheBossKeepsIt) {
  Drop<HPUpItem>();
  Drop<WeaponItem>();
  const std::uint32_t raised = 1000u + tunables::HPUpItem::UpValue;
  ASSERT_EQ(sharedMax.value, raised);
  character.HitByEnemyAttack(200);
  // Restart heals to the raised maximum and keeps the weapon item. Initialize, further down, takes
  // both gains back and returns to 1000.
  ASSERT_EQ(character.Restart(), S_OK);
  EXPECT_EQ(character.HitPoint(), raised);
  EXPECT_EQ(sharedMax.value, raised);
  EXPECT_EQ(character.WeaponItemCount(), 1);
  ASSERT_EQ(character.Initialize(), S_OK);
  EXPECT_EQ(character.HitPoint(), 1000u);
  EXPECT_EQ(sharedMax.value, 1000u);
  EXPECT_EQ(character.WeaponItemCount(), 0);
}

TEST_F(CharacterTest, AMaximumOfZeroStillGivesEachPlayerAHitPoint) {
  sharedMax.value = 0;
  // Initialize lifts the shared maximum itself to 1 as well; with 0 the character would go down in
  // its first Normal frame.
  TestCharacter& made = Make();
  EXPECT_EQ(made.HitPoint(), 1u);
  EXPECT_EQ(sharedMax.value, 1u);
}

TEST_F(CharacterTest, InitializeFailsAtAMissingPicture) {
  players.clear();
  // With an empty pack the pictures named in the constructor cannot be loaded, and Initialize has
  // to report that.
  UsePack({});
  TestCharacter fresh(PlayerSetup{}, 0, Stage(), 1, 1);
  EXPECT_EQ(fresh.Initialize(), E_FAIL);
}

TEST_F(CharacterTest, TheWeaponSitsRightOfAndAheadOfTheCentreAndFiresOnlyInNormalState) {
  character.SetPosition(100, 100);
  character.SetAngle(0);
  // Facing right: 20 ahead is +x, 20 to the right is +y.
  EXPECT_NEAR(character.GunMatrix().m[3][0], 120, 1e-3);
  EXPECT_NEAR(character.GunMatrix().m[3][1], 120, 1e-3);
  system.input.mouse.buttons[0] = true;
  Tick(3);
  EXPECT_EQ(bullets.size(), 1u);
  Bom();
  // Counted after the attack has begun, with the trigger still held. The next three frames lie
  // within the five of the attack and must add no bullet.
  const std::size_t fired = bullets.size();
  Tick(3);
  EXPECT_EQ(bullets.size(), fired);
}

TEST_F(CharacterTest, TheNearestOfferedEnemyIsTheTargetUntilTheNextUpdate) {
  const auto at = [this](float dx, float dy) {
    return std::make_shared<TestEnemy>(*world, 400 + dx, 400 + dy);
  };
  const auto far = at(300, 0);
  const auto tieFirst = at(0, 100);
  const auto tieSecond = at(-100, 0);
  const auto farther = at(0, -500);
  // The distances are 300, 100, 100 and 500. An equal distance does not replace the earlier offer,
  // so tieFirst stays.
  for (const auto& enemy : {far, tieFirst, tieSecond, farther}) character.OfferLockOnTarget(enemy);
  EXPECT_EQ(character.LockOnTarget().lock(), tieFirst);
  Tick();
  EXPECT_EQ(character.LockOnTarget().lock(), nullptr);

  std::shared_ptr<TestEnemy> gone = at(10, 0);
  character.OfferLockOnTarget(gone);
  // The dead enemy was 10 pixels away and the next offer is 300. Its distance must lapse with it,
  // or no farther enemy could take its place.
  gone.reset();
  character.OfferLockOnTarget(far);
  EXPECT_EQ(character.LockOnTarget().lock(), far);
}

}  // namespace
}  // namespace ostrel_game
