/*
 * Runs the screen between a cleared stage and the main menu: it hands out weapons, lists them and
 * puts them on the record. The constructor settles the awards, so the list keeps its height, and
 * `Update` scrolls it until either player presses Decision. That press closes the doors, and once
 * they stand still `RecordAndLeave` saves the record and builds the menu. The record stays
 * untouched until then, because `DrawAwardList` compares the awards with it to mark the new ones.
 */
#include "frontend/game_mode_result.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/weapons/weapon_catalogue.h"
#include "app/batch.h"
#include "app/door_transition.h"
#include "app/mode_switch.h"
#include "engine/input/player_input.h"
#include "engine/random.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/save/user_data.h"
#include "platform/matrix.h"

namespace ostrel_game {
namespace {

using Area = ResultListArea;

constexpr std::int32_t kRowHeight = 60;
constexpr float kScrollStep = 8;
constexpr std::int32_t kLastStage = 6;
constexpr std::int32_t kNameWidth = 500;
/// Of the mask: nearly invisible, so that it only leaves its depth behind.
constexpr platform::Color kMaskColor = 0x01FFFFFF;

KeyState StateOf(LogicalKey key, int player) { return GetPlayerKeyState(key, player).state; }

/// A draw of `RandomUnit` below 1 for certain.
double NextUnit() {
  // Starting at 1 makes the loop draw at least once. A draw of exactly 1 is thrown away, as the
  // constructor would turn it into an index one past the last candidate.
  double u = 1;
  while (u >= 1) u = RandomUnit::Next();
  return u;
}

}  // namespace

GameModeResult::GameModeResult(platform::GraphicsDevice& device, bool twoPlayers,
                               const StageResult& result)
    : twoPlayers_(twoPlayers), device_(device), result_(result) {
  const std::vector<WeaponInfo> candidates =
      FindObtainableWeapons(GetWeaponCatalogue(), result.stage, result.difficulty);
  if (!candidates.empty()) {
    for (std::int32_t i = 0; i < result.weaponItemCount; ++i) {
      // Truncation gives the candidates equal shares: with 5 of them a draw of 0.5 gives 2.5, so
      // index 2, and 0.99 gives index 4. The draws are independent, so one weapon can be awarded
      // twice.
      const auto pick = static_cast<std::size_t>(NextUnit() * candidates.size());
      awards_.push_back(candidates[pick]);
    }
  }
  listHeight_ = kRowHeight * static_cast<std::int32_t>(awards_.size());
}

HResult GameModeResult::Init() {
  constexpr auto kOwnSize = platform::MipChain::None;
  return LoadPictures({
      {&background_, "data/texture/result.png", kOwnSize},
      {&mask_, "data/texture/result_mask.png", kOwnSize},
      {&newMark_, "data/texture/new.png", kOwnSize},
      {&arrow_, "data/texture/arrow.png", platform::MipChain::Full},
  });
}

std::shared_ptr<GameModeBase> GameModeResult::Update() {
  ++frame_;
  if (!decided_ && (JustPressed(LogicalKey::Decision, 0) || JustPressed(LogicalKey::Decision, 1))) {
    // Even while the doors still open.
    CloseDoors();
    decided_ = true;
  }
  if (decided_ && !DoorTransition.moving) return RecordAndLeave();
  Scroll();
  return shared_from_this();
}

std::shared_ptr<GameModeBase> GameModeResult::RecordAndLeave() {
  return HandOver([this]() -> std::shared_ptr<GameModeBase> {
    UserData::OstrelParameters& record = GetUserData();
    for (const WeaponInfo& award : awards_) {
      record.weaponObtained[static_cast<int>(award.kind)][award.number] = true;
    }
    // Clearing stage 3 at difficulty 1 sets `scenarioCleared[2][1]` and opens scenario 3, the one
    // after it. Stage 0 gives -1 here and records no clear; stage 6 is the last and opens nothing.
    const std::int32_t scenario = result_.stage - 1;
    if (scenario >= 0 && scenario < kScenarioCount && result_.difficulty >= 0 &&
        result_.difficulty < kDifficultyCount) {
      record.scenarioCleared[scenario][result_.difficulty] = true;
    }
    if (result_.stage >= 1 && result_.stage < kLastStage) record.scenarioOpen[result_.stage] = true;
    // Has to come before the menu is built: the menu's `Init` reads the save again and would load
    // a record without these awards.
    SaveUserData(record);
    auto menu = std::make_shared<GameModeMainMenu>(device_, twoPlayers_);
    if (Failed(menu->Init())) return nullptr;
    return menu;
  });
}

void GameModeResult::Scroll() {
  // Ten awards make a list of 600, so its top can go from 130 up to 640 - 600 = 40, in steps of 8
  // with the last one cut to 2. Eight awards end at 610, inside the band, and neither branch
  // applies.
  const float bottom = listY_ + static_cast<float>(listHeight_);
  if (bottom > Area::kBottom && StateOf(LogicalKey::ButtonDown, 0) == KeyState::Held) {
    listY_ = std::max(listY_ - kScrollStep, Area::kBottom - static_cast<float>(listHeight_));
  } else if (listY_ < Area::kTop && StateOf(LogicalKey::ButtonUp, 0) == KeyState::Held) {
    listY_ = std::min(listY_ + kScrollStep, Area::kTop);
  }
}

void GameModeResult::Draw(platform::SpriteBatch& sprite, platform::Font&) {
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform({});
  sprite.Draw(background_.Get(), {}, {}, {0, 0, 0.99f}, platform::kWhite);
  // The mask is drawn first, in a batch of its own: where it is opaque it keeps the rows out.
  sprite.Flush();
  sprite.Draw(mask_.Get(), {}, {}, {0, 0, 0.4f}, kMaskColor);
  DrawAwardList(sprite);
  const float bob = 3 * std::sin(static_cast<float>(frame_) / 2);
  const float quarter = std::numbers::pi_v<float> / 2;
  if (listY_ + static_cast<float>(listHeight_) > Area::kBottom)
    DrawArrow(sprite, 650 + bob, quarter);
  if (listY_ < Area::kTop) DrawArrow(sprite, 100 + bob, -quarter);
  sprite.End();
}

void GameModeResult::DrawAwardList(platform::SpriteBatch& sprite) {
  sprite.Flush();
  const auto& record = GetUserData();
  const float newWidth = static_cast<float>(newMark_.Width());
  for (std::size_t i = 0; i < awards_.size(); ++i) {
    const WeaponInfo& award = awards_[i];
    const float rowY = listY_ + static_cast<float>(kRowHeight * i);
    if (!record.weaponObtained[static_cast<int>(award.kind)][award.number]) {
      sprite.Draw(newMark_.Get(), {}, {}, {Area::kLeft, rowY + 10, Area::kDepth}, platform::kWhite);
    }
    // The mark's width stays free in rows without one, so that the pictures line up.
    float nameLeft = Area::kLeft + newWidth;
    if (award.picture.IsSet()) {
      sprite.Draw(award.picture.Get(), {}, {}, {nameLeft, rowY, Area::kDepth}, platform::kWhite);
      nameLeft += static_cast<float>(award.picture.Width());
    }
    // The text call takes a rectangle without a depth, so the transform carries it. It is undone
    // after each name, or the next row's pictures would get the depth twice, 0.5 + 0.5.
    sprite.SetTransform(platform::MatrixTranslation(0, 0, Area::kDepth));
    const auto left = static_cast<std::int32_t>(nameLeft);
    const auto top = static_cast<std::int32_t>(rowY);
    font_.DrawTextCp932(sprite, award.name, {left, top, left + kNameWidth, top + kRowHeight},
                        platform::DT_SINGLELINE | platform::DT_VCENTER, 0xFF000000);
    sprite.SetTransform({});
  }
}

void GameModeResult::DrawArrow(platform::SpriteBatch& sprite, float y, float angle) const {
  sprite.SetTransform(platform::MatrixScaling(0.4f, 0.4f, 1) * platform::MatrixRotationZ(angle) *
                      platform::MatrixTranslation(640, y, 0));
  sprite.Draw(arrow_.Get(), {}, {42, 62, 0}, {0, 0, 0.3f}, platform::kWhite);
  sprite.SetTransform({});
}

}  // namespace ostrel_game
