#include "file_clipboard/pasteboard_lock.h"

namespace quorin::file_clipboard {

std::mutex& pasteboard_lock() {
  // Never destroyed, like the pasteboard it guards: menu workers may still
  // take it while the process exits.
  static auto* lock = new std::mutex();
  return *lock;
}

}  // namespace quorin::file_clipboard
