#pragma once

#include <cstdint>
#include <memory>

#include "stage/field/mapchip.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {

class EffectList;

/// A cell that nothing passes, bullets included. It shows nothing of itself.
class MapchipInvisibleWall final : public MapchipBase, public box2d::ObjectOnBox2D {
 public:
  MapchipInvisibleWall(float x, float y, box2d::Box2DManager& world);

  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithMapchipInvisibleWall(*this, info);
  }
  void PostSolve(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.PostSolveWithMapchipInvisibleWall(*this, info);
  }

  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }

 private:
  std::shared_ptr<box2d::Body> body_;
};

/// A cell that holds back characters and enemies until the next wave, while every bullet flies
/// through. It shows itself only by a trickle of mist.
class ProvisionalWall final : public ViewMapchip, public box2d::ObjectOnBox2D {
 public:
  ProvisionalWall(float x, float y, std::int32_t code, box2d::Box2DManager& world);

  /// The cell's own chips are drawn by the field map.
  void Draw(platform::SpriteBatch&, const platform::Matrix&) const override {}

  /// One frame of the mist.
  void Update(EffectList& effects);

  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithProvisionalWall(*this, info);
  }
  void PostSolve(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.PostSolveWithProvisionalWall(*this, info);
  }

  std::int32_t SmokeCounter() const { return smokeCounter_; }
  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }

 private:
  std::int32_t smokeCounter_;
  std::shared_ptr<box2d::Body> body_;
};

}  // namespace ostrel_game
