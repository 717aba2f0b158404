#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/activity/activity_log.h"
#include "store/settings/look_settings.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/overlays/menus/context_menu.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/overlays/palette/palette_state.h"
#include "i18n/language.h"
#include "ui/overlays/toasts/toast_layout.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/window/palette_services/window_relayout.h"
#include "ui/window/frame/window_texts.h"
#include "ui/overlays/palette/pages/custom_commands/custom_commands.h"
#include "ui/overlays/palette/pages/visibility/visibility.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// A window with every surface that keeps shaped texts open at the default
// font size: a toast, the confirmation, the hide-by-pattern dialog, the
// bookmark form and popup, a context menu, the sidebar with a rename
// field open, and the activity panel with an unread entry.
class RelayoutWindow : public quorin::testing::UiWindowTest {
 protected:
  RelayoutWindow() {
    dir.write("notes.txt", "x");
    ctx.shape_label = [this](std::string_view s) {
      return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, s));
    };
    open_window(dir.path().string());
    shape_all_ui_texts(ui, fonts);
    push_toast(ui.toasts, ToastKind::Neutral, "Copied 1 item");
    shape_toasts(ui.toasts, fonts);
    show_confirm_dialog(ui.confirm_dialog, ConfirmKind::delete_permanently, "Delete?", "");
    shape_confirm_dialog(ui.confirm_dialog, fonts);
    EXPECT_TRUE(open_hide_pattern_dialog(ui, fonts, at("notes.txt")));
    EXPECT_TRUE(open_bookmark_form(ui.bookmark_form, fonts, dir.path().string(), Rect{10, 10, 20, 20}));
    open_bookmarks_popup(ui.bookmarks_popup, fonts, ui.focused_pane_id, Rect{10, 10, 20, 20});
    show_menu(ui.context_menu, {new_plain_item(fonts, "Open"), new_plain_item(fonts, "Copy")}, 40, 40);
    ui.context_menu.search = text::new_text_field(fonts);
    ui.sidebar->layout_rename = SidebarRowInput{.row = 0,
                                                .field = text::new_text_field(fonts),
                                                .placeholder = text::shape_ui_label(fonts, "Layout name")};
    store::reset_activity_log_for_tests();
    store::ActivityEntry entry;
    entry.kind = store::ActivityKind::copy;
    entry.succeeded = 1;
    entry.names = {(dir.path() / "notes.txt").string()};
    store::add_activity_entry(std::move(entry));
    ui.activity_panel_open = true;
  }
  ~RelayoutWindow() override { store::reset_activity_log_for_tests(); }

  // The font size of every text an open surface keeps, by where it is.
  std::vector<std::pair<std::string, float>> sizes() {
    shape_toasts(ui.toasts, fonts);
    const ActivityTooltip tooltip{.tooltip = ui.top_layer.tooltip, .pointer_x = 0.0F};
    prepare_activity_panel(ui.activity, true, tooltip, fonts, 1000.0F, 700.0F, 0.0F);
    const ActivityPanel& activity = ui.activity;
    const Sidebar& s = *ui.sidebar;
    return {
        {"toast", ui.toasts.toasts.front().shapes->message.font_size},
        {"confirm title", ui.confirm_dialog.texts->title.font_size},
        {"confirm button", ui.confirm_dialog.texts->buttons[1].font_size},
        {"hide title", ui.hide_pattern_dialog.texts->title.font_size},
        {"hide folder line", ui.hide_pattern_dialog.texts->folder_line.font_size},
        {"hide field", ui.hide_pattern_dialog.pattern.layout.font_size},
        {"bookmark form title", ui.bookmark_form.texts->add_title.font_size},
        {"bookmark form field", ui.bookmark_form.name.layout.font_size},
        {"bookmarks popup", ui.bookmarks_popup.texts->search.font_size},
        {"bookmarks popup field", ui.bookmarks_popup.search.layout.font_size},
        {"menu item", ui.context_menu.items.front().label->font_size},
        {"menu search field", ui.context_menu.search.layout.font_size},
        {"sidebar title", s.sections.front().title.font_size},
        {"sidebar placeholder", s.status.search_placeholder.font_size},
        {"sidebar filter field", s.filter.field.layout.font_size},
        {"sidebar rename field", s.layout_rename->field.layout.font_size},
        {"sidebar rename placeholder", s.layout_rename->placeholder.font_size},
        {"shared labels", ui.shared_labels.empty_folder.font_size},
        {"main menu", ui.small_menus.main.items.front().font_size},
        {"activity badge", activity.labels->mark_all_read.font_size},
        {"activity row button", activity.labels->go_to.font_size},
        {"activity row", activity.row_texts.begin()->second.title.font_size},
    };
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

// Whichever relayout a size change runs, no open surface keeps a text
// shaped at the old size; a change of font or scale also has the pictures
// decoded anew.
TEST_F(RelayoutWindow, NoOpenSurfaceKeepsTheOldFontSize) {
  ui.preview.image_sizes[7] = preview::ImageSize{64, 64};
  const std::vector<std::pair<std::string, std::function<void()>>> relayouts = {
      {"panels", [&] { relayout_panels(ui, fonts, ctx); }},
      {"all texts", [&] { relayout_all_texts(ui, fonts, ctx, 1.25F); }},
  };
  float size = store::font_size();
  for (const auto& [name, relayout] : relayouts) {
    for (const auto& [where, was] : sizes()) ASSERT_EQ(was, size) << name << ": " << where << " before";
    size += 2.0F;
    store::font_size.set(size);
    relayout();
    for (const auto& [where, now] : sizes()) EXPECT_EQ(now, size) << name << ": " << where;
  }
  EXPECT_TRUE(ui.preview.image_sizes.empty());
}

// Shown texts and sheets keep nothing shaped in the old size or language:
// the next frame shapes their lines, cells and sheet names again.
TEST_F(RelayoutWindow, AllTextsDropsShapedTextAndSheetCards) {
  const auto shaped = std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, "x"));
  preview::TextPreview& text = ui.preview.text_cache[1];
  text.lines = {"x"};
  text.line_window = {shaped};
  text.shaped_font_size = store::font_size();
  preview::SheetPreview& sheet = ui.preview.sheet_cache[2];
  sheet.labels.font_size = store::font_size();
  sheet.labels.sheet_names = {shaped, shaped};
  sheet.labels.rows = {{shaped}};
  relayout_all_texts(ui, fonts, ctx, 1.0F);
  EXPECT_TRUE(text.line_window.empty());
  EXPECT_EQ(text.shaped_font_size, 0.0F);
  EXPECT_TRUE(sheet.labels.sheet_names.empty());
  EXPECT_TRUE(sheet.labels.rows.empty());
  EXPECT_EQ(sheet.labels.font_size, 0.0F);
  EXPECT_EQ(text.lines.size(), 1u);
}

// A language switch reaches the small surfaces that keep their labels
// while open: the text menu of a preview, the preview placement chooser and
// the colour scheme editor.
TEST_F(RelayoutWindow, ALanguageSwitchReshapesTheTextMenuChooserAndSchemeEditor) {
  SmallMenuLists lists = text_menu_items(fonts);
  ui.small_menus.text_area.items = std::move(lists.first);
  ui.small_menus.text_area.second_items = std::move(lists.second);
  ui.small_menus.text_area.open = true;
  open_preview_placement(ui.preview_placement, fonts, ui.focused_pane_id, 1);
  palette_of(ui.palette_state).show(new_scheme_editor(fonts));
  const i18n::Language previous = i18n::current_language();
  i18n::set_language(i18n::Language{i18n::LanguageKind::De, 0});
  relayout_panels(ui, fonts, ctx);
  EXPECT_EQ(text::layout_text(ui.small_menus.text_area.items[0]), "Kopieren");
  EXPECT_EQ(text::layout_text(ui.preview_placement.labels[0]), "In Gruppe 1");
  EXPECT_EQ(text::layout_text(ui.preview_placement.hint).substr(0, 6), "Wohin ");
  EXPECT_EQ(text::layout_text(palette_of(ui.palette_state).page<SchemeEditor>()->token_names[4]), "Akzent");
  i18n::set_language(previous);
}

// A font-size change reaches the settings pages that keep shaped texts:
// the Custom Commands and Visibility pages are shaped again at the new
// size, their text rows taller.
TEST_F(RelayoutWindow, AFontSizeChangeReshapesTheOpenSettingsPages) {
  const float size = store::font_size();
  WindowPageServices services{ui, fonts, ctx};
  pages::CustomCommands::open(services);
  const PaletteState& palette = palette_of(ui.palette_state);
  const float title = text::text_width(palette.page<CustomCommandsPage>()->title);
  const float hint = palette.page<CustomCommandsPage>()->list.rows.back().height;
  store::font_size.set(size + 6);
  relayout_panels(ui, fonts, ctx);
  EXPECT_GT(text::text_width(palette.page<CustomCommandsPage>()->title), title);
  EXPECT_GT(palette.page<CustomCommandsPage>()->list.rows.back().height, hint);

  store::font_size.set(size);
  pages::Visibility::open(services);
  const float rule_title = text::text_width(palette.page<VisibilityPage>()->title);
  store::font_size.set(size + 6);
  relayout_panels(ui, fonts, ctx);
  EXPECT_GT(text::text_width(palette.page<VisibilityPage>()->title), rule_title);
  store::font_size.set(size);
}

}  // namespace
}  // namespace quorin::ui
