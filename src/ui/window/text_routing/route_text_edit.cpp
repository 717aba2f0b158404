#include "ui/window/text_routing/route_text_edit.h"

#include <string>

#include "ui/views/file_view/filter_text.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {
namespace {

using K = TextFocusKind;
using E = TextEdit::Kind;

// The edits every field takes the same way: composition, caret moves and
// select all. None for the editing kinds, whose follow-ups differ.
std::optional<bool> common_edit(text::TextField& field, const TextEdit& e, text::FontContext& fonts) {
  switch (e.kind) {
    case E::set_preedit: text::set_preedit(field, e.text, fonts); return true;
    case E::clear_preedit: text::clear_preedit(field, fonts); return true;
    case E::move_caret: text::move_caret(field, e.direction, e.extend); return true;
    case E::select_all: text::select_all_text(field); return true;
    default: return std::nullopt;
  }
}

// Insert, backspace, delete and delete-selection on a field with no
// follow-up. Deleting the selection only deletes one: a cut with nothing
// selected takes nothing, and a cut from a password takes nothing at all.
bool plain_edit(text::TextField& field, const TextEdit& e, text::FontContext& fonts) {
  if (const auto done = common_edit(field, e, fonts)) return *done;
  switch (e.kind) {
    case E::insert: return text::insert_text(field, e.text, fonts);
    case E::backspace: return text::text_field_backspace(field, fonts);
    case E::delete_forward: return text::text_field_delete(field, fonts);
    case E::delete_selection:
      return !field.secret && text::selection(field) && text::text_field_backspace(field, fonts);
    default: return false;
  }
}

bool inline_edit(InlineEditor& editor, const TextEdit& e, text::FontContext& fonts) {
  if (const auto done = common_edit(editor.field, e, fonts)) return *done;
  switch (e.kind) {
    case E::insert: return inline_editor_insert(editor, e.text, fonts);
    case E::backspace: return inline_editor_backspace(editor, fonts);
    case E::delete_forward: return inline_editor_delete(editor, fonts);
    case E::delete_selection: return text::selection(editor.field) && inline_editor_backspace(editor, fonts);
    default: return false;
  }
}

// A field whose owner reacts to every change the same way.
template <class FollowUp>
bool edit_then(text::TextField& field, const TextEdit& e, text::FontContext& fonts, FollowUp follow_up) {
  const bool editing = e.kind == E::insert || e.kind == E::backspace || e.kind == E::delete_forward ||
                       e.kind == E::delete_selection;
  const bool changed = plain_edit(field, e, fonts);
  if (changed && editing) follow_up();
  return changed;
}

// An owner with an input handler of its own for inserted text (an empty
// text deletes the selection); other edits go to its field, and a deletion
// runs `after_delete`.
template <class Insert, class AfterDelete>
bool handler_edit(text::TextField& field, const TextEdit& e, text::FontContext& fonts, Insert insert,
                  AfterDelete after_delete) {
  switch (e.kind) {
    case E::insert: return insert(e.text);
    case E::delete_selection: return text::selection(field) && insert(std::string_view{});
    case E::backspace:
    case E::delete_forward: {
      const bool changed = plain_edit(field, e, fonts);
      if (changed) after_delete();
      return changed;
    }
    default: return plain_edit(field, e, fonts);
  }
}

bool batch_rename_edit(const TextRouting& r, const TextEdit& e) {
  if (InlineEditor* row = r.owners.batch_rename_row_editor()) return inline_edit(*row, e, r.fonts);
  text::TextField* field = r.owners.field(K::BatchRenameField);
  return field != nullptr && edit_then(*field, e, r.fonts, [&] { r.owners.batch_rename_recompute(); });
}

bool menu_search_edit(const TextRouting& r, const TextEdit& e) {
  ContextMenu& menu = r.ui.context_menu;
  if (!menu.open || menu.no_search_row) return false;
  // A cut takes nothing here, as a copy does: the search text is not
  // selected for the pasteboard.
  if (e.kind == E::delete_selection) return false;
  return edit_then(menu.search, e, r.fonts, [&] { reset_menu_navigation(menu); });
}

bool palette_edit(const TextRouting& r, const TextEdit& e) {
  text::TextField* field = r.owners.field(K::PaletteQuery);
  if (field == nullptr) return false;
  const bool query = !r.owners.palette_sub_page_field();
  if (e.kind == E::set_preedit && query) r.owners.palette_reset_scroll_target();
  return handler_edit(
      *field, e, r.fonts, [&](std::string_view s) { return r.owners.palette_query_input(s); },
      [&] {
        if (!query) return;
        r.owners.palette_reset_scroll_target();
        r.owners.palette_query_changed();
      });
}

bool pane_filter_edit(const TextRouting& r, const TextEdit& e) {
  text::TextField* field = focused_text_field(r, K::PaneFilter);
  if (field == nullptr) return false;
  Pane* pane = find_pane_cached(r.ui, *filter_focus_pane(r.ui));
  return handler_edit(
      *field, e, r.fonts, [&](std::string_view s) { return type_into_pane_filter(r.ui, s, r.fonts, r.tabs); },
      [&] { apply_filter_text(active_tab(*pane), r.tabs); });
}

bool sidebar_editor_edit(const TextRouting& r, const TextEdit& e) {
  text::TextField* input = r.owners.field(K::SidebarEditor);
  return input != nullptr &&
         handler_edit(
             *input, e, r.fonts, [&](std::string_view s) { return r.owners.sidebar_input_insert(s); },
             [&] { r.owners.sidebar_input_edited(); });
}

bool page_field_edit(text::TextField& field, const TextEdit& e, text::FontContext& fonts) {
  if (e.kind == E::set_preedit || e.kind == E::clear_preedit) return false;
  if (e.kind != E::insert) return plain_edit(field, e, fonts);
  std::string digits;
  for (const char c : e.text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return !digits.empty() && text::insert_text(field, digits, fonts);
}

}  // namespace

bool route_text_edit(const TextRouting& r, TextFocusKind kind, const TextEdit& e) {
  // A password is never composed and a cut takes nothing from it, even when
  // its owner did not mark the field secret.
  if (password_input(kind) && (e.kind == E::set_preedit || e.kind == E::delete_selection)) return false;
  switch (kind) {
    case K::BatchRenameField: return batch_rename_edit(r, e);
    case K::RenameEditor: {
      InlineEditor* editor = r.owners.rename_editor();
      return editor != nullptr && inline_edit(*editor, e, r.fonts);
    }
    case K::MenuSearch: return menu_search_edit(r, e);
    case K::PaletteQuery: return palette_edit(r, e);
    case K::PaneFilter: return pane_filter_edit(r, e);
    case K::SidebarEditor: return sidebar_editor_edit(r, e);
    case K::ArchivePassword:
    case K::HidePattern: {
      text::TextField* field = focused_text_field(r, kind);
      return field != nullptr && plain_edit(*field, e, r.fonts);
    }
    case K::None: return false;
    default: break;
  }
  text::TextField* field = r.owners.field(kind);
  if (field == nullptr) return false;
  switch (kind) {
    case K::SidebarFilter:
      return handler_edit(
          *field, e, r.fonts, [&](std::string_view s) { return r.owners.sidebar_filter_insert(s); },
          [&] { r.owners.sidebar_refilter(); });
    case K::FindBar:
      return handler_edit(
          *field, e, r.fonts, [&](std::string_view s) { return r.owners.find_bar_input(s); }, [] {});
    case K::ActivitySearch:
      return handler_edit(
          *field, e, r.fonts, [&](std::string_view s) { return r.owners.activity_search_input(s); }, [] {});
    case K::PageJump: return page_field_edit(*field, e, r.fonts);
    default: return plain_edit(*field, e, r.fonts);
  }
}

}  // namespace quorin::ui
