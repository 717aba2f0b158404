/*
 * Builds the rows of the Bookmarks, Tags and Layouts sections from the shared stores. Each refresh
 * function compares a store revision with the one stamped in the sidebar's `seen` and returns
 * early when nothing moved; otherwise the section's rows are replaced as a whole. The Bookmarks
 * rebuild hands its old rows to the label and icon reuse, so unchanged entries avoid repeated
 * work. Bookmarks also borrow icons from the Storage and Places rows, so those should be built
 * before them. The Layouts rebuild further updates the row indexes kept beside the rows and closes
 * a menu or rename field left past their end.
 */
#include "ui/chrome/sidebar/model_rows.h"

#include <algorithm>
#include <memory>
#include <string>

#include "fs/listing/icon_key.h"
#include "fs/locations/volume_roots.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_kind.h"
#include "fs/tabs/tab_title.h"
#include "i18n/text_lookup.h"
#include "platform/files/mounts.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/layouts/layout_entry_label.h"
#include "store/layouts/shared_layouts.h"
#include "store/tags/shared_tags.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/folder_tree_rows.h"
#include "ui/chrome/sidebar/place_tag_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_table.h"

namespace quorin::ui {

namespace {

constexpr std::uint8_t kModelNetworkGlyph = 3;

// What every bookmark's icon is decided from, read once per rebuild: the
// mount table (a poll of the kernel per read), whether any mount is a
// network share (when none is, only UNC paths are shares and no path needs
// the mount table walked), the icon setting and the volume roots.
struct BookmarkIconInputs {
  // Members are initialized in the order they are declared: network_mounts reads mounts and
  // volume_roots reads flat_icons, so each has to stay below the one it reads.
  std::shared_ptr<const std::vector<platform::MountEntry>> mounts = platform::current_mount_table();
  bool network_mounts = mounts && std::ranges::any_of(*mounts, [](const platform::MountEntry& m) {
                          return fs::is_network_fs_type(m.fs_type);
                        });
  bool flat_icons = store::flat_folder_icons();
  std::vector<std::string> volume_roots = flat_icons ? fs::list_volume_roots() : std::vector<std::string>{};

  // network_mounts is true only when mounts is not null, so the table can be dereferenced after
  // the first test.
  bool is_share(std::string_view path) const {
    if (!network_mounts) return fs::is_unc_path(path);
    return fs::is_share_path(path, std::span(*mounts));
  }
};

// The path icons the rows had before this rebuild, found by path. Rows
// mostly come back in the same order, so the search goes on from the last
// find and looks a few rows ahead only. A path's interned icon id never
// changes, so a key found here is the one interning would give again,
// without the shared table's lookup.
class PreviousPathIcons {
 public:
  explicit PreviousPathIcons(std::span<const SidebarRow> rows) : rows_(rows) {}

  // A miss leaves the position alone: with old rows A B C and new ones A X B, X is not found and B
  // still is at once. When four or more old rows in a run are gone, the later paths lie out of
  // reach and get interned again.
  std::optional<fs::IconKey> find(std::string_view path) {
    constexpr std::size_t kLookAhead = 4;
    for (std::size_t i = next_; i < rows_.size() && i < next_ + kLookAhead; ++i) {
      const SidebarRow& row = rows_[i];
      if (row.path != path) continue;
      next_ = i + 1;
      // A row found without a path icon, such as one that showed the network glyph or a borrowed
      // icon of another kind, gives none, but the search still moves on past it.
      if (row.icon && row.icon->kind == fs::IconKey::Kind::Path) return row.icon;
      return std::nullopt;
    }
    return std::nullopt;
  }

 private:
  // A view only: the old rows must outlive this object.
  std::span<const SidebarRow> rows_;
  std::size_t next_ = 0;
};

// A bookmark's icon: the network glyph for a share, else the folder's own
// icon (flat folder icons) or the one a Storage or Places row shows for it.
void set_bookmark_icon(SidebarRow& row, const Sidebar& s, const BookmarkIconInputs& in, PreviousPathIcons& before) {
  // The share test comes first, so a folder that now lies on a share gets the glyph even if its
  // old row had a path icon. When interning fails at the end, the row keeps no icon.
  if (in.is_share(row.path)) {
    row.glyph = kModelNetworkGlyph;
    return;
  }
  if (in.flat_icons) {
    row.icon = fs::file_icon_key(row.path, true, in.volume_roots);
  } else if (const SidebarRow* volume = find_volume_row(s.sections, row.path)) {
    row.icon = volume->icon;
  } else if (const auto kept = before.find(row.path)) {
    row.icon = kept;
  } else if (const auto id = fs::intern_icon_path(row.path)) {
    // Not a share (checked above), so the folder's own path icon.
    row.icon = fs::IconKey::with_id(fs::IconKey::Kind::Path, *id);
  }
}

// The id of the row that the expansion state names, if its key is of the asked kind: the callers
// below pass 1 for bookmark folders and 0 for tags. An id alone would not do, as both kinds could
// use the same number.
std::optional<std::uint32_t> animating_key(const Sidebar& s, std::uint8_t key_kind) {
  const SidebarRowKey key = s.expansion.key;
  if (key.key_kind() != key_kind) return std::nullopt;
  return key.id();
}

}  // namespace

std::string place_label(std::string_view path) {
  if (!fs::is_plain_fs_path(path)) return fs::location_display_name(path, fs::TabContext{});
  std::string label = fs::file_name_of(path);
  return label.empty() ? std::string(path) : label;
}

const SidebarRow* find_volume_row(std::span<const SidebarSection> sections, std::string_view path) {
  for (const SidebarSection& sec : sections) {
    if (sec.kind != SidebarSectionKind::Storage && sec.kind != SidebarSectionKind::Places) continue;
    for (const SidebarRow& row : sec.rows) {
      // Rows of an attached folder tree are passed over, so only the section's own entries lend
      // their icon, and an empty path matches nothing.
      if (row.tree_kind != TreePayloadKind::Child && !row.path.empty() && row.path == path) return &row;
    }
  }
  return nullptr;
}

std::optional<std::size_t> bookmarks_section_index(std::span<const SidebarSection> sections) {
  const auto it = std::ranges::find(sections, SidebarSectionKind::Bookmarks, &SidebarSection::kind);
  if (it == sections.end()) return std::nullopt;
  return static_cast<std::size_t>(it - sections.begin());
}

void attach_tree_if_any(std::vector<SidebarRow>& rows, fs::DirTree* tree, text::FontContext& fonts,
                        const Sidebar& s, SidebarSectionKind kind) {
  if (tree != nullptr) attach_last_row(rows, *tree, fonts, sidebar_tree_context(s, kind));
}

std::vector<SidebarRow> bookmark_section_rows(text::FontContext& fonts, std::span<store::BookmarkTreeRow> tree,
                                              const std::set<std::uint32_t>& collapsed,
                                              std::optional<std::uint32_t> animating, const Sidebar& s,
                                              RowLabelReuse& labels, fs::DirTree* folder_tree) {
  // Every row names the folder it stands in, so one pass finds the
  // folders that have content.
  std::vector<std::uint32_t> with_children;
  for (const store::BookmarkTreeRow& row : tree) {
    if (row.parent) with_children.push_back(*row.parent);
  }
  // Sorted for the binary search below; a folder with several children appears several times,
  // which does no harm there.
  std::ranges::sort(with_children);
  const BookmarkIconInputs icon_inputs;
  PreviousPathIcons previous_icons(labels.previous_rows());
  std::vector<SidebarRow> rows;
  rows.reserve(tree.size());
  // Relies on the tree being flattened with each folder directly before its content. A folded
  // folder at depth 1 hides the following rows of depth 2 and more, until a row of depth 1 or less
  // clears the mark.
  std::optional<std::uint8_t> skip_below;
  for (store::BookmarkTreeRow& row : tree) {
    if (skip_below && row.depth > *skip_below) continue;
    skip_below.reset();
    if (row.kind == store::BookmarkRowKind::folder) {
      const bool has_children = std::ranges::binary_search(with_children, row.id);
      const bool folded = collapsed.contains(row.id);
      // A folder in its fold animation keeps its content in the list although it already counts as
      // collapsed, and its expander shows the collapsed state.
      if (has_children && folded && animating != row.id) skip_below = row.depth;
      std::uint8_t expander = kRowNoExpander;
      if (has_children) expander = folded ? kRowCollapsed : kRowExpanded;
      const std::string_view label = row.name.empty() ? i18n::tr(i18n::TextId::bookmark_folder_untitled) : row.name;
      // Built in place: a row is large, and thousands are made per rebuild.
      SidebarRow& folder = rows.emplace_back();
      folder.label = labels.take(label);
      folder.row_kind = SidebarRowKind::BookmarkFolder;
      folder.folder_id = row.id;
      folder.expander = expander;
      folder.depth = row.depth;
      continue;
    }
    std::string own_name;
    std::string_view label = row.name;
    // own_name holds the text that label points into, so it has to live until the label is taken.
    // The path is read here, before it is moved into the row.
    if (label.empty()) label = own_name = place_label(row.path);
    SidebarRow& out = rows.emplace_back();
    out.label = labels.take(label);
    out.depth = row.depth;
    out.path = std::move(row.path);
    set_bookmark_icon(out, s, icon_inputs, previous_icons);
    // The tree goes under the last row, so the bookmark's row must be complete by now. Adding rows
    // may reallocate the vector, so `out` must not be used after this call.
    attach_tree_if_any(rows, folder_tree, fonts, s, SidebarSectionKind::Bookmarks);
  }
  return rows;
}

void rebuild_bookmark_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree) {
  const auto section = bookmarks_section_index(s.sections);
  std::vector<store::BookmarkTreeRow> flat;
  std::set<std::uint32_t> collapsed;
  std::uint64_t revision = 0;
  {
    // The lock is held only for these copies, so rows, folded ids and revision belong to the same
    // state, while the slower shaping and icon lookup run without it.
    const store::LockedBookmarkStore locked = store::lock_bookmark_store();
    flat = store::bookmark_tree_rows(*locked);
    collapsed = locked->collapsed;
    revision = locked->revision;
  }
  // Stamped even without a Bookmarks section, so that refreshes return early until the store
  // changes again.
  s.seen.bookmarks_revision = revision;
  if (!section) return;
  // The old rows move into a local because both the label and the icon reuse read them while the
  // new ones are made; it must be declared before `labels`.
  std::vector<SidebarRow> previous = std::move(s.sections[*section].rows);
  RowLabelReuse labels(fonts, previous, s.seen.bookmarks_font_generation);
  s.sections[*section].rows = bookmark_section_rows(fonts, flat, collapsed, animating_key(s, 1), s, labels, tree);
  // Kept with the rows, since the next rebuild passes it in together with them.
  s.seen.bookmarks_font_generation = labels.generation();
}

void refresh_bookmark_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree) {
  // The rebuild stamps the revision it reads under the lock, not this one, so a change between the
  // two reads is neither lost nor built twice.
  if (s.seen.bookmarks_revision == store::bookmarks_revision()) return;
  rebuild_bookmark_rows(s, fonts, tree);
}

void refresh_tag_rows(Sidebar& s, text::FontContext& fonts) {
  // Read before the rows are built: a change that comes in meanwhile leaves the older stamp behind
  // and causes another rebuild at the next refresh.
  const std::uint64_t revision = store::tags_revision();
  if (s.seen.tags_revision == revision) return;
  s.seen.tags_revision = revision;
  const auto section = tags_section_index(s);
  if (!section) return;
  const std::optional<std::uint32_t> animating = animating_key(s, 0);
  s.sections[*section].rows = build_tag_rows(fonts, animating);
}

LayoutRows layout_section_rows(text::FontContext& fonts, std::span<const store::LayoutEntry> entries,
                               std::optional<std::uint64_t> active) {
  LayoutRows out;
  for (const store::LayoutEntry& entry : entries) {
    const std::size_t index = out.rows.size();
    std::uint8_t lock = entry.locked ? kRowLockLocked : kRowLockUnlocked;
    const std::string_view label = store::layout_entry_label(entry);
    if (entry.unnamed) {
      lock = kRowNoLock;
      // Only the first unnamed entry is marked, and likewise the first entry with the active id.
      if (!out.scene_row) out.scene_row = index;
    }
    if (active && entry.id == *active && !out.active_row) out.active_row = index;
    out.rows.push_back(SidebarRow{.label = text::shape_ui_label(fonts, label), .lock = lock});
  }
  // Also taken when no layout is active. Entries 7 and 9 with active 4 give three rows, with
  // active_row and current_row both 2, so active_row is set in every result.
  if (!out.active_row) {
    out.current_row = out.rows.size();
    out.active_row = out.current_row;
    out.rows.push_back(
        SidebarRow{.label = text::shape_ui_label(fonts, i18n::tr(i18n::TextId::layout_current)), .lock = kRowNoLock});
  }
  return out;
}

void rebuild_layout_rows(Sidebar& s, text::FontContext& fonts, std::optional<std::uint64_t> active) {
  // The rows are built inside the callback, since the entries and the labels taken from them are
  // read from the library itself.
  LayoutRows built = store::read_layouts(
      [&](const store::LayoutLibrary& library) { return layout_section_rows(fonts, library.entries, active); });
  // Taken before the rows are moved away; the checks at the end need it even when there is no
  // Layouts section.
  const std::size_t count = built.rows.size();
  if (const auto section = section_index_of(s, SidebarSectionKind::Layouts)) {
    s.sections[*section].rows = std::move(built.rows);
  }
  s.active_layout_row = built.active_row;
  s.scene_layout_row = built.scene_row;
  s.current_layout_row = built.current_row;
  // Menus and inputs that pointed past the new rows close.
  if (s.layout_menu && !s.layout_menu->section_menu && s.layout_menu->row >= count) s.layout_menu.reset();
  if (s.layout_rename && s.layout_rename->row >= count) s.layout_rename.reset();
}

void refresh_layout_rows(Sidebar& s, text::FontContext& fonts, std::optional<std::uint64_t> active) {
  const std::uint64_t revision = store::layout_library_revision();
  // The active layout is compared too, because switching layouts changes the marked row and may
  // add or drop the "(Current Layout)" row without touching the library. The stamps are set here
  // and not in rebuild_layout_rows, so a direct rebuild does not count as a refresh.
  if (s.seen.layouts_revision == revision && s.seen.layouts_active == active) return;
  s.seen.layouts_revision = revision;
  s.seen.layouts_active = active;
  rebuild_layout_rows(s, fonts, active);
}

}  // namespace quorin::ui
