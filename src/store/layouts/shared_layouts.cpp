/*
 * Keeps one layout library for the process and a separate flag that says it still has to be
 * written. Queries and changes run as callbacks under the library's lock; a callback must not call
 * another function here that locks, because std::shared_mutex is not recursive. A change reaches
 * the disk only once the flag is set and save_layouts runs.
 */
#include "store/layouts/shared_layouts.h"

#include <atomic>
#include <string>

#include <fmt/format.h>

#include "base/exit_log.h"
#include "store/app_data.h"
#include "store/layouts/layouts_ini.h"

namespace quorin::store {
namespace {

std::atomic<bool> g_layouts_dirty{false};

}  // namespace

detail::SharedLayouts& detail::shared_layouts() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* instance = new SharedLayouts();
  return *instance;
}

std::uint64_t layout_library_revision() {
  return read_layouts([](const LayoutLibrary& library) { return library.revision; });
}

std::optional<std::size_t> layout_index_of(std::uint64_t id) {
  return read_layouts([id](const LayoutLibrary& library) { return find_layout(library.entries, id); });
}

std::optional<std::uint64_t> layout_id_at(std::size_t index) {
  return read_layouts([index](const LayoutLibrary& library) -> std::optional<std::uint64_t> {
    if (index >= library.entries.size()) return std::nullopt;
    return library.entries[index].id;
  });
}

void write_back_layout(std::uint64_t id, WindowSnapshot snapshot) {
  // The revision is compared under the same writer lock as the store, so a change by another
  // thread is not mistaken for this one.
  const bool changed = change_layouts([&](LayoutLibrary& library) {
    const std::uint64_t before = library.revision;
    store_layout_snapshot(library, id, std::move(snapshot));
    return library.revision != before;
  });
  if (changed) mark_layouts_dirty();
}

void load_layouts(const SnapshotCodec& codec) {
  const std::optional<std::string> text = read_app_file_for_line_reader(kLayoutsFileName);
  // Reading and parsing finish before the writer lock is taken, so readers wait only for the move.
  LayoutLibrary loaded = parse_layouts(text.value_or(std::string()), codec);
  change_layouts([&](LayoutLibrary& library) { library = std::move(loaded); });
}

void mark_layouts_dirty() { g_layouts_dirty.store(true, std::memory_order_release); }

bool layouts_dirty() { return g_layouts_dirty.load(std::memory_order_acquire); }

void save_layouts(const SnapshotCodec& codec) {
  // The flag is cleared before the library is read. A change marked during the write sets it again
  // and is saved next time; clearing it afterwards would lose that mark.
  if (!g_layouts_dirty.exchange(false, std::memory_order_acq_rel)) return;
  const std::string text = read_layouts([&](const LayoutLibrary& library) { return format_layouts(library, codec); });
  const auto written = write_app_file(kLayoutsFileName, text);
  if (!written) {
    mark_layouts_dirty();
    base::exit_log(fmt::format("save_layouts: writing {} failed: {}", kLayoutsFileName, written.error()));
  }
}

void reset_layouts_for_tests() {
  change_layouts([](LayoutLibrary& library) { library = LayoutLibrary{}; });
  g_layouts_dirty.store(false);
}

}  // namespace quorin::store
