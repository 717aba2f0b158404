#include "file_clipboard/pasteboard_lock.h"

namespace quorin::file_clipboard {

std::mutex& pasteboard_lock() {
  static std::mutex lock;
  return lock;
}

}  // namespace quorin::file_clipboard
