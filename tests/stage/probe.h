/*
 * Provides a physics object that plays one chosen kind in a contact and records the contacts it is
 * told about. BeginContact and PostSolve pick the other object's handler that matches kind_; when
 * that object is a Probe too, the handler lands in Note, which stores the call and then runs
 * onCall.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "stage/physics/box2d_manager.h"

namespace ostrel_game::box2d {

/// Stands in for an object of any family and notes every typed handler that it receives. It passes
/// itself off as the family's class, which is safe because receivers only note the address.
class Probe final : public ObjectOnBox2D {
 public:
  enum class Event { Begin, PostSolve };
  struct Call {
    Event event;
    ContactKind handler;
    // Kept for comparing addresses only: it has the type of no family and may outlive the object.
    const void* sender;
    ContactInfo info;
  };

  explicit Probe(ContactKind kind) : kind_(kind) {}

  int Count(Event event) const {
    return static_cast<int>(std::ranges::count(calls, event, &Call::event));
  }

// The kinds that take part in PostSolve. Each entry names the ContactKind and handler suffix first
// and the sender's class second; they differ for Character, Enemy and Bullet.
#define PROBE_SOLID_KINDS(X)                    \
  X(EnemySpawnObject, EnemySpawnObject)         \
  X(PlayerTurret, PlayerTurret)                 \
  X(ProvisionalWall, ProvisionalWall)           \
  X(MapchipInvisibleWall, MapchipInvisibleWall) \
  X(Character, CharacterBase)                   \
  X(Enemy, EnemyBase)                           \
  X(Bullet, BulletBase)
// Adds the four items, which get a begin handler but no solve handler.
#define PROBE_KINDS(X)            \
  X(YPUpItem, YPUpItem)           \
  X(HPUpItem, HPUpItem)           \
  X(HPRecoverItem, HPRecoverItem) \
  X(WeaponItem, WeaponItem)       \
  PROBE_SOLID_KINDS(X)
// The receiver may destroy the sender, so the sender returns at once.
#define PROBE_SEND_BEGIN(Kind, Class)                                           \
  if (kind_ == ContactKind::Kind) {                                             \
    return other.BeginContactWith##Kind(reinterpret_cast<Class&>(*this), info); \
  }
#define PROBE_SEND_SOLVE(Kind, Class)                                        \
  if (kind_ == ContactKind::Kind) {                                          \
    return other.PostSolveWith##Kind(reinterpret_cast<Class&>(*this), info); \
  }
#define PROBE_NOTE_BEGIN(Kind, Class)                                            \
  void BeginContactWith##Kind(Class& sender, const ContactInfo& info) override { \
    Note({Event::Begin, ContactKind::Kind, &sender, info});                      \
  }
#define PROBE_NOTE_SOLVE(Kind, Class)                                         \
  void PostSolveWith##Kind(Class& sender, const ContactInfo& info) override { \
    Note({Event::PostSolve, ContactKind::Kind, &sender, info});               \
  }

  // clang-format off
  void BeginContact(ObjectOnBox2D& other, const ContactInfo& info) override { PROBE_KINDS(PROBE_SEND_BEGIN) }
  // A probe of an item kind matches no entry here and sends nothing.
  void PostSolve(ObjectOnBox2D& other, const ContactInfo& info) override { PROBE_SOLID_KINDS(PROBE_SEND_SOLVE) }
  PROBE_KINDS(PROBE_NOTE_BEGIN)
  PROBE_SOLID_KINDS(PROBE_NOTE_SOLVE)
      // clang-format on

      std::shared_ptr<Body> body;
  std::vector<Call> calls;
  std::function<void()> onCall;

 private:
  void Note(const Call& call) {
    // Stored before the callback runs, so onCall already finds this contact in calls.
    calls.push_back(call);
    if (onCall) onCall();
  }

  ContactKind kind_;
};

}  // namespace ostrel_game::box2d
