#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "actors/enemies/enemy_type.h"
#include "engine/sound_manager.h"
#include "platform/sprite_batch.h"
#include "stage/field/mapchip.h"
#include "stage/field/walls.h"

namespace ostrel_game {

class CharacterBase;
class EffectList;
class EnemyManager;
class ObjectManager;

/// A position that a map leaves for the stage script, such as where its boss appears.
struct MarkerPoint {
  std::int32_t kind;
  float x;
  float y;
};

/// One object of an event map, kept until its wave is due.
struct EventEntry {
  std::int16_t code;
  float x;
  float y;
};

/// The stage's field: a grid of 64-pixel cells with a ground chip under everything and front
/// chips over the characters, the walls, the queued waves of event maps and the marker points.
class FieldMap {
 public:
  using Characters = std::vector<std::shared_ptr<CharacterBase>>;
  using EventMap = std::vector<EventEntry>;

  /// Everything passed belongs to the stage and outlives the field map.
  FieldMap(box2d::Box2DManager* world, const Characters* characters, EnemyManager* enemies,
           ObjectManager* objects, EffectList* effects);
  FieldMap(const FieldMap&) = delete;
  FieldMap& operator=(const FieldMap&) = delete;
  ~FieldMap();

  /// Builds the field from its base map, again on every retry. The marker points stay.
  [[nodiscard]] HResult Load(const std::string& baseMap);
  [[nodiscard]] HResult LoadBaseMap(const std::string& path);
  /// Queues one wave behind those already queued.
  [[nodiscard]] HResult LoadEventMap(const std::string& path);
  /// Clears the markers, erases the provisional walls with one sound, and places the next wave,
  /// but for what lies on no cell of the base map.
  void ExecuteNextEventMap();

  void AddChip(int kind, int column, int row);
  void PlaceObject(std::uint16_t code, bool fromEventMap, float x, float y);
  /// The mist of every provisional wall, once a world tick.
  void UpdateProvisionalWalls();

  /// The ground chips of the cells from (firstColumn, firstRow) up to, not including, (endColumn,
  /// endRow) that show inside `screen` through `view`: first those whose picture is opaque, drawn
  /// without blending, each rectangle of equal ones (`GroundRects`) as one sprite, narrowed to
  /// the bounds of its cells that show; then the others, one by one.
  void DrawChips(platform::SpriteBatch& sprite, const platform::Matrix& view, int firstColumn,
                 int firstRow, int endColumn, int endRow, const platform::Rect& screen) const;
  /// The front chips whose centres lie in the rectangle of cells, every bound included, and that
  /// show inside `screen` through `view`.
  void DrawFrontChips(platform::SpriteBatch& sprite, const platform::Matrix& view, int firstColumn,
                      int firstRow, int endColumn, int endRow, const platform::Rect& screen) const;
  /// Whether ground chip `chip` is drawn without blending: its cell of the chip picture is opaque.
  bool IsOpaqueGround(std::int32_t chip) const;
  /// The opaque ground of the base map, as rectangles of equal chips.
  const std::vector<GroundRect>& GroundRects() const { return groundRects_; }

  const std::vector<std::vector<std::shared_ptr<ViewMapchip>>>& Rows() const { return rows_; }
  const std::vector<std::shared_ptr<FrontViewMapchip>>& FrontChips() const { return frontChips_; }
  const std::vector<std::shared_ptr<MapchipInvisibleWall>>& Walls() const { return walls_; }
  const std::list<EventMap>& EventMaps() const { return eventMaps_; }
  const std::list<MarkerPoint>& MarkerPoints() const { return markerPoints_; }
  const std::vector<std::shared_ptr<ProvisionalWall>>& ProvisionalWalls() const {
    return provisionalWalls_;
  }

 private:
  void Clear();
  /// Whether the base map has the cell that holds the point (pixels).
  bool HoldsCellAt(float x, float y) const;
  /// Which cells of the chip picture are opaque, while its pixels are there to tell.
  /// The chip picture as the views draw it, from the packs' picture (`ViewMapchip::AsDrawn`).
  [[nodiscard]] HResult LoadChipPicture();
  void FindOpaqueChips(const platform::Image& picture);
  void FindGroundRects();
  void PlaceCharacter(std::size_t player, float x, float y);
  void AddGroup(EnemyType type, std::int32_t extraCount, float x, float y);

  std::vector<std::vector<std::shared_ptr<ViewMapchip>>> rows_;
  std::vector<std::shared_ptr<FrontViewMapchip>> frontChips_;
  std::vector<std::shared_ptr<MapchipInvisibleWall>> walls_;
  std::list<EventMap> eventMaps_;
  std::list<MarkerPoint> markerPoints_;
  std::vector<std::shared_ptr<ProvisionalWall>> provisionalWalls_;
  /// By chip number; empty until the chip picture's pixels have been seen.
  std::vector<bool> opaqueChips_;
  std::vector<GroundRect> groundRects_;
  box2d::Box2DManager* world_;
  const Characters* characters_;
  EnemyManager* enemies_;
  EffectList* effects_;
  SoundHandle eraseSound_;
};

}  // namespace ostrel_game
