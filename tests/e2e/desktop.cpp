/*
 * Runs a private Xvfb screen and lets a test watch it and play on it. The constructor starts the
 * server, learns its display number and sets the environment that programs started afterwards
 * inherit. It then opens a connection of its own, through which windows are found, asked to close
 * and photographed. Keys and buttons go another way, through one xdotool process a call. Tests
 * wait for a window or a look to appear instead of sleeping for a guessed time.
 */
#include "tests/e2e/desktop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

#include "tests/display/screen_shot.h"
#include "tests/support/wait_until.h"

// Last, because its macros take names such as None.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace e2e {
namespace {

using test_support::FileContents;
using test_support::WaitUntil;

// A window without the property gives the same empty string as one whose title is empty, so a
// search for "" also finds a box that has no caption.
std::string TitleOf(Display* display, Window window) {
  XTextProperty name{};
  XGetTextProperty(display, window, &name, XInternAtom(display, "_NET_WM_NAME", False));
  if (!name.value) return "";
  const std::string title(reinterpret_cast<const char*>(name.value), name.nitems);
  XFree(name.value);
  return title;
}

}  // namespace

Desktop::Desktop(platform::Size screen)
    : screen_(screen),
      server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
               std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24"},
              "display") {
  test_support::LinkGamePacks();
  // The number is complete only once its newline has arrived: "1" read out of a coming "12" would
  // lead to the wrong display.
  if (!WaitUntil([] { return FileContents("display").ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start");
  }
  // `stoi` drops the newline, so "99\n" becomes ":99". This has to come before
  // XOpenDisplay(nullptr), which takes the display from this variable.
  setenv("DISPLAY", (":" + std::to_string(std::stoi(FileContents("display")))).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // Only a default: a test that needs the sound overrides it by starting the game through `env`.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  display_ = XOpenDisplay(nullptr);
  if (!display_) throw std::runtime_error("cannot connect to Xvfb");
  // A window may go between being listed and being asked about.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

Desktop::~Desktop() {
  // The connection closes while the server still runs, because Xlib by default ends the whole
  // process when it loses its server.
  XCloseDisplay(display_);
  server_.Signal(SIGTERM);
  server_.Wait();
}

std::optional<WindowInfo> Desktop::FindWindow(const std::string& title) const {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // No window manager puts frames around the windows, so a program's top-level windows are direct
  // children of the root and their positions are screen coordinates.
  XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
  std::optional<WindowInfo> found;
  for (const Window window : std::span(children, count)) {
    XWindowAttributes a{};
    if (TitleOf(display_, window) == title && XGetWindowAttributes(display_, window, &a) &&
        a.map_state == IsViewable) {
      // The children come from the bottom of the stack to the top and the loop goes on after a
      // match, so the topmost of several windows with this title is returned.
      found = {window, {a.x, a.y, a.x + a.width, a.y + a.height}};
    }
  }
  XFree(children);
  return found;
}

std::optional<WindowInfo> Desktop::WaitForWindow(const std::string& title) const {
  std::optional<WindowInfo> window;
  WaitUntil([&] { return (window = FindWindow(title)).has_value(); });
  return window;
}

bool Desktop::Answer(const std::string& caption, const std::string& key) const {
  const auto box = WaitForWindow(caption);
  if (!box) return false;
  // Follows the box by its id, since another box with the same caption may come up as soon as this
  // one goes.
  const auto gone = [&] {
    XWindowAttributes a{};
    return !XGetWindowAttributes(display_, box->id, &a) || a.map_state != IsViewable;
  };
  // A box can be mapped a moment before it reads its keys, so a key may be lost on a busy
  // machine: press it again while this very box stays.
  for (int press = 0; press < 8; ++press) {
    // The focus is set by hand, as there is no window manager to give it to a new box.
    Xdotool({"windowfocus", std::to_string(box->id), "key", key});
    if (WaitUntil(gone, std::chrono::seconds(5))) return true;
  }
  return false;
}

// Only asks, as a window manager would: the program decides what to do and may put up a question
// first.
void Desktop::Close(const WindowInfo& window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window.id;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  XSendEvent(display_, window.id, False, NoEventMask, &event);
  // XSendEvent leaves the event in Xlib's buffer, so without the flush the request could wait
  // there until some later call.
  XFlush(display_);
}

bool Desktop::ComesToShow(const platform::Rect& area, const Look& look,
                          const std::function<void()>& meanwhile) const {
  platform::Image shot;
  const bool shown = WaitUntil([&] {
    // Calling an empty std::function throws, hence the check for callers that pass nothing.
    if (meanwhile) meanwhile();
    shot = Screenshot(area);
    return look.Matches(shot);
  });
  if (!shown) KeepScreenshot(shot);
  return shown;
}

void Desktop::KeepScreenshot(const platform::Image& shot) const {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "e2e";
  const std::filesystem::path folder = KESTAVAR_E2E_SEEN_DIR;
  std::filesystem::create_directories(folder);
  // Takes the first free number, so pictures from earlier failures stay: with -1 and -2 present,
  // this one becomes -3.
  for (int n = 1;; ++n) {
    const auto path = folder / (name + "-" + std::to_string(n) + ".png");
    if (std::filesystem::exists(path)) continue;
    std::ofstream(path, std::ios::binary) << platform::EncodePng(shot);
    std::cerr << "What the screen showed instead: " << path.string() << "\n";
    return;
  }
}

void Desktop::Tap(const std::string& key) const {
  // The rest after it keeps two taps apart.
  Xdotool({"mousemove", Middle().first, Middle().second, "keydown", key, "sleep", "0.12", "keyup",
           key, "sleep", "0.12"});
}

// `device` completes xdotool's own command names: "key" gives keydown and keyup, "mouse" gives
// mousedown and mouseup.
void Desktop::Hold(const std::string& device, const std::string& what, double seconds) const {
  Xdotool({"mousemove", Middle().first, Middle().second, device + "down", what, "sleep",
           std::to_string(seconds), device + "up", what, "sleep", "0.12"});
}

// The key or button stays down after the return, until Release is called with the same arguments.
void Desktop::Press(const std::string& device, const std::string& what) const {
  Xdotool({"mousemove", Middle().first, Middle().second, device + "down", what});
}

void Desktop::Release(const std::string& device, const std::string& what) const {
  Xdotool({"mousemove", Middle().first, Middle().second, device + "up", what, "sleep", "0.12"});
}

std::pair<std::string, std::string> Desktop::Middle() const {
  return {std::to_string(screen_.width / 2), std::to_string(screen_.height / 2)};
}

// Waits for xdotool to end, so inputs arrive in the order of the calls and a "sleep" among the
// arguments holds up the test as well.
void Desktop::Xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  Process(arguments, "xdotool.out").Wait();
}

platform::Image Desktop::Screenshot(const platform::Rect& area) const {
  platform::Image image = test_support::ScreenShot(*display_, area);
  if (image.rgba.empty()) throw std::runtime_error("the area is off the screen");
  return image;
}

}  // namespace e2e
