/*
 * Applies single changes to an extension table, making the entry on demand through entry_of and
 * raising the revision. The functions take no lock themselves, so a caller sharing the table has
 * to guard it.
 */
#include "store/shellext/shellext_table.h"

#include "base/text.h"

namespace quorin::store {
namespace {

// Looks up by string_view and builds a string just for a new entry. The reference stays valid
// while other entries are added, since std::map does not move its nodes.
ShellExtEntry& entry_of(ShellExtTable& table, std::string_view identity) {
  auto found = table.entries.find(identity);
  if (found == table.entries.end()) found = table.entries.emplace(std::string(identity), ShellExtEntry{}).first;
  return found->second;
}

}  // namespace

ShellExtEntry& record_shellext_measurement(ShellExtTable& table, std::string_view identity, std::uint32_t load_ms,
                                           std::uint32_t memory_kb) {
  ShellExtEntry& entry = entry_of(table, identity);
  entry.load_ms = load_ms;
  entry.memory_kb = memory_kb;
  ++table.revision;
  return entry;
}

void record_shellext_label(ShellExtTable& table, std::string_view identity, std::string_view label) {
  const std::string_view trimmed = base::trim(label);
  if (trimmed.empty()) return;
  ShellExtEntry& entry = entry_of(table, identity);
  // An absent label never equals a text, so the first label always counts as a change.
  if (entry.label == trimmed) return;
  entry.label = std::string(trimmed);
  ++table.revision;
}

void set_shellext_state(ShellExtTable& table, std::string_view identity, ShellExtState state) {
  ShellExtEntry& entry = entry_of(table, identity);
  if (entry.state == state) return;
  entry.state = state;
  ++table.revision;
}

}  // namespace quorin::store
