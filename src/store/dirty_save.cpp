/*
 * Writes a store file for save_when_dirty, which has already cleared the dirty flag; a failure
 * must therefore set it again, or the unsaved change would no longer count as pending.
 */
#include "store/dirty_save.h"

#include <fmt/format.h>

#include "base/exit_log.h"
#include "store/app_data.h"

namespace quorin::store {

std::expected<void, std::string> write_store_file(std::atomic<bool>& dirty, std::string_view saver,
                                                  std::string_view file_name, std::string_view text) {
  auto written = write_app_file(file_name, text);
  if (!written) {
    dirty.store(true, std::memory_order_release);
    base::exit_log(fmt::format("{}: writing {} failed: {}", saver, file_name, written.error()));
  }
  return written;
}

}  // namespace quorin::store
