/*
 * Maps sidebar section kinds to their stored slots and mask bits, and builds and compares the keys
 * that identify rows. Slots come from two constant tables that have to agree with each other.
 * row_key chooses the key form from the section and row, row_key_eq compares just the parts that
 * matter for that form, and row_key_section leads from a key back to its section.
 */
#include "ui/chrome/sidebar/sidebar_table.h"

#include <charconv>

namespace quorin::ui {

namespace {

using enum SidebarSectionKind;

// The index here is the slot, so moving an entry changes what stored orders and masks mean.
// kSlotOfKind is the inverse and must change along with it.
constexpr std::array<SidebarSectionInfo, kSidebarSlotCount> kTable{{
    {Recents, "recents", i18n::TextId::sidebar_section_recents, true},
    {Bookmarks, "bookmarks", i18n::TextId::sidebar_section_bookmarks, true},
    {Storage, "storage", i18n::TextId::sidebar_section_storage, true},
    {Places, "places", i18n::TextId::sidebar_section_places, true},
    {Tags, "tags", i18n::TextId::sidebar_section_tags, true},
    {Layouts, "layouts", i18n::TextId::sidebar_section_layouts, true},
    {OpenTabs, "open_tabs", i18n::TextId::sidebar_section_open_tabs, false},
}};

// Slot of each kind, indexed by kind.
constexpr std::array<std::uint8_t, kSidebarSlotCount> kSlotOfKind{5, 0, 1, 4, 2, 3, 6};

}  // namespace

const std::array<SidebarSectionInfo, kSidebarSlotCount>& sidebar_section_table() { return kTable; }

std::uint8_t sidebar_section_slot(SidebarSectionKind kind) {
  const auto k = static_cast<std::size_t>(kind);
  return k < kSlotOfKind.size() ? kSlotOfKind[k] : 1;
}

SidebarSectionKind sidebar_slot_kind(std::uint8_t slot) {
  return slot < kTable.size() ? kTable[slot].kind : Bookmarks;
}

// Tags has slot 4 and so bit 0x10. A kind outside the table shares Bookmarks' bit, 0x2.
std::uint32_t sidebar_section_bit(SidebarSectionKind kind) { return 1U << sidebar_section_slot(kind); }

SidebarRowKey SidebarRowKey::make(std::uint8_t key_kind, SidebarSectionKind section, std::uint32_t id) {
  // Kind 2, section value 4 and id 9 pack to 0x900000402; bits 16 to 31 stay zero.
  return {static_cast<std::uint64_t>(key_kind) | (static_cast<std::uint64_t>(section) << 8) |
          (static_cast<std::uint64_t>(id) << 32)};
}

std::optional<std::uint32_t> parse_tag_location(std::string_view path) {
  constexpr std::string_view prefix = "\x01tag:";
  if (!path.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = path.substr(prefix.size());
  std::uint32_t id = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The digits must fill the rest of the path: "42x" stops early, and 4294967296 does not fit 32
  // bits, so both are refused.
  if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return id;
}

SidebarRowKey row_key(const SidebarRow& row, SidebarSectionKind kind) {
  const auto tree_key = [&](SidebarSectionKind section) {
    // The section is part of a tree key, so the same node id under Storage and Places gives two
    // different keys.
    return row.tree_kind == TreePayloadKind::None ? SidebarRowKey::none() : SidebarRowKey::make(2, section, row.node_id);
  };
  switch (kind) {
    case Recents:
    case Storage:
    case Places: return tree_key(kind);
    case Bookmarks:
      if (row.row_kind == SidebarRowKind::BookmarkFolder) return SidebarRowKey::make(1, None, row.folder_id);
      return tree_key(Bookmarks);
    case Tags: {
      const auto id = parse_tag_location(row.path);
      return id ? SidebarRowKey::make(0, None, *id) : SidebarRowKey::none();
    }
    default: return SidebarRowKey::none();
  }
}

bool row_key_eq(SidebarRowKey a, SidebarRowKey b) {
  if (a.key_kind() != b.key_kind()) return false;
  // Kinds above 2 carry no identity, so two none keys are equal whatever their other bits hold.
  if (a.key_kind() > 2) return true;
  if (a.id() != b.id()) return false;
  return a.key_kind() != 2 || a.section_byte() == b.section_byte();
}

SidebarSectionKind row_key_section(SidebarRowKey key) {
  switch (key.key_kind()) {
    case 0: return Tags;
    case 1: return Bookmarks;
    case 2: return static_cast<SidebarSectionKind>(key.section_byte());
    default: return None;
  }
}

}  // namespace quorin::ui
