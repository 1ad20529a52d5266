#pragma once

#include <functional>
#include <string>

namespace platform {

class Window;

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct Message {
  Window* owner = nullptr;
  std::string text;
  std::string caption;
  MessageButtons buttons = MessageButtons::Ok;
};

/// Blocks until the player answers. A question that is dismissed or cannot be shown answers No.
MessageAnswer ShowMessageBox(const Message& message);

using MessageBoxHandler = std::function<MessageAnswer(const Message&)>;

/// Answers message boxes in place of the player; an empty handler restores the real dialog.
void SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace platform
