/*
 * Loads a base map, runs the event maps over it in list order, then shows the resulting field.
 * Init builds field_ and has to succeed before Update and Draw, which use it without a check. Draw
 * either fits the whole map to the screen or looks from the camera's cell.
 */
#include "tests/scenes/field_view.h"

#include <algorithm>
#include <numbers>

namespace test_support {
namespace {

using namespace ostrel_game;

constexpr float kZoom = 0.6f;
constexpr float kCell = 64;

}  // namespace

FieldView::FieldView(std::string baseMap, std::vector<std::string> eventMaps, Camera camera)
    : baseMap_(std::move(baseMap)),
      eventMaps_(std::move(eventMaps)),
      camera_(camera),
      world_(std::make_shared<box2d::Box2DManager>()) {}

HResult FieldView::Init() {
  // The map gets plain pointers to members declared before field_, so they outlive it.
  field_ = std::make_unique<FieldMap>(world_.get(), &characters_, nullptr, nullptr, &effects_);
  if (Failed(field_->Load(baseMap_))) return E_FAIL;
  // An event map is executed before the next is loaded; a failed load leaves the earlier ones
  // applied.
  for (const std::string& eventMap : eventMaps_) {
    if (Failed(field_->LoadEventMap(eventMap))) return E_FAIL;
    field_->ExecuteNextEventMap();
  }
  return S_OK;
}

std::shared_ptr<GameModeBase> FieldView::Update() {
  field_->UpdateProvisionalWalls();
  effects_.Update();
  return shared_from_this();
}

void FieldView::Draw(platform::SpriteBatch& sprite, platform::Font&) {
  std::size_t columns = 0;
  for (const auto& row : field_->Rows()) columns = std::max(columns, row.size());
  const auto rows = field_->Rows().size();
  platform::Matrix view;
  platform::Rect cells;
  if (camera_.column < 0) {
    // The smaller ratio fits both ways: 40 columns by 30 rows give 0.5 and 0.375, so 0.375 is
    // used.
    const float scale = std::min(1280.0f / (static_cast<float>(columns) * kCell),
                                 720.0f / (static_cast<float>(rows) * kCell));
    view = platform::MatrixScaling(scale, scale, 1);
    cells = {0, 0, static_cast<std::int32_t>(columns), static_cast<std::int32_t>(rows)};
  } else {
    // As the stage's view: the viewer at the anchor, facing up the screen.
    const float x = camera_.column * kCell;
    const float y = camera_.row * kCell;
    // The factors apply from left to right. The anchor is divided by kZoom because the last
    // scaling brings it back to 640, 576.
    view = platform::MatrixTranslation(-x, -y, 0) *
           platform::MatrixRotationZ(-camera_.angle - std::numbers::pi_v<float> / 2) *
           platform::MatrixTranslation(640 / kZoom, 576 / kZoom, 0) *
           platform::MatrixScaling(kZoom, kZoom, 1);
    const int c0 = static_cast<int>(camera_.column);
    const int r0 = static_cast<int>(camera_.row);
    // The farthest screen corner is 861 pixels from the anchor, which is 1435 before the zoom or
    // 22.4 cells, hence 23 each way for any angle.
    cells = {c0 - 23, r0 - 23, c0 + 23, r0 + 23};
  }
  constexpr platform::Rect kScreen{0, 0, 1280, 720};
  field_->DrawChips(sprite, view, cells.left, cells.top, cells.right, cells.bottom, kScreen);
  field_->DrawFrontChips(sprite, view, cells.left, cells.top, cells.right, cells.bottom, kScreen);
  DrawEffectsInView(cells, effects_, sprite, view);
}

}  // namespace test_support
