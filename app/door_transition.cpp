/*
 * Slides two half-screen doors over the picture and back. `CloseDoors` and `OpenDoors` set a
 * direction in the shared `DoorTransition` and play the move sound; `UpdateDoorTransition` then
 * shifts the offset one step per call and clears `moving` at the end, and `DrawDoorTransition`
 * places both doors from that one offset.
 */
#include "app/door_transition.h"

#include <algorithm>

#include "app/batch.h"
#include "app/display_settings.h"
#include "app/globals.h"
#include "app/loading_screen.h"

namespace ostrel_game {
namespace {

constexpr int kDoorWidth = DisplayConfig::ScreenWidth / 2;
constexpr int kDoorHeight = DisplayConfig::ScreenHeight;
constexpr float kOpenOffset = -kDoorWidth;
constexpr float kPixelsPerFrame = 60;
constexpr float kDepth = 0.005f;

void SlideDoors(bool closed) {
  if (DoorTransition.closed == closed) return;
  DoorSounds.move.Play();
  DoorTransition.closed = closed;
  DoorTransition.moving = true;
}

void DrawDoor(int sourceLeft, float x) {
  const platform::Rect source{sourceLeft, 0, sourceLeft + kDoorWidth, kDoorHeight};
  MainSprite->Draw(LoadingScreenTextures.background.Get(), source, {}, {x, 0, kDepth},
                   platform::kWhite);
}

}  // namespace

HResult LoadDoorSounds() {
  if (Failed(DoorSounds.move.Load("data/sound/se_slidingdoor_move.wav"))) return E_FAIL;
  return DoorSounds.close.Load("data/sound/se_slidingdoor_close.wav");
}

void ReleaseDoorSounds() {
  DoorSounds.close.Release();
  DoorSounds.move.Release();
}

void CloseDoors() { SlideDoors(true); }

void OpenDoors() { SlideDoors(false); }

void UpdateDoorTransition() {
  DoorState& doors = DoorTransition;
  if (!doors.moving) return;
  const float step = doors.closed ? kPixelsPerFrame : -kPixelsPerFrame;
  // The clamp makes the last step land exactly on the end, which the comparison below relies on:
  // opening from 0 takes ten steps to -600, and the eleventh stops at -640 instead of -660.
  doors.offset = std::clamp(doors.offset + step, kOpenOffset, 0.0f);
  doors.moving = doors.offset != (doors.closed ? 0.0f : kOpenOffset);
  if (doors.closed && !doors.moving) DoorSounds.close.Play();
}

void DrawDoorTransition() {
  if (!DoorTransition.moving && !DoorTransition.closed) return;
  BeginBatch(*MainSprite, platform::kSpriteBlendAndSort);
  MainSprite->SetTransform({});
  DrawDoor(0, DoorTransition.offset);
  // The right door mirrors the left: at offset -640 it starts at x 1280, just past the right edge.
  DrawDoor(kDoorWidth, kDoorWidth - DoorTransition.offset);
  MainSprite->End();
}

}  // namespace ostrel_game
