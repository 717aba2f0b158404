/*
 * Connects the bookmark form and the bookmarks popup to the rest of the window: the context menu,
 * the hover, the panes and the bookmark store. One popup is shared by all panes and remembers in
 * pane_id which of them it was opened for; later actions use that pane. prepare_bookmark_overlays
 * keeps the texts and rows of both overlays up to date between these calls.
 */
#include "ui/window/actions/bookmark_overlays.h"

#include "fs/locations/location.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/overlays/bookmarks/bookmark_removal.h"
#include "ui/window/hover/clear_hover.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

bool open_window_bookmark_form(UiState& ui, text::FontContext& fonts, std::string_view path, const Rect& anchor) {
  // Refused before anything is touched, so the context menu and hover stay as they are for an
  // empty path or one inside an archive.
  if (path.empty() || fs::is_archive_location(path)) return false;
  close_context_menu(ui.context_menu);
  ui.hover.target = {};
  return open_bookmark_form(ui.bookmark_form, fonts, path, anchor);
}

void toggle_pane_bookmarks_popup(UiState& ui, text::FontContext& fonts, std::uint32_t pane_id, const Rect& button) {
  BookmarksPopup& popup = ui.bookmarks_popup;
  // Only a second click for the same pane closes it. If it is open for pane 1, a click on pane 2's
  // button falls through and opens it for pane 2.
  if (popup.open && popup.pane_id == pane_id) {
    close_bookmarks_popup(popup);
    return;
  }
  close_context_menu(ui.context_menu);
  ui.bookmark_form.new_folder.reset();
  ui.bookmark_form.new_folder_editing = false;
  clear_hover(ui);
  open_bookmarks_popup(popup, fonts, pane_id, button);
}

void run_bookmarks_popup_action(UiState& ui, const ui::TabContext& ctx, const BookmarksPopupAction& action) {
  switch (action.kind) {
    case BookmarksPopupAction::None: return;
    case BookmarksPopupAction::Close: close_bookmarks_popup(ui.bookmarks_popup); return;
    case BookmarksPopupAction::OpenInPlace:
    case BookmarksPopupAction::OpenInNewTab: {
      const TabOpenMode mode =
          action.kind == BookmarksPopupAction::OpenInPlace ? TabOpenMode::InPlace : TabOpenMode::Activated;
      // Uses the pane the popup was opened for, which need not be the focused one.
      open_path_in_pane(window_panes(ui), ctx, ui.bookmarks_popup.pane_id, action.path, mode);
      return;
    }
    case BookmarksPopupAction::Remove: {
      // Only a removal that hands back a bookmark is remembered, so a path that gives none leaves
      // the undo record alone.
      if (std::optional<store::Bookmark> removed = remove_bookmark_recorded(action.path)) {
        store::remember_removed_bookmark(std::move(*removed));
      }
      return;
    }
  }
}

bool prepare_bookmark_overlays(UiState& ui, text::FontContext& fonts, float dt) {
  // Missing texts mean "shape again", so resetting them is enough to have them rebuilt on the next
  // call.
  if (!ui.bookmark_form.texts) bookmark_form_reshape(ui.bookmark_form, fonts);
  BookmarksPopup& popup = ui.bookmarks_popup;
  if (!popup.texts) bookmarks_popup_reshape(popup, fonts);
  bookmarks_popup_follow_store(popup, fonts);
  // Runs after the popup has followed the store, so the expansion steps over the current rows. The
  // result reports this movement alone, not a rebuild.
  return step_bookmarks_popup_expansion(popup, fonts, dt);
}

}  // namespace quorin::ui
