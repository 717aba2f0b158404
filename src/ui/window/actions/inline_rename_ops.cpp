/*
 * Renames a single item through an editor opened over its name. The cursor command and the delayed
 * click both lead to begin_inline_rename, which keeps the editor and the item's path in
 * ui.inline_rename. Committing checks the typed name and then renames, marks an error or asks
 * about a clash. Each rename that goes ahead passes through rename_item, which lists the focused
 * pane again before marking the item, as the new name has no row until then.
 */
#include "ui/window/actions/inline_rename_ops.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "base/text.h"
#include "base/utf8_iter.h"
#include "fs/locations/location.h"
#include "fs/locations/path_utils.h"
#include "fs/locations/volume_roots.h"
#include "fs/tabs/cursor_reveal.h"
#include "fs/tabs/selection.h"
#include "fs/tabs/tab_status.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "ops/naming/rename_items.h"
#include "ops/naming/rename_no_replace.h"
#include "ops/naming/sibling_name.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/chrome/tabs/reveal_item_in_focused_tab.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/tab_cursor.h"
#include "ui/views/file_view/tab_labels.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/window/actions/is_folder_path.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

namespace sfs = std::filesystem;

// Counted in code points, not bytes. The head, the ellipsis and the tail make 19 + 1 + 10 = 30, so
// a shortened name is never above the limit.
constexpr std::size_t kShortenAbove = 30, kShortHead = 19, kShortTail = 10;

std::string clash_title(std::string_view old_name, std::string_view new_name) {
  std::string title(i18n::tr(i18n::TextId::confirm_rename_clash_title));
  title = i18n::fill_placeholder(title, "old", shorten_name(old_name));
  return i18n::fill_placeholder(title, "new", shorten_name(new_name));
}

// In the gallery the item to rename becomes the current one at once, so
// the editor opens over the stage's caption.
void show_in_gallery_stage(UiState& ui, std::string_view path) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return;
  Tab& tab = active_tab(pane);
  if (tab.view_mode != fs::ViewMode::Gallery) return;
  if (const std::optional<std::size_t> row = fs::row_of_path(tab, path)) {
    // The shown position and its target get the same value, leaving no distance between them to
    // animate.
    tab.gallery_index = tab.gallery_target = static_cast<float>(*row);
  }
}

// Whether the focused tab has the item selected.
bool shown_selected(const UiState& ui, const std::string& path) {
  const Pane& pane = focused_pane_ro(ui);
  return !pane.tabs.empty() && active_tab(pane).selection.contains(path);
}

// The renamed item becomes the cursor where the focused tab lists it, and
// stays selected when it was; the rest of the selection is left alone.
void cursor_to_renamed(UiState& ui, const ui::TabContext& ctx, const std::string& new_path, bool was_selected) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return;
  Tab& tab = active_tab(pane);
  // The new listing may not hold the item; the cursor and the selection then stay as they are.
  if (!fs::row_of_path(tab, new_path)) return;
  ui::set_cursor_to_path(tab, new_path);
  if (was_selected) {
    tab.selection.insert(new_path);
    fs::update_status_text(tab, ctx);
  }
}

}  // namespace

std::string shorten_name(std::string_view name) {
  // Holds the byte offset at which each code point begins, so the cuts below never fall inside a
  // UTF-8 sequence.
  std::vector<std::size_t> starts;
  for (std::size_t pos = 0; pos < name.size();) {
    starts.push_back(pos);
    base::next_code_point(name, pos);
  }
  if (starts.size() <= kShortenAbove) return std::string(name);
  std::string out(name.substr(0, starts[kShortHead]));
  out += "…";
  // With 40 characters the head is characters 0 to 18, and the tail starts at starts[30] and runs
  // to the end.
  out += name.substr(starts[starts.size() - kShortTail]);
  return out;
}

std::pair<std::size_t, std::size_t> rename_selection(std::string_view name, bool folder) {
  if (folder) return {0, name.size()};
  // "photo.tar.gz" gives {0, 9}, which selects "photo.tar". ".bashrc" has its only dot at 0, so
  // the whole name is selected.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {0, name.size()};
  return {0, dot};
}

bool begin_inline_rename(UiState& ui, std::string_view path, text::FontContext& fonts) {
  if (path.empty() || fs::is_volume_root(path) || fs::is_archive_location(path)) return false;
  const std::string name = sfs::path(path).filename().string();
  // A path ending in a separator has an empty file name, which leaves nothing to edit.
  if (name.empty()) return false;
  // Done only after the refusals, so a refused call leaves an open batch rename alone.
  ui.batch_rename.reset();
  show_in_gallery_stage(ui, path);
  InlineRename rename{.editor = new_inline_editor({}, name, fonts), .path = std::string(path)};
  const auto [from, to] = rename_selection(name, is_folder_path(path));
  // The anchor at the start and the caret at the end of the range make it the selection: typing
  // replaces the stem and keeps the extension.
  rename.editor.field.anchor = from;
  rename.editor.field.caret = to;
  ui.inline_rename = std::move(rename);
  return true;
}

bool rename_cursor_item(UiState& ui, text::FontContext& fonts) {
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return false;
  const Tab& tab = active_tab(pane);
  return tab.cursor && begin_inline_rename(ui, *tab.cursor, fonts);
}

bool start_delayed_rename(UiState& ui, base::SteadyTime now, text::FontContext& fonts) {
  std::optional<DelayedFolderPress>& press = ui.pointer.delayed_folder_press;
  // A press that is not yet due stays stored for a later call.
  if (!press || press->due > now) return false;
  // Taken out before the checks below, so one press is tried once, even if the rename is then
  // refused.
  const std::string path = std::exchange(press, std::nullopt)->path;
  const Pane& pane = focused_pane_ro(ui);
  // The cursor may have moved during the wait; the rename must not open on an item the user has
  // left.
  if (pane.tabs.empty() || active_tab(pane).cursor != path) return false;
  return begin_inline_rename(ui, path, fonts);
}

InlineRenameCommit commit_inline_rename(UiState& ui, const ui::TabContext& ctx, text::FontContext& /*fonts*/,
                                        RenamedItemMark mark) {
  if (!ui.inline_rename) return InlineRenameCommit::nothing_open;
  // Copied because ui.inline_rename is reset below while the path is still needed.
  const std::string path = ui.inline_rename->path;
  const sfs::path item(path);
  const std::string old_name = item.filename().string();
  const std::string new_name(base::trim(ui.inline_rename->editor.field.text));
  // Compared after trimming, so spaces added around the old name also count as no change, and the
  // disk is not touched.
  if (new_name == old_name) {
    ui.inline_rename.reset();
    return InlineRenameCommit::done;
  }
  if (!fs::is_valid_file_name(new_name)) {
    // The editor stays in place with the typed text, so the name can be corrected.
    ui.inline_rename->editor.error = true;
    return InlineRenameCommit::invalid_name;
  }
  ui.inline_rename.reset();
  const sfs::path parent = item.parent_path();
  const sfs::path target = parent / new_name;
  if (ops::rename_target(item, target) != ops::RenameTarget::taken) {
    rename_item(ui, ctx, path, target.string(), mark);
    return InlineRenameCommit::done;
  }
  const sfs::path free = ops::free_sibling_name(parent, new_name);
  if (free.empty()) {
    rename_item(ui, ctx, path, target.string(), mark);  // refused and reported
    return InlineRenameCommit::done;
  }
  // The callback keeps its own copies of both paths but only a reference to ctx, which must
  // therefore outlive the dialog. It does not pass on `mark`, so a confirmed rename uses the
  // default, select.
  open_confirm_dialog(ui, ConfirmKind::rename_clash, clash_title(old_name, free.filename().string()), {},
                      [&ctx, path, free = free.string()](UiState& state) { rename_item(state, ctx, path, free); });
  return InlineRenameCommit::confirm_shown;
}

bool rename_item(UiState& ui, const ui::TabContext& ctx, const std::string& path, const std::string& new_path,
                 RenamedItemMark mark) {
  const bool ok = ops::rename_one_item(path, new_path);
  // Read before the reload, while the selection can still hold the old path.
  const bool was_selected = shown_selected(ui, path);
  // The pane is listed again after a failure too, so it shows what is really on disk.
  reload_focused_pane(window_panes(ui), ctx);
  if (!ok) return false;
  if (mark == RenamedItemMark::select) {
    reveal_item_in_focused_tab(window_panes(ui), ctx, new_path);
  } else {
    cursor_to_renamed(ui, ctx, new_path, was_selected);
  }
  return true;
}

}  // namespace quorin::ui
