#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/icon_key.h"
#include "text/editing/text_field.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/animated_run.h"

namespace quorin::ui {

// One row of the bookmarks popup: a bookmark folder (no path) or a bookmark.
struct BookmarksPopupRow {
  std::uint32_t folder_id = 0;  // folder rows
  std::string path{};           // bookmark rows
  std::string name{};           // the shown name
  std::uint8_t depth = 0;
  bool has_children = false;  // folder rows
  bool expanded = false;      // folder rows
  text::TextLayout label{};
  std::optional<text::TextLayout> secondary{};  // a bookmark's path
  std::optional<fs::IconKey> icon{};
  bool network = false;
  bool is_folder() const { return path.empty(); }
};

// A row the popup works on: a folder by id, or a bookmark by path.
struct BookmarkItemRef {
  std::uint32_t folder_id = 0;
  std::optional<std::string> path{};
  bool operator==(const BookmarkItemRef&) const = default;
};

struct BookmarksPopupRename {
  BookmarkItemRef target{};
  text::TextField field{};
};

struct BookmarksPopupExpansion {
  std::uint32_t folder_id = 0;
  float progress = 0;
  float target = 0;  // 1 opening, 0 closing
};

struct BookmarksPopupTexts {
  text::TextLayout search;    // "Search bookmarks"
  text::TextLayout empty;     // "No bookmarks"
  text::TextLayout no_match;  // "No matching bookmarks"
  text::TextLayout ellipsis;  // "…"
};

// The hit test's parts.
enum class BookmarksPopupPart : std::uint8_t { Search = 0, Row = 1, RowButton = 2, Inside = 3, Outside = 4 };

struct BookmarksPopupHit {
  BookmarksPopupPart part = BookmarksPopupPart::Outside;
  std::size_t row = 0;  // visible index, Row and RowButton
  bool operator==(const BookmarksPopupHit&) const = default;
};

// Where a dragged row would land: into the folder of row `row`, before it
// or after it (row index into the popup's rows).
struct BookmarksPopupDropSlot {
  enum Zone : std::uint8_t { Into = 0, Before = 1, After = 2 };
  Zone zone = Before;
  std::size_t row = 0;
  bool operator==(const BookmarksPopupDropSlot&) const = default;
};

// A press on a row held down: where it was pressed and where the pointer
// is now. It starts dragging the row 5 px from the press; until then the
// release is a click on the row.
struct BookmarksPopupRowDrag {
  float press_x = 0, press_y = 0;
  float x = 0, y = 0;
  std::optional<BookmarksPopupDropSlot> slot{};
};

// A pane's floating list of the bookmarks, with a search field; one per
// window.
struct BookmarksPopup {
  bool open = false;
  std::uint32_t pane_id = 0;
  Rect anchor{};
  text::TextField search{};
  std::optional<BookmarksPopupRename> rename{};
  std::vector<BookmarksPopupRow> rows{};
  std::size_t first_row = 0;
  std::optional<BookmarksPopupHit> hover{};
  std::optional<BookmarkItemRef> pressed{};  // the pressed or dragged item
  bool dragging = false;
  std::optional<BookmarksPopupRowDrag> row_drag{};  // set while `pressed` is
  std::optional<BookmarksPopupExpansion> expansion{};
  std::uint64_t revision = 0;  // of the bookmark store the rows were built from
  std::string built_query{};   // the trimmed search text the rows were built for
  float progress = 0, progress_velocity = 0;
  std::optional<BookmarksPopupTexts> texts{};
};

inline constexpr std::size_t kBookmarksPopupVisibleRows = 11;
inline constexpr float kBookmarksPopupRowHeight = 23;
// The list's top (below the search field) and height inside the popup.
inline constexpr float kBookmarksPopupListTop = 34;
inline constexpr float kBookmarksPopupListHeight = kBookmarksPopupRowHeight * kBookmarksPopupVisibleRows;

void bookmarks_popup_reshape(BookmarksPopup& popup, text::FontContext& fonts);
void open_bookmarks_popup(BookmarksPopup& popup, text::FontContext& fonts, std::uint32_t pane_id, const Rect& anchor);
void close_bookmarks_popup(BookmarksPopup& popup);
void bookmarks_popup_rebuild(BookmarksPopup& popup, text::FontContext& fonts);
// Rebuilds the rows when the bookmark store changed since; true then.
bool bookmarks_popup_follow_store(BookmarksPopup& popup, text::FontContext& fonts);

// Smart case: a query holding an upper-case letter matches as typed,
// otherwise both sides are lower-cased.
bool smart_case_contains(std::string_view text, std::string_view query);

void bookmarks_popup_begin_rename(BookmarksPopup& popup, text::FontContext& fonts, const BookmarkItemRef& target);
bool bookmarks_popup_commit_rename(BookmarksPopup& popup, text::FontContext& fonts);

// The block of rows moving while a folder opens or shuts (count 0 and
// progress 1 while nothing moves).
AnimatedRun bookmarks_popup_expand_anim(const BookmarksPopup& popup);
// Moves the folding animation on by `dt` seconds; true while it runs.
bool step_bookmarks_popup_expansion(BookmarksPopup& popup, text::FontContext& fonts, float dt);

// Geometry for a window of width × height.
Rect bookmarks_popup_rect(const BookmarksPopup& popup, float width, float height);
Rect bookmarks_popup_search_rect(const Rect& popup);
Rect bookmarks_popup_row_rect(const BookmarksPopup& popup, const Rect& r, std::size_t visible);
Rect bookmarks_popup_row_button_rect(const Rect& row);
float bookmarks_popup_label_x(const Rect& row, std::uint8_t depth);
std::optional<Rect> bookmarks_popup_caret_rect(const BookmarksPopup& popup, float width, float height);

// The row at a visible index, when there is one.
const BookmarksPopupRow* bookmarks_popup_row_at(const BookmarksPopup& popup, std::size_t visible);
std::optional<std::string> bookmarks_popup_row_path(const BookmarksPopup& popup, std::size_t visible);
bool bookmarks_popup_is_renaming_row(const BookmarksPopup& popup, const BookmarksPopupRow& row);

BookmarksPopupHit bookmarks_popup_hit_test(const BookmarksPopup& popup, float width, float height, float x, float y);

// What the caller does after a press.
struct BookmarksPopupAction {
  enum Kind : std::uint8_t { None, OpenInPlace, OpenInNewTab, Remove, Close };
  Kind kind = None;
  std::string path{};
};
BookmarksPopupAction bookmarks_popup_press(BookmarksPopup& popup, text::FontContext& fonts, float width, float height,
                                           float x, float y, bool new_tab);

}  // namespace quorin::ui
