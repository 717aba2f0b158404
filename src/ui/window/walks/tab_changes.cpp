#include "ui/window/walks/tab_changes.h"

#include <cmath>

#include "fs/locations/location.h"
#include "ui/views/file_view/row_shaping.h"
#include "fs/rows/type_texts.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/navigation.h"
#include "ui/views/file_view/tab_labels.h"
#include "fs/tabs/tab_title.h"
#include "ui/views/file_view/tab_title.h"
#include "text/editing/text_field.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/views/file_view/welcome_hints.h"
#include "ui/views/file_view/tab_context.h"
#include "fs/tabs/tab_status.h"

namespace quorin::ui {

namespace {

void restart_if_folder(Tab& tab, const ui::TabContext& ctx) {
  if (fs::is_folder_tab(tab)) ui::restart_listing(tab, ctx);
}

// The title label, shaped again even when the title text is unchanged.
void reshape_title(Tab& tab, const ui::TabContext& ctx) {
  tab.display_name_label = ui::make_label(ctx.shape_label, tab.display_name);
}

void reshape_welcome_page(Tab& tab, const ui::TabContext& ctx) {
  if (!tab.welcome_hints) return;
  for (ui::WelcomeHint& hint : tab.welcome_hints->hints) {
    hint.action = ui::make_label(ctx.shape_label, std::move(hint.action.text));
    hint.chord = ui::make_label(ctx.shape_label, std::move(hint.chord.text));
  }
}

}  // namespace

void rebuild_all_views_walk(PaneNode& root, const ui::TabContext& ctx) {
  walk_tabs(root, [&](Tab& tab) {
    fs::rebuild_view(tab);
    ui::update_count_labels(tab, ctx);
  });
}

void restart_all_listings_walk(PaneNode& root, const ui::TabContext& ctx) {
  walk_tabs(root, [&](Tab& tab) { restart_if_folder(tab, ctx); });
}

void reshape_tab_texts(Tab& tab, const ui::TabContext& ctx, text::FontContext& fonts, float scroll_factor) {
    ui::reset_row_cache(tab);
    reshape_title(tab, ctx);
    ui::shape_breadcrumb_labels(tab, ctx);
    ui::update_count_labels(tab, ctx);
    fs::update_status_text(tab, ctx);
    ui::reshape_listing_labels(tab, ctx);
    // The group headers follow the font; a changed size makes them shape again.
    tab.group_label_font_size = 0.0F;
    ui::reshape_item_labels(tab, ctx);
    tab.layout_generation += 1;
    // Its items take their new sizes in place on the next frame.
    tab.relabelled = true;
    reshape_welcome_page(tab, ctx);
    // A preview's chip takes the new font; a new language's words come with
    // the next follow update, which makes the chip's text again.
    if (tab.preview_chip_label.layout) tab.preview_chip_label = make_label(ctx.shape_label, tab.preview_chip_label.text);
    tab.preview_chip_facts.reset();
    text::relayout_text_field(tab.filter_field, fonts);
    // The info panel's message shapes again at the new size and language.
    tab.status_message.reset();
    tab.pending_status_text.reset();
    if (tab.view_mode == fs::ViewMode::Details && std::abs(scroll_factor - 1.0F) > 0.0001F) {
      tab.list_scroll *= scroll_factor;
    }
}

void relabel_tab_metrics(Tab& tab, const ui::TabContext& ctx) {
    for (fs::DirEntry& entry : tab.entries) {
      if (!entry.volume) entry.kind_text = fs::entry_kind_text(fs::entry_real_path(entry), entry.is_folder);
    }
    ui::reset_row_cache(tab);
    tab.group_label_font_size = 0.0F;
    ui::reshape_item_labels(tab, ctx);
    fs::update_status_text(tab, ctx);
    ui::reshape_listing_labels(tab, ctx);
    // Titles and breadcrumbs follow the language (This PC, the start page,
    // sidebar sections).
    update_tab_title(tab, ctx);
    ui::shape_breadcrumb_labels(tab, ctx);
}

void relayout_tab_texts(PaneNode& root, const ui::TabContext& ctx, text::FontContext& fonts, float scroll_factor) {
  walk_tabs(root, [&](Tab& tab) { reshape_tab_texts(tab, ctx, fonts, scroll_factor); });
}

void relayout_tab_metrics(PaneNode& root, const ui::TabContext& ctx) {
  walk_tabs(root, [&](Tab& tab) { relabel_tab_metrics(tab, ctx); });
}

void reload_trash_tabs(PaneNode& root, const ui::TabContext& ctx) {
  walk_tabs(root, [&](Tab& tab) {
    if (fs::is_trash_location(tab.location)) ui::restart_listing(tab, ctx);
  });
}

}  // namespace quorin::ui
