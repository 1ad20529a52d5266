/*
 * Passes each message box to the installed handler, or to the SDL dialog while that is empty.
 */
#include "platform/message_box.h"

#include <utility>

#include "platform/sdl/sdl_message_box.h"

namespace platform {
namespace {

// Created on first use, so it is ready however early it is called.
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}

}  // namespace

MessageAnswer ShowMessageBox(const Message& message) {
  return Handler() ? Handler()(message) : ShowSdlMessageBox(message);
}

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

}  // namespace platform
