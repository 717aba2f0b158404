/*
 * Lists a tab's folder in the palette and completes typed paths. open_path_mode builds the rows
 * once; a later query edit goes through complete_path_query, which either ranks those rows into
 * path_ranking or, once a "/" is typed, fills path_completions from path_cache. path_listing
 * records which of the two is in force. tab_complete_path writes the selected completion into the
 * query and runs the completion again, one folder deeper.
 */
#include "ui/overlays/palette/path_mode.h"

#include <vector>

#include "fs/listing/dir_listing.h"
#include "fs/listing/icon_key.h"
#include "fs/locations/location.h"
#include "fs/locations/path_utils.h"
#include "fs/locations/typed_path.h"
#include "fs/locations/volume_kind.h"
#include "fs/rows/fuzzy_matcher.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"

namespace quorin::ui {

namespace {

// The network test comes before the listing so that a slow share is not touched. A network folder,
// a failed listing and an empty folder all give the same empty result.
std::vector<fs::DirEntry> list_unless_network(std::string_view folder) {
  if (fs::is_network_path(folder)) return {};
  auto listed = fs::list_location(folder);
  return listed ? std::move(*listed) : std::vector<fs::DirEntry>{};
}

PathRow folder_completion(text::FontContext& fonts, const std::string& folder, const std::string& name) {
  PathRow row;
  row.shaped_name = text::shape_ui_label(fonts, name);
  row.name = name;
  row.path = fs::join_path(folder, name);
  row.icon = fs::IconKey::folder();
  row.is_folder = true;
  return row;
}

// The folder part made absolute, without a trailing "/" (except the root).
std::string resolved_folder(std::string_view folder_text, std::string_view base) {
  // A relative folder is resolved against base. The size test keeps "/" itself from being stripped
  // to nothing.
  std::string folder = fs::resolve_typed_path(folder_text, std::filesystem::path(base)).string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

std::string expand_path_text(std::string_view typed) { return fs::expand_tilde(typed, {}).string(); }

void open_path_mode(PaletteState& state, const Tab& tab, text::FontContext& fonts) {
  if (state.shown && state.path_mode) {
    close_palette(state);
    return;
  }
  if (fs::is_preview_location(tab.location) || fs::is_sidebar_section_location(tab.location)) return;
  const std::string location = tab.location;
  const std::vector<fs::DirEntry> items = list_unless_network(location);
  state.shown = true;
  state.key_capture = KeyCapture{};
  close_sub_pages(state);
  state.path_mode = true;
  state.path_base = location;
  state.path_rows.clear();
  state.path_rows.reserve(items.size());
  for (const fs::DirEntry& item : items) {
    PathRow row;
    row.shaped_name = text::shape_ui_label(fonts, item.name);
    row.name = item.name;
    row.path = item.path;
    row.icon = fs::file_icon_key(item.path, item.is_folder);
    row.is_folder = item.is_folder;
    state.path_rows.push_back(std::move(row));
  }
  text::clear_text_field(state.query);
  text::clear_text_field(state.filter_field);
  text::insert_text(state.query, location, fonts);
  text::select_all_text(state.query);
  // The ranking is written after this call, so the palette opens with all rows in listing order
  // although the query already holds the location.
  filter_palette(state);
  state.path_ranking.clear();
  for (std::size_t i = 0; i < state.path_rows.size(); ++i) state.path_ranking.push_back(i);
  state.path_listing = false;
  // Dropping the cache makes the first typed path list its folder afresh, even if it was cached in
  // an earlier session.
  state.path_cache.reset();
  state.path_completions.clear();
  state.selected = 0;
  state.first_visible = 0;
  state.path_double_click.reset();
}

void complete_path_query(PaletteState& state, text::FontContext& fonts) {
  state.first_visible = 0;
  const std::string& query = state.query.text;
  state.path_listing = query.find('/') != std::string::npos;
  state.path_completions.clear();
  if (!state.path_listing) {
    state.path_ranking.clear();
    if (query.empty()) {
      for (std::size_t i = 0; i < state.path_rows.size(); ++i) state.path_ranking.push_back(i);
      return;
    }
    std::vector<std::string_view> names;
    names.reserve(state.path_rows.size());
    for (const PathRow& row : state.path_rows) names.push_back(row.name);
    // names was filled in row order, so an index into it is also an index into path_rows.
    for (const auto& [index, score] : fs::fuzzy_rank(names, query)) state.path_ranking.push_back(index);
    return;
  }
  const std::string text = expand_path_text(query);
  const std::size_t cut = text.rfind('/');
  if (cut == std::string::npos) return;
  // The cut keeps the "/" on the folder part: "/usr/lo" gives "/usr/" and the prefix "lo", while
  // "/usr/" gives an empty prefix that matches all its sub-folders.
  const std::string folder_text = text.substr(0, cut + 1);
  const std::string_view prefix = std::string_view(text).substr(cut + 1);
  const std::string folder = resolved_folder(folder_text, state.path_base);
  // The cache holds the folder's full set of sub-folder names, so typing more letters of a name
  // only filters them again. An empty result is cached too and is not retried while the folder
  // stays the same.
  if (!state.path_cache || state.path_cache->folder != folder) {
    PathListingCache cache{.folder = folder, .folder_text = folder_text, .names = {}};
    for (const fs::DirEntry& item : list_unless_network(folder)) {
      if (item.is_folder) cache.names.push_back(item.name);
    }
    state.path_cache = std::move(cache);
  } else {
    // Different spellings can resolve to the same folder; tab_complete_path builds on the latest
    // one, after expansion.
    state.path_cache->folder_text = folder_text;
  }
  for (const std::string& name : state.path_cache->names) {
    if (state.path_completions.size() >= kMaxPathCompletions) break;
    if (name.starts_with(prefix)) state.path_completions.push_back(folder_completion(fonts, folder, name));
  }
}

bool tab_complete_path(PaletteState& state, text::FontContext& fonts) {
  if (!state.path_mode || !state.path_listing || !state.path_cache) return false;
  if (state.selected >= state.path_completions.size()) return false;
  const std::string& folder_text = state.path_cache->folder_text;
  // The text is copied out before complete_path_query runs, since that call clears the completions
  // and may replace the cache folder_text refers to. "/usr/" with "local" selected becomes
  // "/usr/local/".
  std::string completed = folder_text + state.path_completions[state.selected].name + "/";
  text::clear_text_field(state.query);
  text::insert_text(state.query, completed, fonts);
  state.selected = 0;
  filter_palette(state);
  complete_path_query(state, fonts);
  return true;
}

}  // namespace quorin::ui
