#include "store/settings/path_tags.h"

#include <mutex>

namespace quorin::store {
namespace {

struct Registration {
  std::mutex mutex;
  std::shared_ptr<PathTags> tags;
};

Registration& registration() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new Registration();
  return *value;
}

// The registered store, taken under the lock and used outside it.
std::shared_ptr<PathTags> current() {
  Registration& slot = registration();
  std::lock_guard lock(slot.mutex);
  return slot.tags;
}

}  // namespace

void set_path_tags(std::shared_ptr<PathTags> tags) {
  Registration& slot = registration();
  std::lock_guard lock(slot.mutex);
  slot.tags = std::move(tags);
}

void move_path_tags(std::string_view old_path, std::string_view new_path) {
  if (const auto tags = current()) tags->move_path_tags(old_path, new_path);
}

void forget_path_tags(std::string_view path) {
  if (const auto tags = current()) tags->forget_path_tags(path);
}

void copy_path_tags(std::string_view old_path, std::string_view new_path) {
  if (const auto tags = current()) tags->copy_path_tags(old_path, new_path);
}

}  // namespace quorin::store
