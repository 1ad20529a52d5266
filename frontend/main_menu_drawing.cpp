/*
 * Draws the main menu, one screen at a time: `Draw` opens the batch, lays down the shared
 * background, passes control to the method of the current screen and closes the batch. Those
 * methods are const and take what they show from the menu's cursors and animation values, the
 * saved progress and the weapon catalogue. All of them draw into the batch that is already open.
 * Whoever sets a transform puts the identity back, because the pictures that follow are placed in
 * plain screen pixels.
 */
#include <numbers>

#include "actors/weapons/weapon_catalogue.h"
#include "app/batch.h"
#include "app/door_transition.h"
#include "frontend/difficulty_window.h"
#include "frontend/frontend_tunables.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/main_menu_texts.h"
#include "frontend/menu_text.h"
#include "frontend/save/user_data.h"
#include "platform/matrix.h"

namespace ostrel_game {
namespace {

using platform::Color;
using platform::Rect;
using platform::Size;
using platform::Vec3;

constexpr Color kWhite = platform::kWhite;
// The pixel of the arrow picture that lands on the translated point. The half turn in `DrawArrows`
// goes about it too, so the turned arrow stays on its spot.
constexpr Vec3 kArrowTip{42, 62.5f, 0};
constexpr float kPortraitY = 330;
constexpr std::array<float, kCharacterKindCount> kPortraitX = {375, 545, 715};
constexpr Vec3 kWeaponAnchors[kPlayerCount] = {{250, 230, 0}, {875, 230, 0}};
// In the font's own pixels, before scaling: at scale 0.25 the text wraps within 475 by 200 on the
// screen, at 0.4 within 760 by 320.
constexpr Size kWrapped{1900, 800};
// An empty rectangle, used with `kLine`: without clipping the text may run past it, so only its
// corner matters.
constexpr Size kNoArea{};
constexpr std::uint32_t kWrap = platform::DT_WORDBREAK;
constexpr std::uint32_t kLine = platform::DT_NOCLIP;

/// Stars of the difficulties that a scenario has been cleared at.
constexpr std::array<Color, kDifficultyCount> kStarColors = {0xFF00FF00, 0xFF00FFFF, 0xFF0000FF,
                                                             0xFFFF00FF, 0xFFFF0000};
constexpr Color kUnclearedStar = 0xFF969696;

// The corner goes into the translation, which is applied after the scaling; given as the draw
// position it would shrink along with the picture. The depth can be a draw position, because the
// scaling leaves that axis at 1.
void DrawScaled(platform::SpriteBatch& sprite, const TextureHandle& picture, float scale,
                Vec3 topLeft) {
  sprite.SetTransform(platform::MatrixScaling(scale, scale, 1) *
                      platform::MatrixTranslation(topLeft.x, topLeft.y, 0));
  sprite.Draw(picture.Get(), {}, {}, {0, 0, topLeft.z}, kWhite);
  sprite.SetTransform({});
}

// `place` is an index into the list of the kind, not a weapon number. Null past either end, and
// for a kind with an empty list at once; `kind` itself must be valid.
const WeaponInfo* EntryAt(std::int32_t kind, std::int32_t place) {
  const auto& entries = GetWeaponCatalogue()[static_cast<WeaponKind>(kind)];
  if (place < 0 || place >= static_cast<std::int32_t>(entries.size())) return nullptr;
  return &entries[place];
}

/// The nearest obtained entry of the same kind `step` places or more away.
const WeaponInfo* NearestObtained(std::int32_t kind, std::int32_t place, int step) {
  const auto& record = GetUserData();
  // Starts one step away, so the entry at `place` never counts, and stops when `EntryAt` runs off
  // the list; `step` must therefore not be 0. With places 0 and 3 obtained, going from 0 by 1
  // passes over 1 and 2 and returns 3, while going by -1 returns null.
  for (std::int32_t at = place + step; const WeaponInfo* entry = EntryAt(kind, at); at += step) {
    // The save is indexed by weapon number, which is why the place isn't used here.
    if (record.weaponObtained[kind][entry->number]) return entry;
  }
  return nullptr;
}

}  // namespace

void GameModeMainMenu::Draw(platform::SpriteBatch& sprite, platform::Font& font) {
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform({});
  sprite.Draw(background_.Get(), {}, {}, {0, 0, 1.0f}, kWhite);
  switch (screen_) {
    case MainMenuScreen::Prepare:
      DrawPrepare(sprite, font);
      break;
    case MainMenuScreen::CharacterSelect:
      DrawCharacterSelect(sprite, font);
      break;
    case MainMenuScreen::WeaponSelect:
      DrawWeaponSelect(sprite, font);
      break;
    case MainMenuScreen::ScenarioSelect:
      DrawScenarioSelect(sprite, font);
      break;
  }
  sprite.End();
}

void GameModeMainMenu::DrawPrepare(platform::SpriteBatch& sprite, platform::Font& font) const {
  sprite.Draw(messageWindow_.Get(), {}, {}, {0, 0, 1.0f}, kWhite);
  // `panelCursor_` must stay within 0 to 2, the range of the help texts.
  DrawMenuText(sprite, font, MainMenuPrepareHelpTexts[panelCursor_], {150, 540, 0.1f, 0.45f},
               {2000, 700}, kWrap);
  if (!DoorTransition.moving && !hideArrows_) DrawArrows(sprite);
  for (int i = 0; i < 3; ++i) {
    const PreparePanel& panel = panels_[i];
    sprite.SetTransform(platform::MatrixScaling(panel.scale, panel.scale, 1) *
                        platform::MatrixTranslation(panel.x, panel.y, 0));
    // The faces lie side by side in one picture, so panel 1 takes the columns from 348 to 696. The
    // origin is the middle of a face: `panel.x` and `panel.y` place the centre, and a panel grows
    // evenly around it.
    sprite.Draw(panelFaces_.Get(), Rect{348 * i, 0, 348 * i + 348, 348}, {174, 174, 0},
                {0, 0, panel.depth}, kWhite);
  }
  sprite.SetTransform({});
}

void GameModeMainMenu::DrawArrows(platform::SpriteBatch& sprite) const {
  sprite.SetTransform(platform::MatrixTranslation(880 + arrowOffset_[0], 350, 0));
  sprite.Draw(arrow_.Get(), {}, kArrowTip, {}, kWhite);
  // Turned first and moved second; the other order would swing the arrow around the screen's
  // corner.
  sprite.SetTransform(platform::MatrixRotationZ(std::numbers::pi_v<float>) *
                      platform::MatrixTranslation(380 + arrowOffset_[1], 350, 0));
  sprite.Draw(arrow_.Get(), {}, kArrowTip, {}, kWhite);
  sprite.SetTransform({});
}

void GameModeMainMenu::DrawCharacterSelect(platform::SpriteBatch& sprite,
                                           platform::Font& font) const {
  sprite.Draw(characterBack_.Get(), {}, {}, {0, 0, 0.8f}, kWhite);
  DrawPortraits(sprite);
  // Player 2's side shows the partner of a one-player game too, with the tag that nobody plays it.
  for (int p = 0; p < kPlayerCount; ++p) {
    const int character = characterCursor_[p];
    const CharacterTexts& texts = CharacterProfiles[character];
    DrawScaled(sprite, standPictures_[character], 0.6f,
               p == 0 ? Vec3{-50, 120, 0.5f} : Vec3{900, 120, 0.5f});
    // Picks the first pair for player 1 and the second for player 2. The name thus goes to (360,
    // 160) or (450, 560).
    const auto at = [p](float x1, float y1, float x2, float y2, float scale) {
      return TextPlacement{p == 0 ? x1 : x2, p == 0 ? y1 : y2, 0.05f, scale};
    };
    DrawMenuText(sprite, font, texts.name, at(360, 160, 450, 560, 0.4f), kWrapped, kWrap);
    DrawMenuText(sprite, font, texts.description, at(380, 200, 480, 600, 0.25f), kWrapped, kWrap);
    DrawMenuText(sprite, font, texts.specialAttack, at(471, 266, 585, 668, 0.25f), kWrapped, kWrap);
  }
  if (players_ == 1) sprite.Draw(characterNoEntry_.Get(), {}, {}, {1150, 200, 0.5f}, kWhite);
}

void GameModeMainMenu::DrawPortraits(platform::SpriteBatch& sprite) const {
  // The third character appears once scenario 4, which is stage 5, is open.
  const int selectable = GetUserData().scenarioOpen[4] ? 3 : 2;
  for (int c = 0; c < selectable; ++c) {
    const Vec3 topLeft{kPortraitX[c], kPortraitY, 0.05f};
    const bool first = characterCursor_[0] == c;
    // In a one-player game the second cursor still chooses the partner's standing picture, but it
    // marks no portrait.
    const bool second = players_ == 2 && characterCursor_[1] == c;
    const TextureHandle& portrait = first || second ? activePortraits_[c] : portraits_[c];
    sprite.Draw(portrait.Get(), {}, {}, topLeft, kWhite);
    if (first) sprite.Draw(playerMarks_[0].Get(), {}, {}, topLeft, kWhite);
    if (second) sprite.Draw(playerMarks_[1].Get(), {}, {}, topLeft, kWhite);
    // Both players may be on the same portrait; the stamp then appears as soon as either has
    // decided.
    if ((first && characterDecided_[0]) || (second && characterDecided_[1])) {
      DrawScaled(sprite, decided_, 0.6f, {topLeft.x + 45, topLeft.y + 140, topLeft.z});
    }
  }
}

void GameModeMainMenu::DrawWeaponSelect(platform::SpriteBatch& sprite, platform::Font& font) const {
  sprite.Draw(weaponBack_.Get(), {}, {}, {0, 0, 0}, kWhite);
  sprite.Draw(weaponShade_.Get(), {}, {}, {0, 0, 0}, kWhite);
  for (int p = 0; p < kPlayerCount; ++p) DrawWeaponPanel(sprite, font, p);
  if (players_ == 1) sprite.Draw(weaponNoEntry_.Get(), {}, {}, {0, 0, 0}, kWhite);
}

void GameModeMainMenu::DrawWeaponPanel(platform::SpriteBatch& sprite, platform::Font& font,
                                       int p) const {
  const Vec3 a = kWeaponAnchors[p];
  const std::int32_t kind = weaponKindCursor_[p];
  // Null when the cursor points at no entry. The panel then loses its name, commentary, picture
  // and performance, but keeps the arrows and the names of the kinds.
  const WeaponInfo* entry = EntryAt(kind, weaponIndexCursor_[p]);
  if (entry) DrawPerformance(sprite, font, p);

  // The arrows have their origin inside the picture, so they pulse around a fixed point instead of
  // drifting as the scale changes.
  sprite.SetTransform(platform::MatrixScaling(weaponArrowScale_, weaponArrowScale_, 1) *
                      platform::MatrixTranslation(a.x + 70, a.y + 20, 0));
  sprite.Draw(weaponArrows_.Get(), {}, {191, 121.5f, 0}, {}, kWhite);
  sprite.SetTransform({});

  DrawMenuText(sprite, font, WeaponKindNames[kind],
               p == 0 ? TextPlacement{190, 20, 0, 0.45f} : TextPlacement{820, 18, 0, 0.45f},
               kNoArea, kLine);
  if (entry) {
    DrawMenuTextCp932(sprite, font, entry->name, {a.x - 10, a.y, 0, 0.45f}, {400, 104},
                      platform::DT_SINGLELINE);
    const float commentaryX = p == 0 ? 300 : 925;
    DrawMenuTextCp932(sprite, font, entry->commentary, {commentaryX, 535, 0, 0.25f}, {1200, 804},
                      kWrap);
    DrawMenuTextCp932(sprite, font, entry->name, {commentaryX, 485, 0, 0.3f}, {1200, 804}, kWrap);
    if (entry->picture.IsSet()) DrawScaled(sprite, entry->picture, 0.4f, {a.x + 80, a.y + 40, 0});
  }
  // The next obtained weapon goes below the current one and the previous above. Weapons not yet
  // obtained are passed over, and a side without any stays blank.
  if (const WeaponInfo* next = NearestObtained(kind, weaponIndexCursor_[p], 1)) {
    DrawMenuTextCp932(sprite, font, next->name, {a.x, a.y + 130, 0, 0.25f}, kNoArea, kLine);
  }
  if (const WeaponInfo* previous = NearestObtained(kind, weaponIndexCursor_[p], -1)) {
    DrawMenuTextCp932(sprite, font, previous->name, {a.x, a.y - 130, 0, 0.25f}, kNoArea, kLine);
  }
  // The neighbouring kinds, whether the players have weapons of them or not.
  const std::int32_t previousKind = (kind + kWeaponKindCount - 1) % kWeaponKindCount;
  // Both neighbours wrap around. With five kinds, kind 4 is followed by 0; the count added for the
  // previous kind makes 0 give 4, where a plain subtraction would leave -1 as an index.
  const std::int32_t nextKind = (kind + 1) % kWeaponKindCount;
  DrawMenuText(sprite, font, WeaponKindNames[previousKind], {a.x - 180, a.y, 0, 0.25f}, kNoArea,
               kLine);
  DrawMenuText(sprite, font, WeaponKindNames[nextKind], {a.x + 200, a.y, 0, 0.25f}, kNoArea, kLine);
  if (weaponDecided_[p]) sprite.Draw(decided_.Get(), {}, {}, {a.x - 10, a.y - 20, 0}, kWhite);
}

void GameModeMainMenu::DrawPerformance(platform::SpriteBatch& sprite, platform::Font& font,
                                       int p) const {
  const WeaponInfo* entry = EntryAt(weaponKindCursor_[p], weaponIndexCursor_[p]);
  if (!entry) return;
  for (std::size_t j = 0; j < entry->performance.size(); ++j) {
    // Rows are 40 pixels apart, at the same height for both players: the third is at 535.
    const float y = 455 + 40 * static_cast<float>(j);
    DrawMenuTextCp932(sprite, font, entry->performance[j], {p == 0 ? 40.0f : 665.0f, y, 0, 0.25f},
                      kNoArea, kLine);
  }
}

void GameModeMainMenu::DrawScenarioSelect(platform::SpriteBatch& sprite,
                                          platform::Font& font) const {
  const auto& record = GetUserData();
  const std::int32_t s = scenarioCursor_;
  sprite.Draw(scenarioFrame_.Get(), {}, {}, {0, 0, 0.4f}, kWhite);
  // One cell of 519 pixels for each scenario: scenario 2 shows the columns from 1038 to 1557.
  sprite.Draw(thumbnails_.Get(), Rect{519 * s, 0, 519 * s + 519, 357}, {}, {700, 50, 0.45f},
              kWhite);
  for (int i = 0; i < kScenarioCount; ++i) {
    // A closed scenario leaves a gap instead of moving the later ones up, because the arrow below
    // works out its height from the scenario's number alone.
    if (!record.scenarioOpen[i]) continue;
    DrawMenuTextCp932(sprite, font, tunables::ScenarioNames[i].Get(),
                      {160, 100 + 50 * static_cast<float>(i), 0.4f, 0.3f}, kNoArea, kLine);
  }
  DrawMenuTextCp932(sprite, font, tunables::ScenarioCommentaries[s].Get(), {800, 500, 0.4f, 0.3f},
                    {1200, 650}, kWrap);
  // Follows the spacing of the names: for scenario 2 the tip is at 213, beside the name that
  // starts at 200. It sways half as far as on the preparation screen.
  sprite.SetTransform(
      platform::MatrixScaling(0.4f, 0.4f, 1) *
      platform::MatrixTranslation(135 + arrowOffset_[0] / 2, 113 + 50 * static_cast<float>(s), 0));
  sprite.Draw(arrow_.Get(), {}, kArrowTip, {0, 0, 0.3f}, kWhite);
  // Needed before the stars, which would otherwise take on the arrow's scale and position.
  sprite.SetTransform({});
  for (int d = 0; d < kDifficultyCount; ++d) {
    // The colour tells the difficulty and grey means not cleared, so the row depends on the
    // scenario under the cursor.
    const Color color = record.scenarioCleared[s][d] ? kStarColors[d] : kUnclearedStar;
    sprite.Draw(star_.Get(), {}, {}, {750 + 32 * static_cast<float>(d), 330, 0.3f}, color);
  }
  DifficultyWindow::Draw(sprite, font);
}

}  // namespace ostrel_game
