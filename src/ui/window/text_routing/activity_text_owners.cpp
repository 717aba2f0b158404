/*
 * Answers the text routing's questions about the window's inputs from the live UiState: whether an
 * input takes text, which field receives an edit, and where its text and caret lie. Each call
 * reads the state afresh, so closing a popup or moving the focus shows in the next answer without
 * any notification. field() tries window_field first and the rename inputs after it. The palette,
 * find bar and activity search handlers share one convention: an empty text means delete the
 * selection. Placement comes from the layout of the part that shows the input, and is empty when
 * the input cannot be placed.
 */
#include "ui/window/text_routing/activity_text_owners.h"

#include <algorithm>

#include "ui/chrome/activity/activity_geometry.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/overlays/palette/palette_keys.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/state/palette_shown.h"
#include "ui/window/geometry/card_field_anchor.h"
#include "ui/window/text_routing/palette_text_areas.h"
#include "ui/window/text_routing/sidebar_text_areas.h"
#include "ui/window/vim/sidebar_keyboard.h"
#include "store/settings/settings_table.h"
#include "ui/kit/text_input/ime_area.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Both ui and fonts are kept by reference, so they must outlive this object.
WindowTextOwners::WindowTextOwners(UiState& ui, text::FontContext& fonts)
    : RenameTextOwners(ui.inline_rename, ui.batch_rename, fonts), ui_(ui), fonts_(fonts) {}

namespace {


// The inputs whose places come from the palette's and the sidebar's layouts.
bool side_field(TextFocusKind kind) {
  // These are the kinds side_text_area can place; field_text_x and ime_area both branch on this
  // test, so a kind added here needs a place there too.
  return kind == TextFocusKind::PaletteQuery || kind == TextFocusKind::SidebarFilter ||
         kind == TextFocusKind::SidebarEditor;
}

std::optional<Rect> search_rect(const UiState& ui, float w, float h) {
  return activity_panel_layout(ui.activity, ui.activity_panel_open, w, h, activity_metrics()).search;
}

}  // namespace

// Each condition here should agree with the one window_field uses for the same kind, since a kind
// that takes text is then asked for its field. Some inputs need the focus as well as being
// present, while the page jump takes text as soon as it exists.
bool WindowTextOwners::takes_text(TextFocusKind kind) const {
  switch (kind) {
    case TextFocusKind::ActivitySearch: return activity_search_has_keyboard(ui_.activity, ui_.activity_panel_open);
    case TextFocusKind::SidebarEditor: return active_sidebar_field(*ui_.sidebar) != nullptr;
    case TextFocusKind::PaletteQuery: return palette_shown(ui_);
    case TextFocusKind::SidebarFilter: return ui_.sidebar->filter.focused;
    case TextFocusKind::BookmarkFormField: return ui_.bookmark_form.open;
    case TextFocusKind::BookmarksPopupSearch: return ui_.bookmarks_popup.open;
    case TextFocusKind::PreviewPassword: return ui_.preview_password && ui_.preview_password->focused;
    case TextFocusKind::PageJump: return ui_.page_jump.has_value();
    case TextFocusKind::FindBar: return ui_.find_bar && ui_.find_bar->focused;
    default: return RenameTextOwners::takes_text(kind);
  }
}

// The pointer leads into UiState, so it is good only until that input is closed or replaced; look
// it up again for each edit. Null means the kind is not one of the window's own inputs or takes no
// text now.
text::TextField* WindowTextOwners::window_field(TextFocusKind kind) const {
  switch (kind) {
    case TextFocusKind::ActivitySearch:
      // The dereference relies on activity_search_has_keyboard being true only while the search
      // field exists.
      return activity_search_has_keyboard(ui_.activity, ui_.activity_panel_open) ? &*ui_.activity.search : nullptr;
    case TextFocusKind::SidebarFilter: return ui_.sidebar->filter.focused ? &ui_.sidebar->filter.field : nullptr;
    case TextFocusKind::BookmarkFormField: return bookmark_form_text_field(ui_.bookmark_form);
    case TextFocusKind::BookmarksPopupSearch: {
      BookmarksPopup& popup = ui_.bookmarks_popup;
      if (!popup.open) return nullptr;
      // While a bookmark is being renamed inside the popup, the rename field takes the typing and
      // the search field gets none.
      return popup.rename ? &popup.rename->field : &popup.search;
    }
    case TextFocusKind::SidebarEditor: return active_sidebar_field(*ui_.sidebar);
    case TextFocusKind::PreviewPassword:
      return ui_.preview_password && ui_.preview_password->focused ? &ui_.preview_password->field : nullptr;
    case TextFocusKind::PageJump: return ui_.page_jump ? &ui_.page_jump->field : nullptr;
    case TextFocusKind::FindBar: return ui_.find_bar && ui_.find_bar->focused ? &ui_.find_bar->query : nullptr;
    case TextFocusKind::PaletteQuery: {
      if (!palette_shown(ui_)) return nullptr;
      PaletteState& palette = palette_of(ui_.palette_state);
      // A setting's value field, while open, takes what would go to the query.
      if (palette.folder_field) return &*palette.folder_field;
      // With no folder_field open, typing goes to the query unless the open page keeps it for its
      // own filter_field.
      return query_takes_typing(palette) ? &palette.query : &palette.filter_field;
    }
    default: return nullptr;
  }
}

// A null from window_field also covers a window input that is closed, so the base class is asked
// in that case too.
text::TextField* WindowTextOwners::field(TextFocusKind kind) {
  if (text::TextField* own = window_field(kind)) return own;
  return RenameTextOwners::field(kind);
}

bool WindowTextOwners::sidebar_filter_insert(std::string_view text) {
  if (!ui_.sidebar->filter.focused) return false;
  // The ui:: is needed: inside this member the bare name would find the member itself and hide the
  // free function.
  return ui::sidebar_filter_insert(*ui_.sidebar, text, fonts_, std::chrono::steady_clock::now());
}

// Runs after a backspace or forward delete, which edit the field directly and so bypass
// sidebar_filter_insert.
void WindowTextOwners::sidebar_refilter() {
  restart_filter_debounce(ui_.sidebar->filter, std::chrono::steady_clock::now());
}

// True when field(PaletteQuery) would give folder_field or filter_field instead of the query. The
// edit routing uses it to skip the follow-ups that belong to the query alone.
bool WindowTextOwners::palette_sub_page_field() const {
  const PaletteState* palette = find_palette(ui_.palette_state);
  return palette != nullptr && (palette->folder_field || !query_takes_typing(*palette));
}

bool WindowTextOwners::palette_query_input(std::string_view text) {
  // A field found here also means the palette is shown, so its state can be fetched below.
  text::TextField* typed = field(TextFocusKind::PaletteQuery);
  if (typed == nullptr) return false;
  const bool changed = text.empty() ? text::delete_selection(*typed) : text::insert_text(*typed, text, fonts_);
  PaletteState& palette = palette_of(ui_.palette_state);
  // The folder_field holds a setting's value, so changing it must not run the query's follow-up.
  // An edit of filter_field does run it, as does one of the query.
  if (changed && !palette.folder_field) route_query_edit(palette, fonts_);
  return changed;
}

void WindowTextOwners::palette_query_changed() { route_query_edit(palette_of(ui_.palette_state), fonts_); }

bool WindowTextOwners::find_bar_input(std::string_view text) {
  text::TextField* typed = field(TextFocusKind::FindBar);
  if (typed == nullptr) return false;
  if (!text.empty()) return text::insert_text(*typed, text, fonts_);
  if (!text::delete_selection(*typed)) return false;
  // delete_selection is not given the fonts, so the shortened text is laid out again here;
  // insert_text receives them itself.
  text::relayout_text_field(*typed, fonts_);
  return true;
}

bool WindowTextOwners::sidebar_input_insert(std::string_view text) {
  return ui::sidebar_input_insert(*ui_.sidebar, text, fonts_);
}

void WindowTextOwners::sidebar_input_edited() { ui::sidebar_input_edited(*ui_.sidebar); }

// An edit of the query drops the row a page was about to open on.
void WindowTextOwners::palette_reset_scroll_target() {
  // An edit may arrive when there is no palette state, in which case there is no target to drop.
  if (ui_.palette_state) ui_.palette_state->pending_jump_target = kNoJumpTarget;
}

// The sidebar holds the vim keyboard while one of its entries has the
// keyboard focus in vim mode.
bool WindowTextOwners::sidebar_vim_focus() const { return store::vim_mode() && sidebar_has_keyboard(ui_); }

bool WindowTextOwners::activity_search_input(std::string_view text) {
  // Must come before the dereference below, because the search field is optional.
  if (!activity_search_has_keyboard(ui_.activity, ui_.activity_panel_open)) return false;
  text::TextField& field = *ui_.activity.search;
  if (text.empty()) {
    if (!text::delete_selection(field)) return false;
    text::relayout_text_field(field, fonts_);
    return true;
  }
  return text::insert_text(field, text, fonts_);
}

// The text area of the bookmark form's or bookmarks popup's open field.
std::optional<Rect> WindowTextOwners::bookmark_text_area(TextFocusKind kind, float window_w, float window_h) const {
  if (kind == TextFocusKind::BookmarkFormField) {
    const std::optional<Rect> r = bookmark_form_caret_rect(ui_.bookmark_form, window_w, window_h);
    if (!r) return std::nullopt;
    // The text is inset 8 px on both sides, so the width loses 16: a box at x 100, 200 wide, gives
    // text at 108, 184 wide. A box narrower than 16 px gets width 0, not a negative one.
    return Rect{r->x + 8, r->y, std::max(r->width - 16, 0.0F), r->height};
  }
  return bookmarks_popup_caret_rect(ui_.bookmarks_popup, window_w, window_h);
}

// Gives the window x where the field's text begins, found by the same split of kinds as ime_area
// but without the caret.
std::optional<float> WindowTextOwners::field_text_x(TextFocusKind kind, float window_w, float window_h) const {
  if (kind == TextFocusKind::BookmarkFormField || kind == TextFocusKind::BookmarksPopupSearch) {
    const std::optional<Rect> r = bookmark_text_area(kind, window_w, window_h);
    return r ? std::optional<float>(r->x) : std::nullopt;
  }
  if (kind == TextFocusKind::PreviewPassword || kind == TextFocusKind::PageJump || kind == TextFocusKind::FindBar) {
    const std::optional<Rect> r = card_field_text_area(ui_, kind, window_w, window_h);
    return r ? std::optional<float>(r->x) : std::nullopt;
  }
  if (side_field(kind)) {
    // A row a page edits in place shows the query's text where that page
    // lays the row out, not at the query field.
    const PaletteState* palette = find_palette(ui_.palette_state);
    // An open folder_field is exempt because palette_text_area places it by its own input box.
    if (kind == TextFocusKind::PaletteQuery && palette != nullptr && !palette->folder_field &&
        page_text_edit_open(*palette)) {
      return std::nullopt;
    }
    if (window_field(kind) == nullptr) return std::nullopt;
    // With the caret at 0 the area's left edge is the start of the text, so the input method's
    // layout serves here as well.
    const std::optional<Rect> r = side_text_area(kind, 0.0F, window_w, window_h);
    return r ? std::optional<float>(r->x) : std::nullopt;
  }
  // The rename inputs, the menu search, the pane filters and the dialogs
  // are placed from the window state (text_field_click.h).
  if (kind != TextFocusKind::ActivitySearch) return std::nullopt;
  const std::optional<Rect> r = search_rect(ui_, window_w, window_h);
  if (!r) return std::nullopt;
  return r->x + kActivitySearchTextInset;
}

std::optional<Rect> WindowTextOwners::ime_area(TextFocusKind kind, float window_w, float window_h) const {
  if (kind == TextFocusKind::BookmarkFormField || kind == TextFocusKind::BookmarksPopupSearch) {
    const std::optional<Rect> r = bookmark_text_area(kind, window_w, window_h);
    const BookmarksPopup& popup = ui_.bookmarks_popup;
    const text::TextField* f = kind == TextFocusKind::BookmarkFormField ? bookmark_form_text_field(ui_.bookmark_form)
                               : popup.rename                            ? &popup.rename->field
                                                                         : &popup.search;
    if (!r || f == nullptr) return std::nullopt;
    // A strip 2 px wide at the caret: with the text at x 108 and the caret 40 px into the view, it
    // starts at 148.
    return Rect{r->x + text::caret_view_x(*f), r->y, 2, r->height};
  }
  if (kind == TextFocusKind::FindBar) {
    const std::optional<Rect> r = card_field_text_area(ui_, kind, window_w, window_h);
    if (!r || !ui_.find_bar) return std::nullopt;
    // The span holds a start and a length, not two edges: an area at x 300, 120 wide, becomes
    // {300, 120}.
    return find_bar_ime_area(*r, CaretSpan{.start = r->x, .limit = r->width}, text::caret_view_x(ui_.find_bar->query));
  }
  if (kind == TextFocusKind::PreviewPassword || kind == TextFocusKind::PageJump) {
    const std::optional<Rect> r = card_field_text_area(ui_, kind, window_w, window_h);
    const text::TextField* f = kind == TextFocusKind::PreviewPassword ? &ui_.preview_password->field
                                                                       : &ui_.page_jump->field;
    if (!r) return std::nullopt;
    return caret_ime_area(CaretSpan{.start = r->x, .limit = r->width}, text::caret_view_x(*f), r->y, r->height);
  }
  if (side_field(kind)) {
    const text::TextField* f = window_field(kind);
    if (f == nullptr) return std::nullopt;
    // The caret goes into the layout call, so it must not be added to the result again.
    return side_text_area(kind, text::caret_view_x(*f), window_w, window_h);
  }
  if (kind != TextFocusKind::ActivitySearch) return std::nullopt;
  const std::optional<Rect> r = search_rect(ui_, window_w, window_h);
  // The panel's layout and the search field are separate state, so both are checked before the
  // caret is read.
  if (!r || !ui_.activity.search) return std::nullopt;
  return Rect{r->x + kActivitySearchTextInset + text::caret_view_x(*ui_.activity.search), r->y, 2, r->height};
}

std::optional<Rect> WindowTextOwners::side_text_area(TextFocusKind kind, float caret, float window_w,
                                                     float window_h) const {
  // Any kind but the palette's goes to the sidebar, so callers pass only kinds that side_field
  // accepts.
  if (kind != TextFocusKind::PaletteQuery) return sidebar_text_area(*ui_.sidebar, kind, caret, window_w, window_h);
  const PaletteState* palette = find_palette(ui_.palette_state);
  if (palette == nullptr) return std::nullopt;
  // The palette's layout takes whole pixels, and the cast drops the fraction: a width of 1280.5
  // becomes 1280. The size must not be negative, as converting such a float to unsigned is
  // undefined.
  return palette_text_area(*palette, caret, static_cast<std::uint32_t>(window_w), static_cast<std::uint32_t>(window_h));
}

}  // namespace quorin::ui
