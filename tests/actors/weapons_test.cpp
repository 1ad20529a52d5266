/*
 * Drives weapons frame by frame with scripted trigger states and checks when they fire, reload and
 * play sounds, and what their bullets and muzzle flashes do. The fixture supplies one stationary
 * owner, Make builds an initialised weapon for it, and Run feeds that weapon one trigger state per
 * frame and returns how many bullets each frame added. Run updates the weapon alone and Tick
 * advances the world, so timing and flight are checked apart. Headings and positions are read back
 * from recorded drawings. The last tests build weapons from parameter sections, some of them
 * missing or holding oversized numbers.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "actors/bullets/bound_bullet.h"
#include "actors/bullets/mine_bullet.h"
#include "actors/bullets/missile_bullet.h"
#include "actors/bullets/normal_bullet.h"
#include "actors/bullets/rocket_bullet.h"
#include "actors/characters/character_base.h"
#include "actors/characters/shared_max_hit_point.h"
#include "actors/effects/sheet_effects.h"
#include "actors/enemies/enemy_base.h"
#include "actors/weapons/explosive_weapons.h"
#include "actors/weapons/gun_weapons.h"
#include "actors/weapons/weapon_catalogue.h"
#include "actors/weapons/weapon_factory.h"
#include "app/globals.h"
#include "engine/random.h"
#include "platform/encoding.h"
#include "tests/actors/bullet_world.h"

namespace ostrel_game::test {
namespace {

using platform::Vec2;

constexpr const char* kReloadSound = "data/sound/se_reload.wav";
constexpr float kPi = std::numbers::pi_v<float>;

/// A character that only stands there and carries what it is given.
class Shooter final : public CharacterBase {
 public:
  Shooter(CharacterBulletManager& bullets, EffectList& effects, box2d::Box2DManager& world,
          SharedMaxHitPoint& sharedMax)
      : CharacterBase({}, 0,
                      {.world = &world,
                       .effects = &effects,
                       .bullets = &bullets,
                       .sharedMaxHitPoint = &sharedMax},
                      300, "", 1, 1, "", "") {
    // The owner needs a real body in the world: bullets start inside it, and one test checks that
    // they leave without hurting it.
    body_ = world.CreateDynamicCircleBody(
        *this, 0, 0, 0, 20, {.density = 4, .filter = box2d::CollisionCategory::Character});
  }

 private:
  // These overrides do nothing and both update functions answer false, so the owner adds no
  // movement or attack of its own to a test.
  HResult InitCharacter() override { return S_OK; }
  void DrawBody(platform::SpriteBatch&, const platform::Matrix&,
                const platform::ColorF&) const override {}
  void StartDodge(float) override {}
  bool UpdateDodge() override { return false; }
  void StartMortalAttack() override {}
  bool UpdateMortalAttack() override { return false; }
};

// As a base class, BulletWorld is built before the members below that refer to its bullets,
// effects and world, and is destroyed after them.
class WeaponsTest : public ::testing::Test, protected BulletWorld {
 protected:
  // Values cannot be deduced from the argument, so callers name the weapon type themselves and may
  // pass a plain braced list. A failed Init is recorded without stopping the test.
  template <class Weapon>
  std::unique_ptr<Weapon> Make(const typename Weapon::Values& values, std::int32_t ammo = 3,
                               std::int32_t reloadTime = 20) {
    auto weapon = std::make_unique<Weapon>(WeaponSection{ammo, reloadTime, "name", "words"},
                                           shooter, bullets, effects, values);
    EXPECT_EQ(weapon->Init(), S_OK);
    return weapon;
  }

  /// Frame by frame: each frame the trigger's state, and the bullets added in that frame.
  std::vector<int> Run(WeaponBase& weapon, const std::vector<KeyState>& trigger,
                       Vec2 origin = {0, 0}, float angle = 0, bool mayStart = true) {
    std::vector<int> shots;
    for (const KeyState state : trigger) {
      // The size is taken anew before each update, so bullets left by earlier runs do not count.
      // The weapon keeps its state between calls, which lets a test split one sequence over
      // several runs and look at the state in between.
      const std::size_t before = bullets.size();
      weapon.Update(state, origin, angle, mayStart);
      shots.push_back(static_cast<int>(bullets.size() - before));
    }
    return shots;
  }
  static std::vector<KeyState> Held(int frames) {
    // Needs at least one frame, since front() of an empty vector is undefined.
    std::vector<KeyState> states(frames, KeyState::Held);
    states.front() = KeyState::Pressed;
    return states;
  }
  /// The frames, counted from 1, on which something was fired.
  static std::vector<int> ShotFrames(const std::vector<int>& shots) {
    // The count starts again at 1 with each Run, however long the weapon has been in use.
    std::vector<int> frames;
    for (std::size_t i = 0; i < shots.size(); ++i) {
      if (shots[i] > 0) frames.push_back(static_cast<int>(i) + 1);
    }
    return frames;
  }
  int Flashes() const {
    // The cast gives null for other kinds of effect, which count_if takes as false.
    return static_cast<int>(std::ranges::count_if(
        effects, [](const auto& effect) { return dynamic_cast<const Shot1*>(effect.get()); }));
  }

  /// Before the shooter, which takes its hit points from it.
  SharedMaxHitPoint fullHealth{1000};
  Shooter shooter{bullets, effects, *world, fullHealth};
};

// Under a held trigger an interval of 10 means a shot every 11 frames: fired on frame 3, the
// interval ends on 12, the trigger is seen on 13 and the next shot leaves on 14.
const AssaultRifleBasic::Values kRifle{
    .shotInterval = 10, .variability = 0, .bullet = {10, 900, 30}};

TEST_F(WeaponsTest, AHeldTriggerFiresEveryIntervalThenTheEmptyMagazineReloads) {
  const auto rifle = Make<AssaultRifleBasic>(kRifle, 3, 20);
  const auto shots = Run(*rifle, Held(60));
  // Seen held on frame 2, fired on frame 3, then every 11 frames; the last shot's interval ends on
  // frame 34, the reload on frame 54, and the trigger starts the next round at once.
  EXPECT_THAT(ShotFrames(shots), ::testing::ElementsAre(3, 14, 25, 56));
  // The reload brought the magazine back to 3 and the shot on frame 56 took one.
  EXPECT_EQ(rifle->Ammo(), 2);
}

TEST_F(WeaponsTest, TheReloadLoopsItsSoundAndRefillsTheMagazine) {
  const auto rifle = Make<AssaultRifleBasic>(kRifle, 1, 20);
  // Fired on frame 3; the shot's interval runs out on frame 12.
  Run(*rifle, Held(11));
  EXPECT_EQ(rifle->State(), WeaponState::Firing);
  EXPECT_EQ(Plays(kReloadSound), 0);
  // Frame 12 ends the interval, and the empty magazine turns that same frame into the start of the
  // reload, with no frame spent in Ready.
  Run(*rifle, {KeyState::Up});
  EXPECT_EQ(rifle->State(), WeaponState::Reloading);
  EXPECT_EQ(rifle->Ammo(), 0);
  EXPECT_EQ(Plays(kReloadSound), 1);
  // Ten of the 20 reload frames give 10 / 20 = 0.5. After nine more it is still reloading, and
  // only the twentieth update refills the magazine.
  Run(*rifle, std::vector(10, KeyState::Up));
  EXPECT_NEAR(rifle->ReloadProgress(), 0.5, 1e-6);
  Run(*rifle, std::vector(9, KeyState::Up));
  EXPECT_EQ(rifle->State(), WeaponState::Reloading);
  Run(*rifle, {KeyState::Up});
  EXPECT_EQ(rifle->State(), WeaponState::Ready);
  EXPECT_EQ(rifle->Ammo(), 1);
  EXPECT_EQ(Plays(kReloadSound), 0);
}

TEST_F(WeaponsTest, AReloadThatEndsLeavesTheOtherPlayersReloadPlaying) {
  const auto quick = Make<AssaultRifleBasic>(kRifle, 3, 5);
  const auto slow = Make<AssaultRifleBasic>(kRifle, 3, 30);
  for (WeaponBase* weapon :
       {static_cast<WeaponBase*>(quick.get()), static_cast<WeaponBase*>(slow.get())}) {
    // Two frames start the shot; of the ten that follow, the first fires it and the last ends its
    // interval. The weapon is then Ready with 2 of 3 shots, which is what StartReload needs.
    Run(*weapon, {KeyState::Pressed, KeyState::Held});
    Run(*weapon, std::vector(10, KeyState::Up));
    weapon->StartReload();
  }
  EXPECT_EQ(Plays(kReloadSound), 2);
  // Both reloads play the same sound file. The count must fall from 2 to 1 and not to 0, so a
  // weapon has to stop its own playback and not the sound as a whole.
  Run(*quick, std::vector(5, KeyState::Up));
  EXPECT_EQ(quick->State(), WeaponState::Ready);
  EXPECT_EQ(Plays(kReloadSound), 1);
  slow->Reset();
  EXPECT_EQ(Plays(kReloadSound), 0);
}

TEST_F(WeaponsTest, ATapFiresOnceOnTheFrameAfterItsRelease) {
  const auto rifle = Make<AssaultRifleBasic>(kRifle);
  // The trigger is acted on the frame after the press, and Released counts there just as Held
  // does. The shot begun on frame 2 is then carried out on frame 3, although the key is already
  // up.
  const auto shots = Run(
      *rifle, {KeyState::Pressed, KeyState::Released, KeyState::Up, KeyState::Up, KeyState::Up});
  EXPECT_THAT(ShotFrames(shots), ::testing::ElementsAre(3));
}

TEST_F(WeaponsTest, TheReloadKeyWorksOnlyWhenReadyWithShotsMissing) {
  const auto rifle = Make<AssaultRifleBasic>(kRifle, 3, 5);
  rifle->StartReload();
  EXPECT_EQ(rifle->State(), WeaponState::Ready) << "a full magazine";
  // The shot leaves on the third frame, so one is missing from the magazine, but the interval
  // still runs and blocks the reload key.
  Run(*rifle, {KeyState::Pressed, KeyState::Held, KeyState::Held});
  ASSERT_EQ(rifle->State(), WeaponState::Firing);
  rifle->StartReload();
  EXPECT_EQ(rifle->State(), WeaponState::Firing);
  // Frames 4 to 12 use up the rest of the interval.
  Run(*rifle, std::vector(9, KeyState::Up));
  ASSERT_EQ(rifle->State(), WeaponState::Ready);
  rifle->StartReload();
  EXPECT_EQ(rifle->State(), WeaponState::Reloading);
  EXPECT_EQ(Plays(kReloadSound), 1);
  // One of the 5 reload frames is spent. Had the second StartReload set the counter back, the four
  // updates below would not be enough to finish.
  Run(*rifle, {KeyState::Up});
  rifle->StartReload();
  EXPECT_EQ(rifle->Counter(), 1) << "not restarted while reloading";
  Run(*rifle, std::vector(4, KeyState::Up));
  EXPECT_EQ(rifle->State(), WeaponState::Ready);
  EXPECT_EQ(rifle->Ammo(), 3);
}

TEST_F(WeaponsTest, AnOwnerThatCannotStartFiringGoesOnWithWhatItWasDoing) {
  const auto rifle = Make<AssaultRifleBasic>(kRifle);
  // The last argument guards only the step from Ready to Firing, so a trigger held for 20 frames
  // starts nothing here.
  EXPECT_TRUE(ShotFrames(Run(*rifle, Held(20), {}, 0, false)).empty());
  // The second frame puts the weapon into Firing with its bullet due on the next one. That bullet
  // still leaves, although starting is no longer allowed by then.
  Run(*rifle, {KeyState::Pressed, KeyState::Held});
  EXPECT_THAT(ShotFrames(Run(*rifle, Held(5), {}, 0, false)), ::testing::ElementsAre(1));
}

TEST_F(WeaponsTest, ResetFillsTheMagazineAndSilencesTheReload) {
  const auto rifle = Make<AssaultRifleBasic>(kRifle, 1, 100);
  // The only shot leaves on frame 3 and the reload begins on frame 12, so Reset cuts in eight
  // frames into a reload of 100.
  Run(*rifle, Held(20));
  ASSERT_EQ(rifle->State(), WeaponState::Reloading);
  rifle->Reset();
  EXPECT_EQ(rifle->State(), WeaponState::Ready);
  EXPECT_EQ(std::pair(rifle->Ammo(), rifle->Counter()), std::pair(1, 0));
  EXPECT_EQ(Plays(kReloadSound), 0);
}

TEST_F(WeaponsTest, NoIntervalAndNoReloadStillTakeAFrameEach) {
  const auto rifle = Make<AssaultRifleBasic>({0, 0, {10, 900, 30}}, 2, 0);
  // The shot on frame 3 also ends its interval there, frame 4 sees the trigger and frame 5 fires
  // the last shot. Frame 6 is the whole reload, frame 7 sees the trigger and frame 8 fires again.
  EXPECT_THAT(ShotFrames(Run(*rifle, Held(12))), ::testing::ElementsAre(3, 5, 8, 10));
}

TEST_F(WeaponsTest, ARifleSpreadsItsBulletsWithinItsVariability) {
  // A fixed seed makes the spread repeatable, so the bounds below cannot fail by chance.
  RandomUnit::Seed(3);
  const auto rifle = Make<AssaultRifleBasic>({1, 0.4f, {10, 900, 30}}, 1000);
  std::vector<std::weak_ptr<box2d::Body>> bodies;
  float lowest = 1;
  float highest = -1;
  for (int shot = 0; shot < 200; ++shot) {
    // Each pair of frames gives one shot: the first sees the trigger, the second fires and ends
    // the interval of 1. The magazine of 1000 covers all 200 shots without a reload.
    Run(*rifle, {KeyState::Held, KeyState::Held});
  }
  Tick();
  EXPECT_EQ(bullets.size(), 200u);
  // Only the bullets know their headings: read them back from a drawing.
  for (const auto& sprite : Record([&] { bullets.Draw(*MainSprite, platform::Matrix{}); })) {
    // Both points lie on row 64 of the picture, so the line from tail to head, once placed, gives
    // the direction the bullet points in.
    const platform::Vec3 head = sprite.Place(106, 64);
    const platform::Vec3 tail = sprite.Place(0, 64);
    const float heading = std::atan2(head.y - tail.y, head.x - tail.x);
    lowest = std::min(lowest, heading);
    highest = std::max(highest, heading);
  }
  // The variability is the full width of the spread, so 0.4 allows 0.2 to either side of the aim.
  // The two inner bounds keep a weapon that hardly spreads from passing.
  EXPECT_GE(lowest, -0.2f);
  EXPECT_LE(highest, 0.2f);
  EXPECT_LT(lowest, -0.15f);
  EXPECT_GT(highest, 0.15f);
}

TEST_F(WeaponsTest, ARifleWithoutVariabilityFiresExactlyAlongTheAim) {
  const auto rifle = Make<AssaultRifleBasic>(kRifle);
  // Held starts a shot even when no Pressed came before it.
  Run(*rifle, {KeyState::Held, KeyState::Held}, {0, 0}, 1.0f);
  Tick();
  const auto drawn = Record([&] { bullets.Draw(*MainSprite, platform::Matrix{}); });
  ASSERT_EQ(drawn.size(), 1u);
  const platform::Vec3 head = drawn[0].Place(106, 64);
  const platform::Vec3 tail = drawn[0].Place(0, 64);
  EXPECT_NEAR(std::atan2(head.y - tail.y, head.x - tail.x), 1.0f, 1e-5);
}

TEST_F(WeaponsTest, AShotgunFiresHalfItsPelletsOnEachOfTwoFrames) {
  struct Case {
    std::uint32_t pellets;
    std::int32_t interval;
    std::int32_t ammo;
    std::vector<int> volleys;
    WeaponState after;
  };
  // Each volley has half the pellets in integer division: 8 gives 4 and 4, 7 gives 3 and 3, and 1
  // gives none. The second volley comes a frame later and only while the shot is still going on,
  // so an interval of 1 loses it.
  const Case cases[] = {
      {8, 10, 3, {0, 0, 4, 4, 0}, WeaponState::Firing},
      {7, 10, 3, {0, 0, 3, 3, 0}, WeaponState::Firing},
      // The last shot of a magazine: one volley, and the reload begins on the same frame.
      {8, 10, 1, {0, 0, 4, 0, 0}, WeaponState::Reloading},
      {8, 1, 3, {0, 0, 4, 0, 0}, WeaponState::Ready},
      {1, 10, 3, {0, 0, 0, 0, 0}, WeaponState::Firing},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.pellets << " pellets, interval " << test.interval
                                    << ", ammo " << test.ammo);
    const auto gun =
        Make<ShotGunBasic>({test.interval, 0.3f, test.pellets, {10, 900, 20}}, test.ammo);
    EXPECT_EQ(
        Run(*gun, {KeyState::Pressed, KeyState::Held, KeyState::Held, KeyState::Up, KeyState::Up}),
        test.volleys);
    // A shot costs one round whether it gives two volleys, one or no pellet at all.
    EXPECT_EQ(gun->Ammo(), test.ammo - 1);
    EXPECT_EQ(gun->State(), test.after);
    EXPECT_EQ(bullets.LoadResources(), S_OK);
  }
}

TEST_F(WeaponsTest, LaunchersFireWithAMuzzleFlashAtTheMuzzle) {
  const auto launcher = Make<RocketLauncherBasic>({10, {100, 600, 40, 100, 500, 2}});
  const auto pod = Make<MissileBasic>({10, {80, 500, 60, 8, 0.1f, 80, 300, 1.4f}});
  for (WeaponBase* weapon :
       {static_cast<WeaponBase*>(launcher.get()), static_cast<WeaponBase*>(pod.get())}) {
    // Emptying the list makes the flash count start at zero for each launcher and begin() refer to
    // an effect of this one.
    effects.Clear();
    EXPECT_THAT(Run(*weapon, {KeyState::Held, KeyState::Held}, {50, 60}, -kPi / 2),
                ::testing::ElementsAre(0, 1));
    ASSERT_EQ(Flashes(), 1);
    EXPECT_EQ(effects.begin()->get()->X(), 50);
    EXPECT_EQ(effects.begin()->get()->Y(), 60);
  }
}

TEST_F(WeaponsTest, AMissileHomesOnTheEnemyItsOwnerHadLockedOnTo) {
  const auto target = std::make_shared<StandingEnemy>(*world, 0, -1500);
  const auto pod = Make<MissileBasic>({10, {80, 500, 200, 2, 0.2f, 80, 300, 1.4f}});
  shooter.OfferLockOnTarget(target);
  Run(*pod, {KeyState::Held, KeyState::Held}, {40, 0}, 0);
  // Taking the target away after the launch shows that the missile keeps the one it was fired
  // with. It set out along angle 0, level with the screen, so any climb comes from homing.
  shooter.OfferLockOnTarget({});
  Tick(20);
  const auto drawn = Record([&] { bullets.Draw(*MainSprite, platform::Matrix{}); });
  ASSERT_EQ(drawn.size(), 1u);
  const platform::Vec3 nose = drawn[0].Place(48, 8);
  const platform::Vec3 tail = drawn[0].Place(0, 8);
  EXPECT_LT(nose.y, tail.y) << "it turned up the screen, toward the enemy";
}

TEST_F(WeaponsTest, AMineLayerLeavesAMineWhereItsOwnerStands) {
  const auto layer = Make<MineBasic>({5, {250, 24, 130, 600, 2.35f}});
  Run(*layer, {KeyState::Held, KeyState::Held}, {20, -20}, 0.5f);
  ASSERT_EQ(bullets.size(), 1u);
  Tick(300);
  EXPECT_EQ(bullets.size(), 1u) << "it waits under its owner";
  const auto drawn = Record([&] { bullets.Draw(*MainSprite, platform::Matrix{}); });
  // Neither the aim of 0.5 nor 300 frames carry the mine off: point (32, 32) of its picture still
  // lies on the origin it was fired from.
  EXPECT_NEAR(drawn.at(0).Place(32, 32).x, 20, 1e-3);
  EXPECT_NEAR(drawn.at(0).Place(32, 32).y, -20, 1e-3);
}

TEST_F(WeaponsTest, BulletsSpareTheirOwnerOnTheWayOut) {
  const auto rifle = Make<AssaultRifleBasic>(kRifle, 30);
  const std::uint32_t hitPoint = shooter.HitPoint();
  // At 11 frames a shot, 40 frames hold shots on 3, 14, 25 and 36.
  EXPECT_EQ(ShotFrames(Run(*rifle, Held(40), {0, 0}, 0)).size(), 4u);
  Tick(30);
  EXPECT_EQ(shooter.HitPoint(), hitPoint) << "fired from its centre, never touched it";
}

TEST_F(WeaponsTest, EveryWeaponLoadsItsPicturesAndSound) {
  // Make already checks that Init succeeds, so empty bullet values are enough for the launchers,
  // the bound gun and the mine here.
  const std::vector<std::shared_ptr<WeaponBase>> weapons = {
      Make<AssaultRifleBasic>(kRifle),     Make<ShotGunBasic>({10, 0.3f, 8, {10, 900, 20}}),
      Make<RocketLauncherBasic>({10, {}}), Make<MissileBasic>({10, {}}),
      Make<BoundGunBasic>({10, {}}),       Make<MineBasic>({10, {}}),
  };
  // A set drops duplicates, so a size of 6 shows that no two weapons share an interface picture.
  std::set<std::string> icons;
  for (const auto& weapon : weapons) {
    EXPECT_TRUE(weapon->WeaponPicture().IsSet());
    EXPECT_EQ(weapon->WeaponPicture().Width(), 64);
    EXPECT_LE(weapon->InterfacePicture().Width(), 200);
    EXPECT_LE(weapon->InterfacePicture().Height(), 80);
    icons.insert(weapon->InterfacePicture().Path());
  }
  EXPECT_EQ(icons.size(), 6u);
  EXPECT_TRUE(Shot1::Picture.Get() != nullptr);
  debug.Take();
  EXPECT_EQ(Make<MissileBasic>({10, {}})->LoadResources(), S_OK) << "a second pod";
}

TEST_F(WeaponsTest, AWeaponIsDrawnInItsOwnersHand) {
  const auto rifle = Make<AssaultRifleBasic>(kRifle);
  const auto drawn = Record([&] {
    rifle->Draw(*MainSprite, platform::MatrixTranslation(20, -20, 0.19f),
                platform::MatrixTranslation(100, 100, 0));
  });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].source, (platform::Rect{0, 0, 64, 64}));
  // The centre of the 64 by 64 picture sits at the weapon's own origin, and both translations add
  // up: 20 + 100, -20 + 100 and 0.19 + 0.
  EXPECT_EQ(drawn[0].Place(32, 32), (platform::Vec3{120, 80, 0.19f}));
  EXPECT_EQ(drawn[0].state.sampler.minification, platform::Filter::Point);
}

TEST_F(WeaponsTest, TheFactoryBuildsEachKindFromItsSection) {
  const WeaponCatalogue& catalogue = GetWeaponCatalogue();
  const auto build = [&](WeaponKind kind, int number) {
    return CreateWeapon(catalogue, kind, number, shooter, bullets, effects);
  };
  const auto rifle = build(WeaponKind::AssaultRifle, 0);
  EXPECT_NE(dynamic_cast<AssaultRifleBasic*>(rifle.get()), nullptr);
  EXPECT_EQ(rifle->AmmoMax(), 30);
  EXPECT_EQ(rifle->ReloadTime(), 45);
  // The name is held as CP932 bytes and has to be decoded before it can be compared with a Unicode
  // literal.
  EXPECT_EQ(platform::DecodeCp932(rifle->Name()), U"川蝉");
  EXPECT_NE(dynamic_cast<ShotGunBasic*>(build(WeaponKind::ShotGun, 2).get()), nullptr);
  EXPECT_NE(dynamic_cast<RocketLauncherBasic*>(build(WeaponKind::RocketLauncher, 1).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<MissileBasic*>(build(WeaponKind::Missile, 4).get()), nullptr);
  EXPECT_NE(dynamic_cast<BoundGunBasic*>(build(WeaponKind::Special, 2).get()), nullptr);
  EXPECT_NE(dynamic_cast<MineBasic*>(build(WeaponKind::Special, 12).get()), nullptr);
  // A rifle number without a section still gives a weapon, with no magazine and no name. The kinds
  // and special numbers in the loop below are treated differently: they fall back to the first
  // rifle and report it.
  const auto empty = build(WeaponKind::AssaultRifle, 42);
  EXPECT_EQ(std::pair(empty->AmmoMax(), empty->Name()), std::pair(0, std::string()));
  for (const auto& [kind, number] :
       {std::pair(WeaponKind::Special, 20), std::pair(WeaponKind{7}, 0),
        std::pair(WeaponKind{-1}, 0), std::pair(WeaponKind::Special, -3)}) {
    // Dropping earlier messages makes sure that the text checked below comes from this build.
    debug.Take();
    const auto fallback = build(kind, number);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(platform::DecodeCp932(fallback->Name()), U"川蝉");
    EXPECT_THAT(debug.Take(), ::testing::HasSubstr("AssaultRifle00"));
  }
}

TEST_F(WeaponsTest, AWeaponWithoutAMagazineNeverFiresAndItsCountsStayAtOrAboveNothing) {
  // A section that is missing, and one whose counts are too large for the panel.
  const ParameterFile missing("");
  const ParameterFile huge(
      "[AssaultRifle03]\nAmmoMax=4294967295\nReloadTime=4294967295\nShotInterval=1\n"
      "BulletSpeed=900\nBulletAliveFrameNum=30\n");
  const std::shared_ptr<WeaponBase> empty[] = {
      CreateAssaultRifle(3, shooter, bullets, effects, missing),
      CreateShotGun(3, shooter, bullets, effects, missing),
      CreateRocketLauncher(3, shooter, bullets, effects, missing),
      CreateMissile(3, shooter, bullets, effects, missing),
      CreateSpecialWeapon(3, shooter, bullets, effects, missing),
      CreateSpecialWeapon(13, shooter, bullets, effects, missing),
  };
  for (const auto& weapon : empty) {
    ASSERT_EQ(weapon->Init(), S_OK);
    // A magazine of size 0 must neither fire nor start a reload, which could refill nothing, so
    // the weapon stays Ready under a held trigger.
    EXPECT_THAT(Run(*weapon, Held(20)), ::testing::Each(0));
    EXPECT_EQ(weapon->Ammo(), 0);
    EXPECT_EQ(weapon->State(), WeaponState::Ready);
  }
  const auto full = CreateAssaultRifle(3, shooter, bullets, effects, huge);
  // 4294967295 does not fit a signed 32-bit count and is capped at the largest one; a plain
  // conversion would give -1.
  EXPECT_EQ(full->AmmoMax(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(full->ReloadTime(), std::numeric_limits<std::int32_t>::max());
  ASSERT_EQ(full->Init(), S_OK);
  // With an interval of 1 the shots are two frames apart, and taking rounds from the largest
  // possible magazine works as usual.
  EXPECT_THAT(ShotFrames(Run(*full, Held(6))), ::testing::ElementsAre(3, 5));
}

TEST_F(WeaponsTest, AShotgunAskedForCountlessPelletsFiresAFewScore) {
  const ParameterFile file(
      "[ShotGun07]\nName=S\nAmmoMax=2\nShotInterval=5\nBulletNum=4000000000\n");
  debug.Take();
  const auto gun = CreateShotGun(7, shooter, bullets, effects, file);
  EXPECT_THAT(debug.Take(), ::testing::HasSubstr("[ShotGun07]"));
  ASSERT_EQ(gun->Init(), S_OK);
  // Four thousand million pellets are cut down to 128, fired as two volleys of 64. The interval of
  // 5 leaves time for the second one.
  EXPECT_EQ(Run(*gun, {KeyState::Held, KeyState::Held, KeyState::Held}), (std::vector{0, 64, 64}));
}

}  // namespace
}  // namespace ostrel_game::test
