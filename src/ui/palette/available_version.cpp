#include "ui/palette/available_version.h"

#include <mutex>

namespace quorin::ui {

namespace {

struct Slot {
  std::mutex lock;
  std::optional<std::string> version;
};

// Never destroyed: the update thread may still write while the process exits.
Slot& slot() {
  static Slot* const s = new Slot();
  return *s;
}

}  // namespace

std::optional<std::string> available_version() {
  const std::lock_guard guard(slot().lock);
  return slot().version;
}

void set_available_version(std::optional<std::string> version) {
  const std::lock_guard guard(slot().lock);
  slot().version = std::move(version);
}

}  // namespace quorin::ui
