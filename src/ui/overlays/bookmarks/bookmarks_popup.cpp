/*
 * Keeps the popup's rows in step with the shared bookmark store and carries out searching,
 * renaming, folding and presses. A rebuild copies the store's tree under one lock, turns it into
 * tree rows or flat search matches and shapes their text, then notes the store revision and query
 * it used so that a later check can skip the work. Edits change the store first and rebuild the
 * rows afterwards. A folder that is opening or shutting keeps its rows in the list until its
 * animation ends.
 */
#include "ui/overlays/bookmarks/bookmarks_popup.h"

#include <algorithm>

#include "base/text.h"
#include "fs/listing/icon_key.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_kind.h"
#include "fs/rows/unicode_lower.h"
#include "i18n/text_lookup.h"
#include "store/bookmarks/bookmark_tree_rows.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// A folder opens or shuts over this many seconds.
constexpr float kExpandSeconds = 0.2F;

text::TextLayout popup_label(text::FontContext& fonts, std::string_view s) {
  return text::shape_ui_text(fonts, s, text::LABEL_WIDTH_LIMIT);
}

std::string shown_name(const store::BookmarkTreeRow& row) {
  return row.name.empty() ? fs::file_name_of(row.path) : row.name;
}

BookmarksPopupRow bookmark_row(const store::BookmarkTreeRow& row, std::uint8_t depth) {
  return BookmarksPopupRow{.path = row.path, .name = shown_name(row), .depth = depth};
}

// What a view of the store needs, copied under one hold of its lock.
struct StoreView {
  std::vector<store::BookmarkTreeRow> rows;
  std::vector<std::uint32_t> collapsed;
  std::uint64_t revision = 0;
};

// Rows and revision must come from the same hold. Read separately, a change in between could pair
// old rows with the new revision, and bookmarks_popup_follow_store would then see nothing to
// rebuild.
StoreView view_store() {
  store::LockedBookmarkStore store = store::lock_bookmark_store();
  return StoreView{.rows = store::bookmark_tree_rows(*store),
                   .collapsed = {store->collapsed.begin(), store->collapsed.end()},
                   .revision = store->revision};
}

// The tree as shown: the rows below a folded folder left out, unless that
// folder is the one opening or shutting.
std::vector<BookmarksPopupRow> popup_tree_rows(const StoreView& view, std::optional<std::uint32_t> animating) {
  std::vector<BookmarksPopupRow> out;
  const std::vector<store::BookmarkTreeRow>& rows = view.rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const store::BookmarkTreeRow& row = rows[i];
    if (row.kind == store::BookmarkRowKind::bookmark) {
      out.push_back(bookmark_row(row, row.depth));
      continue;
    }
    // The rows come as a flat list with a folder's contents right after it, so a deeper next row
    // means the folder has children.
    const bool has_children = i + 1 < rows.size() && rows[i + 1].depth > row.depth;
    const bool folded = std::ranges::find(view.collapsed, row.id) != view.collapsed.end();
    out.push_back(BookmarksPopupRow{.folder_id = row.id,
                                    .name = row.name,
                                    .depth = row.depth,
                                    .has_children = has_children,
                                    .expanded = !folded});
    // Skips the whole subtree by depth. With depths 0, 1, 2, 0 and the first folder folded, `i`
    // stops at index 2 and the outer loop goes on with index 3.
    if (has_children && folded && animating != row.id) {
      while (i + 1 < rows.size() && rows[i + 1].depth > row.depth) ++i;
    }
  }
  return out;
}

// Matches are listed flat at depth 0 with no folder rows. The search runs over the full tree, so
// bookmarks inside folded folders are found too.
std::vector<BookmarksPopupRow> matching_rows(const StoreView& view, std::string_view query) {
  std::vector<BookmarksPopupRow> out;
  for (const store::BookmarkTreeRow& row : view.rows) {
    if (row.kind != store::BookmarkRowKind::bookmark) continue;
    if (smart_case_contains(shown_name(row), query) || smart_case_contains(row.path, query)) {
      out.push_back(bookmark_row(row, 0));
    }
  }
  return out;
}

void shape_row(BookmarksPopupRow& row, text::FontContext& fonts) {
  if (row.is_folder()) {
    row.label = popup_label(fonts, row.name.empty() ? i18n::tr(TextId::bookmark_folder_untitled) : row.name);
    return;
  }
  row.label = popup_label(fonts, row.name);
  row.secondary = popup_label(fonts, row.path);
  row.network = fs::is_network_path(row.path);
  if (row.network) return;
  row.icon = store::flat_folder_icons() ? std::optional<fs::IconKey>(fs::file_icon_key(row.path, true))
                                        : fs::path_icon_key(row.path);
}

// The largest scroll position that still fills the list: 15 rows with 11 visible give 4. The test
// comes first because the subtraction is unsigned and would wrap for a short list.
std::size_t last_first_row(std::size_t rows) {
  return rows > kBookmarksPopupVisibleRows ? rows - kBookmarksPopupVisibleRows : 0;
}

BookmarksPopupTexts shape_popup_texts(text::FontContext& fonts) {
  return BookmarksPopupTexts{.search = popup_label(fonts, i18n::tr(TextId::bookmark_panel_search)),
                             .empty = popup_label(fonts, i18n::tr(TextId::sidebar_empty_bookmarks)),
                             .no_match = popup_label(fonts, i18n::tr(TextId::bookmark_panel_no_match)),
                             .ellipsis = text::shape_ui_text(fonts, "…", 256)};
}

}  // namespace

bool smart_case_contains(std::string_view text, std::string_view query) {
  const std::string lowered_query = fs::unicode_lower(query);
  // If lowering changes the query, it held an upper-case letter: "Doc" finds "Doc" but not "doc",
  // while "doc" finds both. An empty query matches any text.
  if (lowered_query != query) return text.find(query) != std::string_view::npos;
  return fs::unicode_lower(text).find(lowered_query) != std::string::npos;
}

void bookmarks_popup_reshape(BookmarksPopup& popup, text::FontContext& fonts) {
  // Done even while the popup is closed, because opening shapes these texts only when there are
  // none yet and would go on using the old ones.
  popup.texts = shape_popup_texts(fonts);
  if (!popup.open) return;
  text::relayout_text_field(popup.search, fonts);
  if (popup.rename) text::relayout_text_field(popup.rename->field, fonts);
  bookmarks_popup_rebuild(popup, fonts);
}

void open_bookmarks_popup(BookmarksPopup& popup, text::FontContext& fonts, std::uint32_t pane_id, const Rect& anchor) {
  if (!popup.texts) popup.texts = shape_popup_texts(fonts);
  popup.open = true;
  popup.pane_id = pane_id;
  popup.anchor = anchor;
  popup.first_row = 0;
  popup.hover.reset();
  popup.rename.reset();
  popup.pressed.reset();
  popup.dragging = false;
  popup.row_drag.reset();
  popup.expansion.reset();
  popup.progress = 0;
  popup.progress_velocity = 0;
  // The field has to be replaced before the rebuild, which takes its query from it; otherwise the
  // popup would open filtered by the last search.
  popup.search = text::new_text_field(fonts);
  bookmarks_popup_rebuild(popup, fonts);
}

// Rows, search text and `progress` stay as they are; the next opening resets them.
void close_bookmarks_popup(BookmarksPopup& popup) {
  popup.open = false;
  popup.hover.reset();
  popup.rename.reset();
  popup.pressed.reset();
  popup.dragging = false;
  popup.row_drag.reset();
  popup.expansion.reset();
}

// Replaces the whole row vector, so pointers and references to rows from before the call are no
// longer valid. `rename` and `pressed` name their item by id or path and are not tied to a row's
// position.
void bookmarks_popup_rebuild(BookmarksPopup& popup, text::FontContext& fonts) {
  const std::string query(base::trim(popup.search.text));
  const StoreView view = view_store();
  const std::optional<std::uint32_t> animating =
      popup.expansion ? std::optional<std::uint32_t>(popup.expansion->folder_id) : std::nullopt;
  popup.rows = query.empty() ? popup_tree_rows(view, animating) : matching_rows(view, query);
  for (BookmarksPopupRow& row : popup.rows) shape_row(row, fonts);
  // Pulls the scroll position back when the list got shorter: at first row 4, a drop from 15 to 12
  // rows moves it to 1.
  popup.first_row = std::min(popup.first_row, last_first_row(popup.rows.size()));
  popup.revision = view.revision;
  popup.built_query = query;
}

bool bookmarks_popup_follow_store(BookmarksPopup& popup, text::FontContext& fonts) {
  if (!popup.open) return false;
  // Comparing the trimmed text means that a space typed at the end of the query causes no rebuild.
  if (popup.revision == store::bookmarks_revision() && popup.built_query == base::trim(popup.search.text)) {
    return false;
  }
  bookmarks_popup_rebuild(popup, fonts);
  return true;
}

// Puts the stored name into the field, not the shown one, so a bookmark without a name of its own
// starts with an empty field. A target that is no longer in the store gives an empty field too.
// The text is selected, so typing replaces it.
void bookmarks_popup_begin_rename(BookmarksPopup& popup, text::FontContext& fonts, const BookmarkItemRef& target) {
  std::string current;
  {
    store::LockedBookmarkStore store = store::lock_bookmark_store();
    if (target.path) {
      const auto it = std::ranges::find(store->bookmarks, *target.path, &store::Bookmark::path);
      if (it != store->bookmarks.end()) current = it->name;
    } else if (const store::BookmarkFolder* folder = store::find_bookmark_folder(store->folders, target.folder_id)) {
      current = folder->name;
    }
  }
  BookmarksPopupRename rename{.target = target, .field = text::new_text_field(fonts)};
  text::insert_text(rename.field, current, fonts);
  text::select_all_text(rename.field);
  popup.rename = std::move(rename);
}

// True means that a rename was in progress and has ended, not that the name changed. The rename is
// taken out of the popup first, so a second call does nothing.
bool bookmarks_popup_commit_rename(BookmarksPopup& popup, text::FontContext& fonts) {
  if (!popup.rename) return false;
  const BookmarksPopupRename rename = std::move(*popup.rename);
  popup.rename.reset();
  const std::string name(base::trim(rename.field.text));
  bool changed = false;
  {
    store::LockedBookmarkStore store = store::lock_bookmark_store();
    // Comparing revisions around the edit shows whether the store really changed, and the settings
    // are marked only then. An empty name is passed on for a bookmark, but for a folder it is
    // dropped and the old name stays.
    const std::uint64_t before = store->revision;
    if (rename.target.path) {
      store::rename_bookmark(*store, *rename.target.path, name);
    } else if (!name.empty()) {
      store::rename_bookmark_folder(*store, rename.target.folder_id, name);
    }
    changed = store->revision != before;
  }
  if (changed) store::mark_settings_changed();
  bookmarks_popup_rebuild(popup, fonts);
  return true;
}

// The moving block is the run of deeper rows right after the folder. A folder that is not in the
// rows, as during a search, gives the resting value.
AnimatedRun bookmarks_popup_expand_anim(const BookmarksPopup& popup) {
  if (!popup.expansion) return AnimatedRun{};
  const auto folder = std::ranges::find_if(popup.rows, [&](const BookmarksPopupRow& row) {
    return row.is_folder() && row.folder_id == popup.expansion->folder_id;
  });
  if (folder == popup.rows.end()) return AnimatedRun{};
  const auto start = static_cast<std::size_t>(folder - popup.rows.begin()) + 1;
  std::size_t end = start;
  while (end < popup.rows.size() && popup.rows[end].depth > folder->depth) ++end;
  const float p = std::clamp(popup.expansion->progress, 0.0F, 1.0F);
  // Smoothstep: slow at both ends and level at 0 and 1. A progress of 0.25 becomes about 0.16, and
  // 0.5 stays 0.5.
  const float eased = p * p * (3 - 2 * p);
  return AnimatedRun{.start = start, .count = end - start, .progress = eased};
}

bool step_bookmarks_popup_expansion(BookmarksPopup& popup, text::FontContext& fonts, float dt) {
  if (!popup.expansion) return false;
  BookmarksPopupExpansion& e = *popup.expansion;
  const float step = dt / kExpandSeconds;
  // The min and max land exactly on the target, which the comparison below relies on. With `dt`
  // 0.05 a step is 0.25, so a full run takes about four of them.
  e.progress = e.target > e.progress ? std::min(e.target, e.progress + step) : std::max(e.target, e.progress - step);
  if (e.progress != e.target) return true;
  // Once shut, the folded rows leave the list.
  popup.expansion.reset();
  // The expansion must be cleared before this, since popup_tree_rows keeps the rows of the folder
  // it names. `e` refers into it and must not be used after the reset.
  bookmarks_popup_rebuild(popup, fonts);
  return false;
}

const BookmarksPopupRow* bookmarks_popup_row_at(const BookmarksPopup& popup, std::size_t visible) {
  // While a block is partly folded, more than the usual 11 rows can be in view, so the visible
  // limit applies only at rest. The bound on the row vector always holds.
  const bool moving = popup.expansion && bookmarks_popup_expand_anim(popup).progress < 1;
  if (!moving && visible >= std::min(popup.rows.size(), kBookmarksPopupVisibleRows)) return nullptr;
  const std::size_t index = popup.first_row + visible;
  return index < popup.rows.size() ? &popup.rows[index] : nullptr;
}

std::optional<std::string> bookmarks_popup_row_path(const BookmarksPopup& popup, std::size_t visible) {
  const BookmarksPopupRow* row = bookmarks_popup_row_at(popup, visible);
  if (row == nullptr || row->is_folder()) return std::nullopt;
  return row->path;
}

bool bookmarks_popup_is_renaming_row(const BookmarksPopup& popup, const BookmarksPopupRow& row) {
  if (!popup.rename) return false;
  const BookmarkItemRef& t = popup.rename->target;
  // A folder id counts only when the target has no path, so a bookmark target's default id 0
  // cannot match a folder row.
  return t.path ? (!row.is_folder() && row.path == *t.path) : (row.is_folder() && row.folder_id == t.folder_id);
}

BookmarksPopupAction bookmarks_popup_press(BookmarksPopup& popup, text::FontContext& fonts, float width, float height,
                                           float x, float y, bool new_tab) {
  const BookmarksPopupHit hit = bookmarks_popup_hit_test(popup, width, height, x, y);
  switch (hit.part) {
    case BookmarksPopupPart::Search: bookmarks_popup_commit_rename(popup, fonts); return {};
    case BookmarksPopupPart::Inside: return {};
    case BookmarksPopupPart::Outside: return {.kind = BookmarksPopupAction::Close};
    case BookmarksPopupPart::RowButton: {
      std::optional<std::string> path = bookmarks_popup_row_path(popup, hit.row);
      if (!path) return {};
      return {.kind = BookmarksPopupAction::Remove, .path = std::move(*path)};
    }
    case BookmarksPopupPart::Row: break;
  }
  const BookmarksPopupRow* row = bookmarks_popup_row_at(popup, hit.row);
  if (row == nullptr) return {};
  if (!row->is_folder()) {
    // The path is copied because committing a rename rebuilds the rows and leaves `row` dangling.
    // The folder branch below takes the id first for the same reason.
    std::string path = row->path;
    bookmarks_popup_commit_rename(popup, fonts);
    close_bookmarks_popup(popup);
    return {.kind = new_tab ? BookmarksPopupAction::OpenInNewTab : BookmarksPopupAction::OpenInPlace,
            .path = std::move(path)};
  }
  const std::uint32_t id = row->folder_id;
  bookmarks_popup_commit_rename(popup, fonts);
  bool now_folded = false;
  bool changed = false;
  {
    store::LockedBookmarkStore store = store::lock_bookmark_store();
    const std::uint64_t before = store->revision;
    store::toggle_bookmark_folder(*store, id);
    // The direction is read back from the store after the toggle, not worked out from the row,
    // which may be older than the store.
    now_folded = store->collapsed.contains(id);
    changed = store->revision != before;
  }
  if (changed) store::mark_settings_changed();
  // A second press on the folder still in motion only turns the target round, so it runs back from
  // where it is, say 0.4. Another folder replaces the running expansion, and the earlier one jumps
  // to its end state.
  if (!popup.expansion || popup.expansion->folder_id != id) {
    popup.expansion = BookmarksPopupExpansion{
        .folder_id = id, .progress = now_folded ? 1.0F : 0.0F, .target = now_folded ? 0.0F : 1.0F};
  } else {
    popup.expansion->target = now_folded ? 0.0F : 1.0F;
  }
  // Comes after the expansion is set, so that a folder that is shutting keeps its rows while they
  // move.
  bookmarks_popup_rebuild(popup, fonts);
  return {};
}

}  // namespace quorin::ui
