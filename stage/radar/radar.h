#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/texture_manager.h"
#include "platform/geometry.h"
#include "platform/matrix.h"
#include "platform/result.h"
#include "platform/sprite_batch.h"
#include "stage/physics/wall_world.h"

namespace ostrel_game {

class CharacterBase;
class EnemyManager;

/// Marks, at the edge of each player's view, where the enemies, the spawners and the other player
/// lie beyond it. It casts a ray on the screen from the player to each of them through a small
/// world of its own, whose only bodies are walls along the screen's edges (and between the two
/// views), and puts the marker where the ray first meets one: what is on screen meets none.
class Radar {
 public:
  using Players = std::vector<std::shared_ptr<CharacterBase>>;

  /// How far inside an edge a marker sits, and beside the line between two views.
  static constexpr float kEdgeHalfThickness = 10;
  static constexpr float kDividerHalfThickness = 12;

  /// Both belong to the stage and outlive the radar. Loads nothing.
  Radar(bool twoPlayers, const EnemyManager& enemies, const Players& players);
  Radar(const Radar&) = delete;
  Radar& operator=(const Radar&) = delete;
  ~Radar();

  /// The icons, then the frame for one or two players; E_FAIL at the first that cannot be loaded.
  [[nodiscard]] HResult LoadResources();
  /// Inside the view of player `playerIndex`, whose view matrix is `view`.
  void DrawMarkers(int playerIndex, const platform::Matrix& view,
                   platform::SpriteBatch& sprite) const;
  /// Once, over both views: only the parts of the frame's picture that are not clear.
  void DrawFrame(platform::SpriteBatch& sprite) const;
  /// Those parts, in pixels of the screen.
  const std::vector<platform::Rect>& FrameAreas() const { return frameAreas_; }

  /// Where the marker of a target at `target` goes for a player at `from` (both screen points);
  /// none when the target is in view.
  std::optional<platform::Vec2> MarkerPosition(const platform::Vec2& from,
                                               const platform::Vec2& target) const;

 private:
  void DrawIcon(platform::SpriteBatch& sprite, const platform::Rect& icon,
                const platform::Vec2& from, const platform::Vec2& target) const;

  bool twoPlayers_;
  TextureHandle frame_;
  std::vector<platform::Rect> frameAreas_;
  TextureHandle icon_;
  const EnemyManager* enemies_;
  const Players* players_;
  /// In screen pixels.
  box2d::WallWorld walls_;
};

}  // namespace ostrel_game
