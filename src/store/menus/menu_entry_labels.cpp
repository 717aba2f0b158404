/*
 * Keeps the last label seen for each identity, one map per menu kind, in a process-wide record
 * whose single mutex guards both reads and writes.
 */
#include "store/menus/menu_entry_labels.h"

#include <array>
#include <map>
#include <mutex>

namespace quorin::store {

namespace {

struct LabelRecord {
  std::mutex mutex;
  // The transparent std::less<> lets find take a string_view without building a string.
  std::array<std::map<std::string, std::string, std::less<>>, kMenuKindCount> labels;
};

LabelRecord& record() {
  static LabelRecord r;
  return r;
}

}  // namespace

void remember_menu_entry_labels(MenuKind kind, std::span<const std::pair<std::string, std::string>> entries) {
  const auto k = static_cast<std::size_t>(kind);
  // MenuKind::none is 255 and would index far past the five maps.
  if (k >= kMenuKindCount) return;
  LabelRecord& r = record();
  const std::lock_guard lock(r.mutex);
  for (const auto& [identity, label] : entries) r.labels[k].insert_or_assign(identity, label);
}

std::optional<std::string> remembered_menu_entry_label(MenuKind kind, std::string_view identity) {
  const auto k = static_cast<std::size_t>(kind);
  if (k >= kMenuKindCount) return std::nullopt;
  LabelRecord& r = record();
  const std::lock_guard lock(r.mutex);
  const auto found = r.labels[k].find(identity);
  if (found == r.labels[k].end()) return std::nullopt;
  // Returns a copy made while the lock is still held.
  return found->second;
}

}  // namespace quorin::store
