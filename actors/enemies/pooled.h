#pragma once

#include <memory>
#include <utility>

#include "actors/effects/effect_list.h"

namespace ostrel_game {

/// An object of the pooled class `T`, going back to its pool with its last owner; empty when the
/// pool can give no memory, which the caller then skips.
template <class T, class... Args>
std::shared_ptr<T> CreatePooled(Args&&... args) {
  T* object = T::Create(std::forward<Args>(args)...);
  if (!object) return {};
  return std::shared_ptr<T>(object, &T::Destroy);
}

/// Adds a pooled effect of class `T`, unless its pool can give no memory.
template <class T, class... Args>
void AddPooledEffect(EffectList& effects, Args&&... args) {
  if (std::shared_ptr<T> effect = CreatePooled<T>(std::forward<Args>(args)...)) {
    effects.Add(std::move(effect));
  }
}

}  // namespace ostrel_game
