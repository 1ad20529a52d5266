/*
 * Runs the menu from which a stage is started: a ring of three panels leads to the character,
 * weapon and scenario screens, and the last of these opens the difficulty window and then starts
 * the stage. Each frame `Update` passes the players' keys to handlers that act by the current
 * screen. Cursors hold a choice until it is decided; it then goes into the shared user record,
 * which the destructor saves. Leaving takes two steps: a handler sets the leaving flag and shuts
 * the doors, and `Update` hands over once they rest.
 */
#include "frontend/game_mode_main_menu.h"

#include <algorithm>
#include <utility>

#include "actors/weapons/weapon_catalogue.h"
#include "app/door_transition.h"
#include "app/mode_switch.h"
#include "engine/input/player_input.h"
#include "frontend/difficulty_window.h"
#include "frontend/game_mode_title.h"
#include "frontend/save/user_data.h"
#include "frontend/stage_starter.h"

namespace ostrel_game {
namespace {

using UserData::OstrelParameters;

constexpr std::int32_t kPanelCount = 3;
constexpr std::int32_t kHinaScenario = 4;

// There is no range check here: `kind` must be from 0 to `kWeaponKindCount` - 1.
const WeaponCatalogue::Entries& EntriesOf(std::int32_t kind) {
  return GetWeaponCatalogue()[static_cast<WeaponKind>(kind)];
}

// The record is indexed by the weapon's own number, while the weapon cursors hold places among the
// entries; the two must not be mixed up.
bool Obtained(const OstrelParameters& record, const WeaponInfo& entry) {
  return record.weaponObtained[static_cast<int>(entry.kind)][entry.number];
}

/// The place of the first entry of `kind` that the players have, if any.
std::optional<std::int32_t> FirstObtained(const OstrelParameters& record, std::int32_t kind) {
  const auto& entries = EntriesOf(kind);
  const auto found = std::ranges::find_if(
      entries, [&](const WeaponInfo& entry) { return Obtained(record, entry); });
  if (found == entries.end()) return std::nullopt;
  return static_cast<std::int32_t>(found - entries.begin());
}

// The third character joins once the scenario at index 4, the fifth, is open. `MoveCharacter`
// wraps at this count, so moving the cursor does not reach a locked character.
std::int32_t SelectableCharacters(const OstrelParameters& record) {
  return record.scenarioOpen[kHinaScenario] ? 3 : 2;
}

/// Player 2 never keeps player 1's character.
void KeepCharactersApart(OstrelParameters& record) {
  if (record.playerCharacter[0] == record.playerCharacter[1]) {
    record.playerCharacter[1] = record.playerCharacter[0] == CharacterKind::Kappa
                                    ? CharacterKind::Yuko
                                    : CharacterKind::Kappa;
  }
}

// The level is kept per character, not per player, so changing the character changes the level
// too.
PlayerSetup SetupOf(const OstrelParameters& record, int player) {
  const CharacterKind character = record.playerCharacter[player];
  return {character, record.playerWeaponKind[player], record.playerWeaponNumber[player],
          record.characterLevel[static_cast<int>(character)], 0};
}

}  // namespace

GameModeMainMenu::~GameModeMainMenu() { SaveUserData(GetUserData()); }

HResult GameModeMainMenu::Init() {
  constexpr auto kOwnSize = platform::MipChain::None;
  // The first load of a path settles its mip levels, so `arrow.png` asks for full ones here just
  // as the difficulty window does.
  constexpr auto kScaled = platform::MipChain::Full;
  if (Failed(LoadPictures({
          {&background_, "data/texture/mainmenu.png", kOwnSize},
          {&arrow_, "data/texture/arrow.png", kScaled},
          {&panelFaces_, "data/texture/mainmenu2.png", kScaled},
          {&weaponBack_, "data/texture/WeapnMenu.png", kOwnSize},
          {&weaponShade_, "data/texture/WeaponMenuAlphaBlack.png", kOwnSize},
          {&weaponNoEntry_, "data/texture/weaponMenu_NoEntry.png", kOwnSize},
          {&weaponArrows_, "data/texture/weaponMenuSelectArrows.png", kScaled},
          {&messageWindow_, "data/texture/mainmenuMessageWindows.png", kOwnSize},
          {&standPictures_[0], "data/texture/standpic_0.png", kScaled},
          {&standPictures_[1], "data/texture/standpic_10.png", kScaled},
          {&standPictures_[2], "data/texture/standpic_20.png", kScaled},
      }))) {
    return E_FAIL;
  }
  if (Failed(DifficultyWindow::LoadResources())) return E_FAIL;
  if (Failed(LoadPictures({
          {&star_, "data/texture/Star.png", kScaled},
          {&characterBack_, "data/texture/charcter_select_back.png", kOwnSize},
          {&decided_, "data/texture/Kettei.png", kScaled},
          {&portraits_[0], "data/texture/charcter_select_tenkuro_.png", kOwnSize},
          {&portraits_[1], "data/texture/charcter_select_yuko_.png", kOwnSize},
          {&portraits_[2], "data/texture/charcter_select_hina_.png", kOwnSize},
          {&activePortraits_[0], "data/texture/charcter_select_tenkuro_active.png", kOwnSize},
          {&activePortraits_[1], "data/texture/charcter_select_yuko_active.png", kOwnSize},
          {&activePortraits_[2], "data/texture/charcter_select_hina_active.png", kOwnSize},
          {&playerMarks_[0], "data/texture/charcter_select_active_1p.png", kOwnSize},
          {&playerMarks_[1], "data/texture/charcter_select_active_2p.png", kOwnSize},
          {&scenarioFrame_, "data/texture/scenariomenuflame.png", kOwnSize},
          {&thumbnails_, "data/texture/Thumbnail.png", kOwnSize},
          {&characterNoEntry_, "data/texture/charcter_select_noentry.png", kOwnSize},
      }))) {
    return E_FAIL;
  }
  if (Failed(LoadSounds({
          {&decision_, "data/sound/Decision.wav"},
          {&cancel_, "data/sound/Cancel.wav"},
          {&select_, "data/sound/Select.wav"},
          {&music_, "data/sound/BGM/BGM_mainmanu.wav"},
      }))) {
    return E_FAIL;
  }

  hideArrows_ = false;
  screen_ = MainMenuScreen::Prepare;
  panelCursor_ = 0;
  scenarioCursor_ = 0;
  leaving_ = false;
  players_ = twoPlayers_ ? 2 : 1;

  // The file can have changed since it was last read; only a whole record replaces the one in
  // memory, which may hold more than the file when the last save failed.
  OstrelParameters& record = GetUserData();
  if (OstrelParameters read = record; LoadUserData(read)) record = read;
  // Turns saved weapons into cursor places, so it has to come after the record is settled.
  for (const int player : {0, 1}) ReadPlayer(player);

  // These are the places where `AnimatePanels` comes to rest for cursor 0, so nothing slides on
  // the first frame. Change them together with its slots.
  panels_ = {{{640, 350, 0.8f, 0.8f}, {240, 200, 0.9f, 0.3f}, {1040, 200, 0.9f, 0.3f}}};
  weaponArrowScale_ = 0.7f;
  arrowOffset_ = {0, 0};
  weaponDecided_ = {false, false};
  characterDecided_ = {false, false};

  OpenDoors();
  toTitle_ = false;
  music_.PlayBgm();
  for (const int player : {0, 1}) {
    characterCursor_[player] = static_cast<std::int32_t>(record.playerCharacter[player]);
  }
  return S_OK;
}

void GameModeMainMenu::ReadPlayer(int player) {
  const OstrelParameters& record = GetUserData();
  std::int32_t kind = static_cast<std::int32_t>(record.playerWeaponKind[player]);
  // A kind without weapons has nothing to show: the cursor goes where there is one.
  for (int tries = 0; tries < kWeaponKindCount && EntriesOf(kind).empty(); ++tries) {
    kind = (kind + 1) % kWeaponKindCount;
  }
  const auto& entries = EntriesOf(kind);
  const auto saved = std::ranges::find_if(entries, [&](const WeaponInfo& entry) {
    return entry.number == record.playerWeaponNumber[player];
  });
  weaponKindCursor_[player] = kind;
  // When the kind had to move on, the saved number is looked up among the new kind's entries. If
  // it is not there, the cursor takes the first weapon obtained, or place 0 when there is none;
  // for a kind without entries that place is out of range, which `DecideWeapon` checks.
  weaponIndexCursor_[player] = saved != entries.end()
                                   ? static_cast<std::int32_t>(saved - entries.begin())
                                   : FirstObtained(record, kind).value_or(0);
}

std::shared_ptr<GameModeBase> GameModeMainMenu::Update() {
  BounceArrows();
  // The flag is tested before each player, not once a frame: when player 1's key starts the
  // leaving, player 2's keys no longer count, so a second way out cannot replace the first.
  for (int player = 0; player < players_ && !leaving_; ++player) HandleKeys(player);
  if (screen_ == MainMenuScreen::Prepare) AnimatePanels(panelCursor_);
  if (leaving_ && !DoorTransition.moving) return HandOverNow();
  return shared_from_this();
}

void GameModeMainMenu::HandleKeys(int player) {
  // The window takes the keys first. A cancel at full size only starts its shrinking, so it still
  // counts as open below and `OnCancel` leaves the screen alone.
  if (DifficultyWindow::IsOpen()) DifficultyWindow::Update(player);
  // Only one direction counts per player and frame, with left before right, up and down.
  // `Decision` and `Cancel` are tested besides, so one frame can move a cursor and confirm the new
  // place.
  if (JustPressed(LogicalKey::ButtonLeft, player)) {
    OnLeft(player);
  } else if (JustPressed(LogicalKey::ButtonRight, player)) {
    OnRight(player);
  } else if (JustPressed(LogicalKey::ButtonUp, player)) {
    OnUp(player);
  } else if (JustPressed(LogicalKey::ButtonDown, player)) {
    OnDown(player);
  }
  if (JustPressed(LogicalKey::Decision, player)) OnDecision(player);
  if (JustPressed(LogicalKey::Cancel, player)) OnCancel(player);
}

void GameModeMainMenu::OnLeft(int player) {
  switch (screen_) {
    case MainMenuScreen::Prepare:
      select_.Play();
      panelCursor_ = panelCursor_ == 0 ? kPanelCount - 1 : panelCursor_ - 1;
      break;
    case MainMenuScreen::CharacterSelect:
      MoveCharacter(player, -1);
      break;
    case MainMenuScreen::WeaponSelect:
      if (!weaponDecided_[player]) ChangeWeaponKind(player, 0);
      break;
    case MainMenuScreen::ScenarioSelect:
      break;
  }
}

void GameModeMainMenu::OnRight(int player) {
  switch (screen_) {
    case MainMenuScreen::Prepare:
      select_.Play();
      panelCursor_ = panelCursor_ == kPanelCount - 1 ? 0 : panelCursor_ + 1;
      break;
    case MainMenuScreen::CharacterSelect:
      MoveCharacter(player, 1);
      break;
    case MainMenuScreen::WeaponSelect:
      if (!weaponDecided_[player]) ChangeWeaponKind(player, 1);
      break;
    case MainMenuScreen::ScenarioSelect:
      break;
  }
}

void GameModeMainMenu::OnUp(int player) {
  if (screen_ == MainMenuScreen::WeaponSelect) {
    if (!weaponDecided_[player]) ChangeWeapon(player, 0);
  } else if (screen_ == MainMenuScreen::ScenarioSelect && !DifficultyWindow::IsOpen() &&
             scenarioCursor_ - 1 >= 0) {
    select_.Play();
    --scenarioCursor_;
  }
}

// The scenario list does not wrap, and it stops before the first locked entry: with 0, 1 and 2
// open and 3 locked, the cursor ends at 2 even if 4 is open. The range test has to stay ahead of
// the look into `scenarioOpen`.
void GameModeMainMenu::OnDown(int player) {
  if (screen_ == MainMenuScreen::WeaponSelect) {
    if (!weaponDecided_[player]) ChangeWeapon(player, 1);
  } else if (screen_ == MainMenuScreen::ScenarioSelect && !DifficultyWindow::IsOpen() &&
             scenarioCursor_ + 1 < kScenarioCount &&
             GetUserData().scenarioOpen[scenarioCursor_ + 1]) {
    select_.Play();
    ++scenarioCursor_;
  }
}

void GameModeMainMenu::OnDecision(int player) {
  switch (screen_) {
    case MainMenuScreen::Prepare:
      decision_.Play();
      // Relies on `MainMenuScreen` giving the three screens the values 1 to 3 in the order of the
      // panels: confirming panel 2 opens the screen of value 3.
      screen_ = static_cast<MainMenuScreen>(panelCursor_ + 1);
      // The panels move only on the `Prepare` screen, so they turn back to the first one when the
      // player returns.
      panelCursor_ = 0;
      break;
    case MainMenuScreen::CharacterSelect:
      DecideCharacter(player);
      break;
    case MainMenuScreen::WeaponSelect:
      DecideWeapon(player);
      break;
    case MainMenuScreen::ScenarioSelect:
      if (!DifficultyWindow::IsOpen()) {
        DifficultyWindow::Open();
      } else {
        // Whether the window is still growing or already closing, this confirms it.
        hideArrows_ = true;
        StartScenario(scenarioCursor_);
      }
      break;
  }
}

void GameModeMainMenu::OnCancel(int player) {
  switch (screen_) {
    case MainMenuScreen::Prepare:
      CloseDoors();
      leaving_ = true;
      hideArrows_ = true;
      // Makes `HandOverNow` build the title instead of looking for a stage in `next_`.
      toTitle_ = true;
      break;
    case MainMenuScreen::CharacterSelect:
      cancel_.Play();
      // The first cancel takes back the player's own decision, and only the next one leaves the
      // screen.
      if (characterDecided_[player]) {
        characterDecided_[player] = false;
      } else {
        // Unlike on the weapon screen, the other player's decision goes too, so the next visit
        // starts with none.
        characterDecided_ = {false, false};
        screen_ = MainMenuScreen::Prepare;
      }
      break;
    case MainMenuScreen::WeaponSelect:
      cancel_.Play();
      // The other player's decision stays for the next visit.
      if (weaponDecided_[player]) {
        weaponDecided_[player] = false;
      } else {
        screen_ = MainMenuScreen::Prepare;
      }
      break;
    case MainMenuScreen::ScenarioSelect:
      // While the window is open, it closes itself.
      if (!DifficultyWindow::IsOpen()) {
        cancel_.Play();
        screen_ = MainMenuScreen::Prepare;
      }
      break;
  }
}

void GameModeMainMenu::MoveCharacter(int player, int step) {
  if (characterDecided_[player]) return;
  select_.Play();
  const std::int32_t count = SelectableCharacters(GetUserData());
  std::int32_t& cursor = characterCursor_[player];
  cursor += step;
  // With two characters, a step right from 1 gives 2 and wraps to 0; a step left from 0 gives -1
  // and wraps to 1.
  if (cursor < 0) cursor = count - 1;
  if (cursor > count - 1) cursor = 0;
}

void GameModeMainMenu::DecideCharacter(int player) {
  const int other = 1 - player;
  // Both cursors may rest on one character until somebody decides; the second to decide is then
  // refused. In a one-player game the other is never decided, so this lets the choice through.
  if (characterDecided_[other] && characterCursor_[0] == characterCursor_[1]) {
    cancel_.Play();
    return;
  }
  if (!characterDecided_[player]) {
    characterDecided_[player] = true;
    decision_.Play();
  }
  OstrelParameters& record = GetUserData();
  record.playerCharacter[player] = static_cast<CharacterKind>(characterCursor_[player]);
  // Matters for one player too: picking Kappa while the record has Kappa for player 2 turns player
  // 2 into Yuko.
  KeepCharactersApart(record);
  if (players_ == 1) {
    characterDecided_[player] = false;
    screen_ = MainMenuScreen::Prepare;
  } else if (characterDecided_[0] && characterDecided_[1]) {
    characterDecided_ = {false, false};
    // Both are written again from the cursors, which differ by now, because the separation above
    // may have changed player 2. Say player 2 picks Kappa while the record still has Kappa for
    // player 1, and is moved to Yuko; when player 1 then picks a third character, only this loop
    // brings Kappa back.
    for (const int p : {0, 1}) {
      record.playerCharacter[p] = static_cast<CharacterKind>(characterCursor_[p]);
    }
    screen_ = MainMenuScreen::Prepare;
  }
}

void GameModeMainMenu::DecideWeapon(int player) {
  if (!weaponDecided_[player]) {
    weaponDecided_[player] = true;
    decision_.Play();
  }
  // With two players nothing is written until both have decided, so the first can still cancel.
  // Unlike characters, both may take the same weapon.
  if (players_ == 2 && !(weaponDecided_[0] && weaponDecided_[1])) return;
  OstrelParameters& record = GetUserData();
  for (int p = 0; p < players_; ++p) {
    // Cleared before the skip below, so that a player with nothing to take is not left decided,
    // with a locked cursor, on the next visit.
    weaponDecided_[p] = false;
    const auto& entries = EntriesOf(weaponKindCursor_[p]);
    const std::size_t place = static_cast<std::size_t>(weaponIndexCursor_[p]);
    // Without an entry to show there is nothing to take, and the saved weapon stays.
    if (place >= entries.size()) continue;
    record.playerWeaponKind[p] = static_cast<WeaponKind>(weaponKindCursor_[p]);
    record.playerWeaponNumber[p] = entries[place].number;
  }
  screen_ = MainMenuScreen::Prepare;
}

// Direction 0 goes to the previous kind and any other value to the next, passing over kinds of
// which nothing has been obtained. With nothing obtained at all, the cursors stay.
void GameModeMainMenu::ChangeWeaponKind(int player, int direction) {
  select_.Play();
  const int step = direction == 0 ? -1 : 1;
  // The fifth try is the kind itself.
  for (int k = 1; k <= kWeaponKindCount; ++k) {
    // Going back from kind 1, the third try is (1 - 3 + 10) % 5 = 3. The added 10 keeps the left
    // side positive, as % would otherwise give a negative kind.
    const std::int32_t kind =
        (weaponKindCursor_[player] + k * step + 2 * kWeaponKindCount) % kWeaponKindCount;
    if (const auto place = FirstObtained(GetUserData(), kind)) {
      weaponKindCursor_[player] = kind;
      // A place in one kind means nothing in another, so the cursor starts at the first weapon
      // obtained. When only the current kind has any, the last try comes back to it and resets the
      // place as well.
      weaponIndexCursor_[player] = *place;
      return;
    }
  }
}

// Passes over weapons not obtained and does not wrap: with places 0, 2 and 5 obtained, the next
// after 2 is 5, and a further step from 5 changes nothing and makes no sound. A kind with one
// entry or none never enters the loop.
void GameModeMainMenu::ChangeWeapon(int player, int direction) {
  const auto& entries = EntriesOf(weaponKindCursor_[player]);
  const auto size = static_cast<std::int32_t>(entries.size());
  const int step = direction == 0 ? -1 : 1;
  for (std::int32_t distance = 1; distance < size; ++distance) {
    const std::int32_t place = weaponIndexCursor_[player] + distance * step;
    if (place < 0 || place >= size) return;
    if (Obtained(GetUserData(), entries[place])) {
      select_.Play();
      weaponIndexCursor_[player] = place;
      return;
    }
  }
}

void GameModeMainMenu::StartScenario(std::int32_t scenario) {
  // Both setups come from the record, not from the cursors, so a choice moved to but not decided
  // does not count.
  const OstrelParameters& record = GetUserData();
  const StageSetup start{
      .difficulty = DifficultyWindow::Cursor(),
      .player1 = SetupOf(record, 0),
      .twoPlayers = twoPlayers_,
      .maxHitPoint = record.maxHitPoint,
      .player2 = SetupOf(record, 1),
      .backToTitle = false,
  };
  PendingMode stage = BuildStage(scenario, device_, start);
  // Tested before the leaving flag and the doors are touched, so without a stage the menu keeps
  // running.
  if (!stage) return;
  // The stage is only kept here; `HandOverNow` initialises it once the doors rest and the menu's
  // pictures are released.
  next_ = std::move(stage);
  leaving_ = true;
  CloseDoors();
}

std::shared_ptr<GameModeBase> GameModeMainMenu::HandOverNow() {
  if (toTitle_) {
    return HandOver([this] {
      std::shared_ptr<GameModeBase> title = BuildMode<GameModeTitle>(device_);
      // The title uses the same window, so it has to find it shut and on the default row.
      DifficultyWindow::Reset();
      return title;
    });
  }
  return HandOver([this] {
    // Nothing draws the menu again, and the stage's pictures need the room.
    ReleasePictures();
    std::shared_ptr<GameModeBase> stage = next_.Initialise();
    // `StartScenario` has already copied the difficulty into the stage's setup, so the cursor may
    // go back.
    DifficultyWindow::Reset();
    return stage;
  });
}

// Has to name every handle that `Init` loads; one left out would hold its picture while the stage
// loads. Releasing `arrow_` does not free `arrow.png`, as the difficulty window's static handle
// still holds it.
void GameModeMainMenu::ReleasePictures() {
  for (TextureHandle* picture :
       {&background_, &arrow_, &panelFaces_, &weaponBack_, &weaponShade_, &weaponNoEntry_,
        &weaponArrows_, &messageWindow_, &star_, &characterBack_, &decided_, &scenarioFrame_,
        &thumbnails_, &characterNoEntry_}) {
    picture->Release();
  }
  for (auto* row : {&standPictures_, &portraits_, &activePortraits_}) {
    for (TextureHandle& picture : *row) picture.Release();
  }
  for (TextureHandle& picture : playerMarks_) picture.Release();
}

void GameModeMainMenu::BounceArrows() {
  for (int i = 0; i < 2; ++i) {
    const float step = arrowsGoRight_[i] ? 1.0f : -1.0f;
    arrowOffset_[i] += 3 * step;
    // Offsets in steps of 3 turn at 21 and -21, the first multiples past 20. The scale goes 0.01
    // with each step of the second offset, so it stays between about 0.63 and 0.77, provided
    // `Init` resets both together.
    if (i == 1) weaponArrowScale_ += 0.01f * step;
    if (arrowsGoRight_[i] && arrowOffset_[i] >= 20) arrowsGoRight_[i] = false;
    if (!arrowsGoRight_[i] && arrowOffset_[i] <= -20) arrowsGoRight_[i] = true;
  }
}

void GameModeMainMenu::AnimatePanels(std::int32_t cursor) {
  struct Slot {
    float x;
    float y;
    float scale;
  };
  constexpr Slot kCentre{640, 350, 0.8f};
  constexpr Slot kLeft{240, 200, 0.3f};
  constexpr Slot kRight{1040, 200, 0.3f};
  // Each value stops exactly on its target and in its own time: from the centre to the left slot,
  // x takes 8 calls, the scale about 10 and y 15.
  const auto approach = [](float& value, float target, float step) {
    value = value < target ? std::min(value + step, target) : std::max(value - step, target);
  };
  const Slot slots[] = {kCentre, kLeft, kRight};
  for (int offset = 0; offset < kPanelCount; ++offset) {
    // The panel under the cursor takes the centre, the next one the left and the one after it the
    // right: cursor 2 puts panel 2 in the centre, 0 on the left and 1 on the right.
    PreparePanel& panel = panels_[(cursor + offset) % kPanelCount];
    approach(panel.x, slots[offset].x, 50);
    approach(panel.y, slots[offset].y, 10);
    approach(panel.scale, slots[offset].scale, 0.05f);
  }
}

}  // namespace ostrel_game
