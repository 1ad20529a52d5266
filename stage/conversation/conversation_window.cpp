/*
 * Plays a conversation in a window that fades in, types out each line, moves on at a key press and
 * fades out after the last line. Load parses the file and sets up the first line; Run, called once
 * a frame, updates the animation and then turns keys into Advance; Draw only reads the state these
 * leave. Fonts and common textures are shared by all windows and come from InitResources, while
 * portraits belong to each window and are held only while it shows.
 */
#include "stage/conversation/conversation_window.h"

#include <algorithm>
#include <map>
#include <memory>

#include "app/batch.h"
#include "engine/input/player_input.h"
#include "engine/pack_files.h"
#include "engine/texture_manager.h"
#include "platform/debug_output.h"

namespace ostrel_game {
namespace {

// A smaller depth covers a larger one, so the text lies just in front of the window and the
// darkening behind both.
constexpr float kWindowDepth = 0.01f;
constexpr float kTextDepth = 0.0099f;
constexpr float kBackDepth = 0.03f;

/// Fading steps: the window opens and closes in 22 frames, the darkening behind it in 9.
constexpr float kFadeStep = 12;
constexpr float kOpaque = 255;
/// The darkening rises while below this, so it stops at 108.
constexpr float kBackLimit = 100;
/// Frames per revealed character.
constexpr int kRevealFrames = 3;

// The cells are stacked vertically in the texture: 0 to 3 are the animation, and 4 is the typing
// cell.
constexpr int kCursorCellHeight = 64;
constexpr int kCursorWidth = 112;
constexpr int kCursorAnimationCells = 4;
constexpr int kCursorFramesPerCell = 10;
/// The cell shown while a line is still being typed.
constexpr int kCursorTypingCell = 4;

constexpr int kStandPictureIdCount = 200;

/// What every window shares, from `InitResources` to `ReleaseResources`.
struct SharedResources {
  std::unique_ptr<platform::Font> textFont;
  std::unique_ptr<platform::Font> nameFont;
  TextureHandle window;
  TextureHandle textCursor;
  TextureHandle blackBack;
};

SharedResources& Shared() {
  static SharedResources resources;
  return resources;
}

/// Everything a conversation shows is drawn at its own size.
constexpr platform::MipChain kOwnSize = platform::MipChain::None;

[[nodiscard]] HResult LoadRequired(TextureHandle& handle, const std::string& path) {
  // A texture that is already set is kept, so calling InitResources again retries only the ones
  // that are absent.
  if (handle.IsSet() || Succeeded(handle.Load(path, kOwnSize))) return S_OK;
  platform::DebugOutput("会話ウィンドウの画像 " + path + " がロードできません。\n");
  return E_FAIL;
}

}  // namespace

HResult ConversationWindow::InitResources() {
  SharedResources& shared = Shared();
  if (!shared.textFont) shared.textFont = std::make_unique<platform::Font>(TextFont());
  if (!shared.nameFont) shared.nameFont = std::make_unique<platform::Font>(NameFont());
  HResult result = S_OK;
  for (const auto& [handle, path] : {std::pair{&shared.window, "data/texture/window.png"},
                                     {&shared.textCursor, "data/texture/textcursor.png"},
                                     {&shared.blackBack, "data/texture/black_back.png"}}) {
    // The loop goes on after a failure, so that every image that cannot be loaded is reported.
    if (Failed(LoadRequired(*handle, path))) result = E_FAIL;
  }
  // The portraits come with each conversation as it opens.
  return result;
}

void ConversationWindow::LoadPortraits() {
  // Decoded, each portrait is megabytes: it is held only while its conversation shows.
  std::map<int, std::string> paths;
  // Keyed by id, so a speaker with many entries is loaded once. Ids outside 0 to 199 get no
  // portrait, without a message.
  for (const ConversationEntry& entry : entries_) {
    const int id = entry.standPictureId;
    if (id >= 0 && id < kStandPictureIdCount) {
      paths.emplace(id, "data/texture/standpic_" + std::to_string(id) + ".png");
    }
  }
  // Decoded side by side, so that the first frame waits about as long as one picture takes.
  for (const auto& [id, path] : paths) TextureManager::Instance().Prefetch(path, kOwnSize);
  for (const auto& [id, path] : paths) {
    TextureHandle picture;
    // A picture that fails to load is left out, and the conversation goes on.
    if (Succeeded(picture.Load(path, kOwnSize))) portraits_.emplace(id, std::move(picture));
  }
}

void ConversationWindow::ReleaseResources() {
  SharedResources& shared = Shared();
  shared.textFont.reset();
  shared.nameFont.reset();
  shared.window.Release();
  shared.textCursor.Release();
  shared.blackBack.Release();
}

platform::FontDesc ConversationWindow::TextFont() { return {33, 400, "MS Gothic"}; }
platform::FontDesc ConversationWindow::NameFont() { return {36, 400, "MS Gothic"}; }

// Resets the whole window first, so after a failure there are no entries and Update, Advance and
// Draw do nothing.
HResult ConversationWindow::Load(const std::string& fileName) {
  *this = ConversationWindow();
  varnellibrary::LoadedFile file;
  if (Failed(varnellibrary::LoadFileFromPacks(fileName, file))) {
    platform::DebugOutput("会話ファイル " + fileName + " が読み込めません。\n");
    return E_FAIL;
  }
  ParsedConversation parsed = ParseConversation(file.Bytes());
  if (!parsed.error.empty()) {
    platform::DebugOutput("会話ファイル " + fileName + " の " + parsed.error + "\n");
    varnellibrary::NoteUnusableFile(fileName, "の " + parsed.error);
    return E_FAIL;
  }
  entries_ = std::move(parsed.entries);
  // Needs the entries in place, since it reads the first line. The parser guarantees at least one
  // entry, each with at least one line.
  StartLine(0, 0);
  return S_OK;
}

void ConversationWindow::Update() {
  if (entries_.empty()) return;
  // Portraits wait for the first update, so a conversation loaded ahead of time does not hold
  // them.
  if (!opened_) {
    opened_ = true;
    LoadPortraits();
  }
  standPictures_.Update(closing_);
  if (closing_) {
    windowAlpha_ = std::max(0.0f, windowAlpha_ - kFadeStep);
    backAlpha_ = std::max(0.0f, backAlpha_ - kFadeStep);
    // The flag makes this run once, when both fades have reached 0.
    if (windowAlpha_ == 0 && backAlpha_ == 0 && !finished_) {
      finished_ = true;
      portraits_.clear();
    }
  } else if (windowAlpha_ >= kOpaque) {
    ++cursorCounter_;
    if (++revealCounter_ < kRevealFrames) return;
    revealCounter_ = 0;
    if (IsLineComplete()) return;
    // Marks the start of the last revealed pair of bytes, which is one full-width character. A
    // line of 6 bytes shows pairs 0, 2 and 4 and is then complete. Since an incomplete line has
    // more than two bytes beyond the index, the substr below stays in range.
    byteIndex_ += 2;
    shownText_ += CurrentLine().substr(static_cast<std::size_t>(byteIndex_), 2);
  } else {
    windowAlpha_ = std::min(kOpaque, windowAlpha_ + kFadeStep);
    if (backAlpha_ < kBackLimit) backAlpha_ += kFadeStep;
  }
}

void ConversationWindow::Advance() {
  // Keys do nothing until the window is fully opaque, nor after it has closed.
  if (entries_.empty() || finished_ || windowAlpha_ < kOpaque) return;
  if (!IsLineComplete()) {
    shownText_ = CurrentLine();
    // Sets exactly the index at which IsLineComplete turns true, so the next call moves on to
    // another line.
    byteIndex_ = static_cast<int>(CurrentLine().size()) - 2;
    return;
  }
  cursorCounter_ = 0;
  const ConversationEntry& entry = entries_[static_cast<std::size_t>(entryIndex_)];
  if (lineIndex_ + 1 < static_cast<int>(entry.lines.size())) {
    StartLine(entryIndex_, lineIndex_ + 1);
  } else if (entryIndex_ + 1 < static_cast<int>(entries_.size())) {
    StartLine(entryIndex_ + 1, 0);
  } else {
    // The indices stay on the last line, which Draw still needs while the window fades out.
    closing_ = true;
  }
}

void ConversationWindow::Run() {
  Update();
  if (JustPressed(LogicalKey::Decision, 0)) Advance();
  // Decision acts once per press, but this key acts on each frame it is held: one frame completes
  // a line, the next starts the following one. With both keys in one frame, Advance runs twice.
  if (GetPlayerKeyState(LogicalKey::Bom, 0).state == KeyState::Held) Advance();
}

void ConversationWindow::Draw(platform::SpriteBatch& sprite) const {
  if (entries_.empty()) return;
  SharedResources& shared = Shared();
  // The batch keeps its transform between batches, so it is cleared here and again at the end.
  sprite.SetTransform({});
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.Draw(shared.blackBack.Get(), {}, {}, {0, 0, kBackDepth},
              platform::WithAlpha(platform::kWhite, static_cast<std::int32_t>(backAlpha_)));
  // Sorting reaches only what is queued, so flushing between layers draws the darkening, then the
  // portraits, then the window, whatever depths the portraits use.
  sprite.Flush();
  // Before the first frame and once closed the portraits are clear, and not held.
  if (opened_ && !finished_) standPictures_.Draw(sprite, portraits_);
  sprite.Flush();

  const platform::Color windowColor =
      platform::WithAlpha(platform::kWhite, static_cast<std::int32_t>(windowAlpha_));
  constexpr platform::Vec3 window{kWindowX, kWindowY, kWindowDepth};
  sprite.Draw(shared.window.Get(), {}, {}, window, windowColor);
  // Shares the window's depth and shows on top because it is queued later.
  DrawTextCursor(sprite, {window.x + 810, window.y + 195, kWindowDepth}, windowColor);

  // The text calls below pass only a rectangle, so the depth is given through the transform.
  sprite.SetTransform(platform::MatrixTranslation(0, 0, kTextDepth));
  const platform::Color textColor = platform::WithAlpha(0, static_cast<std::int32_t>(windowAlpha_));
  const ConversationEntry& entry = entries_[static_cast<std::size_t>(entryIndex_)];
  // The fonts are null before InitResources and after ReleaseResources; the text is then skipped.
  if (shared.nameFont) {
    shared.nameFont->DrawTextCp932(sprite, entry.speakerName, kNameArea,
                                   platform::DT_LEFT | platform::DT_TOP, textColor);
  }
  if (shared.textFont) {
    shared.textFont->DrawTextCp932(sprite, shownText_, kTextArea, platform::DT_WORDBREAK,
                                   textColor);
  }
  sprite.End();
  sprite.SetTransform({});
}

// The entries must not be empty; callers check that first.
const std::string& ConversationWindow::CurrentLine() const {
  return entries_[static_cast<std::size_t>(entryIndex_)]
      .lines[static_cast<std::size_t>(lineIndex_)];
}

bool ConversationWindow::IsLineComplete() const {
  // The size is cast before the subtraction, so a one-byte line gives -1 and is complete at index
  // 0 instead of wrapping to a huge number.
  return byteIndex_ >= static_cast<int>(CurrentLine().size()) - 2;
}

void ConversationWindow::StartLine(int entryIndex, int lineIndex) {
  entryIndex_ = entryIndex;
  lineIndex_ = lineIndex;
  byteIndex_ = 0;
  revealCounter_ = 0;
  shownText_ = CurrentLine().substr(0, 2);
  // The speaker changes only with an entry, so its further lines leave the portraits as they are.
  if (lineIndex == 0) {
    const ConversationEntry& entry = entries_[static_cast<std::size_t>(entryIndex_)];
    standPictures_.SetSpeaker(entry.standPictureId, entry.side);
  }
}

void ConversationWindow::DrawTextCursor(platform::SpriteBatch& sprite,
                                        const platform::Vec3& position,
                                        platform::Color color) const {
  // A counter of 25 gives cell 2, rows 128 to 192 of the texture; at 40 the animation is back at
  // cell 0.
  const int cell = IsLineComplete() ? cursorCounter_ / kCursorFramesPerCell % kCursorAnimationCells
                                    : kCursorTypingCell;
  const platform::Rect source{0, kCursorCellHeight * cell, kCursorWidth,
                              kCursorCellHeight * (cell + 1)};
  sprite.Draw(Shared().textCursor.Get(), source, {}, position, color);
}

}  // namespace ostrel_game
