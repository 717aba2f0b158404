/*
 * Gives each tab built by the folder model a view at rest. The builders differ only in the model
 * call and all end in with_view, while set_entries works on an existing tab and lets its view
 * follow the change.
 */
#include "ui/views/file_view/tab_build.h"

#include <utility>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/follow_model_changes.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/file_view/tab_labels.h"

namespace quorin::ui {

Tab with_view(fs::FileTab model, const TabContext& ctx) {
  Tab tab(std::move(model));
  // Scrolls and widths are both kept per column, so they start with the same single entry.
  tab.column_scrolls = {0.0F};
  tab.column_widths = {ColumnWidth{}};
  reset_row_cache(tab);
  sync_tab_labels(tab, ctx);
  if (fs::is_welcome_location(tab.location)) tab.welcome_hints = build_welcome_hints(ctx);
  // Runs last, so that what the model noted while building is followed on a view whose row cache
  // and labels are already set up.
  follow_model_changes(tab, ctx);
  return tab;
}

Tab build_file_tab(const TabContext& ctx, std::string_view location, std::vector<fs::DirEntry> entries) {
  return with_view(fs::build_file_tab(ctx, location, std::move(entries)), ctx);
}

Tab file_tab_from_session(const TabContext& ctx, std::string_view location) {
  return with_view(fs::file_tab_from_session(ctx, location), ctx);
}

Tab new_preview_tab(const TabContext& ctx, fs::PreviewFollow follow) {
  return with_view(fs::new_preview_tab(ctx, std::move(follow)), ctx);
}

Tab new_sidebar_section_tab(const TabContext& ctx, std::uint8_t section) {
  return with_view(fs::new_sidebar_section_tab(ctx, section), ctx);
}

void set_entries(Tab& tab, std::vector<fs::DirEntry> entries, fs::ListingExtra extra, fs::ListingNames names) {
  with_view_following(tab, [&] { fs::set_entries(tab, std::move(entries), std::move(extra), std::move(names)); });
}

}  // namespace quorin::ui
