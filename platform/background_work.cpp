#include "platform/background_work.h"

#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

struct Marks {
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;
};

Marks& TheMarks() {
  // Never destroyed: work may still end on its thread while the game exits.
  static auto& marks = *new Marks;
  return marks;
}

}  // namespace

BackgroundWork::BackgroundWork() {
  const std::lock_guard lock(TheMarks().mutex);
  ++TheMarks().running;
}

BackgroundWork::~BackgroundWork() {
  Marks& marks = TheMarks();
  {
    const std::lock_guard lock(marks.mutex);
    --marks.running;
  }
  marks.ended.notify_all();
}

void BackgroundWork::WaitForAll() {
  Marks& marks = TheMarks();
  std::unique_lock lock(marks.mutex);
  marks.ended.wait(lock, [&] { return marks.running == 0; });
}

}  // namespace platform
