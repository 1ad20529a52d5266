#pragma once

#include "platform/message_box.h"

namespace platform {

/// SDL's X11 dialog takes its locale from the environment and, unless that is UTF-8, drops every
/// Japanese character. Changing the environment is safe only before any other thread has started.
void PrepareLocaleForMessageBoxes();

/// Where no dialog can be shown, the text goes to the debug output.
MessageAnswer ShowSdlMessageBox(const Message& message);

}  // namespace platform
