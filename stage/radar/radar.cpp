#include "stage/radar/radar.h"

#include "actors/characters/character_base.h"
#include "actors/enemies/enemy_manager.h"
#include "app/batch.h"
#include "app/display_settings.h"
#include "platform/image_areas.h"
#include "stage/hud/stage_view.h"

namespace ostrel_game {
namespace {

constexpr float kWidth = DisplayConfig::ScreenWidth;
constexpr float kHeight = DisplayConfig::ScreenHeight;
constexpr float kMarkerDepth = 0.035f;
constexpr float kFrameDepth = 0.04f;
constexpr platform::Rect kEnemyIcon{0, 0, 20, 20};
constexpr platform::Rect kPartnerIcon{20, 0, 40, 20};
constexpr platform::Vec3 kIconCentre{10, 10, 0};
/// The squares the frame's clear middle is found in.
constexpr int kFrameTile = 8;

}  // namespace

Radar::Radar(bool twoPlayers, const EnemyManager& enemies, const Players& players)
    : twoPlayers_(twoPlayers), enemies_(&enemies), players_(&players) {
  walls_.AddWall({kWidth / 2, 0}, {kWidth / 2, kEdgeHalfThickness});
  walls_.AddWall({kWidth / 2, kHeight}, {kWidth / 2, kEdgeHalfThickness});
  walls_.AddWall({0, kHeight / 2}, {kEdgeHalfThickness, kHeight / 2});
  walls_.AddWall({kWidth, kHeight / 2}, {kEdgeHalfThickness, kHeight / 2});
  if (twoPlayers) walls_.AddWall({kWidth / 2, kHeight / 2}, {kDividerHalfThickness, kHeight / 2});
}

// The members go in reverse: the walls, then the icons, then the frame.
Radar::~Radar() = default;

HResult Radar::LoadResources() {
  if (Failed(icon_.Load("data/texture/radar_icon.png"))) return E_FAIL;
  // The frame covers the whole screen, drawn at its own size.
  if (Failed(frame_.Load(twoPlayers_ ? "data/texture/radar_frame2p_wide.png"
                                     : "data/texture/radar_frame1p_wide.png",
                         platform::MipChain::None))) {
    return E_FAIL;
  }
  // Found while the pixels are there; on a retry they may be gone, and what was found stays.
  if (frameAreas_.empty() || !frame_.Get()->rgba.empty()) {
    frameAreas_ = platform::VisibleAreas(*frame_.Get(), kFrameTile);
  }
  return S_OK;
}

std::optional<platform::Vec2> Radar::MarkerPosition(const platform::Vec2& from,
                                                    const platform::Vec2& target) const {
  // A target right at the player is in view; such a ray has no length and hits nothing.
  return walls_.FirstHit(from, target);
}

void Radar::DrawIcon(platform::SpriteBatch& sprite, const platform::Rect& icon,
                     const platform::Vec2& from, const platform::Vec2& target) const {
  if (const auto marker = MarkerPosition(from, target)) {
    sprite.Draw(icon_.Get(), icon, kIconCentre, {marker->x, marker->y, kMarkerDepth},
                platform::kWhite);
  }
}

void Radar::DrawMarkers(int playerIndex, const platform::Matrix& view,
                        platform::SpriteBatch& sprite) const {
  sprite.SetTransform({});
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  const auto& players = *players_;
  const platform::Vec2 from =
      CharacterOnScreen(*players.at(static_cast<std::size_t>(playerIndex)), view);
  const auto mark = [&](const platform::Vec2& position) {
    DrawIcon(sprite, kEnemyIcon, from, ToScreen(position, view));
  };
  for (const auto& group : enemies_->Groups()) {
    if (const auto& leader = group->GetLeader()) mark(leader->Position());
    for (const auto& member : group->Members()) mark(member->Position());
  }
  for (const auto& spawner : enemies_->SpawnObjects()) mark(spawner->Position());
  if (twoPlayers_ && players.size() > 1) {
    const CharacterBase& partner = *players[playerIndex == 0 ? 1 : 0];
    DrawIcon(sprite, kPartnerIcon, from, CharacterOnScreen(partner, view));
  }
  sprite.End();
}

void Radar::DrawFrame(platform::SpriteBatch& sprite) const {
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  sprite.SetTransform({});
  // Its clear middle would cost the rasteriser a whole screen of blending for nothing.
  for (const platform::Rect& area : frameAreas_) {
    sprite.Draw(frame_.Get(), area, {},
                {static_cast<float>(area.left), static_cast<float>(area.top), kFrameDepth},
                platform::kWhite);
  }
  sprite.End();
}

}  // namespace ostrel_game
