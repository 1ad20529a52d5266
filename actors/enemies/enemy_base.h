#pragma once

#include <memory>

#include "stage/physics/body.h"
#include "stage/physics/object_on_box2d.h"

namespace ostrel_game {

/// Every enemy and boss.
class EnemyBase : public box2d::ObjectOnBox2D {
 public:
  EnemyBase(const EnemyBase&) = delete;
  EnemyBase& operator=(const EnemyBase&) = delete;
  virtual ~EnemyBase() = default;

  /// Empty until the enemy has made it.
  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }

 protected:
  EnemyBase() = default;

  std::shared_ptr<box2d::Body> body_;
};

}  // namespace ostrel_game
