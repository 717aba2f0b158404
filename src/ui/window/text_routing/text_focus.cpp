/*
 * Decides which input takes typed text and finds the field behind it. text_focus_kind walks the
 * inputs in priority order and stops at the first match, and focused_text_field turns a kind into
 * a pointer to the live field. That lookup checks again that the input is open, so a kind
 * remembered from an earlier event yields null once its input has closed. focused_text_input adds
 * the terminal as a fallback, and ime_wanted builds on its answer.
 */
#include "ui/window/text_routing/text_focus.h"

#include "ui/views/file_view/terminal_session.h"
#include "ui/window/actions/terminal_actions.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {
namespace {

using K = TextFocusKind;

// The kinds after the context menu and the palette, below a pane's filter
// box, in priority order.
constexpr K kSidePanelKinds[] = {K::SidebarEditor, K::SidebarFilter, K::ActivitySearch, K::FindBar,
                                 K::PreviewPassword, K::PageJump};

// The filter text belongs to the pane's active tab, so switching tabs changes which field this
// returns.
text::TextField* pane_filter_field(UiState& ui) {
  const auto pane_id = filter_focus_pane(ui);
  Pane* pane = pane_id ? find_pane_cached(ui, *pane_id) : nullptr;
  return pane == nullptr ? nullptr : &active_tab(*pane).filter_field;
}

bool menu_search_open(const ContextMenu& menu) { return menu.open && !menu.no_search_row; }

// The dialogs the window state holds take text while they are open.
text::TextField* dialog_field(UiState& ui, TextFocusKind kind) {
  if (kind == K::ArchivePassword && ui.archive_password_dialog.open) return &ui.archive_password_dialog.password;
  if (kind == K::HidePattern && ui.hide_pattern_dialog.open) return &ui.hide_pattern_dialog.pattern;
  return nullptr;
}

}  // namespace

// The order of the tests is the priority, so moving a line changes who gets the keys when several
// inputs are open.
TextFocusKind text_focus_kind(const UiState& ui, const TextOwners& owners) {
  if (owners.takes_text(K::BatchRenameField)) return K::BatchRenameField;
  if (owners.takes_text(K::RenameEditor)) return K::RenameEditor;
  if (ui.archive_password_dialog.open) return K::ArchivePassword;
  if (ui.hide_pattern_dialog.open) return K::HidePattern;
  // Returning None instead of going on keeps text typed at the picker out of an input further
  // down, such as the sidebar filter.
  if (ui.picker) return filter_focus_pane(ui) ? K::PaneFilter : K::None;
  if (owners.takes_text(K::BookmarkFormField)) return K::BookmarkFormField;
  if (owners.takes_text(K::BookmarksPopupSearch)) return K::BookmarksPopupSearch;
  if (ui.context_menu.open) return ui.context_menu.no_search_row ? K::None : K::MenuSearch;
  if (owners.takes_text(K::PaletteQuery)) return K::PaletteQuery;
  if (filter_focus_pane(ui)) return K::PaneFilter;
  for (const K kind : kSidePanelKinds) {
    if (owners.takes_text(kind)) return kind;
  }
  return K::None;
}

text::TextField* focused_text_field(const TextRouting& r, TextFocusKind kind) {
  switch (kind) {
    case K::BatchRenameField:
      // A row being edited in the batch rename takes the text before the dialog's own fields do.
      if (InlineEditor* row = r.owners.batch_rename_row_editor()) return &row->field;
      return r.owners.field(kind);
    case K::RenameEditor: {
      InlineEditor* editor = r.owners.rename_editor();
      return editor == nullptr ? nullptr : &editor->field;
    }
    case K::ArchivePassword:
    case K::HidePattern: return dialog_field(r.ui, kind);
    case K::MenuSearch: return menu_search_open(r.ui.context_menu) ? &r.ui.context_menu.search : nullptr;
    case K::PaneFilter: return pane_filter_field(r.ui);
    case K::None: return nullptr;
    default: return r.owners.field(kind);
  }
}

bool focused_field_composing(const TextRouting& r, TextFocusKind kind) {
  // This compares enum values, so it depends on the order of TextFocusKind: kinds placed after
  // SidebarEditor answer false without a lookup, even while they compose.
  if (static_cast<std::uint8_t>(kind) > static_cast<std::uint8_t>(K::SidebarEditor)) return false;
  const text::TextField* field = focused_text_field(r, kind);
  return field != nullptr && !field->preedit.empty();
}

TextInputOwner focused_text_input(const UiState& ui, const TextOwners& owners) {
  const TextFocusKind kind = text_focus_kind(ui, owners);
  if (kind != K::None) return TextInputOwner{.field = kind, .terminal = false};
  // These take keys without having a text field, so the default owner is returned to keep their
  // keys from reaching the terminal's shell.
  if (ui.context_menu.open || ui.key_reference.open || owners.sidebar_vim_focus()) return {};
  return TextInputOwner{.field = K::None, .terminal = focused_terminal_running(ui)};
}

bool password_input(TextFocusKind kind) { return kind == K::ArchivePassword || kind == K::PreviewPassword; }

bool ime_wanted(const TextRouting& r) {
  const TextInputOwner owner = focused_text_input(r.ui, r.owners);
  if (owner.terminal) return true;
  // The kind is tested before the field's own secret flag, so a password input stays out of the
  // input method even if that flag is unset. With no owner at all, the lookup below gives null and
  // the answer is false.
  if (password_input(owner.field)) return false;
  const text::TextField* field = focused_text_field(r, owner.field);
  return field != nullptr && !field->secret;
}

}  // namespace quorin::ui
