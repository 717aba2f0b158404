/*
 * Carries out menu choices about bookmarks and tabs by changing the shared bookmark store and,
 * where a name is to be edited, by handing the item to the bookmarks popup. A rename checks that
 * its target exists before the popup is touched; a new subfolder is made in the store first and
 * then goes the same way. No store lock is held while the popup is called, because the popup's
 * functions lock the store themselves.
 */
#include "ui/overlays/bookmarks/bookmark_menu_actions.h"

#include <vector>

#include "fs/locations/location.h"
#include "i18n/text_lookup.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"

namespace quorin::ui {
namespace {

using i18n::TextId;

// The popup shows the store as it is now, then takes the rename.
void begin_popup_rename(BookmarksPopup& popup, std::uint32_t pane_id, text::FontContext& fonts,
                        const BookmarkItemRef& target, const Rect& anchor) {
  // Opening clears any rename in progress, so the rename has to begin last. For a popup that was
  // already open, the next call is what brings in a folder created a moment ago.
  if (!popup.open) open_bookmarks_popup(popup, fonts, pane_id, anchor);
  bookmarks_popup_follow_store(popup, fonts);
  bookmarks_popup_begin_rename(popup, fonts, target);
}

bool tab_can_be_bookmarked(const Tab& tab) {
  return !tab.terminal && !tab.location.empty() && fs::is_absolute_real_path(tab.location) &&
         !fs::is_archive_location(tab.location);
}

}  // namespace

Rect pointer_anchor_rect(float x, float y) { return Rect{x - 12.0F, y - 10.0F, 24.0F, 20.0F}; }

bool rename_bookmark_in_popup(BookmarksPopup& popup, std::uint32_t pane_id, text::FontContext& fonts,
                              std::string_view path, const Rect& anchor) {
  // The lookup runs on a copy of the store, so no lock is left over when the popup takes its own.
  if (!store::is_bookmarked(store::copy_bookmark_store().bookmarks, path)) return false;
  begin_popup_rename(popup, pane_id, fonts, BookmarkItemRef{.folder_id = 0, .path = std::string(path)}, anchor);
  return true;
}

bool run_bookmark_folder_action(BookmarksPopup& popup, std::uint32_t pane_id, text::FontContext& fonts,
                                std::string_view id, std::uint32_t folder_id, const Rect& anchor) {
  if (id == "bm_rename") {
    if (!store::find_bookmark_folder(store::copy_bookmark_store().folders, folder_id)) return false;
    begin_popup_rename(popup, pane_id, fonts, BookmarkItemRef{.folder_id = folder_id, .path = std::nullopt}, anchor);
    return true;
  }
  if (id == "bm_delete") return store::delete_bookmark_folder(*store::lock_bookmark_store(), folder_id);
  if (id != "bm_new_sub") return false;
  // `created` lives outside the block so that the lock ends before begin_popup_rename, which reads
  // the store again.
  std::optional<std::uint32_t> created;
  {
    store::LockedBookmarkStore bookmarks = store::lock_bookmark_store();
    created = store::create_bookmark_folder(*bookmarks, i18n::tr(TextId::bookmark_folder_default_name), folder_id);
    // The new folder is seen under its parent.
    store::expand_bookmark_folder(*bookmarks, folder_id);
  }
  if (!created) return false;
  begin_popup_rename(popup, pane_id, fonts, BookmarkItemRef{.folder_id = *created, .path = std::nullopt}, anchor);
  return true;
}

std::size_t bookmark_all_tabs(std::span<const Tab> tabs) {
  std::vector<std::string> paths;
  for (const Tab& tab : tabs) {
    if (tab_can_be_bookmarked(tab)) paths.push_back(tab.location);
  }
  if (paths.empty()) return 0;
  store::LockedBookmarkStore bookmarks = store::lock_bookmark_store();
  const std::optional<std::uint32_t> folder =
      store::create_bookmark_folder(*bookmarks, i18n::tr(TextId::bookmark_tabs_folder_name), std::nullopt);
  if (!folder) return 0;
  std::size_t changed = 0;
  // Membership is tested afresh for each path: when two tabs show the same folder and the first
  // one adds it, the second finds it bookmarked and takes the move branch.
  for (const std::string& path : paths) {
    const bool done = store::is_bookmarked(bookmarks->bookmarks, path)
                          ? store::move_bookmark(*bookmarks, path, folder, std::nullopt)
                          : store::add_bookmark_to_folder(*bookmarks, path, folder);
    if (done) ++changed;
  }
  return changed;
}

}  // namespace quorin::ui
