#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/editing/text_field.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// A destination row of the bookmark form.
struct BookmarkFormRow {
  enum Kind : std::uint32_t { TopLevel = 0, Folder = 1, NewFolder = 2 };
  std::uint32_t kind = TopLevel;
  std::uint32_t folder_id = 0;  // Folder rows only
  std::uint8_t depth = 0;       // 0 for the top level, a folder's tree depth + 1
};

// The form's fixed texts, shaped when the window's texts are.
struct BookmarkFormTexts {
  text::TextLayout add_title;    // "Add bookmark"
  text::TextLayout edit_title;   // "Edit bookmark"
  text::TextLayout folder;       // "Folder"
  text::TextLayout add;          // "Add"
  text::TextLayout done;         // "Done"
  text::TextLayout cancel;       // "Cancel"
  text::TextLayout remove;       // "Remove"
  text::TextLayout new_folder;   // "New folder", the new-folder field's placeholder
  text::TextLayout ellipsis;     // "…"
};

// What lies under a point of the form.
enum class BookmarkFormPart : std::uint8_t {
  NameField = 0,
  Row = 1,
  Primary = 2,
  Cancel = 3,
  Remove = 4,
  Inside = 5,
  Outside = 6,
};

struct BookmarkFormHit {
  BookmarkFormPart part = BookmarkFormPart::Outside;
  std::size_t row = 0;  // visible row index, Row only
  bool operator==(const BookmarkFormHit&) const = default;
};

// The small pop-up that adds a bookmark for a path or edits the one it has:
// its name, the folder it is filed in (or a new folder named in place) and
// the buttons. One per window.
struct BookmarkForm {
  text::TextField name{};
  std::optional<text::TextField> new_folder{};
  std::optional<BookmarkFormTexts> texts{};
  text::TextLayout path_line{};  // the path as shown
  text::TextLayout file_name{};
  std::string path{};
  std::vector<BookmarkFormRow> rows{};
  std::vector<text::TextLayout> row_labels{};  // in the order of `rows`
  bool folder_selected = false;                // false: the top level
  std::uint32_t selected_folder = 0;
  Rect anchor{};  // the control that opened the form, in window pixels
  std::size_t first_row = 0;
  float progress = 0, progress_velocity = 0;
  bool open = false;
  bool edit = false;  // the path had a bookmark when the form opened
  bool new_folder_editing = false;
  std::optional<BookmarkFormHit> hover{};
};

// Geometry for a window of width × height.
Rect bookmark_form_rect(const BookmarkForm& form, float width, float height);
Rect bookmark_form_name_rect(const Rect& form);
Rect bookmark_form_tree_rect(const Rect& form);
// Visible row j of the folder list.
Rect bookmark_form_row_rect(const Rect& form, std::size_t j);
// The primary button ("Add" or "Done") and the second one ("Cancel", or
// "Remove" when editing).
Rect bookmark_form_primary_rect(const BookmarkForm& form, const Rect& r);
Rect bookmark_form_second_rect(const BookmarkForm& form, const Rect& r);
// The number of folder rows shown at once.
inline constexpr std::size_t kBookmarkFormVisibleRows = 6;

BookmarkFormHit bookmark_form_hit(const BookmarkForm& form, float width, float height, float x, float y);

// Shapes the fixed texts; while the form is open also its path lines, its
// rows and its fields (font, scale or language change).
void bookmark_form_reshape(BookmarkForm& form, text::FontContext& fonts);

// Opens the form for the path under the anchor. Nothing for an empty path
// or a location inside an archive. False when it did not open.
bool open_bookmark_form(BookmarkForm& form, text::FontContext& fonts, std::string_view path, const Rect& anchor);
void close_bookmark_form(BookmarkForm& form);

// The top level, every bookmark folder in tree order, then "New folder…".
void rebuild_bookmark_form_rows(BookmarkForm& form, text::FontContext& fonts);
void select_bookmark_form_folder(BookmarkForm& form, bool folder_selected, std::uint32_t id);
// The first visible row that keeps the selected row among the six shown.
std::size_t bookmark_form_first_visible_row(const BookmarkForm& form);
// Where the input method's candidates go: the new-folder row while it is
// edited and shown, else the name field.
std::optional<Rect> bookmark_form_caret_rect(const BookmarkForm& form, float width, float height);

enum class BookmarkFormAction : std::uint8_t { Confirm = 0, Cancel = 1, Remove = 2 };
// Closes the form and carries out the action on the bookmark store.
void commit_bookmark_form(BookmarkForm& form, BookmarkFormAction action);

// A press of the pointer on the open form. False when the form was closed.
bool bookmark_form_press(BookmarkForm& form, text::FontContext& fonts, float width, float height, float x, float y);

// The keys the form handles itself; the others go to its open text field
// (see bookmark_form_text_field).
enum class BookmarkFormKey : std::uint8_t { Enter, Escape, Up, Down };
void bookmark_form_key(BookmarkForm& form, text::FontContext& fonts, BookmarkFormKey key);
// The field that takes typed text: the new-folder field while editing,
// else the name field. None while the form is closed.
text::TextField* bookmark_form_text_field(BookmarkForm& form);
const text::TextField* bookmark_form_text_field(const BookmarkForm& form);

}  // namespace quorin::ui
