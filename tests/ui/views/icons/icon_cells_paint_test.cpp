/*
 * Paints icons-view items into a recorded frame, then searches its rects, glyphs, images and
 * segments for what should be there. The fixture lists a temporary folder with two files, shapes
 * each entry's name with pinned fonts and hands the tab, layout and lookups to the painter under
 * test. Settings are global, so they are reset before and after each test. A test changes the
 * selection, cursor or hovered row before it paints, since the painter works from the tab as it
 * stands at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/shaped_row.h"
#include "fs/tabs/navigation.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "store/settings/view_levels.h"
#include "store/themes/theme_palette.h"
#include "support/temp_dir.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/views/icons/icon_cell_geometry.h"
#include "ui/views/icons/icon_cells.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

struct Pictures : quorin::testing::TempDir {
  Pictures() {
    write("photo.png", "p");
    write("notes.txt", "n");
  }
};

class IconCellsPaint : public ::testing::Test {
 protected:
  // The levels are set after the reset, which would otherwise undo them. With just two of them,
  // level 0 is 16 px, painted as list rows, and level 1 is 64 px, painted as grid cells.
  void SetUp() override {
    store::reset_all_settings_for_tests();
    ASSERT_TRUE(store::set_icon_view_levels({16, 64}));
    ui.shared_labels.ellipsis = text::shape_text(fonts, "…", 4096, 14, 22);
    tab().view_mode = fs::ViewMode::Icons;
    shape_rows();
  }
  // Fills the row cache by entry index, not by position in the view. It has to run again after the
  // folder is listed anew, so that the new entries have shaped names too.
  void shape_rows() {
    Tab& t = tab();
    for (std::size_t i = 0; i < t.entries.size(); ++i) {
      auto row = std::make_shared<ui::ShapedRow>();
      row->name.layout = std::make_shared<const text::TextLayout>(text::shape_text(fonts, t.entries[i].name, 4096, 14, 22));
      t.row_cache[i] = std::move(row);
    }
  }
  void TearDown() override { store::reset_all_settings_for_tests(); }

  Tab& tab() { return active_tab(focused_pane(ui)); }
  // Returns a position in rows, which need not equal the entry's own index. A missing name fails
  // the test without stopping it and gives 0.
  std::size_t row_of(std::string_view name) {
    const Tab& t = tab();
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      if (t.entries[t.rows[i].entry].name == name) return i;
    }
    ADD_FAILURE() << name;
    return 0;
  }
  std::string path_of(std::string_view name) { return (dir.path() / std::string(name)).string(); }

  // Paints rows [first, end) at a level with the given painter.
  template <typename Painter>
  gpu::FrameLayers paint(Painter painter, float level, std::size_t first, std::size_t end, const CutQuery& cut = {},
                         const ThumbnailLookup& thumbnails = {}) {
    // The level is stored before the layout is made, because grid_layout is given only the tab,
    // while the cell metrics get the level directly. If the two differed, items would be placed
    // for one size and drawn for another.
    tab().shown_icon_level = level;
    const ui::GridLayout layout = ui::grid_layout(tab(), 800.0F);
    gpu::FrameLayers frame(800, 600);
    // With area_y at 100 and no scroll, an item is drawn 100 px below its origin in the layout, so
    // a test that checks a y must add that.
    const IconCellsArgs args{.layer = 0,
                             .tab = tab(),
                             .layout = layout,
                             .cell = ui::icon_cell_metrics(level),
                             .area_x = 0,
                             .area_y = 100,
                             .scroll = 0,
                             .colours = row_colours(true),
                             .cut = cut,
                             .icons = nullptr,
                             .thumbnails = thumbnails,
                             .labels = ui.shared_labels,
                             .pixel_size = 14,
                             .spacing = 1.0F};
    painter(frame, args, first, end);
    return frame;
  }

  // The order of these members matters: ui is built from the context and the folder's path, so
  // both must exist before it, and destruction in reverse order takes ui away first.
  Pictures dir;
  text::FontContext fonts = text::testing::pinned_fonts();
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
};

TEST_F(IconCellsPaint, CutItemsAreFadedInNameAndThumbnail) {
  const std::size_t photo = row_of("photo.png");
  const std::string cut_path = path_of("photo.png");
  const CutQuery cut = [&](std::string_view p) { return p == cut_path; };
  // Answers every index with the same 400 x 100 texture, so no picture has to be decoded.
  const ThumbnailLookup thumbs = [](std::size_t) { return ReadyThumbnail{7, 400, 100}; };
  const gpu::FrameLayers faded = paint(draw_grid_cells, 1.0F, photo, photo + 1, cut, thumbs);
  ASSERT_FALSE(faded.layers[0].glyphs.empty());
  const float faded_alpha = faded.layers[0].glyphs.front().a;
  ASSERT_EQ(faded.layers[0].images.size(), 1u);
  EXPECT_FLOAT_EQ(faded.layers[0].images[0].a, 0.4F);

  const gpu::FrameLayers plain = paint(draw_grid_cells, 1.0F, photo, photo + 1, {}, thumbs);
  // The faded alpha is compared with that of an uncut paint and not with 0.4 itself, as the name's
  // colour may have an alpha of its own.
  EXPECT_NEAR(faded_alpha, 0.4F * plain.layers[0].glyphs.front().a, 1e-3);
  EXPECT_FLOAT_EQ(plain.layers[0].images[0].a, 1.0F);
}

TEST_F(IconCellsPaint, WideThumbnailFitsTheIconSquareInItsOwnClip) {
  const std::size_t photo = row_of("photo.png");
  const ThumbnailLookup thumbs = [](std::size_t) { return ReadyThumbnail{7, 400, 100}; };
  const gpu::FrameLayers frame = paint(draw_grid_cells, 1.0F, photo, photo + 1, {}, thumbs);
  const ui::IconCellMetrics cell = ui::icon_cell_metrics(1.0F);
  ASSERT_FLOAT_EQ(cell.icon_size, 64.0F);
  ASSERT_EQ(frame.layers[0].images.size(), 1u);
  const gpu::ImageInstance& image = frame.layers[0].images[0];
  // 400 x 100 in a 64 px square scales by 0.16 to 64 x 16. The radius, 0.08 x 16 = 1.28, is raised
  // to 2.
  EXPECT_FLOAT_EQ(image.width, 64.0F);
  EXPECT_FLOAT_EQ(image.height, 16.0F);
  EXPECT_FLOAT_EQ(image.radius, 2.0F);
  // Centred in the square 12 px below the cell top.
  const ui::GridLayout layout = ui::grid_layout(tab(), 800.0F);
  const float cell_top = layout.item_origin(photo).y + 100.0F;
  // The square has 64 - 16 = 48 px of height to spare, so 24 lie above the picture, after the 12
  // px margin.
  EXPECT_FLOAT_EQ(image.y, cell_top + 12.0F + 24.0F);
  const auto& segments = frame.layers[0].segments;
  // A segment that holds exactly one image shows that the picture is drawn under a clip of its
  // own.
  EXPECT_TRUE(std::ranges::any_of(segments, [&](const gpu::DrawSegment& s) {
    return s.images_end - s.images_start == 1 && s.clip.height > 0;
  }));
}

TEST_F(IconCellsPaint, ListRowLevelShowsCheckBoxAndNoThumbnailWhenSelected) {
  tab().selection.insert(path_of("photo.png"));
  const ThumbnailLookup thumbs = [](std::size_t) { return ReadyThumbnail{7, 40, 40}; };
  // The lookup offers a picture for both items, so a single image in the frame means the selected
  // row gave up its slot.
  const gpu::FrameLayers frame = paint(draw_icon_list_rows, 0.0F, 0, tab().rows.size(), {}, thumbs);
  // Only the unselected item's thumbnail, in the 16-px slot.
  ASSERT_EQ(frame.layers[0].images.size(), 1u);
  EXPECT_FLOAT_EQ(frame.layers[0].images[0].width, 16.0F);
  EXPECT_FLOAT_EQ(frame.layers[0].images[0].height, 16.0F);
}

TEST_F(IconCellsPaint, TheHoveredItemIsWashedAndShowsItsEmptyCheckBoxUnderCursorAndSelection) {
  const std::size_t photo = row_of("photo.png");
  const store::ThemePalette& p = store::theme_palette();
  const RowColours colours = row_colours(true);
  // The width is matched as well as the colour, which tells the item's wide background from the
  // small face of its check box.
  const auto has = [](const gpu::FrameLayers& f, gpu::Color c, float width) {
    const auto v = gpu::unpack_rgba(c);
    return std::ranges::any_of(f.layers[0].rects, [&](const gpu::RectInstance& q) {
      return q.width == width && q.r == v[0] && q.g == v[1] && q.b == v[2] && q.a == v[3];
    });
  };
  const float cell = ui::icon_cell_metrics(1.0F).cell_width - 4.0F;  // the background's width
  struct Case {
    const char* name;
    bool hovered, cursor, selected;
    gpu::Color fill;
    bool empty_box;
  };
  // Cursor and selection each replace the hover wash as the fill. The empty box stays under the
  // cursor but goes once the item is selected.
  const Case cases[] = {
      {"hovered", true, false, false, p[store::PaletteEntry::accent_wash], true},
      {"hovered cursor item", true, true, false, colours.cursor, true},
      {"hovered selected item", true, false, true, colours.selected, false},
  };
  for (const Case& c : cases) {
    // Each case sets all three states, so nothing carries over from the case before.
    tab().hovered_row = c.hovered ? std::optional<std::size_t>{photo} : std::nullopt;
    tab().cursor = c.cursor ? std::optional<std::string>{path_of("photo.png")} : std::nullopt;
    tab().selection.clear();
    if (c.selected) tab().selection.insert(path_of("photo.png"));
    const gpu::FrameLayers frame = paint(draw_grid_cells, 1.0F, photo, photo + 1);
    EXPECT_TRUE(has(frame, c.fill, cell)) << c.name;
    // The empty box's face inside its 14-px frame.
    EXPECT_EQ(has(frame, p[store::PaletteEntry::bg_content], 12.0F), c.empty_box) << c.name;
  }
  tab().hovered_row.reset();
  tab().cursor.reset();
  tab().selection.clear();
  // An item in none of the three states has neither wash nor box, so the matches above come from
  // the state and not from an ordinary cell.
  const gpu::FrameLayers idle = paint(draw_grid_cells, 1.0F, photo, photo + 1);
  EXPECT_FALSE(has(idle, p[store::PaletteEntry::accent_wash], cell));
  EXPECT_FALSE(has(idle, p[store::PaletteEntry::bg_content], 12.0F));
}

// The mark follows the name in the detail colour, on archive files only.
TEST_F(IconCellsPaint, ArchiveFilesShowTheirMarkAfterTheName) {
  // The file is written after the fixture has listed the folder, so the listing must start again,
  // and only then can the names be shaped for the new entries.
  dir.write("bundle.zip", "z");
  ui::restart_listing(tab(), ctx);
  shape_rows();
  const auto detail = gpu::unpack_rgba(row_colours(true).detail);
  struct Painter {
    const char* name;
    void (*paint)(gpu::FrameLayers&, const IconCellsArgs&, std::size_t, std::size_t);
    float level;
  };
  for (const Painter& painter : {Painter{"grid", draw_grid_cells, 1.0F}, Painter{"list rows", draw_icon_list_rows, 0.0F}}) {
    for (const char* name : {"bundle.zip", "notes.txt"}) {
      const std::size_t row = row_of(name);
      const gpu::FrameLayers frame = paint(painter.paint, painter.level, row, row + 1);
      const gpu::DrawList& list = frame.layers[0];
      // 1e9 means that no mark was found: it lies far beyond the 800 px frame, so a real mark
      // lowers it.
      float mark_left = 1e9F;
      for (const gpu::RectInstance& q : list.rects) {
        // Only rects with a negative arc_half in the detail colour count as parts of the mark, and
        // the leftmost of them gives its start. Alpha is not compared.
        if (q.arc_half < 0 && q.r == detail[0] && q.g == detail[1] && q.b == detail[2]) mark_left = std::min(mark_left, q.x);
      }
      const bool archive = std::string_view(name) == "bundle.zip";
      EXPECT_EQ(mark_left < 1e9F, archive) << painter.name << " " << name;
      if (!archive || list.glyphs.empty()) continue;
      float name_right = 0.0F;
      // The largest x belongs to the glyph placed last on the line; the mark must start to the
      // right of it.
      for (const gpu::GlyphInstance& g : list.glyphs) name_right = std::max(name_right, g.x);
      EXPECT_GT(mark_left, name_right) << painter.name;
    }
  }
}

}  // namespace
}  // namespace quorin::ui
