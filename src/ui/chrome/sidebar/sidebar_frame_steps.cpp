/*
 * Brings the sidebar's rows up to date with the panes, the storage devices, the folder tree and
 * the current folder. Several steps compare their input with what they last recorded in the
 * sidebar's seen state and return early when nothing has changed, so they can be called again and
 * again at little cost. Following the current folder only unfolds nodes and leaves a scroll
 * target; a later step scrolls once a row for that target exists.
 */
#include "ui/chrome/sidebar/sidebar_frame_steps.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fs/locations/location.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "text/shape_text.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/sidebar/folder_tree_rows.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/place_tag_rows.h"
#include "ui/chrome/sidebar/recent_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

std::vector<OpenTabsPaneSnapshot> open_tabs_snapshot(const PaneNode& panes) {
  std::vector<std::uint32_t> ids;
  collect_pane_ids(panes, ids);
  std::vector<OpenTabsPaneSnapshot> out;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const Pane* pane = find_pane(panes, ids[k]);
    if (pane == nullptr) continue;
    // The number is the pane's place in the collected ids, counted from 1. An id without a pane is
    // skipped but keeps its number, so the others are not renumbered.
    OpenTabsPaneSnapshot snap{.number = k + 1, .pane_id = pane->id, .tabs = {}};
    for (const Tab& tab : pane->tabs) snap.tabs.emplace_back(tab.display_name, tab.tab_id);
    out.push_back(std::move(snap));
  }
  std::ranges::stable_sort(out, {}, &OpenTabsPaneSnapshot::number);
  return out;
}

// True when `prefix` names `path` or one of its ancestor folders.
bool is_component_prefix(std::string_view prefix, std::string_view path) {
  // A plain prefix test would let "/home/a" hold "/home/ab"; the character after the prefix has to
  // be a slash, as in "/home/a/b". A prefix such as "/" brings its own slash. Equal lengths are
  // settled first, so the index stays inside the path.
  if (!path.starts_with(prefix)) return false;
  return path.size() == prefix.size() || prefix.ends_with('/') || path[prefix.size()] == '/';
}

bool tree_section(SidebarSectionKind kind) {
  return kind != SidebarSectionKind::Tags && kind != SidebarSectionKind::Layouts;
}

void rebuild_tree_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree& tree) {
  DirTreeRows rows(tree, fonts, s);
  refresh_all_tree_rows(s, rows);
}

// The deepest folder row whose path holds `folder`, over every section
// that shows folder trees.
std::optional<std::string> deepest_holding_row(const Sidebar& s, std::string_view folder) {
  std::optional<std::string> best;
  for (const SidebarSection& sec : s.sections) {
    if (!tree_section(sec.kind)) continue;
    for (const SidebarRow& row : sec.rows) {
      if (row.tree_kind == TreePayloadKind::None || row.path.empty()) continue;
      if (!is_component_prefix(row.path, folder)) continue;
      // Every candidate is a prefix of the same folder, so the longest is the deepest. On a tie
      // the row found first stays.
      if (!best || row.path.size() > best->size()) best = row.path;
    }
  }
  return best;
}

// The row's folder and every folder below it down to the folder's parent.
std::vector<std::string> folders_on_the_way(const std::string& from, std::string_view folder) {
  std::vector<std::string> out;
  // From "/home" to "/home/a/b/c" the result is "/home", "/home/a" and "/home/a/b". The target is
  // left out because its parents have to be unfolded to show it, not the folder itself; a row that
  // already is the target gives an empty list.
  if (from.size() >= folder.size()) return out;
  out.push_back(from);
  std::string current = from;
  std::string_view rest = folder.substr(from.size());
  while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  while (true) {
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) break;  // the last part is the folder itself
    if (!current.ends_with('/')) current += '/';
    current.append(rest.substr(0, slash));
    out.push_back(current);
    rest.remove_prefix(slash + 1);
  }
  return out;
}

}  // namespace

void refresh_open_tabs_rows(Sidebar& s, const PaneNode& panes, std::uint32_t focused_pane_id, text::FontContext& fonts,
                            float window_width) {
  const auto section = section_index_of(s, SidebarSectionKind::OpenTabs);
  if (!section || !section_is_shown(s, SidebarSectionKind::OpenTabs)) return;
  // These returns record nothing as seen, so a change made while the section is out of sight is
  // still noticed on the first call after it comes back.
  if (!find_hosted_panel(s, SidebarSectionKind::OpenTabs) && !sidebar_visible(s, window_width)) return;
  std::vector<OpenTabsPaneSnapshot> snapshot = open_tabs_snapshot(panes);
  if (s.seen.open_tabs == snapshot && s.seen.open_tabs_focus == focused_pane_id) return;
  std::vector<SidebarRow> rows;
  std::vector<OpenTabsEntry> entries;
  std::optional<std::size_t> active;
  const bool headed = snapshot.size() >= 2;
  for (const OpenTabsPaneSnapshot& pane : snapshot) {
    if (headed) {
      const std::string heading = i18n::fill_placeholder(i18n::tr(i18n::TextId::sidebar_open_tabs_pane), "n",
                                                         std::to_string(pane.number));
      // Rows and entries are pushed in pairs, so a row's index also finds the pane and tab behind
      // it; headings get an entry too, to keep the two lists aligned.
      rows.push_back(SidebarRow{.label = text::shape_ui_label(fonts, heading)});
      entries.push_back({.pane_id = pane.pane_id, .tab_id = 0, .heading = true});
    }
    const Pane* p = find_pane(panes, pane.pane_id);
    for (std::size_t t = 0; t < pane.tabs.size(); ++t) {
      const auto& [title, tab_id] = pane.tabs[t];
      // Taken before the push, this is the index the tab's row is about to get, headings included.
      // With two panes of two tabs each, the first tab of the second pane is row 4.
      if (p != nullptr && p->id == focused_pane_id && p->active == t) active = rows.size();
      rows.push_back(SidebarRow{.label = text::shape_ui_label(fonts, title)});
      entries.push_back({.pane_id = pane.pane_id, .tab_id = tab_id, .heading = false});
    }
  }
  s.sections[*section].rows = std::move(rows);
  s.open_tabs = std::move(entries);
  s.open_tabs_active_row = active;
  s.seen.open_tabs = std::move(snapshot);
  s.seen.open_tabs_focus = focused_pane_id;
}

void refresh_storage_rows(Sidebar& s, text::FontContext& fonts, const SidebarStepInputs& in) {
  // The pending flag forces a rebuild even under an unchanged stamp. When the section is missing,
  // neither is updated, so the work stays due.
  if (!s.seen.storage_pending && s.seen.storage == in.storage_stamp) return;
  const auto section = section_index_of(s, SidebarSectionKind::Storage);
  if (!section) return;
  const TreeContext context = sidebar_tree_context(s, SidebarSectionKind::Storage);
  std::vector<SidebarRow> rows;
  for (SidebarRow& row : build_storage_rows(fonts, in.metrics.font_size, in.storage)) {
    rows.push_back(std::move(row));
    // Called after each push, while the storage row is still the last one, so that whatever is
    // attached belongs to that row and comes before the next.
    attach_last_row(rows, in.tree, fonts, context);
  }
  s.sections[*section].rows = std::move(rows);
  s.seen.storage = in.storage_stamp;
  s.seen.storage_pending = false;
}

void follow_current_folder(Sidebar& s, text::FontContext& fonts, const SidebarStepInputs& in) {
  bool rebuild = false;
  bool turned_on = false;
  if (s.seen.follow_setting != in.follow_folder) {
    // The setting is unset before the first call, so that call counts neither as turning following
    // off nor as turning it on.
    if (s.seen.follow_setting && !in.follow_folder) {
      // Only what following unfolded folds again.
      s.followed_node.reset();
      for (std::uint32_t node : s.auto_expanded) s.expanded_nodes.erase(node);
      s.auto_expanded.clear();
      rebuild = true;
    }
    turned_on = s.seen.follow_setting.has_value() && in.follow_folder;
    s.seen.follow_setting = in.follow_folder;
  }
  const std::string& folder = s.current_folder;
  // The folder is recorded even while following is off. Turning it on therefore has to pass this
  // test by itself, or an unchanged folder would not be unfolded.
  if (s.seen.followed_folder != folder || turned_on) {
    s.seen.followed_folder = folder;
    if (in.follow_folder && fs::is_absolute_real_path(folder)) {
      if (const auto from = deepest_holding_row(s, folder)) {
        for (const std::string& path : folders_on_the_way(*from, folder)) {
          const auto node = in.tree.node_id(path);
          if (!node) continue;
          in.tree.request_children(*node);
          // Only a node that was not yet unfolded is noted as automatic, so one the user had
          // already opened stays open when following is turned off.
          if (s.expanded_nodes.insert(*node).second) {
            s.auto_expanded.insert(*node);
            rebuild = true;
          }
        }
      }
      s.followed_node = in.tree.node_id(folder);
      // The folder's row may not exist yet, as its parents' children have only just been
      // requested, so the scroll is left as a target for serve_sidebar_scroll.
      s.seen.scroll_target = s.followed_node;
    }
  }
  if (rebuild) rebuild_tree_rows(s, fonts, in.tree);
}

void refresh_tree_for_changes(Sidebar& s, text::FontContext& fonts, const SidebarStepInputs& in) {
  const bool rule_changed = in.show_hidden != s.seen.tree_show_hidden;
  if (rule_changed) in.tree.forget_all();
  // Read after forget_all, so that a change it makes to the counter does not cause a second
  // rebuild, and before the rebuild, so that a rise during it is caught by the next call.
  const std::uint64_t counter = in.tree.counter();
  if (!rule_changed && s.seen.tree_counter == counter) return;
  s.seen.tree_counter = counter;
  s.seen.tree_show_hidden = in.show_hidden;
  rebuild_tree_rows(s, fonts, in.tree);
}

// Looks only at rows already built, so it belongs after the steps that rebuild them. Without a
// match the target stays and is tried again on the next call. A folder shown in several sections
// is revealed in the first of them.
void serve_sidebar_scroll(Sidebar& s, const SidebarStepInputs& in) {
  if (!s.seen.scroll_target) return;
  for (std::size_t i = 0; i < s.sections.size(); ++i) {
    const auto& rows = s.sections[i].rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const SidebarRow& row = rows[r];
      if (row.tree_kind == TreePayloadKind::None || row.path.empty() || row.node_id != *s.seen.scroll_target) continue;
      reveal_row(s, in.metrics, in.window_width, in.window_height, i, r);
      s.seen.scroll_target.reset();
      return;
    }
  }
}

// A key can appear more than once, as rows and hits with the same icon each add theirs.
std::vector<fs::IconKey> sidebar_icon_keys(const Sidebar& s, float window_width) {
  std::vector<fs::IconKey> keys;
  if (!sidebar_visible(s, window_width)) return keys;
  for (const SidebarSection& sec : s.sections) {
    if (!section_is_shown(s, sec.kind)) continue;
    for (const SidebarRow& row : sec.rows) {
      if (row.icon) keys.push_back(*row.icon);
    }
  }
  for (const SidebarFilterHit& hit : s.filter.hits) {
    if (hit.icon) keys.push_back(*hit.icon);
  }
  return keys;
}

// The tree is handed on as it comes to the place, bookmark and recent rows, so a null one is
// theirs to handle.
void refresh_model_rows(Sidebar& s, std::optional<std::uint64_t> active_layout, text::FontContext& fonts,
                        fs::DirTree* tree) {
  // Places first: Bookmarks and Recents borrow the icons of its rows.
  refresh_place_rows(s, fonts, tree);
  refresh_tag_rows(s, fonts);
  refresh_layout_rows(s, fonts, active_layout);
  refresh_bookmark_rows(s, fonts, tree);
  refresh_recent_rows(s, fonts, tree);
}

}  // namespace quorin::ui
