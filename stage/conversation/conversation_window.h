#pragma once

#include <string>
#include <vector>

#include "app/display_settings.h"
#include "platform/font.h"
#include "platform/result.h"
#include "platform/sprite_batch.h"
#include "stage/conversation/conversation_file.h"
#include "stage/conversation/stand_pictures.h"

namespace ostrel_game {

/// One conversation of a stage, typed out in a window at the bottom of the screen between the
/// portraits of its speakers. A stage loads it, runs it once a frame until it has finished, and
/// draws it as its overlay. Its portraits are held only while it shows: from its first frame until
/// it has closed.
class ConversationWindow {
 public:
  /// The window's top-left corner.
  static constexpr int kWindowX = DisplayConfig::ScreenWidth / 2 - 500;
  static constexpr int kWindowY = DisplayConfig::ScreenHeight - 300;
  /// Where the speaker's name is written.
  static constexpr platform::Rect kNameArea{kWindowX + 105, kWindowY + 66, kWindowX + 910,
                                            kWindowY + 120};
  /// Where the message is written, word-wrapped; what does not fit is cut off.
  static constexpr platform::Rect kTextArea{kWindowX + 135, kWindowY + 120, kWindowX + 890,
                                            kWindowY + 250};
  static platform::FontDesc TextFont();
  static platform::FontDesc NameFont();

  /// The fonts and the window's pictures, shared by all windows, and required.
  [[nodiscard]] static HResult InitResources();
  /// Lets go of those.
  static void ReleaseResources();

  /// Reads a conversation from the packs and starts it from its first line, with no portraits
  /// shown yet, and none held. A damaged file fails with a debug line and leaves nothing to play.
  [[nodiscard]] HResult Load(const std::string& fileName);

  /// One frame: the window fades in, types two bytes every three frames, and fades out. The first
  /// loads the portraits the conversation names (ids 0 to 199, where a picture exists); the one on
  /// which it has closed lets go of them.
  void Update();
  /// The reader's key: finishes the line being typed, or goes on to the next one.
  void Advance();
  /// One frame as the stages drive it: `Update`, then `Advance` when player 1 presses
  /// `Decision`, and again while player 1 holds `Bom`, which skips ahead a line a frame.
  void Run();
  /// No portraits before the first frame or once closed, when they are clear.
  void Draw(platform::SpriteBatch& sprite) const;

  /// Set once the last line has been read and the window has faded out.
  bool IsFinished() const { return finished_; }

  const std::vector<ConversationEntry>& Entries() const { return entries_; }
  int EntryIndex() const { return entryIndex_; }
  int LineIndex() const { return lineIndex_; }
  /// The revealed part of the current line.
  const std::string& ShownText() const { return shownText_; }
  float WindowAlpha() const { return windowAlpha_; }
  float BackAlpha() const { return backAlpha_; }
  bool IsClosing() const { return closing_; }
  const StandPictures& Pictures() const { return standPictures_; }
  /// The portraits held, by id: those the conversation names while it shows, none otherwise.
  const StandPictureTable& Portraits() const { return portraits_; }

 private:
  void LoadPortraits();
  const std::string& CurrentLine() const;
  bool IsLineComplete() const;
  void StartLine(int entryIndex, int lineIndex);
  void DrawTextCursor(platform::SpriteBatch& sprite, const platform::Vec3& position,
                      platform::Color color) const;

  std::vector<ConversationEntry> entries_;
  int entryIndex_ = 0;
  int lineIndex_ = 0;
  /// Bytes up to this one and the next are shown.
  int byteIndex_ = 0;
  int revealCounter_ = 0;
  std::string shownText_;
  bool finished_ = false;
  /// Frames since the current line began, for the text cursor's animation.
  int cursorCounter_ = 0;
  float windowAlpha_ = 0;
  /// The darkening behind the window.
  float backAlpha_ = 0;
  bool closing_ = false;
  StandPictures standPictures_;
  /// Set by the first frame.
  bool opened_ = false;
  StandPictureTable portraits_;
};

}  // namespace ostrel_game
