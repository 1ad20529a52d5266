#pragma once

#include <memory>
#include <optional>

#include "platform/geometry.h"

class b2World;

namespace ostrel_game::box2d {

/// A world of its own whose only bodies are static boxes, which answers where a ray first meets
/// one. Its lengths are whatever its owner gives it; nothing is converted to metres.
class WallWorld {
 public:
  WallWorld();
  WallWorld(const WallWorld&) = delete;
  WallWorld& operator=(const WallWorld&) = delete;
  ~WallWorld();

  /// A box about `centre`, reaching `halfExtents` either way, unturned.
  void AddWall(const platform::Vec2& centre, const platform::Vec2& halfExtents);
  /// The nearest point where the segment from `from` to `to` meets a wall; none when it meets
  /// none, or has no length.
  std::optional<platform::Vec2> FirstHit(const platform::Vec2& from,
                                         const platform::Vec2& to) const;

 private:
  std::unique_ptr<b2World> world_;
};

}  // namespace ostrel_game::box2d
