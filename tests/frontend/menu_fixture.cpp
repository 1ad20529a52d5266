/*
 * Runs a single menu mode on the headless game, without the game's own mode manager. The fixture
 * owns the current mode; Frame updates the input, then the mode, then the doors, and the mode's
 * result becomes the next current mode. Hold and Tap turn logical keys into pad input, while
 * Drawn, Of and Playing tell what was drawn and heard.
 */
#include "tests/frontend/menu_fixture.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/door_transition.h"
#include "app/globals.h"
#include "engine/input/devices.h"
#include "engine/input/key_config.h"
#include "engine/pack_files.h"
#include "engine/sound_manager.h"
#include "frontend/difficulty_window.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/save/user_data.h"
#include "tools/wave_writer.h"

namespace test_support {
namespace {

using namespace ostrel_game;

constexpr const char* kMenuSounds[] = {
    "data/sound/Select.wav",        "data/sound/Decision.wav",         "data/sound/Cancel.wav",
    "data/sound/BGM/BGM_title.wav", "data/sound/BGM/BGM_mainmanu.wav",
};

/// Drawn by others for the conversations, and shown by the character select.
constexpr const char* kStandPictures[] = {
    "data/texture/standpic_0.png",
    "data/texture/standpic_10.png",
    "data/texture/standpic_20.png",
};

bool InPacks(const char* path) {
  varnellibrary::LoadedFile file;
  return Succeeded(varnellibrary::LoadFileFromPacks(path, file));
}

/// What the menus need that the game's packs may not hold yet, as a pack of its own.
void AddMissingFiles() {
  std::vector<tools::PackedFile> files;
  for (const char* path : kMenuSounds) {
    // A sound the packs already hold is left as it is, and only a missing one gets a short tone of
    // 441 samples, 10 ms at 44,100 Hz.
    if (InPacks(path)) continue;
    std::vector<std::int16_t> samples(441);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.2));
    }
    files.push_back({path, tools::BuildWave(samples, 44100)});
  }
  for (const char* path : kStandPictures) {
    if (!InPacks(path))
      files.push_back({path, platform::EncodePng(SolidImage(80, 110, 0xFF80A0C0))});
  }
  if (files.empty()) return;
  // The pack has to be on the disk before it is added.
  WriteFile("menu_files.dat", tools::BuildPack(files));
  varnellibrary::AddPackFile("menu_files.dat");
}

}  // namespace

MenuTest::MenuTest(const RendererFactory& renderer) : HeadlessGame(renderer) {
  // The files and the two pads are set up before Start and before a menu can ask for them.
  AddMissingFiles();
  system.input.pads.assign(2, platform::PadSnapshot{});
  devices_.emplace(system.input);
  // The progress of somebody who has never played, and no file of it.
  GetUserData() = {};
  SaveUserData(GetUserData());
  std::filesystem::remove("save.dat");
  // The window's state is shared by the whole program, so a test before this one may have left it
  // open or on another row.
  DifficultyWindow::Reset();
  EXPECT_EQ(Start(), S_OK);
}

MenuTest::~MenuTest() {
  // The mode goes first, while the game under it still stands, as the base class is destroyed only
  // after this body.
  current_.reset();
  StopAllSounds();
}

// A null mode fails the test and keeps the current one. Otherwise the old mode is let go, and
// frames run until the doors stand still.
void MenuTest::Enter(ModePtr mode) {
  ASSERT_TRUE(mode);
  current_ = std::move(mode);
  SettleDoors();
}

bool MenuTest::Frame() {
  if (!current_) return false;
  UpdateInputDevices();
  // Update returns the mode for the next frame, and null ends the run: Frame then gives false and
  // the doors are not updated.
  ModePtr next = current_->Update();
  current_ = std::move(next);
  if (!current_) return false;
  UpdateDoorTransition();
  return true;
}

void MenuTest::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void MenuTest::SettleDoors(int limit) {
  // The limit ends the wait if the doors never stop, and a mode that ends itself stops it too.
  for (int i = 0; i < limit && DoorTransition.moving && current_; ++i) Frame();
}

void MenuTest::Hold(LogicalKey key, int player, bool down) {
  const PadCode code = ActiveKeySets[player][static_cast<int>(key)];
  platform::PadSnapshot& pad = *system.input.pads[player];
  if (code < 32) {
    pad.buttons[code] = down;
  } else if (code >= 36 && code < 48) {
    // Two codes share an axis, the even one positive and the odd one negative: 36 gives axis 0 at
    // 900, 37 gives axis 0 at -900. Releasing either of them centres the axis.
    const int axis = (code - 36) / 2;
    const bool negative = (code - 36) % 2 == 1;
    pad.axes[axis] = down ? (negative ? -900 : 900) : 0;
  } else {
    FAIL() << "no pad input for key " << static_cast<int>(key);
  }
}

// The second frame sees the key released, so that another Tap of the same key is a new press.
void MenuTest::Tap(LogicalKey key, int player) {
  Hold(key, player, true);
  Frame();
  Hold(key, player, false);
  Frame();
}

bool MenuTest::MainMenuReadsPlayer2() {
  auto* menu = Current<GameModeMainMenu>();
  if (!menu) {
    ADD_FAILURE() << "no main menu";
    return false;
  }
  SettleDoors();
  // This needs the panel cursor on the characters, where a new menu starts.
  Tap(LogicalKey::Decision);
  EXPECT_EQ(menu->Screen(), MainMenuScreen::CharacterSelect);
  const int before = menu->CharacterCursor(1);
  Tap(LogicalKey::ButtonRight, 1);
  return menu->CharacterCursor(1) != before;
}

DrawnSprites MenuTest::Drawn() {
  return Record([this] {
    DrawDoorTransition();
    if (current_) current_->Draw(*MainSprite, font);
  });
}

// Sprites are matched by texture, which relies on a load of the same path giving the texture the
// menu uses. They keep the order in which they were drawn, and callers index them by it.
std::vector<platform::testing::DrawnSprite> MenuTest::Of(const DrawnSprites& sprites,
                                                         const std::string& path) {
  TextureHandle picture;
  EXPECT_EQ(picture.Load(path), S_OK) << path;
  std::vector<platform::testing::DrawnSprite> found;
  for (const auto& sprite : sprites) {
    if (sprite.texture == picture.Get()) found.push_back(sprite);
  }
  return found;
}

int MenuTest::Playing(const std::string& path) {
  SoundHandle sound;
  // -1 keeps a sound that cannot be loaded apart from one that is silent.
  if (Failed(sound.Load(path))) return -1;
  return PlayingVoices(sound);
}

// This stops only the sounds in the list above, so a sound that a test counts must be listed
// there.
void MenuTest::StopAllSounds() {
  for (const char* path : kMenuSounds) {
    SoundHandle sound;
    if (Succeeded(sound.Load(path))) sound.Stop();
  }
}

}  // namespace test_support
