#pragma once

#include <memory>

#include "actors/items/object_base.h"
#include "engine/texture_manager.h"
#include "stage/physics/body.h"
#include "stage/physics/object_on_box2d.h"

namespace ostrel_game {

/// Something on the floor that a character picks up by touching it. The character applies the
/// effect; the item is then gone.
class ItemBase : public ObjectBase, public box2d::ObjectOnBox2D {
 public:
  /// The three items' pictures, side by side; the object list loads and releases it.
  static inline TextureHandle Picture;
  /// Of the sensor circle.
  static constexpr float kRadius = 25;

  void Init(float x, float y, float angle, box2d::Box2DManager* world, EffectList* effects,
            CharacterBulletManager* bullets) override;
  bool Update() override { return !taken_; }
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

  /// Whatever state the character is in.
  void BeginContactWithCharacter(CharacterBase& character, const box2d::ContactInfo& info) override;
  void PostSolve(ObjectOnBox2D&, const box2d::ContactInfo&) override {}

  bool Taken() const { return taken_; }
  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }

 protected:
  explicit ItemBase(const platform::Rect& cell) : cell_(cell) {}

 private:
  std::shared_ptr<box2d::Body> body_;
  bool taken_ = false;
  platform::Rect cell_;
};

}  // namespace ostrel_game
