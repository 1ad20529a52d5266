/*
 * Makes the three playable characters through their factory and checks their tuning, their special
 * attacks and their drawing. `Make` puts a character at (400, 400) facing right, `Bom` presses the
 * special attack for one tick, and further ticks then play the attack out, so update numbers in
 * these tests count from the tick after the press. Within a tick the characters are updated before
 * the objects, which lets something a character lays down act in the same tick. Damage is read
 * from `Target` bodies, and collision changes from the mask of the character's fixture.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

#include "actors/characters/attack_factor.h"
#include "actors/characters/character_tunables.h"
#include "actors/characters/create_character.h"
#include "actors/characters/hina.h"
#include "actors/characters/kappa.h"
#include "actors/characters/yuko.h"
#include "actors/items/items.h"
#include "actors/items/player_turret.h"
#include "app/globals.h"
#include "engine/difficulty.h"
#include "tests/actors/stage_actors.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::ScanCode;
constexpr float kPi = std::numbers::pi_v<float>;

/// Something hit by the cut, which notes the damage of each call.
struct Target final : box2d::ObjectOnBox2D {
  void BeginContact(ObjectOnBox2D&, const box2d::ContactInfo&) override {}
  void PostSolve(ObjectOnBox2D&, const box2d::ContactInfo&) override {}
  // Calls are kept one by one rather than summed, so a cut that strikes twice is told from one
  // that strikes harder.
  void HitByCharacterAttack(int damage) override { hits.push_back(damage); }

  std::shared_ptr<box2d::Body> body;
  std::vector<int> hits;
};

class ThreeCharactersTest : public ::testing::Test, protected StageActors {
 protected:
  // The reference stays valid when `players` grows, because the vector holds shared pointers and
  // the character itself does not move.
  CharacterBase& Make(CharacterKind kind, int player = 0, std::int32_t difficulty = 1) {
    players.push_back(CreateCharacter({.character = kind}, player, Lent(difficulty)));
    CharacterBase& made = *players.back();
    EXPECT_EQ(made.Initialize(), S_OK);
    made.SetPosition(400, 400);
    made.SetAngle(0);
    return made;
  }
  // The button is released after the tick, so the next tick reads it as up and one call is one
  // press.
  void Bom() {
    system.input.mouse.buttons[1] = true;
    Tick();
    system.input.mouse.buttons[1] = false;
  }
  // The target lives on the heap because its body is given a reference to it, and that address
  // must hold after the return. The body is static, so a dash cannot shove it out of place.
  std::unique_ptr<Target> Place(box2d::FilterWord filter, float x, float y) {
    auto target = std::make_unique<Target>();
    target->body = world->CreateStaticCircleBody(*target, x, y, 0, 15, {.filter = filter}, false);
    return target;
  }
  static std::uint16_t Mask(const CharacterBase& c) {
    return c.GetBody()->Get()->GetFixtureList()->GetFilterData().maskBits;
  }
  int SlashesDrawn(const CharacterBase& c) {
    return static_cast<int>(Record([&] { c.DrawFrontEffect(*MainSprite, {}); }).size());
  }
  // The tests that use this leave the key at its value in the tuning file, so this number and the
  // character's own agree.
  static int AfterStop() { return ParameterFile::Instance().GetInt("Kappa.MortalAttackAfterStop"); }
};

TEST_F(ThreeCharactersTest, TheFactoryMakesEachKindWithItsOwnTuningAndNothingElse) {
  struct Case {
    CharacterKind kind;
    const char* section;
    const char* face;
  };
  const Case cases[] = {{CharacterKind::Kappa, "Kappa", "data/texture/face_kappa.png"},
                        {CharacterKind::Yuko, "Yuko", "data/texture/face_azuki.png"},
                        {CharacterKind::Hina, "Hina", "data/texture/face_zashiki.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    const CharacterBase& made = Make(c.kind);
    EXPECT_EQ(made.Face().Path(), c.face);
    const std::string section = c.section;
    EXPECT_EQ(made.MortalAttackName(),
              ParameterFile::Instance().GetString(section + ".MortalAttackName"));
    const b2Fixture& fixture = *made.GetBody()->Get()->GetFixtureList();
    // The physics world uses 0.02 units to the pixel: a radius of 30 pixels becomes 0.6.
    EXPECT_NEAR(fixture.GetShape()->m_radius,
                0.02f * ParameterFile::Instance().GetFloat(section + ".BodyRadius"), 1e-6);
    EXPECT_EQ(fixture.GetFilterData().categoryBits, 0x0001);
    EXPECT_EQ(fixture.GetFilterData().maskBits, 0xFFFF);
    EXPECT_TRUE(made.GetBody()->Get()->IsFixedRotation());
  }
  EXPECT_EQ(players[0]->MortalAttackStockMax(), 1);
  // A kind beyond the three gives null. `Make` would dereference it, so the factory is called
  // directly.
  EXPECT_EQ(CreateCharacter({.character = static_cast<CharacterKind>(3)}, 0, Lent()), nullptr);
}

TEST_F(ThreeCharactersTest, EachKindReadsTheKeysOfItsSectionOfTheTuningFileItIsGiven) {
  struct Case {
    CharacterKind kind;
    const char* section;
    std::int32_t stock;
  };
  // Kappa's stock is always 1.
  const Case cases[] = {{CharacterKind::Kappa, "Kappa", 1},
                        {CharacterKind::Yuko, "Yuko", 4},
                        {CharacterKind::Hina, "Hina", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    const std::string section = c.section;
    const ParameterFile file("[" + section +
                             "]\nMortalAttackName=given\nMortalAttackAmmo=4\n"
                             "MortalAttackReloadTime=77\nBodyRadius=30\nBodyDensity=2\n");
    // The file is passed in here, so the values below must come from it and not from the tuning
    // bound by the fixture.
    players.push_back(CreateCharacter({.character = c.kind}, 0, Lent(), file));
    CharacterBase& made = *players.back();
    ASSERT_EQ(made.Initialize(), S_OK);
    EXPECT_EQ(made.MortalAttackName(), "given");
    EXPECT_EQ(made.MortalAttackStockMax(), c.stock);
    EXPECT_EQ(made.MortalAttackRechargeFrames(), 77);
    const b2Fixture& fixture = *made.GetBody()->Get()->GetFixtureList();
    EXPECT_NEAR(fixture.GetShape()->m_radius, 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(fixture.GetDensity(), 2);
  }
}

TEST_F(ThreeCharactersTest, ANegativeStockInTheTuningFileIsNone) {
  // Kappa is left out because his stock is not taken from this key.
  for (const auto& [kind, section] :
       {std::pair{CharacterKind::Yuko, "Yuko"}, std::pair{CharacterKind::Hina, "Hina"}}) {
    SCOPED_TRACE(section);
    const ParameterFile file("[" + std::string(section) + "]\nMortalAttackAmmo=-2\n");
    players.push_back(CreateCharacter({.character = kind}, 0, Lent(), file));
    CharacterBase& made = *players.back();
    ASSERT_EQ(made.Initialize(), S_OK);
    // Both the limit and the current stock must be 0; a negative count must not pass through.
    EXPECT_EQ(made.MortalAttackStockMax(), 0);
    EXPECT_EQ(made.MortalAttackStock(), 0);
  }
}

TEST(PlayerAttackTest, GrowsWithTheDifficultyAndStopsAtTheLimitsOfTheType) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t power;
    std::int32_t difficulty;
    std::int32_t scaled;
  };
  // Difficulties 0 to 4 multiply by 1, 1, 2, 4 and 7, and others give 0. Results that do not fit
  // are held at the nearest limit. The last row is the first value past the low end: `kLeast / 7`
  // is -306783378, which times 7 is -2147483646 and still fits, while one less gives -2147483653
  // and is held at `kLeast`.
  const Case cases[] = {{250, 0, 250},
                        {250, 1, 250},
                        {250, 2, 500},
                        {250, 3, 1000},
                        {250, 4, 1750},
                        {250, 5, 0},
                        {250, -1, 0},
                        {-40, 2, -80},
                        {kMost, 1, kMost},
                        {kMost / 2, 3, kMost},
                        {kMost, 4, kMost},
                        {kLeast, 2, kLeast},
                        {kLeast / 7 - 1, 4, kLeast}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScaledPlayerAttack(c.power, c.difficulty), c.scaled)
        << c.power << " at " << c.difficulty;
  }
}

TEST_F(ThreeCharactersTest, StopsAsLongAsTheTypeAllowsStillHoldKappaBeforeHisDash) {
  // The sum of these two stops does not fit in 32 bits. Wrapped, it would be -2, and the attack
  // would seem to be over before it began.
  Tune({{"Kappa.MortalAttackBeforeStop", "2147483647"},
        {"Kappa.MortalAttackAfterStop", "2147483647"}});
  CharacterBase& kappa = Make(CharacterKind::Kappa);
  Bom();
  Tick(30);
  EXPECT_EQ(kappa.State(), CharacterState::MortalAttack);
  EXPECT_NEAR(kappa.GetBody()->GetPositionPixels().x, 400, 1e-3) << "standing before the dash";
}

TEST_F(ThreeCharactersTest, KappaStandsDashesCutsAndStandsAgain) {
  Tune({{"Kappa.MortalAttackBeforeStop", "5"}});
  const int before = 5;
  const int after = AfterStop();
  CharacterBase& kappa = Make(CharacterKind::Kappa);
  Bom();
  ASSERT_EQ(kappa.State(), CharacterState::MortalAttack);
  EXPECT_EQ(effects.size(), 1u);  // The flash.
  for (int update = 1; update <= before + after + 4; ++update) {
    SCOPED_TRACE("update " + std::to_string(update));
    Tick();
    // With a stop of 5 the dash covers updates 5 to 8. During it the mask is narrowed, so that he
    // passes through enemies, and on update 9 it is whole again and he stands still.
    const bool dashing = update >= before && update < before + 4;
    EXPECT_EQ(Mask(kappa), dashing ? 0x00B0 : 0xFFFF);
    EXPECT_EQ(kappa.GetBody()->GetVelocityPixels().x > 1, dashing);
    // The slash appears one update after the dash begins, on update 6, and stays through the stop
    // that follows. It goes in the same update that returns him to `Normal`, which is 9 plus the
    // stop.
    EXPECT_EQ(SlashesDrawn(kappa), update > before && update < before + after + 4 ? 1 : 0);
    EXPECT_EQ(kappa.State(),
              update < before + after + 4 ? CharacterState::MortalAttack : CharacterState::Normal);
  }
}

TEST_F(ThreeCharactersTest, WithoutAStopBeforeTheDashKappaStillDashesAndCuts) {
  Tune({{"Kappa.MortalAttackBeforeStop", "0"}});
  CharacterBase& kappa = Make(CharacterKind::Kappa);
  Bom();
  Tick();
  // With no stop, the dash is already under way on the first update after the press. Four more
  // ticks end it, by when he has gone over 100 pixels.
  EXPECT_EQ(Mask(kappa), 0x00B0);
  Tick(4);
  EXPECT_EQ(Mask(kappa), 0xFFFF);
  EXPECT_GT(kappa.GetBody()->GetPositionPixels().x, 500);
  Tick(AfterStop());
  EXPECT_EQ(kappa.State(), CharacterState::Normal);
}

TEST_F(ThreeCharactersTest, KappasCutHitsEnemiesOnHisPathHarderOnHarderDifficulties) {
  CharacterBase& kappa = Make(CharacterKind::Kappa, 0, 4);
  CharacterBase& partner = Make(CharacterKind::Yuko, 1, 4);
  // The partner stands close to the line of the cut, to show that it spares other players.
  partner.SetPosition(500, 420);
  const auto onPath = Place(box2d::CollisionCategory::Enemy, 520, 400);
  // The target's centre is 68 pixels off the line and its radius is 15, so its nearest edge is 53
  // pixels away.
  const auto beside = Place(box2d::CollisionCategory::Enemy, 520, 400 + 48 + 20);
  const auto behind = Place(box2d::CollisionCategory::Enemy, 340, 400);
  Bom();
  Tick(40);
  // Exactly one hit, although the dash lasts several updates. Difficulty 4 multiplies the power by
  // 7.
  EXPECT_THAT(onPath->hits, ::testing::ElementsAre(tunables::Kappa::MortalAttackPower * 7));
  EXPECT_TRUE(beside->hits.empty());
  EXPECT_TRUE(behind->hits.empty());
  EXPECT_EQ(partner.HitPoint(), sharedMax.value);
  // The enemy at 520 reaches to 535, so he went right through it.
  EXPECT_GT(kappa.GetBody()->GetPositionPixels().x, 560);
}

TEST_F(ThreeCharactersTest, AWallEndsTheDashAndTheCutReachesOnlyAsFarAsHeWent) {
  CharacterBase& kappa = Make(CharacterKind::Kappa);
  // The wall's near edge is at 505. Unlike an enemy, it still stops him under the narrowed mask.
  // One enemy stands before it and one behind, both on his line.
  const auto wall = Place(box2d::CollisionCategory::InvisibleWall, 520, 400);
  const auto beyond = Place(box2d::CollisionCategory::Enemy, 600, 400);
  const auto before = Place(box2d::CollisionCategory::Enemy, 460, 400);
  Bom();
  Tick(40);
  EXPECT_LT(kappa.GetBody()->GetPositionPixels().x, 500);
  EXPECT_EQ(before->hits.size(), 1u);
  EXPECT_TRUE(beyond->hits.empty());
}

TEST_F(ThreeCharactersTest, AResetInTheMiddleOfTheDashGivesKappaBackHisBody) {
  Tune({{"Kappa.MortalAttackBeforeStop", "2"}});
  CharacterBase& kappa = Make(CharacterKind::Kappa);
  Bom();
  Tick(3);
  // With a stop of 2 the dash covers updates 2 to 5, so update 3 is in its middle. If this did not
  // hold, the reset below would have nothing to undo.
  ASSERT_EQ(Mask(kappa), 0x00B0);
  kappa.ResetActionState();
  // Without this he would go on passing through enemies after the reset, as no later step of the
  // attack would restore the mask.
  EXPECT_EQ(Mask(kappa), 0xFFFF);
  EXPECT_EQ(kappa.GetBody()->GetVelocityPixels(), (platform::Vec2{0, 0}));
  EXPECT_EQ(SlashesDrawn(kappa), 0);
}

TEST_F(ThreeCharactersTest, YukoSetsDownATurretOnHerTenthFrameThatFiresAtOnce) {
  CharacterBase& yuko = Make(CharacterKind::Yuko);
  yuko.SetAngle(0.5f);
  Bom();
  for (int update = 1; update <= 12; ++update) {
    SCOPED_TRACE("update " + std::to_string(update));
    Tick();
    EXPECT_EQ(objects.size(), update >= 10 ? 1u : 0u);
    EXPECT_EQ(yuko.State(), update < 12 ? CharacterState::MortalAttack : CharacterState::Normal);
    // The turret is added by her update and fires in the update of the objects that follows in the
    // same tick, so the first bullet is there at once.
    if (update == 10) {
      EXPECT_EQ(bullets.size(), 1u);
      // The cast relies on the turret being the only object in the list, as checked above.
      const auto& turret = static_cast<const PlayerTurret&>(**objects.begin());
      EXPECT_FLOAT_EQ(turret.AimAngle(), 0.5f);
      const auto at = turret.GetBody()->GetPositionPixels();
      EXPECT_NEAR(at.x, 400, 1e-3);
      EXPECT_NEAR(at.y, 400, 1e-3);
    }
  }
}

TEST_F(ThreeCharactersTest, HinaLeavesHerSnacksToTheMapsRightUntilTheyAreGone) {
  CharacterBase& hina = Make(CharacterKind::Hina);
  // She faces 2.0, away from the right, so a snack placed by her facing would miss the expected
  // point 50 pixels along x.
  hina.SetAngle(2.0f);
  const int stock = hina.MortalAttackStockMax();
  ASSERT_GT(stock, 0);
  for (int snack = 0; snack < stock; ++snack) {
    SCOPED_TRACE("snack " + std::to_string(snack));
    Bom();
    Tick(10);
    ASSERT_EQ(objects.size(), 1u);
    const auto& item = static_cast<const ItemBase&>(**objects.begin());
    const auto at = item.GetBody()->GetPositionPixels();
    EXPECT_NEAR(at.x, 450, 1e-3);
    EXPECT_NEAR(at.y, 400, 1e-3);
    // The next round again expects a single object, so the old snack must be gone from the list
    // before another is laid.
    EXPECT_EQ(objects.LoadResources(), S_OK);
    // These two ticks complete the twelve updates of the attack. She must be back in `Normal`
    // before the next press can count.
    Tick(2);
    ASSERT_EQ(hina.State(), CharacterState::Normal);
  }
  // One press more than the stock allows must lay nothing, must not take the stock below 0, and
  // must leave no charge sound playing.
  Bom();
  Tick(30);
  EXPECT_EQ(objects.size(), 0u);
  EXPECT_EQ(hina.MortalAttackStock(), 0);
  SoundHandle charge;
  EXPECT_EQ(charge.Load("data/sound/se_charge.wav"), S_OK);
  EXPECT_EQ(PlayingVoices(charge), 0);
}

TEST_F(ThreeCharactersTest, EachIsDrawnFromItsCellFacingItsBodyAndGreyWhenDown) {
  struct Case {
    CharacterKind kind;
    float centre;
    platform::Filter minification;
  };
  // `centre` is the point of the 48 pixel cell that lies on the body's position: the exact middle
  // for Kappa, one pixel up and left of it for the others.
  const Case cases[] = {{CharacterKind::Kappa, 24, platform::Filter::Point},
                        {CharacterKind::Yuko, 23, platform::Filter::Anisotropic},
                        {CharacterKind::Hina, 23, platform::Filter::Anisotropic}};
  for (const Case& c : cases) {
    CharacterBase& made = Make(c.kind);
    made.SetAngle(0.3f);
    // Upright comes first, because the damage dealt in the second round lasts.
    for (const bool down : {false, true}) {
      if (down) {
        made.HitByEnemyAttack(100000);
        Tick();
      }
      const auto sprites = Record([&] { made.Draw(*MainSprite, {}); });
      ASSERT_EQ(sprites.size(), 2u);  // The weapon, then the body.
      const auto& body = sprites[1];
      EXPECT_EQ(body.source, (platform::Rect{0, 0, 48, 48}));
      EXPECT_EQ(body.color, down ? 0xFF646464 : platform::kWhite);
      EXPECT_EQ(body.state.sampler.minification, c.minification);
      const auto centre = body.Place(c.centre, c.centre);
      EXPECT_NEAR(centre.x, 400, 1e-3);
      EXPECT_NEAR(centre.y, 400, 1e-3);
      EXPECT_FLOAT_EQ(centre.z, 0.1f);
      EXPECT_NEAR(std::atan2(body.transform.m[0][1], body.transform.m[0][0]), 0.3f + kPi / 2, 1e-4);
      // The weapon lies under the body, right of it and ahead.
      EXPECT_GT(sprites[0].Place(32, 32).z, 0.1f);
    }
    // The next character is made at the same spot, where a body left behind could push it away
    // from 400 during the tick.
    players.clear();
  }
}

TEST_F(ThreeCharactersTest, TheDodgeStreakShowsItsFramesOnlyWhileTheDodgeLasts) {
  Tune({{"Kappa.DodgeTime", "20"}});
  CharacterBase& kappa = Make(CharacterKind::Kappa);
  system.input.keyEvents.push_back({ScanCode::D, true});
  system.input.keyEvents.push_back({ScanCode::Space, true});
  Tick();
  for (int frame = 0; frame <= 21; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const auto sprites = Record([&] { kappa.Draw(*MainSprite, {}); });
    // The streak has 15 frames, one for each update, side by side and 128 pixels wide: frame 3 is
    // cut from x 384 to 512. With a dodge of 20 it runs out before the dodge does, and only the
    // weapon and the body are drawn after that.
    const bool streak = frame < 15;
    ASSERT_EQ(sprites.size(), streak ? 3u : 2u);
    if (streak) {
      EXPECT_EQ(sprites[2].source, (platform::Rect{128 * frame, 0, 128 * frame + 128, 128}));
      EXPECT_EQ(sprites[2].state.blend, platform::kAdditiveBlend);
    }
    Tick();
  }
  EXPECT_EQ(kappa.State(), CharacterState::Normal);
}

}  // namespace
}  // namespace ostrel_game
