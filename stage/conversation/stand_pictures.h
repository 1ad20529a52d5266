#pragma once

#include <map>

#include "engine/texture_manager.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

/// The portraits that have a picture "data/texture/standpic_<id>.png", by id.
using StandPictureTable = std::map<int, TextureHandle>;

/// One portrait place: it steps forward and brightens while its character speaks.
struct StandPictureSlot {
  StandPictureSlot(const platform::Vec3& shown, const platform::Vec3& hidden)
      : shownPosition(shown), hiddenPosition(hidden), currentPosition(hidden) {}

  void Update(bool speaking, bool closing);
  /// Writes a debug line instead when the table lacks the picture.
  void Draw(platform::SpriteBatch& sprite, const StandPictureTable& table) const;

  platform::Vec3 shownPosition;
  platform::Vec3 hiddenPosition;
  /// -1 for none.
  int pictureId = -1;
  platform::Vec3 currentPosition;
  /// 0 to 255.
  float alpha = 0;
  /// 150 to 255: a grey that dims the portrait of the one who listens.
  float brightness = 150;
};

/// The portraits at the left and the right of a conversation.
class StandPictures {
 public:
  StandPictures();

  /// Back to no pictures, both hidden.
  void Reset();
  /// A new picture on the speaking side fades in from nothing; the other side keeps its own.
  void SetSpeaker(int pictureId, bool rightSide);
  void Update(bool closing);
  /// Both slots that have a picture, the left one first.
  void Draw(platform::SpriteBatch& sprite, const StandPictureTable& table) const;

  const StandPictureSlot& Left() const { return left_; }
  const StandPictureSlot& Right() const { return right_; }
  /// 0 left, 1 right.
  int SpeakingSide() const { return speakingSide_; }

 private:
  StandPictureSlot& SlotOf(int side) { return side == 0 ? left_ : right_; }

  platform::Vec3 leftShown_;
  platform::Vec3 leftHidden_;
  platform::Vec3 rightShown_;
  platform::Vec3 rightHidden_;
  StandPictureSlot left_;
  StandPictureSlot right_;
  int speakingSide_ = 0;
};

}  // namespace ostrel_game
