/*
 * Holds one process-wide notice about an installed update. The text is read and replaced under a
 * mutex, while an atomic flag answers update_staged without taking it.
 */
#include "ui/overlays/palette/update/staged_update.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace quorin::ui {

namespace {

struct StagedUpdate {
  std::atomic<bool> staged{false};
  std::mutex lock;
  std::optional<std::string> text;
};

StagedUpdate& staged_update() {
  // Built on the first call, which C++ makes thread-safe.
  static StagedUpdate state;
  return state;
}

}  // namespace

void set_staged_update(std::optional<std::string> notice) {
  StagedUpdate& s = staged_update();
  s.staged.store(notice.has_value());
  const std::lock_guard guard(s.lock);
  s.text = std::move(notice);
}

bool update_staged() { return staged_update().staged.load(); }

std::optional<std::string> staged_update_text() {
  StagedUpdate& s = staged_update();
  const std::lock_guard guard(s.lock);
  return s.text;
}

}  // namespace quorin::ui
