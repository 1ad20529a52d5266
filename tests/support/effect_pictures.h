/*
 * Loads a fixed list of pictures on construction and releases the same ones on destruction, so a
 * test that draws effects keeps one of these alive while it does.
 */
#pragma once

#include <array>
#include <stdexcept>

#include "actors/effects/burst_effects.h"
#include "actors/effects/effect_list.h"
#include "actors/effects/sheet_effects.h"
#include "actors/effects/smoke_effects.h"

namespace test_support {

/// Holds the picture of every effect class, as the owners in a stage do.
class EffectPictures {
 public:
  EffectPictures() {
    for (auto* picture : All()) {
      if (Failed(picture->Load())) throw std::runtime_error("an effect's picture does not load");
    }
  }
  EffectPictures(const EffectPictures&) = delete;
  EffectPictures& operator=(const EffectPictures&) = delete;
  ~EffectPictures() {
    for (auto* picture : All()) picture->Release();
  }

 private:
  // The size must match the list: with fewer entries than it says, the rest would be null, and
  // both loops call through each pointer.
  static std::array<ostrel_game::EffectPicture*, 9> All() {
    using namespace ostrel_game;
    return {&Explosion2::Picture, &Smoke1::Picture,           &Smoke2::Picture,
            &Smoke3::Picture,     &Flash1::Picture,           &Flash2::Picture,
            &Shot1::Picture,      &BulletHitEffect1::Picture, &EnemyDeathEffect1::Picture};
  }
};

}  // namespace test_support
