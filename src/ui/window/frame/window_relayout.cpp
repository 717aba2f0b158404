#include "ui/window/drag/drop_menu_texts.h"
#include "ui/window/frame/window_relayout.h"

#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "text/ui_fonts.h"
#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/overlays/dialogs/paste_conflict_texts.h"
#include "ui/views/labels/shared_labels.h"
#include "ui/overlays/menus/menu_customize.h"
#include "ui/overlays/menus/menu_relayout.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/picker/folder_picker.h"
#include "ui/views/rename/batch_rename_ops.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/chrome/transfers/transfer_pill_texts.h"
#include "ui/window/ui_state.h"
#include "ui/window/frame/tab_changes.h"
#include "ui/views/panes/tab_context.h"

namespace quorin::ui {

namespace {

// Overlays whose state or relayout is not part of the window yet: each step
// keeps its place in the order and does nothing until its owner arrives.

// The settings view is not part of the window state yet.
void relayout_settings_popup_menus(UiState&, text::FontContext&) {}
// The settings view is not part of the window state yet.
void relayout_settings_category_labels(UiState&, text::FontContext&) {}
// The confirm dialog shapes its labels when it opens; it has no relayout yet.
void relayout_confirm_dialog(UiState&, text::FontContext&) {}
// The text-area menu is not part of the window state yet.
void relayout_text_area_menu(UiState&, text::FontContext&) {}
void relayout_main_menu(UiState& ui, text::FontContext& fonts) {
  ui.small_menus.main.items = main_menu_items(fonts);
  shape_drop_menu(ui.small_menus.drop_confirm, fonts);
}
// The menu's sizes follow its labels, which are measured when it is drawn.
void relayout_context_menu(UiState&, text::FontContext&) {}
void relayout_folder_picker(UiState& ui, text::FontContext& fonts) {
  if (ui.folder_picker.texts) folder_picker_reshape(ui.folder_picker, fonts);
}
void relayout_paste_conflict_dialog(UiState& ui, text::FontContext& fonts) {
  reshape_paste_conflict_labels(ui.paste_conflict_dialog, fonts);
}
// The password dialog shapes its labels when it opens; no relayout yet.
void relayout_archive_password_dialog(UiState& ui, text::FontContext& fonts) {
  if (ui.archive_password_dialog.texts) archive_password_dialog_reshape(ui.archive_password_dialog, fonts);
}
// The hide-by-pattern dialog shapes its labels when it opens; no relayout yet.
void relayout_hide_pattern_dialog(UiState&, text::FontContext&) {}
// The layout template dialog is not part of the window state yet.
void relayout_layout_template_dialog(UiState&, text::FontContext&) {}
void relayout_palette(UiState& ui, text::FontContext& fonts) {
  if (ui.palette_state) ui::relayout_palette(*ui.palette_state, fonts);
}
// The bookmark form and popup are not part of the window state yet.
void relayout_bookmark_popups(UiState&, text::FontContext&) {}
// No glyph warm-up strings are kept yet.
void relayout_glyph_warmup(UiState&, text::FontContext&) {}
// The activity panel shapes its labels, rows and search field again when
// it next shows.
void relayout_activity_panel(UiState& ui, text::FontContext& fonts) {
  drop_activity_panel_texts(ui.activity);
  if (ui.activity.search) text::relayout_text_field(*ui.activity.search, fonts);
}
// The window keeps no cached measurements or pop-up layout yet.
void drop_cached_measurements(UiState&) {}
// The sidebar is not part of the window state yet.
void relayout_sidebar(UiState&, text::FontContext&) {}
// The preview texture cache is not part of the window state yet.
void empty_preview_textures(UiState&) {}
// Toasts are shaped at their width when built; they have no relayout yet.
void relayout_toasts(UiState&, text::FontContext&) {}
// The batch-rename bar and the item rename editor shape their fields and
// labels again (the find bar is not part of the window state yet); the
// bar's previews and both editors' sizes follow on the next frame.
void relayout_find_and_rename_bars(UiState& ui, text::FontContext& fonts) {
  if (ui.batch_rename) relayout_batch_rename(*ui.batch_rename, fonts);
  if (ui.inline_rename) relayout_inline_editor(ui.inline_rename->editor, fonts);
}

void relayout_quick_bar(UiState& ui, text::FontContext&) { refresh_quick_bar(ui); }

// The picker's pane is outside the tree but shows tabs like any pane.
template <typename Fn>
void for_picker_tabs(UiState& ui, Fn&& fn) {
  if (!ui.picker) return;
  for (Tab& tab : ui.picker->pane.tabs) fn(tab);
}

// The overlays both relayouts carry, in their fixed order.
void relayout_overlays(UiState& ui, text::FontContext& fonts) {
  relayout_settings_popup_menus(ui, fonts);
  relayout_settings_category_labels(ui, fonts);
  relayout_confirm_dialog(ui, fonts);
  relayout_text_area_menu(ui, fonts);
  relayout_main_menu(ui, fonts);
  relayout_context_menu(ui, fonts);
  relayout_folder_picker(ui, fonts);
  relayout_paste_conflict_dialog(ui, fonts);
  relayout_archive_password_dialog(ui, fonts);
  relayout_hide_pattern_dialog(ui, fonts);
  relayout_layout_template_dialog(ui, fonts);
  relayout_palette(ui, fonts);
  relayout_quick_bar(ui, fonts);
  relayout_bookmark_popups(ui, fonts);
  relayout_glyph_warmup(ui, fonts);
  relayout_activity_panel(ui, fonts);
}

}  // namespace

void refresh_quick_bar(UiState& ui) { ui.quick_bar.built_from.reset(); }

void relayout_panels(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx) {
  relayout_overlays(ui, fonts);
  // A font size change also reaches the rename bar and editor here.
  relayout_find_and_rename_bars(ui, fonts);
  drop_cached_measurements(ui);
  relayout_tab_metrics(ui.pane_root, ctx);
  for_picker_tabs(ui, [&](Tab& tab) { relabel_tab_metrics(tab, ctx); });
}

void relayout_all_texts(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx, float scroll_factor) {
  text::rebuild_font_weight_table(fonts);
  relayout_overlays(ui, fonts);
  relayout_menu_tree(ui.context_menu.items, fonts);
  ui.context_menu.texts = shape_context_menu_texts(fonts);
  update_search_hint(ui.context_menu, fonts);
  relayout_sidebar(ui, fonts);
  relayout_quick_bar(ui, fonts);
  relayout_glyph_warmup(ui, fonts);
  relayout_activity_panel(ui, fonts);
  empty_preview_textures(ui);
  relayout_tab_texts(ui.pane_root, ctx, fonts, scroll_factor);
  for_picker_tabs(ui, [&](Tab& tab) { reshape_tab_texts(tab, ctx, fonts, scroll_factor); });
  drop_transfer_pill_texts(ui.transfer_pill, ui.top_layer.transfer_summary);
  shape_shared_labels(ui.shared_labels, fonts);
  relayout_toasts(ui, fonts);
  relayout_find_and_rename_bars(ui, fonts);
}

void run_relayout(UiState& ui, std::uint8_t operation, text::FontContext& fonts, const ui::TabContext& ctx,
                  float scroll_factor) {
  switch (static_cast<RelayoutOperation>(operation)) {
    case RelayoutOperation::Panels: relayout_panels(ui, fonts, ctx); return;
    case RelayoutOperation::Listings: restart_all_listings(window_panes(ui), ctx); return;
    case RelayoutOperation::Views: rebuild_all_views(window_panes(ui), ctx); return;
    case RelayoutOperation::QuickBar: refresh_quick_bar(ui); return;
  }
  relayout_all_texts(ui, fonts, ctx, scroll_factor);
}

}  // namespace quorin::ui
