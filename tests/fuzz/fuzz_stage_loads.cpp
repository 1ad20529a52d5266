// A stage loaded with one of its maps or conversations damaged, then played for a few frames.
// The input: a byte for the stage, a byte for which of its files, then that file's bytes.
#include <algorithm>
#include <array>
#include <map>

#include "app/globals.h"
#include "engine/pack_files.h"
#include "frontend/stage_starter.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/stage_world.h"

namespace {

using namespace ostrel_game;

constexpr int kFramesPlayed = 10;

}  // namespace

void Fuzz(std::string_view bytes) {
  static fuzzing::StageWorld& world = *new fuzzing::StageWorld();
  // Held only so that every picture and sound stays decoded.
  [[maybe_unused]] static const fuzzing::HeldPacks& warm = *new fuzzing::HeldPacks();
  static const auto stageFiles = fuzzing::StageFiles();
  static platform::Font& font = *new platform::Font({92, 700, "MS UI Gothic"});
  if (bytes.size() < 2) return;
  const int scenario = static_cast<unsigned char>(bytes[0]) % fuzzing::kStageCount;
  const auto& files = stageFiles[scenario];
  Require(!files.empty());
  const std::string& damaged = files[static_cast<unsigned char>(bytes[1]) % files.size()];
  world.Serve({{damaged, std::string(bytes.substr(2))}});
  {
    const StageSetup start{
        .difficulty = 1, .player1 = {}, .twoPlayers = bytes[0] < 0, .maxHitPoint = 1000};
    const PendingMode stage = BuildStage(scenario, *world.device, start);
    Require(static_cast<bool>(stage));
    // A file that cannot be used fails the load, which the hand-over tells; else the stage plays.
    if (Succeeded(stage.init())) {
      for (int frame = 0; frame < kFramesPlayed; ++frame) {
        Require(stage.mode->Update() != nullptr);
      }
      // Drawing the whole field costs more than the frames before it; what is drawn changes
      // little from one frame to the next.
      world.Record([&] { stage.mode->Draw(*MainSprite, font); });
      world.system.recording.frames.clear();
    }
  }
  world.Forget();
}
