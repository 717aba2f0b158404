#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/file_view/shaped_row.h"
#include "ui/views/file_view/gallery_position.h"
#include "fs/tabs/selection.h"
#include "store/settings/look_settings.h"
#include "store/settings/view_levels.h"
#include "store/themes/theme_palette.h"
#include "support/temp_dir.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/pane_view/columns_view_paint.h"
#include "ui/views/details/details_view.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/pane_view/gallery_view.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/views/icons/icons_view.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/frame/window_animations.h"
#include "ui/window/frame/batch_preview_frame.h"
#include "ui/window/text_routing/batch_rename_bar_input.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/walks/focused_name_editor.h"
#include "ui/views/gallery/gallery_name_rect.h"
#include "ui/views/pane_view/item_name_rect.h"
#include "ui/views/rename/view_name_metrics.h"
#include "ui/views/gallery/gallery_press.h"
#include "ui/window/palette_services/window_relayout.h"
#include "ui/window/actions/focused_tab_actions.h"
#include "ui/window/input/pointer_release.h"
#include "ui/window/input/pane_press.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/column_widths.h"

namespace quorin::ui {
namespace {

constexpr float kRenameWidth = 900.0F, kRenameHeight = 600.0F;

// A folder of three files shown in one pane, names shaped as the frame
// would, in any of the views.
class RenameInViews : public quorin::testing::UiWindowTest {
 protected:
  void SetUp() override {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) dir.write(name, "x");
    open_window(dir.path().string(), kRenameWidth);
    ui.shared_labels.ellipsis = text::shape_ui_text(fonts, "…", 4096);
    Tab& t = tab();
    for (std::size_t i = 0; i < t.entries.size(); ++i) {
      auto row = std::make_shared<ui::ShapedRow>();
      row->name.layout = std::make_shared<const text::TextLayout>(text::shape_ui_text(fonts, t.entries[i].name, 4096));
      t.row_cache[i] = std::move(row);
    }
  }

  const Pane& pane() { return focused_pane_ro(ui); }
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }
  std::size_t row(const std::string& name) { return *fs::row_of_path(tab(), path(name)); }

  void show(fs::ViewMode mode) {
    Tab& t = tab();
    t.view_mode = mode;
    if (mode == fs::ViewMode::Columns) {
      t.column_paths = {"/", dir.path().string()};
      t.column_widths.assign(2, ui::ColumnWidth{220.0F});
      t.column_rows = {{}, {}};
      for (const auto& r : t.rows) t.column_rows[1].push_back(static_cast<std::uint32_t>(r.entry));
      t.column_preview_hidden = true;
    }
  }
  PaneLayout layout() { return layout_panes(ui, Rect{0, 0, kRenameWidth, kRenameHeight}); }
  Rect pane_rect() { return layout().rects.front().rect; }

  // The editor's box after the frame placed it, pane-local.
  std::optional<Rect> placed_editor() {
    place_inline_rename(ui, layout(), fonts);
    const std::optional<Rect> r = inline_editor_rect(ui.inline_rename->editor);
    if (!r) return std::nullopt;
    const Rect p = pane_rect();
    return Rect{r->x - p.x, r->y - p.y, r->width, r->height};
  }

  // A frame: the shown previews are shaped, then the view is painted.
  gpu::FrameLayers paint() {
    shape_shown_batch_previews(ui, layout(), fonts);
    gpu::FrameLayers frame(static_cast<std::uint32_t>(kRenameWidth), static_cast<std::uint32_t>(kRenameHeight));
    const Rect r = pane_rect();
    const float band = pane_toolbar_height(pane().toolbar_reveal, pane().rename_bar_height).band;
    const Rect view{r.x, r.y, r.width, r.height - band};
    const WindowPreviewLookup lookup(ui.preview);
    const ViewPaintFacts facts = view_paint_facts(ui, pane(), lookup);
    const PaneHeaderMetrics metrics = pane_header_metrics(pane().tab_strip_height);
    switch (tab().view_mode) {
      case fs::ViewMode::Icons: draw_icons_view(facts, frame, 0, pane(), view, metrics, 14); break;
      case fs::ViewMode::Columns: draw_columns_view(facts, frame, 0, pane(), view, metrics, 14); break;
      case fs::ViewMode::Gallery: draw_gallery_view(facts, frame, 0, pane(), r, 14); break;
      case fs::ViewMode::Details: draw_details_view(facts, frame, 0, pane(), view, metrics, 14); break;
    }
    return frame;
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

// The editor opens over the renamed item's own name: the view's hit test
// finds that item under the editor's middle (the gallery's stage shows it
// as the current item, the editor on its caption line under the icon).
TEST_F(RenameInViews, TheEditorSitsOverTheItemsNameInEachView) {
  ASSERT_TRUE(store::set_icon_view_levels({16, 64}));
  // The icons view at both its list-style and its grid level.
  const struct {
    fs::ViewMode mode;
    float level;
  } views[] = {{fs::ViewMode::Icons, 16}, {fs::ViewMode::Icons, 64}, {fs::ViewMode::Columns, 0},
               {fs::ViewMode::Gallery, 0}};
  for (const auto [mode, level] : views) {
    SCOPED_TRACE(static_cast<int>(mode));
    show(mode);
    tab().shown_icon_level = level;
    ASSERT_TRUE(begin_inline_rename(ui, path("b.txt"), fonts));
    const std::optional<Rect> box = placed_editor();
    ASSERT_TRUE(box);
    EXPECT_GE(box->width, 40.0F);
    const float cx = box->x + box->width / 2.0F, cy = box->y + box->height / 2.0F;
    const Rect p = pane_rect();
    switch (mode) {
      case fs::ViewMode::Icons: {
        EXPECT_EQ(icons_item_at(pane(), p.width, p.height, cx, cy), (RowHit{RowHitKind::Item, row("b.txt")}));
        const Rect cell = *icons_item_rect(pane(), p.width, p.height, row("b.txt"));
        const ui::IconCellMetrics metrics = ui::icon_cell_metrics(level);
        if (metrics.shows_icon) {
          EXPECT_GE(box->y, cell.y + 12.0F + metrics.icon_size);  // under the icon
        } else {
          EXPECT_GE(box->x, cell.x + 16.0F);  // beside it
        }
        break;
      }
      case fs::ViewMode::Columns: {
        const float top = pane_header_height(pane_header_metrics(pane().tab_strip_height), false) + 4.0F * store::spacing();
        const ColumnsBand band{.width = p.width, .height = p.height, .bottom = 0.0F, .top = top};
        const ColumnsRowHit hit = columns_view_row_at(tab(), cx, cy, band);
        EXPECT_EQ(hit.column, 1U);
        EXPECT_EQ(hit.entry, tab().rows[row("b.txt")].entry);
        EXPECT_FALSE(columns_view_icon_hit(tab(), 1, box->x, p.width));  // the name, after the icon
        break;
      }
      case fs::ViewMode::Gallery: {
        EXPECT_EQ(ui::gallery_row(tab()), row("b.txt"));
        const GalleryPaneArea local = gallery_pane_area(pane(), p.width, p.height);
        const Rect stage = gallery_split(tab(), local.area, local.bottom).image;
        const Rect icon = *stage_icon_rect(tab(), stage, false, true);
        EXPECT_NEAR(cx, stage.x + stage.width / 2.0F, 0.5F);
        EXPECT_GT(box->y, icon.y + icon.height);
        EXPECT_LE(box->width, 220.0F);
        break;
      }
      case fs::ViewMode::Details: break;
    }
    // A press there lands on the editor, not on the view.
    EXPECT_TRUE(inline_editor_hit(ui.inline_rename->editor, p.x + cx, p.y + cy));
  }
}

TEST_F(RenameInViews, NoEditorBoxWhileTheItemIsOutOfView) {
  show(fs::ViewMode::Icons);
  ASSERT_TRUE(begin_inline_rename(ui, path("c.txt"), fonts));
  tab().list_scroll = 5000.0F;
  EXPECT_FALSE(placed_editor());

  // The columns view: no column shows the item's folder.
  show(fs::ViewMode::Columns);
  tab().column_paths = {"/", "/elsewhere"};
  EXPECT_FALSE(placed_editor());

  // The gallery: the stage moved on to another item.
  show(fs::ViewMode::Gallery);
  tab().gallery_index = tab().gallery_target = static_cast<float>(row("a.txt"));
  EXPECT_FALSE(placed_editor());
}

// The editor covers the renamed item's name: the view leaves exactly that
// name out (the gallery its stage caption; its details panel shows the
// edited text instead of the name, the same glyphs here).
TEST_F(RenameInViews, TheRenamedNameIsNotDrawnUnderTheEditor) {
  for (const fs::ViewMode mode : {fs::ViewMode::Icons, fs::ViewMode::Columns, fs::ViewMode::Gallery}) {
    SCOPED_TRACE(static_cast<int>(mode));
    show(mode);
    tab().gallery_index = tab().gallery_target = static_cast<float>(row("b.txt"));
    ui.inline_rename.reset();
    const std::size_t before = paint().layers[0].glyphs.size();
    ASSERT_TRUE(begin_inline_rename(ui, path("b.txt"), fonts));
    EXPECT_EQ(paint().layers[0].glyphs.size(), before - std::string("b.txt").size());
    // The name comes back once the editor closes.
    cancel_inline_rename(ui.inline_rename);
    EXPECT_EQ(paint().layers[0].glyphs.size(), before);
  }
}

// Strip items away from the current one fade: their alpha is left out.
bool same_colour(const auto& instance, gpu::Color colour) {
  const auto c = gpu::unpack_rgba(colour);
  return instance.r == c[0] && instance.g == c[1] && instance.b == c[2];
}

// With the batch-rename bar open the gallery's caption shows the current
// item's new name, in the accent while it renames and in the danger colour
// while it clashes; strip items whose name changes or clashes carry a dot.
TEST_F(RenameInViews, GalleryShowsTheBatchPreviewAndMarksChangedStripItems) {
  show(fs::ViewMode::Gallery);
  tab().selection = {path("a.txt"), path("b.txt")};
  ASSERT_TRUE(open_batch_rename(ui, std::nullopt, fonts));
  BatchRenameSession& bar = *ui.batch_rename;
  bar.pattern.text = "^a";
  bar.replacement.text = "c";  // a.txt → c.txt, which another item keeps
  batch_rename_recompute(bar, fonts);
  ASSERT_TRUE(begin_batch_row_edit(bar, "b.txt", fonts));
  bar.row_editor->field.text = "y.txt";
  commit_batch_row_edit(bar, fonts);
  ASSERT_EQ(bar.rows[bar.row_of_name.at("a.txt")].result, ops::BatchRowResult::conflict);
  ASSERT_EQ(bar.rows[bar.row_of_name.at("b.txt")].result, ops::BatchRowResult::rename);

  const store::ThemePalette& palette = store::theme_palette();
  const gpu::Color renames = palette[43], clashes = palette[store::PaletteEntry::danger];
  const auto count = [&](const gpu::FrameLayers& frame, gpu::Color colour) {
    const auto& glyphs = frame.layers[0].glyphs;
    return std::ranges::count_if(glyphs, [&](const gpu::GlyphInstance& g) { return same_colour(g, colour); });
  };
  const auto dots = [&](const gpu::FrameLayers& frame, gpu::Color colour) {
    const auto& rects = frame.layers[0].rects;
    return std::ranges::count_if(rects, [&](const gpu::RectInstance& r) {
      return r.width == 8.0F && r.height == 8.0F && same_colour(r, colour);
    });
  };

  tab().gallery_index = tab().gallery_target = static_cast<float>(row("b.txt"));
  gpu::FrameLayers frame = paint();
  // "y.txt" on the stage and under its thumbnail, "c.txt" under a.txt's.
  EXPECT_EQ(count(frame, renames), 10);
  EXPECT_EQ(count(frame, clashes), 5);
  EXPECT_EQ(dots(frame, renames), 1);
  EXPECT_EQ(dots(frame, clashes), 1);

  // c.txt has no row: its own name, and no dot.
  tab().gallery_index = tab().gallery_target = static_cast<float>(row("c.txt"));
  frame = paint();
  EXPECT_EQ(count(frame, renames), 5);
  EXPECT_EQ(count(frame, clashes), 5);

  // Once the bar closes, every name is its own again.
  close_batch_rename(ui);
  frame = paint();
  EXPECT_EQ(count(frame, renames) + count(frame, clashes), 0);
  EXPECT_EQ(dots(frame, renames) + dots(frame, clashes), 0);
}

// a.txt → c.txt clashes with the c.txt beside it; b.txt is given its own
// longer new name.
void preview_clash_and_rename(UiState& ui, text::FontContext& fonts) {
  BatchRenameSession& bar = *ui.batch_rename;
  bar.pattern.text = "^a";
  bar.replacement.text = "c";
  batch_rename_recompute(bar, fonts);
  ASSERT_TRUE(begin_batch_row_edit(bar, "b.txt", fonts));
  bar.row_editor->field.text = "yyyy.txt";
  commit_batch_row_edit(bar, fonts);
}

// With the bar open every view draws the new names in place of the old
// ones: the clashing one in the danger colour, the renamed one in the
// name colour (three glyphs longer than its old name).
TEST_F(RenameInViews, ListViewsShowTheBatchPreviewInPlace) {
  ASSERT_TRUE(store::set_icon_view_levels({16, 64}));
  const struct {
    fs::ViewMode mode;
    float level;
  } views[] = {{fs::ViewMode::Details, 0}, {fs::ViewMode::Icons, 16}, {fs::ViewMode::Icons, 64},
               {fs::ViewMode::Columns, 0}};
  const gpu::Color danger = store::theme_palette()[store::PaletteEntry::danger];
  const auto count = [&](const gpu::FrameLayers& frame, gpu::Color colour) {
    return std::ranges::count_if(frame.layers[0].glyphs, [&](const gpu::GlyphInstance& g) { return same_colour(g, colour); });
  };
  for (const auto [mode, level] : views) {
    SCOPED_TRACE(static_cast<int>(mode) * 100 + static_cast<int>(level));
    show(mode);
    tab().shown_icon_level = level;
    close_batch_rename(ui);
    const gpu::FrameLayers closed = paint();
    const std::size_t danger_before = static_cast<std::size_t>(count(closed, danger));
    tab().selection = {path("a.txt"), path("b.txt")};
    ASSERT_TRUE(open_batch_rename(ui, std::nullopt, fonts));
    preview_clash_and_rename(ui, fonts);
    const gpu::FrameLayers open = paint();
    EXPECT_EQ(static_cast<std::size_t>(count(open, danger)) - danger_before, 5U);  // "c.txt"
    EXPECT_EQ(open.layers[0].glyphs.size(), closed.layers[0].glyphs.size() + 3);
    tab().selection.clear();
  }
}

// Previews and both editors are shaped at the size the view shapes its
// names at, and follow it when the zoom or the font size changes.
TEST_F(RenameInViews, PreviewsAndEditorsFollowTheViewsNameSize) {
  show(fs::ViewMode::Details);
  tab().selection = {path("a.txt"), path("b.txt")};
  ASSERT_TRUE(open_batch_rename(ui, std::nullopt, fonts));
  preview_clash_and_rename(ui, fonts);
  const auto preview_size = [&] {
    prepare_batch_rename_frame(ui, layout(), fonts);
    const auto preview = batch_rename_preview(*ui.batch_rename, path("b.txt"));
    return preview ? preview->name->font_size : 0.0F;
  };
  const auto expected = [&] { return view_name_metrics(tab()).font_size; };
  EXPECT_EQ(preview_size(), expected());

  tab().zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::List)] = 150;
  ASSERT_NE(expected(), store::font_size());
  EXPECT_EQ(preview_size(), expected());
  // The row editor a press asks for opens over its row at that size.
  ASSERT_TRUE(request_batch_row_edit(*ui.batch_rename, path("a.txt")));
  prepare_batch_rename_frame(ui, layout(), fonts);
  ASSERT_TRUE(ui.batch_rename->row_editor);
  EXPECT_TRUE(ui.batch_rename->row_editor->box);
  EXPECT_EQ(ui.batch_rename->row_editor->field.layout.font_size, expected());

  // A font size change: the bar's labels re-shape at once, the previews
  // and the editor with the next frame.
  store::font_size.set(store::font_size() + 4.0F);
  relayout_panels(ui, fonts, ctx);
  EXPECT_EQ(ui.batch_rename->status.font_size, text::ui_font_size());
  EXPECT_EQ(preview_size(), expected());
  EXPECT_EQ(ui.batch_rename->row_editor->field.layout.font_size, expected());

  close_batch_rename(ui);
  ASSERT_TRUE(begin_inline_rename(ui, path("c.txt"), fonts));
  place_inline_rename(ui, layout(), fonts);
  EXPECT_EQ(ui.inline_rename->editor.field.layout.font_size, expected());
  tab().zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::List)] = 100;
  place_inline_rename(ui, layout(), fonts);
  EXPECT_EQ(ui.inline_rename->editor.field.layout.font_size, expected());
}

// In the gallery a press on the stage item's caption hands the item to
// the bar: its row editor opens over the caption; a press on another
// item's caption (one outside the batch) is not taken.
TEST_F(RenameInViews, APressOnTheGalleryCaptionHandsTheItemToTheBar) {
  show(fs::ViewMode::Gallery);
  tab().selection = {path("a.txt"), path("b.txt")};
  ASSERT_TRUE(open_batch_rename(ui, std::nullopt, fonts));
  const Rect p = pane_rect();
  const auto press_caption = [&](const std::string& name) {
    tab().gallery_index = tab().gallery_target = static_cast<float>(row(name));
    const std::optional<Rect> caption = item_name_rect_gallery(WindowPreviewLookup(ui.preview), pane(), p.width, p.height, path(name));
    EXPECT_TRUE(caption);
    if (!caption) return std::optional<bool>{};
    const float x = caption->x + caption->width / 2.0F, y = caption->y + caption->height / 2.0F;
    const WindowPreviewLookup previews(ui.preview);
    const GalleryPressWindow window{.capture = ui.pointer.capture,
                                    .labels = ui.shared_labels,
                                    .previews = previews,
                                    .batch = batch_rename_on(ui.batch_rename, pane())};
    return press_gallery_controls(window, focused_pane(ui), PaneLocalPress{x, y, p.width, p.height},
                                  [&] { ui.pointer.row_click_records.erase(pane().id); });
  };
  // Frames as the window runs them: the animation step first, the bar's
  // room settled at the end.
  const auto frame_steps = [&] {
    animate_window(ui, FrameStep{.dt = 1.0F / 60.0F, .animation_step = 1.0F / 60.0F}, ctx);
    prepare_batch_rename_frame(ui, layout(), fonts);
    sync_rename_bar_heights(ui);
  };
  frame_steps();
  EXPECT_FALSE(press_caption("c.txt"));
  EXPECT_EQ(press_caption("b.txt"), std::optional<bool>(true));
  const Rect caption = *item_name_rect_gallery(WindowPreviewLookup(ui.preview), pane(), p.width, p.height, path("b.txt"));
  frame_steps();
  ASSERT_TRUE(ui.batch_rename->row_editor);
  EXPECT_EQ(ui.batch_rename->row_editor->owner[0], ui.batch_rename->row_of_name.at("b.txt"));
  // It sits over the caption the press found (the bar's room included).
  const std::optional<Rect> box = inline_editor_rect(*ui.batch_rename->row_editor);
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->y + box->height / 2.0F, p.y + caption.y + caption.height / 2.0F, 1.0F);
  EXPECT_TRUE(inline_editor_hit(*ui.batch_rename->row_editor, box->x + box->width / 2.0F, box->y + box->height / 2.0F));

  // A press elsewhere keeps what was typed as the row's new name.
  ui.batch_rename->row_editor->field.text = "z.txt";
  EXPECT_TRUE(refresh_batch_rename(ui, fonts));
  EXPECT_FALSE(ui.batch_rename->row_editor);
  EXPECT_EQ(ui.batch_rename->rows[ui.batch_rename->row_of_name.at("b.txt")].new_name, "z.txt");
  EXPECT_FALSE(refresh_batch_rename(ui, fonts));

  // Without the bar the caption is no control of the gallery.
  close_batch_rename(ui);
  EXPECT_FALSE(press_caption("b.txt"));
}

std::vector<std::string> row_names(const BatchRenameSession& bar) {
  std::vector<std::string> names;
  for (const ops::BatchRenameRow& row : bar.rows) names.push_back(row.new_name);
  return names;
}

// The bar's rows follow the selection of its tab from frame to frame: a
// name typed for one row stays with its item, and without a selection the
// bar renames the current item, as when it opens. While a row editor is
// open the rows stay as they are.
TEST_F(RenameInViews, TheBarsRowsFollowItsTabsSelection) {
  show(fs::ViewMode::Gallery);
  tab().cursor = path("c.txt");
  tab().gallery_index = tab().gallery_target = static_cast<float>(row("c.txt"));
  tab().selection = {path("a.txt"), path("b.txt")};
  ASSERT_TRUE(open_batch_rename(ui, std::nullopt, fonts));
  BatchRenameSession& bar = *ui.batch_rename;
  bar.pattern.text = "txt";
  bar.replacement.text = "md";
  batch_rename_recompute(bar, fonts);
  ASSERT_TRUE(begin_batch_row_edit(bar, "b.txt", fonts));
  bar.row_editor->field.text = "own.txt";
  commit_batch_row_edit(bar, fonts);
  const auto frame = [&] { prepare_batch_rename_frame(ui, layout(), fonts); };
  frame();
  EXPECT_EQ(row_names(*ui.batch_rename), (std::vector<std::string>{"a.md", "own.txt"}));

  fs::set_item_selected(tab(), path("c.txt"), true);
  frame();
  EXPECT_EQ(row_names(*ui.batch_rename), (std::vector<std::string>{"a.md", "own.txt", "c.md"}));
  EXPECT_EQ(ui.batch_rename->counts.total, 3U);
  EXPECT_EQ(ui.batch_rename->row_of_name.at("c.txt"), 2U);
  // The new row's preview is shaped for the stage, which shows c.txt.
  const auto preview = batch_rename_preview(*ui.batch_rename, path("c.txt"));
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->name->text, "c.md");

  // An open row editor keeps the rows its owner indexes.
  ASSERT_TRUE(begin_batch_row_edit(*ui.batch_rename, "a.txt", fonts));
  fs::set_item_selected(tab(), path("a.txt"), false);
  frame();
  EXPECT_EQ(ui.batch_rename->rows.size(), 3U);
  ui.batch_rename->row_editor.reset();
  frame();
  EXPECT_EQ(row_names(*ui.batch_rename), (std::vector<std::string>{"own.txt", "c.md"}));

  // A plain press on a blank part of the gallery stage clears the
  // selection at its release: the bar renames the current item.
  const Rect p = pane_rect();
  const GalleryPaneArea local = gallery_pane_area(pane(), p.width, p.height);
  const Rect stage = gallery_split(tab(), local.area, local.bottom).image;
  ui.pointer_x = p.x + stage.x + 8.0F;
  ui.pointer_y = p.y + stage.y + 8.0F;
  const PaneArea area{Rect{0, 0, kRenameWidth, kRenameHeight}, static_cast<std::uint32_t>(kRenameWidth),
                      static_cast<std::uint32_t>(kRenameHeight)};
  pane_pointer_pressed(ui, ctx, area, false, false, PanePressServices{});
  drag_finish(ui, ctx, area, ReleaseServices{});
  ASSERT_TRUE(tab().selection.empty());
  ASSERT_EQ(tab().cursor, path("c.txt"));
  frame();
  EXPECT_EQ(row_names(*ui.batch_rename), (std::vector<std::string>{"c.md"}));
  EXPECT_EQ(ui.batch_rename->counts.total, 1U);
}

// The bar belongs to one tab of one pane: while that pane is focused and
// shows another tab the bar closes; while another pane is focused nothing
// there touches it.
TEST_F(RenameInViews, TheBarClosesWhenItsPaneShowsAnotherTab) {
  tab().selection = {path("a.txt")};
  ASSERT_TRUE(open_batch_rename(ui, std::nullopt, fonts));
  const std::uint32_t bar_pane = pane().id;
  ASSERT_TRUE(split_focused(ui, SplitDirection::SideBySide, ctx));
  ASSERT_NE(ui.focused_pane_id, bar_pane);
  // The other pane's selection and tabs are its own.
  tab().selection = {path("b.txt"), path("c.txt")};
  open_new_tab_activated(window_panes(ui), ctx, dir.path().string());
  prepare_batch_rename_frame(ui, layout(), fonts);
  ASSERT_TRUE(ui.batch_rename);
  EXPECT_EQ(row_names(*ui.batch_rename), std::vector<std::string>{"a.txt"});
  // So is the bar's own tab while its pane is not focused.
  Pane& owner = *find_pane_cached(ui, bar_pane);
  active_tab(owner).selection.clear();
  prepare_batch_rename_frame(ui, layout(), fonts);
  EXPECT_EQ(ui.batch_rename->rows.size(), 1U);

  active_tab(owner).selection = {path("a.txt")};
  ui.focused_pane_id = bar_pane;
  open_new_tab_activated(window_panes(ui), ctx, dir.path().string());
  ASSERT_TRUE(ui.batch_rename);
  prepare_batch_rename_frame(ui, layout(), fonts);
  EXPECT_FALSE(ui.batch_rename);
}

// A list zoomed away from 100 % shapes its names at the zoomed size; the
// details and columns views draw their glyphs at that size, not at the
// window's, so letters keep the spacing they were measured with.
TEST_F(RenameInViews, ZoomedListNamesAreDrawnAtTheSizeTheyWereShapedAt) {
  ctx.shape_item_label = [this](std::string_view s, const ui::ItemMetrics& m) {
    return std::make_shared<const text::TextLayout>(text::shape_text(fonts, s, m.max_width, m.font_size, m.line_height));
  };
  const struct {
    fs::ViewMode mode;
    store::ViewLevelKind kind;
  } views[] = {{fs::ViewMode::Details, store::ViewLevelKind::List}, {fs::ViewMode::Columns, store::ViewLevelKind::Columns}};
  for (const auto [mode, kind] : views) {
    for (const std::uint16_t percent : {60, 150}) {
      SCOPED_TRACE(static_cast<int>(mode) * 1000 + percent);
      show(mode);
      tab().zoom_percent[static_cast<std::size_t>(kind)] = percent;
      const std::vector<std::size_t> all{0, 1, 2};
      ui::ensure_entries_shaped(tab(), ctx, all);
      const auto size = static_cast<std::uint16_t>(ui::zoomed_font_size(tab()));
      ASSERT_NE(size, 14);  // not the window's glyph size the views are handed
      const gpu::FrameLayers frame = paint();
      const auto at_size = std::ranges::count_if(frame.layers[0].glyphs,
                                                 [&](const gpu::GlyphInstance& g) { return g.pixel_size == size; });
      EXPECT_GE(at_size, 15);  // "a.txt", "b.txt", "c.txt"
    }
  }
}

// A bar over many items shapes the previews of the rows on screen only.
TEST(BatchRenamePreviews, OnlyTheShownRowsAreShaped) {
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  quorin::testing::TempDir dir;
  ui::TabContext ctx;
  for (int i = 0; i < 400; ++i) dir.write("f" + std::to_string(i), "x");
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, kRenameWidth);
  Tab& t = active_tab(focused_pane(ui));
  for (const fs::DirEntry& entry : t.entries) t.selection.insert(entry.path);
  ASSERT_TRUE(open_batch_rename(ui, std::nullopt, fonts));
  ui.batch_rename->pattern.text = "^f";
  ui.batch_rename->replacement.text = "g";
  batch_rename_recompute(*ui.batch_rename, fonts);
  prepare_batch_rename_frame(ui, layout_panes(ui, Rect{0, 0, kRenameWidth, kRenameHeight}), fonts);
  const auto shaped = std::ranges::count_if(ui.batch_rename->previews, [](const text::TextLayout& l) { return !l.text.empty(); });
  EXPECT_GT(shaped, 10);
  EXPECT_LT(shaped, 100);
}

}  // namespace
}  // namespace quorin::ui
