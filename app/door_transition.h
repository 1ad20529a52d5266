#pragma once

#include "engine/sound_manager.h"

namespace ostrel_game {

struct DoorState {
  /// Shut or shutting.
  bool closed = true;
  bool moving = false;
  /// Of the left door: 0 when shut, minus half the screen when open.
  float offset = 0;
};

/// The sliding doors that cover every mode switch. Modes only read it.
inline DoorState DoorTransition;

struct DoorSoundHandles {
  SoundHandle move;
  SoundHandle close;
};

inline DoorSoundHandles DoorSounds;

[[nodiscard]] HResult LoadDoorSounds();
void ReleaseDoorSounds();

// Each does nothing when the doors are already going its way, and otherwise turns them round.
void CloseDoors();
void OpenDoors();

void UpdateDoorTransition();
/// Drawn before the mode, but nearer than anything the mode draws.
void DrawDoorTransition();

}  // namespace ostrel_game
