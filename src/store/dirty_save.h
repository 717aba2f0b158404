#pragma once

#include <atomic>
#include <expected>
#include <string>
#include <string_view>
#include <utility>

namespace quorin::store {

// Writes `text` as the store file `file_name`. On failure the store's dirty
// flag is set again, so the next save (at the latest the one at exit)
// retries, and the exit log gets "<saver>: writing <file> failed: <why>".
std::expected<void, std::string> write_store_file(std::atomic<bool>& dirty, std::string_view saver,
                                                  std::string_view file_name, std::string_view text);

// The saver of a store with a dirty flag: nothing when the flag was clear;
// otherwise the flag is cleared first (a change made while the text is built
// marks it again and reaches the next save), then `build_text` makes the
// text, under the store's lock, and write_store_file writes it.
template <class BuildText>
std::expected<void, std::string> save_when_dirty(std::atomic<bool>& dirty, std::string_view saver,
                                                 std::string_view file_name, BuildText&& build_text) {
  if (!dirty.exchange(false, std::memory_order_acq_rel)) return {};
  const std::string text = std::forward<BuildText>(build_text)();
  return write_store_file(dirty, saver, file_name, text);
}

}  // namespace quorin::store
