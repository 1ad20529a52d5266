#pragma once

#include "platform/sprite_batch.h"
#include "platform/window.h"

namespace ostrel_game {

// The three below are set for as long as the `GameManager` lives.

/// Owner of every message box after start-up.
inline platform::Window* MainWindow = nullptr;
inline platform::GraphicsDevice* MainDevice = nullptr;
/// The one batch that all drawing goes through.
inline platform::SpriteBatch* MainSprite = nullptr;

/// Where in the window each frame is shown.
inline platform::Rect PresentRect;
/// The game stands still while the window lacks the focus.
inline bool WindowActive = false;
/// The player confirmed closing the window; the next update saves and ends the game.
inline bool QuitRequested = false;
/// A hand-over or the last save failed: when the game ends, it exits with 1.
inline bool EndsInFailure = false;

}  // namespace ostrel_game
