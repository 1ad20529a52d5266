/*
 * Collects sprites in a queue and hands them to the device in one call per flush. Begin saves the
 * device's state, and the presence of that saved state is what marks a batch as open. Drawing only
 * queues, together with the transform of that moment, so a later SetTransform leaves queued
 * sprites alone.
 */
#include "platform/sprite_batch.h"

#include <algorithm>

namespace platform {

HResult SpriteBatch::Begin(std::uint32_t flags) {
  if (stateAtBegin_) return E_FAIL;
  stateAtBegin_ = device_->State();
  sorted_ = (flags & kSpriteSortBackToFront) != 0;
  device_->SetBlend((flags & kSpriteAlphaBlend) != 0 ? kAlphaBlend : kNoBlend);
  return S_OK;
}

HResult SpriteBatch::Draw(const Texture& texture, const std::optional<Rect>& source,
                          const Vec3& centre, const Vec3& position, Color color) {
  if (!stateAtBegin_ || !texture) return E_FAIL;
  const Rect whole{0, 0, texture->width, texture->height};
  queue_.push_back({texture, source.value_or(whole), centre, position, transform_, color});
  return S_OK;
}

HResult SpriteBatch::DrawRepeated(const Texture& texture, const Rect& source, const Vec2& repeat,
                                  const Vec3& centre, const Vec3& position, Color color) {
  // Written as a negated comparison so that a NaN count is refused too.
  if (!stateAtBegin_ || !texture || !(repeat.x > 0) || !(repeat.y > 0)) return E_FAIL;
  queue_.push_back({texture, source, centre, position, transform_, color, repeat});
  return S_OK;
}

void SpriteBatch::Flush() {
  if (queue_.empty()) return;
  const auto behind = [](const Sprite& a, const Sprite& b) { return a.Depth() > b.Depth(); };
  // Most batches hold one depth only, and a stable sort would allocate for each of them.
  if (sorted_ && !std::is_sorted(queue_.begin(), queue_.end(), behind)) {
    // Stability keeps sprites of equal depth in the order they were queued, so the later one still
    // wins.
    std::stable_sort(queue_.begin(), queue_.end(), behind);
  }
  device_->DrawSprites(queue_);
  queue_.clear();
}

void SpriteBatch::End() {
  if (!stateAtBegin_) return;
  // Has to come before the state is put back, or the queued sprites would be drawn with the
  // caller's blending.
  Flush();
  device_->SetBlend(stateAtBegin_->blend);
  device_->SetSampler(stateAtBegin_->sampler);
  stateAtBegin_.reset();
}

}  // namespace platform
