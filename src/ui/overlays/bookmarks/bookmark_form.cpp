/*
 * Runs the bookmark pop-up from opening to storing. Opening fills the form from the store, presses
 * and keys then change the selection and the open field, and committing closes the form and writes
 * the result. The form keeps its own path, name and destination, so changes to the bookmark reach
 * the store only on confirm, while a new folder is created as soon as its name is entered. The
 * store is locked in short scopes, and the rows are rebuilt only after a scope has ended, because
 * the rebuild takes the lock itself.
 */
#include "ui/overlays/bookmarks/bookmark_form.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "fs/locations/location.h"
#include "i18n/text_lookup.h"
#include "store/bookmarks/bookmark_lookups.h"
#include "store/bookmarks/bookmark_tree_rows.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/bookmarks/bookmark_removal.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

text::TextLayout form_label(text::FontContext& fonts, std::string_view s) {
  return text::shape_ui_text(fonts, s, text::LABEL_WIDTH_LIMIT);
}

BookmarkFormTexts shape_form_texts(text::FontContext& fonts) {
  return BookmarkFormTexts{.add_title = form_label(fonts, i18n::tr(TextId::bookmark_form_add_title)),
                           .edit_title = form_label(fonts, i18n::tr(TextId::bookmark_form_edit_title)),
                           .folder = form_label(fonts, i18n::tr(TextId::bookmark_form_folder)),
                           .add = form_label(fonts, i18n::tr(TextId::bookmark_form_add)),
                           .done = form_label(fonts, i18n::tr(TextId::bookmark_form_done)),
                           .cancel = form_label(fonts, i18n::tr(TextId::drop_menu_cancel)),
                           .remove = form_label(fonts, i18n::tr(TextId::bookmark_form_remove)),
                           .new_folder = form_label(fonts, i18n::tr(TextId::bookmark_folder_default_name)),
                           .ellipsis = text::shape_ui_text(fonts, "…", 256)};
}

void shape_path_lines(BookmarkForm& form, text::FontContext& fonts) {
  form.path_line = form_label(fonts, form.path);
  form.file_name = form_label(fonts, fs::file_name_of(form.path));
}

// Turns the form's flag and id into the optional id the store functions take, where none means the
// top level.
std::optional<std::uint32_t> selected_folder(const BookmarkForm& form) {
  return form.folder_selected ? std::optional<std::uint32_t>(form.selected_folder) : std::nullopt;
}

// The index of the row standing for the selection; none when the selected
// folder has no row.
std::optional<std::size_t> selected_row_index(const BookmarkForm& form) {
  for (std::size_t i = 0; i < form.rows.size(); ++i) {
    const BookmarkFormRow& row = form.rows[i];
    if (!form.folder_selected && row.kind == BookmarkFormRow::TopLevel) return i;
    if (form.folder_selected && row.kind == BookmarkFormRow::Folder && row.folder_id == form.selected_folder) return i;
  }
  return std::nullopt;
}

void close_new_folder_field(BookmarkForm& form) {
  form.new_folder.reset();
  form.new_folder_editing = false;
}

// Runs on a form that is already closed: closing keeps the path, name and selection read here.
void confirm(const BookmarkForm& form) {
  const std::string name(base::trim(form.name.text));
  const std::optional<std::uint32_t> folder = selected_folder(form);
  bool store_changed = false;
  {
    store::LockedBookmarkStore store = store::lock_bookmark_store();
    // Comparing the revision before and after covers the add, rename and move calls with one test,
    // without looking at their results.
    const std::uint64_t before = store->revision;
    if (form.edit) {
      store::rename_bookmark(*store, form.path, name);
      const auto filed = store::bookmark_folder_of_path(store->bookmarks, form.path);
      // The outer optional is empty when the path has no bookmark any more, the inner one when it
      // is filed at the top level. The move is thus skipped for a vanished bookmark and for an
      // unchanged destination.
      if (filed && *filed != folder) {
        store::move_bookmark(*store, form.path, folder, std::nullopt);
      }
    } else {
      store::add_bookmark(*store, form.path, name, folder);
    }
    store_changed = store->revision != before;
  }
  // The top level is remembered as 0, which open_bookmark_form reads as no last folder. The call
  // stands outside the condition below, so the folder is remembered even when the store's change
  // alone would satisfy it.
  const bool last_changed = store::bookmark_last_folder.set(folder.value_or(0));
  if (store_changed || last_changed) store::mark_settings_changed();
  // The sidebar's Bookmarks rows follow the store's revision.
  if (store_changed && !form.edit) {
    record_bookmark_activity(store::ActivityKind::bm_add, fs::file_name_of(form.path));
  }
}

// Creates the folder the new-folder field names under the selection and
// selects it; the field closes either way.
void create_typed_folder(BookmarkForm& form, text::FontContext& fonts) {
  std::string name(base::trim(form.new_folder ? form.new_folder->text : std::string{}));
  // A name that trims to nothing takes the default name, the same text the field shows as its
  // placeholder.
  if (name.empty()) name = std::string(i18n::tr(TextId::bookmark_folder_default_name));
  std::optional<std::uint32_t> created;
  {
    // The lock has to end with this block, since rebuild_bookmark_form_rows below locks the store
    // again.
    store::LockedBookmarkStore store = store::lock_bookmark_store();
    created = store::create_bookmark_folder(*store, name, selected_folder(form));
  }
  close_new_folder_field(form);
  // When no folder was created, the rows and the selection stay as they were.
  if (!created) return;
  store::mark_settings_changed();
  // The rebuild comes first: the scroll position is found by searching the rows for the new
  // folder, which has no row until then.
  rebuild_bookmark_form_rows(form, fonts);
  select_bookmark_form_folder(form, true, *created);
  form.first_row = bookmark_form_first_visible_row(form);
}

// The previous or next row that stands for a destination.
void move_selection(BookmarkForm& form, bool down) {
  const std::optional<std::size_t> at = selected_row_index(form);
  // A selection without a row counts as row 0, so Down goes to row 1 and Up does nothing.
  std::size_t i = at.value_or(0);
  while (true) {
    if (down ? i + 1 >= form.rows.size() : i == 0) return;
    i = down ? i + 1 : i - 1;
    const BookmarkFormRow& row = form.rows[i];
    // The new-folder row is no destination. It is the last row, so with rows top level, folder,
    // new folder, Down from index 1 passes index 2, reaches the end and leaves the selection
    // alone.
    if (row.kind == BookmarkFormRow::NewFolder) continue;
    select_bookmark_form_folder(form, row.kind == BookmarkFormRow::Folder, row.folder_id);
    form.first_row = bookmark_form_first_visible_row(form);
    return;
  }
}

}  // namespace

void bookmark_form_reshape(BookmarkForm& form, text::FontContext& fonts) {
  form.texts = shape_form_texts(fonts);
  // A closed form needs no more than the fixed texts, because opening it shapes the path lines and
  // rows and makes a fresh name field.
  if (!form.open) return;
  shape_path_lines(form, fonts);
  rebuild_bookmark_form_rows(form, fonts);
  text::relayout_text_field(form.name, fonts);
  if (form.new_folder) text::relayout_text_field(*form.new_folder, fonts);
}

bool open_bookmark_form(BookmarkForm& form, text::FontContext& fonts, std::string_view path, const Rect& anchor) {
  if (path.empty() || fs::is_archive_location(path)) return false;
  // The texts are shaped on the first opening and kept for later ones; bookmark_form_reshape
  // replaces them when they have to change.
  if (!form.texts) form.texts = shape_form_texts(fonts);
  form.path = std::string(path);
  form.anchor = anchor;
  form.name = text::new_text_field(fonts);
  std::optional<std::string> existing_name;
  // Two levels: the outer one is empty when the path has no bookmark, the inner one when its
  // bookmark lies at the top level.
  std::optional<std::optional<std::uint32_t>> existing_folder;
  bool last_exists = false;
  const std::uint32_t last = store::bookmark_last_folder();
  {
    store::LockedBookmarkStore store = store::lock_bookmark_store();
    existing_name = store::bookmark_name_for_path(store->bookmarks, form.path);
    existing_folder = store::bookmark_folder_of_path(store->bookmarks, form.path);
    // The remembered folder may have been deleted since, so it is looked up again; without it a
    // new bookmark starts at the top level.
    last_exists = last != 0 && store::find_bookmark_folder(store->folders, last) != nullptr;
  }
  form.edit = existing_folder.has_value();
  if (existing_folder) {
    text::insert_text(form.name, existing_name.value_or(std::string()), fonts);
    form.name.anchor = 0;  // the whole name selected, the caret at its end
    form.folder_selected = existing_folder->has_value();
    form.selected_folder = existing_folder->value_or(0);
  } else {
    form.folder_selected = last_exists;
    form.selected_folder = last_exists ? last : 0;
  }
  close_new_folder_field(form);
  form.first_row = 0;
  form.hover.reset();
  form.progress = 0;
  form.progress_velocity = 0;
  form.open = true;
  shape_path_lines(form, fonts);
  rebuild_bookmark_form_rows(form, fonts);
  return true;
}

// Leaves the path, name and selection in place, because commit_bookmark_form reads them after
// closing.
void close_bookmark_form(BookmarkForm& form) {
  form.open = false;
  form.hover.reset();
  close_new_folder_field(form);
}

// Copies the tree under the lock and shapes the labels after releasing it. Every row is pushed
// together with its label, as the painting uses one index for both lists.
void rebuild_bookmark_form_rows(BookmarkForm& form, text::FontContext& fonts) {
  std::vector<store::BookmarkTreeRow> tree;
  {
    store::LockedBookmarkStore store = store::lock_bookmark_store();
    tree = store::bookmark_tree_rows(*store);
  }
  form.rows.clear();
  form.row_labels.clear();
  form.rows.push_back(BookmarkFormRow{.kind = BookmarkFormRow::TopLevel, .folder_id = 0, .depth = 0});
  form.row_labels.push_back(form_label(fonts, i18n::tr(TextId::bookmark_form_top)));
  for (const store::BookmarkTreeRow& row : tree) {
    if (row.kind != store::BookmarkRowKind::folder) continue;
    // A root folder of depth 0 gets 1, one step in from the top level; the cap keeps the sum
    // within eight bits.
    const auto depth = static_cast<std::uint8_t>(std::min(row.depth + 1, 255));
    form.rows.push_back(BookmarkFormRow{.kind = BookmarkFormRow::Folder, .folder_id = row.id, .depth = depth});
    form.row_labels.push_back(form_label(fonts, row.name.empty() ? i18n::tr(TextId::bookmark_folder_untitled) : row.name));
  }
  form.rows.push_back(BookmarkFormRow{.kind = BookmarkFormRow::NewFolder, .folder_id = 0, .depth = 0});
  form.row_labels.push_back(form_label(fonts, i18n::tr(TextId::bookmark_form_new_folder)));
  // The last scroll position that still fills the list: 9 rows give 3, so a first_row of 5 drops
  // to 3. Six rows or fewer give 0, which also keeps the unsigned subtraction from wrapping.
  const std::size_t last_first = form.rows.size() > kBookmarkFormVisibleRows ? form.rows.size() - kBookmarkFormVisibleRows : 0;
  form.first_row = std::min(form.first_row, last_first);
}

// Stores id 0 for the top level whatever id is passed, and drops a half-typed folder name. It does
// not scroll; callers that need the row in view set first_row afterwards.
void select_bookmark_form_folder(BookmarkForm& form, bool folder_selected, std::uint32_t id) {
  form.folder_selected = folder_selected;
  form.selected_folder = folder_selected ? id : 0;
  close_new_folder_field(form);
}

std::size_t bookmark_form_first_visible_row(const BookmarkForm& form) {
  const std::optional<std::size_t> index = selected_row_index(form);
  if (!index || *index < kBookmarkFormVisibleRows) return 0;
  const std::size_t rows = form.rows.size();
  const std::size_t last_first = rows > kBookmarkFormVisibleRows ? rows - kBookmarkFormVisibleRows : 0;
  // Puts the selected row last among those shown: index 8 of 10 rows gives 3, so rows 3 to 8 are
  // visible.
  return std::min(last_first, *index - (kBookmarkFormVisibleRows - 1));
}

// Closes first and acts second, so the form is already closed while the store is being changed.
void commit_bookmark_form(BookmarkForm& form, BookmarkFormAction action) {
  close_bookmark_form(form);
  switch (action) {
    case BookmarkFormAction::Confirm: confirm(form); return;
    case BookmarkFormAction::Remove: remove_bookmark_recorded(form.path); return;
    case BookmarkFormAction::Cancel: return;
  }
}

const text::TextField* bookmark_form_text_field(const BookmarkForm& form) {
  if (!form.open) return nullptr;
  if (form.new_folder_editing && form.new_folder) return &*form.new_folder;
  return &form.name;
}

text::TextField* bookmark_form_text_field(BookmarkForm& form) {
  // Casting const away is allowed here because the caller's form is not const.
  return const_cast<text::TextField*>(bookmark_form_text_field(std::as_const(form)));
}

// Returns true for every press on an open form, also one outside its rectangle, which cancels it.
bool bookmark_form_press(BookmarkForm& form, text::FontContext& fonts, float width, float height, float x, float y) {
  if (!form.open) return false;
  const BookmarkFormHit hit = bookmark_form_hit(form, width, height, x, y);
  switch (hit.part) {
    case BookmarkFormPart::NameField: close_new_folder_field(form); break;
    case BookmarkFormPart::Row: {
      // The hit counts visible rows, so the scroll offset is added: first_row 3 and visible row 2
      // mean row 5.
      const std::size_t index = form.first_row + hit.row;
      if (index >= form.rows.size()) break;
      const BookmarkFormRow& row = form.rows[index];
      if (row.kind == BookmarkFormRow::NewFolder) {
        // The selection stays as it is, since the new folder will be created under it. Pressing
        // the row again starts with an empty field.
        form.new_folder = text::new_text_field(fonts);
        form.new_folder_editing = true;
      } else {
        select_bookmark_form_folder(form, row.kind == BookmarkFormRow::Folder, row.folder_id);
      }
      break;
    }
    case BookmarkFormPart::Primary: commit_bookmark_form(form, BookmarkFormAction::Confirm); break;
    case BookmarkFormPart::Remove: commit_bookmark_form(form, BookmarkFormAction::Remove); break;
    case BookmarkFormPart::Cancel:
    case BookmarkFormPart::Outside: commit_bookmark_form(form, BookmarkFormAction::Cancel); break;
    case BookmarkFormPart::Inside: break;
  }
  return true;
}

// Naming a folder is an inner step with its own Enter and Escape. The first Escape closes that
// field, and a second one cancels the form.
void bookmark_form_key(BookmarkForm& form, text::FontContext& fonts, BookmarkFormKey key) {
  if (!form.open) return;
  switch (key) {
    case BookmarkFormKey::Enter:
      if (form.new_folder_editing) {
        create_typed_folder(form, fonts);
      } else {
        commit_bookmark_form(form, BookmarkFormAction::Confirm);
      }
      return;
    case BookmarkFormKey::Escape:
      if (form.new_folder_editing) {
        close_new_folder_field(form);
      } else {
        commit_bookmark_form(form, BookmarkFormAction::Cancel);
      }
      return;
    case BookmarkFormKey::Up:
    case BookmarkFormKey::Down:
      // The arrows rest while a folder is being named, because moving the selection would close
      // the field and lose the typed name.
      if (!form.new_folder_editing) move_selection(form, key == BookmarkFormKey::Down);
      return;
  }
}

}  // namespace quorin::ui
