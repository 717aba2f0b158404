/*
 * Turns tabs into session records and records back into tabs. The record's location decides the
 * kind of tab: terminal, preview, sidebar section or, failing those, folder. A folder tab is built
 * fresh, then gets its history, cursors and expanded folders, and last its view, which is laid
 * over the fresh tab's own so that enum values out of range fall back to that. Preview links are
 * only collected, by tab position, for the caller to resolve.
 */
#include "ui/chrome/window_panes/tab_records.h"

#include <algorithm>
#include <string>
#include <utility>

#include "fs/locations/location.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/view_settings.h"
#include "store/folder_views/folder_view.h"
#include "store/settings/view_levels.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/follow_model_changes.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/terminal/terminal_tab.h"

namespace quorin::ui {

namespace {

// These slots tie the record's three named levels to places in zoom_percent; saving and restoring
// share them, or a level would come back in another view.
constexpr std::size_t kGallerySlot = fs::kGalleryZoomSlot;
constexpr std::size_t kColumnsSlot = fs::kColumnsZoomSlot;
constexpr std::size_t kListSlot = fs::kDetailsZoomSlot;

// Bytes outside an enum's range come from a newer or damaged file and
// leave the fresh tab's value.
template <typename Enum>
void set_if_within(Enum& field, std::uint8_t value, Enum last) {
  // Only the upper end is checked, so `last` must be the enum's highest value and the values must
  // run from 0 without gaps.
  if (value <= static_cast<std::uint8_t>(last)) field = Enum{value};
}

// The tab keeps its sides as plain bytes, so the check is made on the record's enum before the
// cast.
void set_side_if_known(std::uint8_t& field, store::PanelSide side) {
  if (side <= store::PanelSide::Right) field = static_cast<std::uint8_t>(side);
}

// The record's view over the fresh tab's own.
fs::FolderView view_of_record(const fs::FileTab& fresh, const store::TabSnapshot& record) {
  fs::FolderView view = fs::capture_view(fresh);
  set_if_within(view.view_mode, record.view, fs::ViewMode::Columns);
  set_if_within(view.sort_key, record.sort_key, fs::SortKey::Drive);
  set_if_within(view.group_by, record.group_by, fs::GroupBy::Extension);
  set_if_within(view.placement, record.placement, fs::FolderPlacement::FilesFirst);
  if (record.gallery_layout <= store::GalleryLayout::Mosaic) view.view_variant = static_cast<std::uint8_t>(record.gallery_layout);
  view.sort_ascending = record.ascending;
  // The record is matched by size because an index can mean another size once the configured
  // levels change; the class serves only records without a size.
  view.icon_level = static_cast<std::uint32_t>(record.icon_size ? nearest_icon_level(*record.icon_size)
                                                                : store::icon_step_for_class(record.icon_class));
  view.zoom_percent[kGallerySlot] = record.gallery_level;
  view.zoom_percent[kColumnsSlot] = record.columns_level;
  view.zoom_percent[kListSlot] = record.list_level;
  set_side_if_known(view.gallery_strip_side, record.strip_side);
  set_side_if_known(view.gallery_details_side, record.gallery_panel_side);
  view.gallery_strip_sliding = record.strip_float;
  view.gallery_strip_size = record.strip_size;
  view.gallery_panel_width = record.gallery_panel_width;
  view.gallery_details_hidden = record.gallery_panel_hidden;
  // The docked panel's side has a different enum in the tab than in the record, so it is converted
  // by a function in both directions, while the gallery's sides are cast.
  view.preview_side = store::preview_side_of_panel_side(record.docked_panel_side);
  view.preview_size = record.docked_panel_size;
  view.preview_hidden = record.docked_panel_hidden;
  view.column_preview_hidden = record.column_preview_hidden;
  view.info_strip_hidden = record.info_hidden;
  view.info_strip_height = record.info_height;
  return view;
}

Tab terminal_from_record(const TabContext& ctx, const store::TabSnapshot& record, const ShellLister& shells) {
  std::optional<ShellProfile> profile;
  if (record.terminal) profile = parse_shell_profile(record.terminal->shell_id);
  if (!profile) {
    // An empty `shells` function counts as having found no shells, which leads to the default
    // profile below.
    const std::vector<ShellProfile> found = shells ? shells() : std::vector<ShellProfile>{};
    profile = found.empty() ? ShellProfile{} : found.front();
  }
  // Without a folder the shell starts where the program was started.
  std::string folder = record.terminal && !record.terminal->working_folder.empty() ? record.terminal->working_folder
                                                                                  : std::string(".");
  return new_terminal_tab(ctx, std::move(*profile), std::move(folder));
}

// Expanded folders open again in depth order, each loading its listing
// with the tab's next child loads.
void restore_expanded(Tab& tab, const std::vector<std::string>& expanded) {
  std::vector<std::string> inside;
  for (const std::string& folder : expanded) {
    // For a location of /a this keeps /a and /a/b but drops /ab and /c.
    if (fs::location_at_or_under(folder, tab.location)) inside.push_back(folder);
  }
  // Depth is the number of slashes, so /a/b is queued before /a/b/c and a parent comes before its
  // children; folders of equal depth keep the record's order.
  std::ranges::stable_sort(inside, {}, [](const std::string& p) { return std::ranges::count(p, '/'); });
  for (std::string& folder : inside) {
    // A folder listed twice fails the second insert and is queued once. The location itself is
    // marked expanded but not queued, being the tab's own folder and not a child. The insert
    // copies the string, which is why it can still be moved into the queue afterwards.
    if (!tab.expanded.insert(folder).second || folder == tab.location) continue;
    tab.child_load_queue.push_back(std::move(folder));
  }
}

Tab folder_tab_from_record(const TabContext& ctx, const store::TabSnapshot& record) {
  Tab tab = file_tab_from_session(ctx, record.location);
  // A history whose current entry is no longer the location would send Back
  // somewhere the tab never was; the tab then starts a history of its own.
  if (record.history.size() > 1 && record.history_index < record.history.size() &&
      record.history[record.history_index] == record.location) {
    // With the history /a, /b, index 1 and location /b, the tab is restored so that Back leads to
    // /a; an index of 2 or a location of /c would have kept the fresh history.
    tab.history.assign(record.history.begin(), record.history.end());
    tab.history_index = static_cast<std::size_t>(record.history_index);
  }
  for (const store::RememberedItem& item : record.remembered) tab.cursor_memory.emplace_back(item.folder, item.item);
  restore_expanded(tab, record.expanded);
  const fs::FolderView view = view_of_record(tab, record);
  with_view_following(tab, ctx, [&] {
    fs::apply_view_fields(tab, view);
    // The rows are rebuilt once sorting and grouping are set, since these decide them, and the
    // snapshot comes last so that it holds the restored view and not the fresh one.
    fs::rebuild_and_relabel(tab, ctx);
    fs::snapshot_view(tab);
  });
  return tab;
}

Tab tab_from_record(const TabContext& ctx, const store::TabSnapshot& record, const ShellLister& shells) {
  if (fs::is_terminal_location(record.location)) return terminal_from_record(ctx, record, shells);
  // The tab starts with a default link; the record's own link is passed on by tabs_from_records.
  if (fs::is_preview_location(record.location)) return new_preview_tab(ctx, fs::PreviewFollow{});
  if (const auto section = fs::parse_sidebar_section_location(record.location)) {
    return new_sidebar_section_tab(ctx, *section);
  }
  return folder_tab_from_record(ctx, record);
}

}  // namespace

store::TabSnapshot tab_record(const Tab& tab, std::optional<store::PreviewFollow> follow) {
  store::TabSnapshot record;
  record.location = tab.location;
  if (tab.terminal) {
    record.terminal = store::TerminalSnapshot{.shell_id = shell_profile_token(tab.terminal->profile),
                                              .working_folder = tab.terminal->working_folder};
  }
  // The link is kept for a preview tab only; for other tabs the argument is ignored.
  if (tab.preview) record.follow = std::move(follow);
  record.history.assign(tab.history.begin(), tab.history.end());
  record.history_index = tab.history_index;
  for (const auto& [folder, item] : tab.cursor_memory) record.remembered.push_back({folder, item});
  for (const std::string& folder : tab.expanded) {
    if (fs::location_at_or_under(folder, tab.location)) record.expanded.push_back(folder);
  }
  // Enums are written here as raw bytes, and view_of_record checks their range when they come
  // back.
  record.view = static_cast<std::uint8_t>(tab.view_mode);
  record.gallery_layout = static_cast<store::GalleryLayout>(tab.view_variant);
  record.sort_key = static_cast<std::uint8_t>(tab.sort_key);
  record.ascending = tab.sort_ascending;
  record.group_by = static_cast<std::uint8_t>(tab.group_by);
  record.placement = static_cast<std::uint8_t>(tab.placement);
  record.gallery_level = tab.zoom_percent[kGallerySlot];
  record.columns_level = tab.zoom_percent[kColumnsSlot];
  record.list_level = tab.zoom_percent[kListSlot];
  // A size of 0 on the tab means that none is held, and the configured size of its level is
  // written instead. Records made here therefore always carry a size.
  record.icon_size = tab.icon_level_size != 0 ? tab.icon_level_size : store::icon_level_percent(tab.icon_level);
  record.icon_class = icon_level_class(tab.icon_level);
  record.strip_side = static_cast<store::PanelSide>(tab.gallery_strip_side);
  record.strip_float = tab.gallery_strip_sliding;
  record.strip_size = tab.gallery_strip_size;
  record.gallery_panel_side = static_cast<store::PanelSide>(tab.gallery_details_side);
  record.gallery_panel_width = tab.gallery_panel_width;
  record.gallery_panel_hidden = tab.gallery_details_hidden;
  record.docked_panel_side = store::panel_side_of_preview_side(tab.preview_side);
  record.docked_panel_size = tab.preview_size;
  record.docked_panel_hidden = tab.preview_hidden;
  record.column_preview_hidden = tab.column_preview_hidden;
  record.info_height = tab.info_strip_height;
  record.info_hidden = tab.info_strip_hidden;
  return record;
}

RestoredTabs tabs_from_records(const TabContext& ctx, std::span<const store::TabSnapshot> records,
                               const ShellLister& shells) {
  RestoredTabs restored;
  for (const store::TabSnapshot& record : records) {
    restored.tabs.push_back(tab_from_record(ctx, record, shells));
    // Each record adds exactly one tab, so size() - 1 is the position of the tab just added: 2 for
    // the third record. A link on a record that did not become a preview tab is dropped.
    if (restored.tabs.back().preview && record.follow) restored.links.emplace_back(restored.tabs.size() - 1, *record.follow);
  }
  return restored;
}

}  // namespace quorin::ui
