/*
 * Advances a stage's effects, drops the finished ones and draws those in the visible cells.
 */
#include "actors/effects/effect_list.h"

namespace ostrel_game {
namespace {

constexpr double kPixelsPerCell = 64;

bool IsWithin(float pixels, std::int32_t firstCell, std::int32_t lastCell) {
  const double cell = pixels / kPixelsPerCell;
  // The fraction of the cell counts: with a `lastCell` of 10, 640 pixels pass and 641 do not.
  return cell >= firstCell && cell <= lastCell;
}

}  // namespace

void EffectList::Update() {
  for (auto& effect : effects_) {
    if (!effect->Update()) effect.reset();
  }
  // Erasing after the loop keeps its iterators valid, and leaves no null for the drawing loop to
  // dereference.
  std::erase(effects_, nullptr);
}

void DrawEffectsInView(const platform::Rect& visibleCells, const EffectList& effects,
                       platform::SpriteBatch& sprite, const platform::Matrix& view) {
  for (const auto& effect : effects) {
    if (IsWithin(effect->X(), visibleCells.left, visibleCells.right) &&
        IsWithin(effect->Y(), visibleCells.top, visibleCells.bottom)) {
      effect->Draw(sprite, view);
    }
  }
}

}  // namespace ostrel_game
