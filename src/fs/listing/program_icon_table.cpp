/*
 * Gives icon strings small stable numbers that fit an icon key, and turns the numbers back into
 * strings, under one lock.
 */
#include "fs/listing/program_icon_table.h"

namespace quorin::fs {

std::optional<std::uint16_t> ProgramIconTable::intern(std::string_view icon) {
  std::lock_guard lock(mutex_);
  if (const auto it = ids_.find(icon); it != ids_.end()) return it->second;
  // Checked after the lookup, so icons already numbered still resolve in a full table.
  if (icons_.size() >= kCapacity) return std::nullopt;
  // The id is the string's index in `icons_`, so entries must never be removed or reordered.
  const auto id = static_cast<std::uint16_t>(icons_.size());
  icons_.emplace_back(icon);
  ids_.emplace(std::string(icon), id);
  return id;
}

std::optional<std::string> ProgramIconTable::icon_of(std::uint16_t id) const {
  std::lock_guard lock(mutex_);
  if (id >= icons_.size()) return std::nullopt;
  return icons_[id];
}

ProgramIconTable& program_icon_table() {
  static ProgramIconTable table;
  return table;
}

std::optional<IconKey> program_icon_key(std::string_view icon, ProgramIconTable& table) {
  if (icon.empty()) return std::nullopt;
  const auto id = table.intern(icon);
  if (!id) return std::nullopt;
  return IconKey::with_id(IconKey::Kind::Application, *id);
}

}  // namespace quorin::fs
