/*
 * Installs itself as the message box handler, records each message it gets and answers at once:
 * yes/no boxes with the preset answer, others with Ok.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace platform::testing {

/// Answers every message box for as long as it lives.
struct ScriptedMessageBoxes {
  ScriptedMessageBoxes() {
    SetMessageBoxHandler([this](const Message& message) {
      shown.push_back(message);
      return message.buttons == MessageButtons::YesNo ? answer : MessageAnswer::Ok;
    });
  }
  // The handler captured this object's address, which a copy would not share.
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;
  // Clears the handler so that no later box calls into a destroyed object.
  ~ScriptedMessageBoxes() { SetMessageBoxHandler({}); }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Message& message : shown) texts.push_back(message.text);
    return texts;
  }

  MessageAnswer answer = MessageAnswer::No;
  std::vector<Message> shown;
};

}  // namespace platform::testing
