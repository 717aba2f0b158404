#include "ui/window/palette_services/window_relayout.h"

#include "preview/requests/image_records.h"
#include "text/shape_text.h"
#include "text/ui_fonts.h"
#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/kit/overlay/tooltip_content.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/chrome/transfers/transfer_pill_texts.h"
#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "ui/overlays/dialogs/paste_conflict_texts.h"
#include "ui/overlays/menus/menu_relayout.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/popovers/palette_popup.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/overlays/picker/folder_picker.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/rename/batch_rename_ops.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/window/drag/drop_menu_texts.h"
#include "ui/views/preview/card_shaping.h"
#include "ui/window/walks/tab_changes.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// Follow-menu labels are shaped without wrapping.
constexpr float kFollowLabelWidth = 4096.0F;

// The open choice pop-up of the settings view keeps the width of its
// widest option (its labels are shaped with the palette's values); the open
// settings pages shape their texts again in place.
void relayout_settings_popup_menus(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx) {
  if (!ui.palette_state) return;
  PaletteState& state = *ui.palette_state;
  if (state.choice.kind != kNoChoicePopup) {
    state.choice.widest_label = widest_choice_label(fonts, state.choice.kind,
                                                    ChoiceContext::current(state.window_size, state.display_hz));
  }
  WindowPageServices services{ui, fonts, ctx};
  page_relayout(services);
}
void relayout_confirm_dialog(UiState& ui, text::FontContext& fonts) {
  ConfirmDialog& dialog = ui.confirm_dialog;
  if (!dialog.texts) return;
  dialog.texts.reset();
  shape_confirm_dialog(dialog, fonts);
}
// The text preview's menu has lists only once it was built; the preview
// placement chooser's hint and labels only once it was shown.
void relayout_text_area_menu(UiState& ui, text::FontContext& fonts) {
  reshape_preview_placement(ui.preview_placement, fonts);
  SmallMenu& menu = ui.small_menus.text_area;
  if (menu.items.empty() && menu.second_items.empty()) return;
  SmallMenuLists lists = text_menu_items(fonts);
  menu.items = std::move(lists.first);
  menu.second_items = std::move(lists.second);
}
void relayout_main_menu(UiState& ui, text::FontContext& fonts) {
  ui.small_menus.main.items = main_menu_items(fonts);
  shape_drop_menu(ui.small_menus.drop_confirm, fonts);
}
void relayout_context_menu(UiState& ui, text::FontContext& fonts) { relayout_context_menu(ui.context_menu, fonts); }
// An open follow menu keeps its rows; their labels take the current
// language and the new font.
void relayout_follow_menu(UiState& ui, text::FontContext& fonts) {
  for (FollowMenuItem& item : ui.follow_menu.items) {
    item.label.text = follow_menu_item_text(item);
    item.label.layout =
        std::make_shared<const text::TextLayout>(text::shape_ui_text(fonts, item.label.text, kFollowLabelWidth));
  }
}
void relayout_folder_picker(UiState& ui, text::FontContext& fonts) {
  if (ui.folder_picker.texts) folder_picker_reshape(ui.folder_picker, fonts);
}
void relayout_paste_conflict_dialog(UiState& ui, text::FontContext& fonts) {
  reshape_paste_conflict_labels(ui.paste_conflict_dialog, fonts);
}
// The modal dialogs below take their height from the settings view, whose
// rows follow the font too.
void relayout_archive_password_dialog(UiState& ui, text::FontContext& fonts) {
  ArchivePasswordDialog& dialog = ui.archive_password_dialog;
  if (!dialog.texts) return;
  if (dialog.open) dialog.content_height = settings_view_content_height(ui.palette_state, fonts);
  archive_password_dialog_reshape(dialog, fonts);
}
void relayout_hide_pattern_dialog(UiState& ui, text::FontContext& fonts) {
  HidePatternDialog& dialog = ui.hide_pattern_dialog;
  if (!dialog.texts) return;
  if (dialog.open) dialog.content_height = settings_view_content_height(ui.palette_state, fonts);
  reshape_hide_pattern_dialog(dialog, fonts);
}
void relayout_layout_template_dialog(UiState& ui, text::FontContext& fonts) {
  LayoutTemplateDialog& dialog = ui.layout_template_dialog;
  if (!dialog.texts) return;
  if (dialog.open) dialog.wanted_height = settings_view_content_height(ui.palette_state, fonts);
  layout_template_dialog_reshape(dialog, fonts);
}
// Its category labels are shaped with its entries.
void relayout_palette(UiState& ui, text::FontContext& fonts) {
  if (!ui.palette_state) return;
  ui::relayout_palette(*ui.palette_state, fonts);
}
void relayout_quick_bar(UiState& ui, text::FontContext&) { refresh_quick_bar(ui); }
void relayout_sidebar(UiState& ui, text::FontContext& fonts) { relayout_sidebar_texts(*ui.sidebar, fonts); }
void relayout_bookmark_popups(UiState& ui, text::FontContext& fonts) {
  if (ui.bookmark_form.texts) bookmark_form_reshape(ui.bookmark_form, fonts);
  if (ui.bookmarks_popup.texts) bookmarks_popup_reshape(ui.bookmarks_popup, fonts);
}
// The activity panel shapes its labels, rows and search field again when
// it next shows.
void relayout_activity_panel(UiState& ui, text::FontContext& fonts) {
  drop_activity_panel_texts(ui.activity, fonts);
  if (ui.activity.search) text::relayout_text_field(*ui.activity.search, fonts);
}
// The tooltip's lines were shaped at the old size and in the old language:
// it is dropped, and the next frame chooses and shapes it again.
void drop_tooltip_lines(UiState& ui) { hide_tooltip(ui.top_layer.tooltip); }
// The labels every painter shares, with the Age column width measured from
// them and the labels shaped on demand, and the transfer pill's texts.
void drop_cached_measurements(UiState& ui, text::FontContext& fonts) {
  shape_shared_labels(ui.shared_labels, fonts);
  drop_transfer_pill_texts(ui.transfer_pill, ui.top_layer.transfer_summary);
}
// A preview drawn for the old scale is decoded again at the new one.
void empty_preview_textures(UiState& ui) { preview::forget_image_previews(ui.preview); }
// Shown texts and sheets forget their shaped lines, cells, letters, sheet
// names and notes; the next frame shapes them at the new size and in the
// new language.
void drop_shaped_preview_cards(UiState& ui) {
  for (auto& [key, text] : ui.preview.text_cache) drop_shaped_text(text);
  for (auto& [key, sheet] : ui.preview.sheet_cache) drop_shaped_sheet(sheet);
}
// Every toast lays its message and buttons out again before it next shows.
void relayout_toasts(UiState& ui) {
  for (Toast& toast : ui.toasts.toasts) toast.shapes.reset();
}
// The find bar, the batch-rename bar and the item rename editor shape their
// fields and labels again; the bar's previews and both editors' sizes follow
// on the next frame. The find bar's count and toggles are drawn from the
// shared labels, which are shaped again with the others.
void relayout_find_and_rename_bars(UiState& ui, text::FontContext& fonts) {
  if (ui.find_bar) text::relayout_text_field(ui.find_bar->query, fonts);
  if (ui.batch_rename) relayout_batch_rename(*ui.batch_rename, fonts);
  if (ui.inline_rename) relayout_inline_editor(ui.inline_rename->editor, fonts);
}

// The picker's pane is outside the tree but shows tabs like any pane.
template <typename Fn>
void for_picker_tabs(UiState& ui, Fn&& fn) {
  if (!ui.picker) return;
  for (Tab& tab : ui.picker->pane.tabs) fn(tab);
}

// The overlays and panels both relayouts carry, in their fixed order.
void relayout_overlays(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx) {
  relayout_settings_popup_menus(ui, fonts, ctx);
  relayout_confirm_dialog(ui, fonts);
  relayout_text_area_menu(ui, fonts);
  relayout_main_menu(ui, fonts);
  relayout_context_menu(ui, fonts);
  relayout_follow_menu(ui, fonts);
  relayout_folder_picker(ui, fonts);
  relayout_paste_conflict_dialog(ui, fonts);
  relayout_archive_password_dialog(ui, fonts);
  relayout_hide_pattern_dialog(ui, fonts);
  relayout_layout_template_dialog(ui, fonts);
  relayout_palette(ui, fonts);
  relayout_quick_bar(ui, fonts);
  relayout_sidebar(ui, fonts);
  relayout_bookmark_popups(ui, fonts);
  // Glyphs reach the atlas when they are first drawn: no warm-up texts are
  // kept that would need shaping again here.
  relayout_activity_panel(ui, fonts);
  drop_tooltip_lines(ui);
  relayout_toasts(ui);
  relayout_find_and_rename_bars(ui, fonts);
  drop_cached_measurements(ui, fonts);
}

}  // namespace

void refresh_quick_bar(UiState& ui) { ui.quick_bar.built_from.reset(); }

void refresh_scheme_labels(UiState& ui, text::FontContext& fonts) {
  if (ui.palette_state) refresh_scheme_labels(*ui.palette_state, fonts);
}

void relayout_panels(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx) {
  relayout_overlays(ui, fonts, ctx);
  relayout_tab_metrics(ui.pane_root, ctx);
  for_picker_tabs(ui, [&](Tab& tab) { relabel_tab_metrics(tab, ctx); });
}

void relayout_all_texts(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx, float scroll_factor) {
  text::rebuild_font_weight_table(fonts);
  relayout_overlays(ui, fonts, ctx);
  empty_preview_textures(ui);
  drop_shaped_preview_cards(ui);
  drop_media_failure_labels(ui.preview_memory);
  relayout_tab_texts(ui.pane_root, ctx, fonts, scroll_factor);
  for_picker_tabs(ui, [&](Tab& tab) { reshape_tab_texts(tab, ctx, fonts, scroll_factor); });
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
