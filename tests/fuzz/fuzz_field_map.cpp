// A base map and its event maps turned into a field: chips, walls, enemies, spawners, markers.
// The input is the base map, then each event map, separated by NUL bytes.
#include <algorithm>
#include <cmath>

#include "engine/pack_files.h"
#include "stage/field/field_map.h"
#include "stage/field/map_file.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/stage_world.h"

namespace {

using namespace ostrel_game;

constexpr char kBase[] = "data/stage/fuzz_base.me4";
constexpr float kMemberSpread = 50;

std::vector<std::string_view> Split(std::string_view bytes) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = bytes.find('\0')) != std::string_view::npos;) {
    parts.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  parts.push_back(bytes);
  return parts;
}

std::string EventName(std::size_t index) {
  return "data/stage/fuzz_ev" + std::to_string(index) + ".me4";
}

/// The rectangle of the base map in pixels; a group's members may stand a little past its edge.
struct Bounds {
  float width = 0;
  float height = 0;

  bool Holds(platform::Vec2 at, float margin = 0) const {
    return std::isfinite(at.x) && std::isfinite(at.y) && at.x >= -margin && at.y >= -margin &&
           at.x <= width + margin && at.y <= height + margin;
  }
};

Bounds BoundsOf(const FieldMap& field) {
  std::size_t columns = 0;
  for (const auto& row : field.Rows()) columns = std::max(columns, row.size());
  return {static_cast<float>(columns) * kMapCellSide,
          static_cast<float>(field.Rows().size()) * kMapCellSide};
}

bool InWorld(const std::shared_ptr<box2d::Body>& body, const box2d::Box2DManager& world) {
  return body && body->Get() && body->Get()->GetWorld() == &world.World();
}

void RequireEverythingOnTheMap(const FieldMap& field, const fuzzing::StageWorld& stage) {
  const Bounds bounds = BoundsOf(field);
  for (const auto& wall : field.Walls()) {
    Require(bounds.Holds({wall->X(), wall->Y()}) && InWorld(wall->GetBody(), *stage.world));
  }
  for (const auto& wall : field.ProvisionalWalls()) {
    Require(bounds.Holds({wall->X(), wall->Y()}) && InWorld(wall->GetBody(), *stage.world));
  }
  for (const MarkerPoint& marker : field.MarkerPoints())
    Require(bounds.Holds({marker.x, marker.y}));
  for (const auto& group : stage.enemies.Groups()) {
    if (const auto& leader = group->GetLeader()) Require(bounds.Holds(leader->Position()));
    for (const auto& member : group->Members()) {
      Require(bounds.Holds(member->Position(), kMemberSpread));
    }
  }
  for (const auto& spawner : stage.enemies.SpawnObjects()) {
    Require(bounds.Holds(spawner->Position()));
  }
  // Every body the field made is in the world, and none has left it.
  for (const b2Body* body = stage.world->World().GetBodyList(); body; body = body->GetNext()) {
    Require(bounds.Holds(box2d::ToPixels(body->GetPosition()), kMemberSpread));
  }
}

}  // namespace

void Fuzz(std::string_view bytes) {
  static fuzzing::StageWorld& stage = *new fuzzing::StageWorld();
  const auto maps = Split(bytes);
  std::vector<tools::PackedFile> files{{kBase, std::string(maps.front())}};
  for (std::size_t index = 1; index < maps.size(); ++index) {
    files.push_back({EventName(index), std::string(maps[index])});
  }
  stage.Serve(files);
  {
    FieldMap field(stage.world.get(), &stage.players, &stage.enemies, &stage.objects,
                   &stage.effects);
    Require(field.LoadBaseMap(kBase) == S_OK);
    for (std::size_t index = 1; index < maps.size(); ++index) {
      Require(field.LoadEventMap(EventName(index)) == S_OK);
    }
    Require(field.EventMaps().size() == maps.size() - 1);
    // Everything stands on the map as placed; then the stage turns its world, which may push an
    // enemy that a wave put on a wall out of it.
    RequireEverythingOnTheMap(field, stage);
    stage.world->Step();
    while (!field.EventMaps().empty()) {
      // A wave comes only once the field is clear.
      stage.enemies.Clear();
      field.ExecuteNextEventMap();
      RequireEverythingOnTheMap(field, stage);
      stage.world->Step();
    }
    stage.enemies.Clear();
  }
  // The field's walls went with it.
  Require(stage.world->World().GetBodyCount() == 0);
  stage.Forget();
}
