#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "actors/effects/effect_base.h"

namespace ostrel_game {

/// The effects of one stage, in the order of adding.
class EffectList {
 public:
  void Add(std::shared_ptr<EffectBase> effect) { effects_.push_back(std::move(effect)); }
  /// Updates every effect and drops those that are over.
  void Update();
  void Clear() { effects_.clear(); }

  auto begin() const { return effects_.begin(); }
  auto end() const { return effects_.end(); }
  std::size_t size() const { return effects_.size(); }

 private:
  std::vector<std::shared_ptr<EffectBase>> effects_;
};

/// Draws the effects whose position lies in `visibleCells`: map cells, every bound included.
void DrawEffectsInView(const platform::Rect& visibleCells, const EffectList& effects,
                       platform::SpriteBatch& sprite, const platform::Matrix& view);

}  // namespace ostrel_game
