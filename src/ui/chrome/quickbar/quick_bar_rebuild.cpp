/*
 * Turns the quick-bar settings, favourites and custom commands into the cells and items the bar
 * holds. The overload that reads the stores gathers its own copies and passes them to the other
 * one, which finds a label for each item, shapes it into a cell and notes where the tools end and
 * the favourites start. The lists bar.cells, bar.items and bar.fit_widths share one index, so they
 * have to be refilled together. Hover and pop-up state belongs to the previous cells and is reset
 * at the end.
 */
#include "ui/chrome/quickbar/quick_bar_rebuild.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "store/bookmarks/bookmark_lookups.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/commands/shared_commands.h"
#include "store/keys/action.h"
#include "text/shape_text.h"
#include "ui/chrome/quickbar/quick_bar_cell.h"

namespace quorin::ui {

namespace {

// Trailing slashes go first, so "/home/docs//" gives "docs". The loop stops at one character and
// "/" is returned whole, because cutting after its slash would leave an empty name. A path without
// a slash is its own name.
std::string folder_name_of(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || path.size() == 1) return std::string(path);
  return std::string(path.substr(slash + 1));
}

QuickBarCell build_cell(const store::QuickBarItem& item, std::string_view label, float scale,
                        store::QuickBarLabels labels, text::FontContext& fonts, const QuickBarMetrics& m) {
  QuickBarCell cell;
  cell.kind = quick_bar_cell_kind(item);
  cell.scale = scale;
  // A whole number of at least 1, however small the scale: font 14 at scale 0.75 is 10.5 and
  // rounds to 11.
  cell.font_size = std::max(std::round(m.font * scale), 1.0F);
  cell.has_dropdown = cell.kind == QuickBarCellKind::folder;
  if (const auto* action = std::get_if<store::Action>(&item)) cell.icon = quick_bar_action_icon(*action);
  if (cell.kind == QuickBarCellKind::folder) cell.icon = kFolderIcon;
  if (is_real_cell(cell.kind)) {
    const float max_width = 160.0F * scale;
    cell.label = text::shape_text(fonts, label, max_width, cell.font_size, 8.0F * m.spacing * scale + cell.font_size);
    // Capped at the width limit, so a long label adds no more than 160 times the scale to the
    // cell.
    cell.label_width = std::min(text::text_width(*cell.label), max_width);
  }
  // Comes last because the width is worked out from the cell itself, so its kind, scale, icon and
  // label width must be filled in before.
  cell.width = quick_bar_cell_width(cell, labels);
  return cell;
}

store::QuickBarItem favourite_item(const QuickBarFavourite& favourite) {
  if (favourite.is_folder) return store::QuickBarFolder{favourite.folder_id};
  return store::QuickBarBookmark{favourite.path};
}

}  // namespace

std::vector<QuickBarFavourite> quick_bar_favourites(const store::BookmarkStore& bookmarks,
                                                    std::optional<std::uint32_t> root) {
  // A root that was deleted falls back to the top level.
  if (root && store::find_bookmark_folder(bookmarks.folders, *root) == nullptr) root.reset();
  std::vector<QuickBarFavourite> out;
  // Taken by mutable reference so that the strings can be moved out. The rows are not read again
  // after that.
  for (store::BookmarkTreeRow& row : store::bookmark_rows_in_folder(bookmarks, root)) {
    if (row.kind == store::BookmarkRowKind::folder) {
      out.push_back(QuickBarFavourite{true, row.id, {}, std::move(row.name)});
    } else {
      out.push_back(QuickBarFavourite{false, 0, std::move(row.path), std::move(row.name)});
    }
  }
  return out;
}

// Each kind has its own fallback. A custom command that is not in the list shows its id, and a
// bookmark that is not among the favourites, or has no name there, shows the last part of its
// path. A folder that is not among them, like a separator, gets an empty label.
std::string quick_bar_item_label(const store::QuickBarItem& item, std::span<const store::CustomCommand> commands,
                                 std::span<const QuickBarFavourite> favourites) {
  if (const auto* action = std::get_if<store::Action>(&item)) {
    return std::string(store::action_label(static_cast<std::uint8_t>(*action)));
  }
  if (const auto* command = std::get_if<store::QuickBarCommand>(&item)) {
    const store::CustomCommand* found = store::find_custom_command(commands, command->id);
    return found != nullptr ? found->label : command->id;
  }
  if (const auto* bookmark = std::get_if<store::QuickBarBookmark>(&item)) {
    for (const QuickBarFavourite& f : favourites) {
      if (!f.is_folder && f.path == bookmark->path && !f.name.empty()) return f.name;
    }
    return folder_name_of(bookmark->path);
  }
  if (const auto* folder = std::get_if<store::QuickBarFolder>(&item)) {
    for (const QuickBarFavourite& f : favourites) {
      if (f.is_folder && f.folder_id == folder->id) return f.name;
    }
  }
  return {};
}

void rebuild_quick_bar(QuickBar& bar, const QuickBarSources& sources, text::FontContext& fonts,
                       const QuickBarMetrics& m) {
  const store::QuickBarSettings& settings = sources.settings;
  // Read before the lists are cleared, for the comparison that ends the function.
  const std::size_t old_count = bar.cells.size();
  bar.style = quick_bar_style_of(settings);
  bar.labels = settings.labels;
  bar.built_from = sources.revisions;
  bar.cells.clear();
  bar.items.clear();
  // A group that is switched off has no scale in the style, and 1 stands in for it.
  const float tools_scale = bar.style.tools_scale.value_or(1.0F);
  const float favourites_scale = bar.style.favorites_scale.value_or(1.0F);
  // Adds one cell and its item at the same index. The label and the cell are made first because
  // the item is moved away in the last step.
  auto add = [&](store::QuickBarItem item, float scale) {
    const std::string label = quick_bar_item_label(item, sources.commands, sources.favourites);
    bar.cells.push_back(build_cell(item, label, scale, bar.labels, fonts, m));
    bar.items.push_back(std::move(item));
  };
  if (settings.tools) {
    for (const store::QuickBarItem& item : settings.items) add(item, tools_scale);
  }
  // The separator lies between the two marks and belongs to neither group. With 3 tools and 2
  // favourites in one row, tools_end is 3, the separator is cell 3 and favorites_start is 4. In
  // two rows both marks are 3.
  bar.tools_end = bar.cells.size();
  const bool favourites = settings.favorites && !sources.favourites.empty();
  // Needed only where both groups share a row and at least one tool stands before it.
  if (favourites && bar.style.rows == 1 && bar.tools_end > 0) add(store::QuickBarSeparator{}, tools_scale);
  bar.favorites_start = bar.cells.size();
  if (favourites) {
    for (const QuickBarFavourite& f : sources.favourites) add(favourite_item(f), favourites_scale);
  }
  bar.fit_widths.clear();
  for (const QuickBarCell& cell : bar.cells) bar.fit_widths.push_back(cell.width + 2.0F);
  bar.overflow_open = false;
  bar.overflow_scroll = 0;
  bar.dropdown.reset();
  bar.hover = QuickBarHit{};
  // Slide positions are stored by cell index, so they no longer fit once the count differs. With
  // an equal count a running slide goes on.
  if (bar.cells.size() != old_count) bar.slide.reset();
}

void rebuild_quick_bar(QuickBar& bar, text::FontContext& fonts, const QuickBarRevisions& revisions) {
  const store::QuickBarSettings settings = store::quick_bar_settings();
  // The bookmark store is copied only when favourites are shown.
  const std::vector<QuickBarFavourite> favourites =
      settings.favorites ? quick_bar_favourites(store::copy_bookmark_store(), settings.favbar_root)
                         : std::vector<QuickBarFavourite>{};
  const std::vector<store::CustomCommand> commands =
      store::read_custom_commands([](const store::CustomCommandStore& s) { return s.commands; });
  // The sources hold a reference and spans to the locals above, so they are valid only during this
  // call.
  rebuild_quick_bar(bar, QuickBarSources{settings, favourites, commands, revisions}, fonts, current_quick_bar_metrics());
}

}  // namespace quorin::ui
