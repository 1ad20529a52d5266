/*
 * Builds a stage's field from map files and draws its chips. Loading first notes which chips have
 * an opaque picture, then turns the base map into a grid of ground chips, a flat list of front
 * chips, walls and markers, and gathers the opaque ground into rectangles. Event maps wait in a
 * queue; running the next one removes the markers and provisional walls before it and places its
 * objects through the same switch as the base map. Loading a field empties that queue, so waves
 * are queued afterwards. Drawing splits the ground by the same opacity table that shaped the
 * rectangles, so the two must agree.
 */
#include "stage/field/field_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "actors/characters/character_base.h"
#include "actors/effects/smoke_effects.h"
#include "actors/enemies/enemy_manager.h"
#include "app/batch.h"
#include "app/globals.h"
#include "engine/pack_files.h"
#include "platform/debug_output.h"
#include "platform/image_areas.h"
#include "platform/message_box.h"
#include "platform/mip_chain.h"
#include "stage/field/map_file.h"
#include "stage/hud/stage_view.h"

namespace ostrel_game {
namespace {

constexpr char kChipPicture[] = "data/texture/mapchips.png";
constexpr char kEraseSound[] = "data/sound/se_eventwall_erase.wav";

// Chip kinds 5 to 17 lie over ground chip 1, kinds 41 to 53 over ground chip 40.
struct FrontRange {
  // Both ends are inclusive; `ground` is the chip laid beneath each kind in the range.
  int first;
  int last;
  int ground;
};
constexpr FrontRange kFrontRanges[] = {{5, 17, 1}, {41, 53, 40}};

// On failure the reader sees a message box and `cells` is left as it was.
[[nodiscard]] HResult ReadMapFile(const std::string& path, MapFileKind kind,
                                  std::vector<std::vector<MapCell>>& cells) {
  varnellibrary::LoadedFile file;
  if (Failed(varnellibrary::LoadFileFromPacks(path, file))) {
    platform::ShowMessageBox(
        {.owner = MainWindow,
         .text = "ファイルのロードに失敗しました。" + varnellibrary::DescribeFileProblems()});
    return E_FAIL;
  }
  cells = ReadMapCells(file.Bytes(), kind);
  return S_OK;
}

/// Chips meet edge to edge: filtering would blend their neighbours in the picture into their
/// edges. The front chips need it as much as the ground. Their picture comes blended with its
/// first mip level as the views' zoom samples it (`ViewMapchip::Picture`), so it has no levels.
constexpr platform::SamplerState kChipFiltering{platform::Filter::None, platform::Filter::None,
                                                platform::Filter::None, 1};

/// Clamps the half-open range [first, end) of indices into [0, size).
std::pair<std::size_t, std::size_t> Clamp(int first, int end, std::size_t size) {
  // With size 4, the range -3 to 5 becomes 0 to 4, and 6 to 9 becomes 4 to 4, which a loop takes
  // as empty. The comparison is made in a signed type so that a negative index does not turn into
  // a huge one.
  const auto clamp = [size](int index) {
    return static_cast<std::size_t>(std::clamp<long long>(index, 0, static_cast<long long>(size)));
  };
  return {clamp(first), clamp(end)};
}

/// Of the cells of `rect` from (firstColumn, firstRow) up to (endColumn, endRow), the bounds of
/// those whose chip shows inside `screen`; no cells when none does.
GroundRect ShownPart(const GroundRect& rect, const platform::Matrix& view, int firstColumn,
                     int firstRow, int endColumn, int endRow, const platform::Rect& screen) {
  // The cells common to the rectangle and the requested range: columns 2 to 11 asked for from 5 up
  // to 9 leave 5 to 8. Without overlap the loops below do not run.
  const int left = std::max(rect.column, firstColumn);
  const int top = std::max(rect.row, firstRow);
  const int right = std::min(rect.column + rect.columns, endColumn);
  const int bottom = std::min(rect.row + rect.rows, endRow);
  // Widened by every cell that shows.
  int shownLeft = std::numeric_limits<int>::max();
  int shownTop = std::numeric_limits<int>::max();
  int shownRight = std::numeric_limits<int>::min();
  int shownBottom = std::numeric_limits<int>::min();
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) {
      if (!SquareMeetsScreen({CellCentre(column), CellCentre(row)}, ViewMapchip::kGroundHalfSide,
                             view, screen)) {
        continue;
      }
      // This widens a bounding box, so the result may include cells that fail the test themselves
      // but lie between ones that pass.
      shownLeft = std::min(shownLeft, column);
      shownTop = std::min(shownTop, row);
      shownRight = std::max(shownRight, column + 1);
      shownBottom = std::max(shownBottom, row + 1);
    }
  }
  // Still at their starting extremes when no cell showed; a single shown cell already makes right
  // one more than left.
  if (shownRight < shownLeft) return {};
  return {rect.chip, shownLeft, shownTop, shownRight - shownLeft, shownBottom - shownTop};
}

}  // namespace

FieldMap::FieldMap(box2d::Box2DManager* world, const Characters* characters, EnemyManager* enemies,
                   ObjectManager* /*objects*/, EffectList* effects)
    : world_(world), characters_(characters), enemies_(enemies), effects_(effects) {}

FieldMap::~FieldMap() {
  // The two pictures are static members shared by all chips and all smoke of their classes, so
  // this lets go of them for more than this one map.
  ViewMapchip::Picture.Release();
  Smoke2::Picture.Release();
  eraseSound_.Release();
  Clear();
}

// The opacity table is left alone on purpose: on a retry the chip picture is already held and the
// table is not computed again. The marker points stay too.
void FieldMap::Clear() {
  rows_.clear();
  groundRects_.clear();
  frontChips_.clear();
  walls_.clear();
  eventMaps_.clear();
  provisionalWalls_.clear();
}

HResult FieldMap::Load(const std::string& baseMap) {
  Clear();
  // Without its sound the field still works; erasing walls then only writes a debug line.
  std::ignore = eraseSound_.Load(kEraseSound);
  // Has to come before the base map, whose rectangles are formed from the opacity table. Built
  // against an empty table there would be no rectangles, while drawing would later skip the opaque
  // chips in its blended pass, and that ground would vanish.
  if (Failed(LoadChipPicture())) return E_FAIL;
  if (Failed(LoadBaseMap(baseMap))) return E_FAIL;
  return Smoke2::Picture.Load();
}

// Empties only the rows and replaces the rectangles; front chips and walls are added to those
// present, which is why Load clears everything beforehand.
HResult FieldMap::LoadBaseMap(const std::string& path) {
  rows_.clear();
  std::vector<std::vector<MapCell>> cells;
  if (Failed(ReadMapFile(path, MapFileKind::Base, cells))) return E_FAIL;
  for (std::size_t row = 0; row < cells.size(); ++row) {
    // AddChip ignores a row that does not exist yet, so the row is appended before its cells. It
    // also appends each chip at the row's end, so columns must come in ascending order for index
    // and column to match.
    rows_.emplace_back();
    for (std::size_t column = 0; column < cells[row].size(); ++column) {
      const MapCell cell = cells[row][column];
      const int c = static_cast<int>(column);
      const int r = static_cast<int>(row);
      AddChip(ChipKindOf(cell), c, r);
      PlaceObject(ObjectCodeOf(cell), false, CellCentre(c), CellCentre(r));
    }
  }
  FindGroundRects();
  return S_OK;
}

void FieldMap::FindGroundRects() {
  std::vector<std::vector<std::int32_t>> opaque(rows_.size());
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    for (const auto& chip : rows_[row]) {
      // Cells that are drawn blended are entered as no ground, so a rectangle cannot spread across
      // them. Each keeps its place in the row, which keeps the column numbers right.
      const bool drawnOpaque = chip->HasGround() && IsOpaqueGround(chip->Chip());
      opaque[row].push_back(drawnOpaque ? chip->Chip() : kNoGround);
    }
  }
  // The member function hides the free function of the same name, hence the namespace.
  groundRects_ = ostrel_game::FindGroundRects(opaque);
}

HResult FieldMap::LoadEventMap(const std::string& path) {
  std::vector<std::vector<MapCell>> cells;
  if (Failed(ReadMapFile(path, MapFileKind::Event, cells))) return E_FAIL;
  EventMap entries;
  for (std::size_t row = 0; row < cells.size(); ++row) {
    for (std::size_t column = 0; column < cells[row].size(); ++column) {
      const std::uint8_t code = ObjectCodeOf(cells[row][column]);
      // Drops the empty cells' low codes and the invisible wall, which PlaceObject would ignore
      // from an event map anyway.
      if (code <= MapObjectCode::InvisibleWall) continue;
      entries.push_back(
          {code, CellCentre(static_cast<int>(column)), CellCentre(static_cast<int>(row))});
    }
  }
  // A map without any objects is queued as well, as an empty wave, so each loaded map answers to
  // one call of ExecuteNextEventMap.
  eventMaps_.push_back(std::move(entries));
  return S_OK;
}

void FieldMap::ExecuteNextEventMap() {
  markerPoints_.clear();
  // Done before the queue is looked at: a call after the last wave still opens the way, and walls
  // that the next wave brings are not erased with the old ones.
  if (!provisionalWalls_.empty()) {
    eraseSound_.Play();
    provisionalWalls_.clear();
  }
  if (eventMaps_.empty()) {
    platform::DebugOutput("FieldMap::次の発生情報マップがありません。\n");
    return;
  }
  // Taken off the queue first, so that the entries stay valid whatever placing them does.
  const EventMap next = std::move(eventMaps_.front());
  eventMaps_.pop_front();
  // Collected over the whole wave so that any number of skipped entries gives a single debug line.
  bool outside = false;
  for (const EventEntry& entry : next) {
    // Past the base map's cells an enemy would stand beyond the walls, and its wave never end.
    if (!HoldsCellAt(entry.x, entry.y)) {
      outside = true;
      continue;
    }
    PlaceObject(static_cast<std::uint16_t>(entry.code), true, entry.x, entry.y);
  }
  if (outside) platform::DebugOutput("FieldMap::基本マップの外にある発生情報を無視しました。\n");
}

bool FieldMap::HoldsCellAt(float x, float y) const {
  // Rounds down rather than towards zero: x = -32 gives -0.5 and so column -1, which is refused,
  // where truncation would give column 0. x = 160 gives 2.5 and column 2.
  const auto column = static_cast<long long>(std::floor(x / kMapCellSide));
  const auto row = static_cast<long long>(std::floor(y / kMapCellSide));
  // The row is checked first because the column's limit is read from that row; rows may differ in
  // length.
  return row >= 0 && row < static_cast<long long>(rows_.size()) && column >= 0 &&
         column < static_cast<long long>(rows_[static_cast<std::size_t>(row)].size());
}

// Adds exactly one ground chip per accepted call, which keeps a row's index equal to its column.
// Kind 9 becomes ground 1 with front chip 9, kind 45 ground 40 with front chip 45, and kind 20 is
// ground alone.
void FieldMap::AddChip(int kind, int column, int row) {
  const float x = CellCentre(column);
  const float y = CellCentre(row);
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
  auto& ground = rows_[static_cast<std::size_t>(row)];
  if (kind == 0) {
    // Even an empty cell takes up a place in the grid, so later columns do not shift and
    // HoldsCellAt counts the cell as part of the map.
    ground.push_back(std::make_shared<EmptyViewMapchip>(x, y));
    frontChips_.push_back(std::make_shared<FrontViewMapchip>(x, y, 0));
    return;
  }
  for (const FrontRange& range : kFrontRanges) {
    if (kind >= range.first && kind <= range.last) {
      ground.push_back(std::make_shared<ViewMapchip>(x, y, range.ground));
      frontChips_.push_back(std::make_shared<FrontViewMapchip>(x, y, kind));
      return;
    }
  }
  ground.push_back(std::make_shared<ViewMapchip>(x, y, kind));
}

// Serves base and event maps alike; only the invisible wall depends on the source. A start code in
// an event map therefore moves the player when its wave begins. Unknown codes are passed over
// silently.
void FieldMap::PlaceObject(std::uint16_t code, bool fromEventMap, float x, float y) {
  switch (code) {
    case MapObjectCode::InvisibleWall:
      if (!fromEventMap) walls_.push_back(std::make_shared<MapchipInvisibleWall>(x, y, *world_));
      break;
    case MapObjectCode::Player1Start:
      PlaceCharacter(0, x, y);
      break;
    case MapObjectCode::Player2Start:
      PlaceCharacter(1, x, y);
      break;
    case MapObjectCode::GeneralGroup:
      AddGroup(EnemyType::GeneralEnemy, 2, x, y);
      break;
    case MapObjectCode::Marker:
      markerPoints_.push_back({1, x, y});
      break;
    case MapObjectCode::SubordinateGroup:
      AddGroup(EnemyType::MedamasUbordinateEnemy, 0, x, y);
      break;
    case MapObjectCode::SpawnObject:
      if (enemies_) enemies_->AddSpawnObject({x, y}, 0);
      break;
    case MapObjectCode::ProvisionalWall:
      provisionalWalls_.push_back(
          std::make_shared<ProvisionalWall>(x, y, MapObjectCode::ProvisionalWall, *world_));
      break;
    case MapObjectCode::SnowBurstGroup:
      AddGroup(EnemyType::SnowSlaveBurst, 0, x, y);
      break;
    case MapObjectCode::SnowFanGroup:
      AddGroup(EnemyType::SnowSlaveFan, 0, x, y);
      break;
    case MapObjectCode::BossMarker:
      // The kind is what tells this marker from the ordinary one, which is stored with kind 1.
      markerPoints_.push_back({5, x, y});
      break;
    default:
      break;
  }
}

void FieldMap::AddGroup(EnemyType type, std::int32_t extraCount, float x, float y) {
  // Without an enemy manager the map still loads, and its groups are simply left out.
  if (enemies_) enemies_->AddGroup({x, y}, type, extraCount);
}

void FieldMap::PlaceCharacter(std::size_t player, float x, float y) {
  // Player 2's start means nothing in a game of one; a player who is down stays where it lies.
  if (!characters_ || player >= characters_->size()) return;
  CharacterBase* character = (*characters_)[player].get();
  if (character && character->State() != CharacterState::Down) character->SetPosition(x, y);
}

void FieldMap::UpdateProvisionalWalls() {
  // The effect list is dereferenced without a test, so it must be there once a provisional wall
  // stands.
  for (const auto& wall : provisionalWalls_) wall->Update(*effects_);
}

HResult FieldMap::LoadChipPicture() {
  // On a retry the picture is already held and its pixels may be gone: what was seen stays.
  if (ViewMapchip::Picture.IsSet()) return S_OK;
  TextureHandle source;
  if (Failed(source.Load(kChipPicture))) return E_FAIL;
  // Reads the picture as it came from the packs, before AsDrawn makes the version that is kept for
  // drawing. The source handle lives only until this function returns.
  FindOpaqueChips(*source.Get());
  return TextureManager::Instance().Keep(ViewMapchip::kPictureName,
                                         ViewMapchip::AsDrawn(*source.Get()), ViewMapchip::Picture);
}

void FieldMap::FindOpaqueChips(const platform::Image& picture) {
  // Counts whole cells only: with 64-pixel cells, a picture of 640 by 300 has 10 times 4, or 40
  // chips, and the strip left at the bottom is ignored.
  const int chips = picture.width / kMapCellSide * (picture.height / kMapCellSide);
  opaqueChips_.assign(static_cast<std::size_t>(chips), false);
  // Along a chip's edges a sample may land a texel into its clear neighbour in the picture; the
  // unblended drawing discards it as blending did, so that the chip beneath still shows there.
  for (int chip = 0; chip < chips; ++chip) {
    opaqueChips_[static_cast<std::size_t>(chip)] =
        platform::IsOpaqueArea(picture, ViewMapchip::SourceOf(chip));
  }
}

// Numbers outside the table, negative ones included, count as not opaque, so such a chip goes to
// the blended pass instead of reading past the table.
bool FieldMap::IsOpaqueGround(std::int32_t chip) const {
  return chip >= 0 && static_cast<std::size_t>(chip) < opaqueChips_.size() &&
         opaqueChips_[static_cast<std::size_t>(chip)];
}

void FieldMap::DrawChips(platform::SpriteBatch& sprite, const platform::Matrix& view,
                         int firstColumn, int firstRow, int endColumn, int endRow,
                         const platform::Rect& screen) const {
  // Most of the screen: without blending, the rasteriser need not read what lies beneath.
  BeginBatch(sprite, platform::kSpriteSortBackToFront, kChipFiltering);
  for (const GroundRect& rect : groundRects_) {
    const GroundRect shown =
        ShownPart(rect, view, firstColumn, firstRow, endColumn, endRow, screen);
    if (shown.columns > 0) ViewMapchip::DrawRect(sprite, view, shown);
  }
  // The two passes need different blending and sorting, so the first batch is closed before the
  // second begins.
  sprite.End();
  BeginBatch(sprite, platform::kSpriteBlendAndSort, kChipFiltering);
  const auto [top, bottom] = Clamp(firstRow, endRow, rows_.size());
  for (std::size_t row = top; row < bottom; ++row) {
    const auto& chips = rows_[row];
    // Clamped for each row separately, since a row may be shorter than the one above it.
    const auto [left, right] = Clamp(firstColumn, endColumn, chips.size());
    for (std::size_t column = left; column < right; ++column) {
      const ViewMapchip& chip = *chips[column];
      // The exact opposite of the test that fed the rectangles, so a ground chip is drawn in one
      // pass and not in both.
      if (!IsOpaqueGround(chip.Chip()) &&
          SquareMeetsScreen({chip.X(), chip.Y()}, ViewMapchip::kGroundHalfSide, view, screen)) {
        chip.Draw(sprite, view);
      }
    }
  }
  sprite.End();
}

void FieldMap::DrawFrontChips(platform::SpriteBatch& sprite, const platform::Matrix& view,
                              int firstColumn, int firstRow, int endColumn, int endRow,
                              const platform::Rect& screen) const {
  BeginBatch(sprite, platform::kSpriteBlendAndSort, kChipFiltering);
  for (const auto& chip : frontChips_) {
    // Front chips lie in one flat list without cell indices, so each is tested by its centre,
    // measured in cells. A centre at 224 pixels gives 3.5, which a range from 3 to 4 takes in and
    // one from 4 to 5 does not.
    const float column = chip->X() / kMapCellSide;
    const float row = chip->Y() / kMapCellSide;
    if (column >= static_cast<float>(firstColumn) && column <= static_cast<float>(endColumn) &&
        row >= static_cast<float>(firstRow) && row <= static_cast<float>(endRow) &&
        SquareMeetsScreen({chip->X(), chip->Y()}, kMapCellSide / 2.0f, view, screen)) {
      chip->Draw(sprite, view);
    }
  }
  sprite.End();
}

}  // namespace ostrel_game
