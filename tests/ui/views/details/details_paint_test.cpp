#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "fs/locations/breadcrumbs.h"
#include "ui/views/file_view/shaped_row.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "store/themes/theme_palette.h"
#include "support/temp_dir.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "fs/rows/time_texts.h"
#include "fs/rows/age_ramp.h"
#include "ui/views/details/age_cell.h"
#include "ui/views/shared_labels/age_text.h"
#include "fs/rows/view_rows.h"
#include "gpu/post_composition.h"
#include "ui/views/details/columns_in_view.h"
#include "ui/views/details/details_view.h"
#include "ui/kit/paint/frame_clock.h"
#include "ui/window/frame/window_animations.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/chrome/pane_paint/pane_chrome.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

struct ThreeFiles : quorin::testing::TempDir {
  ThreeFiles() {
    write("alpha.txt", "a");
    write("beta.txt", "bb");
    write("gamma.txt", "ccc");
  }
};

class DetailsPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    store::reset_all_settings_for_tests();
    labels().ellipsis = layout("…");
    labels().name_header = layout("Name");
    // A name column wide enough that no name is cut.
    focused_pane(ui).name_column_width = 300;
    Tab& tab = active_tab(focused_pane(ui));
    for (std::size_t i = 0; i < tab.entries.size(); ++i) {
      auto row = std::make_shared<ui::ShapedRow>();
      row->name.layout = shape(tab.entries[i].name);
      tab.row_cache[i] = std::move(row);
    }
  }
  void TearDown() override { store::reset_all_settings_for_tests(); }

  text::TextLayout layout(std::string_view s) { return text::shape_text(fonts, s, 4096, 14, 22); }
  std::shared_ptr<const text::TextLayout> shape(std::string_view s) {
    return std::make_shared<const text::TextLayout>(layout(s));
  }
  SharedLabels& labels() { return ui.shared_labels; }
  // The digit, unit and "now" labels the Age column draws from.
  void shape_age_labels() {
    for (std::size_t d = 0; d < 10; ++d) labels().digits[d] = layout(std::string(1, static_cast<char>('0' + d)));
    const char* units[] = {"m", "h", "d", "w", "mo", "y"};
    for (std::size_t u = 0; u < 6; ++u) labels().age_units[u] = layout(units[u]);
    labels().now = layout("now");
    labels().widest_age_width = measure_age_text(labels(), fs::AgeText::make(fs::AgeUnit::Hours, 23, 59), true);
  }

  gpu::FrameLayers paint(std::size_t pane_index = 0) {
    const PaneLayout layout = layout_panes(ui, Rect{0, 0, 800, 600});
    gpu::FrameLayers frame(800, 600);
    const PaneRect& rect = layout.rects.at(pane_index);
    const Pane& pane = *find_pane(ui.pane_root, rect.pane_id);
    const WindowPreviewLookup lookup(ui.preview);
    const ViewPaintFacts view = view_paint_facts(ui, pane, lookup);
    draw_pane_chrome(PaneChromeContext{.rect = rect,
                                       .surface_width = 800,
                                       .surface_height = 600,
                                       .pane = pane,
                                       .palette = store::theme_palette(),
                                       .view = view,
                                       .glyph_size = 14,
                                       .focused = true,
                                       .left_inset = tab_strip_left_inset(layout, rect.rect.x, rect.rect.y),
                                       .right_inset = tab_strip_right_inset(rect, 800),
                                       .left_joint = false,
                                       .right_joint = false,
                                       .layout = layout,
                                       .badges = {},
                                       .sidebar = nullptr},
                     frame);
    return frame;
  }

  const gpu::RectInstance* find_rect(const gpu::DrawList& list, float x, float y, float w, float h) {
    for (const gpu::RectInstance& r : list.rects) {
      if (r.x == x && r.y == y && r.width == w && r.height == h) {
        return &r;
      }
    }
    return nullptr;
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  ThreeFiles dir;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
};

TEST_F(DetailsPaint, OnePaneComposesChromeHeaderAndRows) {
  const Tab& tab = active_tab(focused_pane_ro(ui));
  ASSERT_EQ(tab.rows.size(), 3u);
  gpu::FrameLayers frame = paint();
  const gpu::DrawList& list = frame.layers[0];
  for (std::size_t i = 1; i < gpu::kLayerCount; ++i) {
    EXPECT_TRUE(frame.layers[i].rects.empty());
  }

  // Body below the 30-px strip, then the strip.
  const store::ThemePalette& p = store::theme_palette();
  ASSERT_TRUE(find_rect(list, 0, 30, 800, 570));
  EXPECT_EQ(find_rect(list, 0, 30, 800, 570)->radius, 6);
  ASSERT_TRUE(find_rect(list, 0, 0, 800, 30));

  // The header band at 30 + 28 + 4, a text line high, with its separator.
  const gpu::RectInstance* band = find_rect(list, 4, 62, 792, 22);
  ASSERT_TRUE(band);
  EXPECT_FLOAT_EQ(band->a, p[store::PaletteEntry::bg_content].a() / 255.0F);
  EXPECT_TRUE(find_rect(list, 4, 83, 792, 1));

  // The unchecked select-all box at 12 + 21, centred in the header line.
  EXPECT_TRUE(find_rect(list, 33, 66, 14, 14));
  EXPECT_TRUE(find_rect(list, 34, 67, 12, 12));

  // Sort arrow (by name, ascending) at the name column's right edge: its
  // strokes lie within the 14-px icon around (12 + name width − 9, 73).
  // Three files and no folder: the count columns give their room to the name.
  const float name_width = columns_in_view(focused_pane_ro(ui), 800).name_width;
  EXPECT_GT(name_width, 300.0F);
  const float arrow_x = 12 + name_width - 9;
  const auto arrow_strokes = std::count_if(list.rects.begin(), list.rects.end(), [&](const gpu::RectInstance& r) {
    return r.arc_half < 0 && std::abs(r.x + r.width / 2 - arrow_x) < 7 && std::abs(r.y + r.height / 2 - 73) < 7;
  });
  EXPECT_GE(arrow_strokes, 2);

  // Glyphs: the tab title is unshaped here, so the "Name" header comes
  // first at 12 + 42 on the header baseline, then the three names.
  const std::size_t header_glyphs = labels().name_header.glyphs.size();
  std::size_t row_glyphs = 0;
  for (const auto& row : tab.row_cache) {
    row_glyphs += row->name.layout->glyphs.size();
  }
  ASSERT_EQ(list.glyphs.size(), header_glyphs + row_glyphs);
  EXPECT_FLOAT_EQ(list.glyphs[0].x, 54 + labels().name_header.glyphs[0].x);
  EXPECT_FLOAT_EQ(list.glyphs[0].y, 62 + 16.5F);

  // First row: rows start below the header; the name sits after the mark
  // and icon room, 12 + 16 + 26 in, on 0.75 of the row.
  const auto& first_name = *tab.row_cache[tab.rows[0].entry]->name.layout;
  const gpu::GlyphInstance& g = list.glyphs[header_glyphs];
  EXPECT_FLOAT_EQ(g.x, 54 + first_name.glyphs[0].x);
  EXPECT_FLOAT_EQ(g.y, 84 + 0.75F * details_row_height(tab));
}

// With two panes each badge shows the pane's number in reading order.
TEST_F(DetailsPaint, BadgesShowTheirPaneNumbers) {
  shape_age_labels();
  ASSERT_TRUE(split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx));
  const PaneLayout layout = layout_panes(ui, Rect{0, 0, 800, 600});
  ASSERT_EQ(layout.rects.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const PaneRect& rect = layout.rects[i];
    const std::optional<Rect> badge = pane_badge_rect(layout, tab_strip_left_inset(layout, rect.rect.x, rect.rect.y));
    ASSERT_TRUE(badge);
    const float bx = rect.rect.x + badge->x;
    const gpu::FrameLayers frame = paint(i);
    std::vector<std::uint32_t> digits_in_badge;
    for (const gpu::GlyphInstance& g : frame.layers[0].glyphs) {
      if (g.x >= bx && g.x < bx + badge->width && g.y > rect.rect.y && g.y < rect.rect.y + badge->y + badge->height + 2) {
        digits_in_badge.push_back(g.glyph_id);
      }
    }
    const std::uint32_t number = *pane_ordinal(layout.rects, rect.pane_id);
    const text::TextLayout& digit = labels().digits[number];
    ASSERT_FALSE(digit.glyphs.empty());
    EXPECT_EQ(digits_in_badge, std::vector<std::uint32_t>{digit.glyphs.front().glyph_id}) << "pane " << number;
  }
}

// The navigation band's bookmark slot shows the ribbon: outlined, then
// filled once the shown folder is bookmarked.
TEST_F(DetailsPaint, TheBookmarkSlotShowsWhetherTheFolderIsBookmarked) {
  store::replace_bookmark_store({});
  const gpu::FrameLayers outlined = paint();
  store::BookmarkStore marked;
  marked.bookmarks.push_back(
      store::Bookmark{.path = active_tab(focused_pane(ui)).location, .name = {}, .folder = std::nullopt, .order = 0});
  store::replace_bookmark_store(marked);
  const gpu::FrameLayers filled = paint();
  store::replace_bookmark_store({});
  // The outline is eight thin pieces, the filled ribbon a body and two legs.
  EXPECT_EQ(outlined.layers[0].rects.size(), filled.layers[0].rects.size() + 5);
}

TEST_F(DetailsPaint, RowsCutToTheFileClipboardAreDimmed) {
  ui.frame.cut_contains = [](std::string_view path) { return path.ends_with("/beta.txt"); };
  gpu::FrameLayers frame = paint();
  const gpu::DrawList& list = frame.layers[0];
  // After the "Name" header come the names in order: alpha, beta, gamma.
  const std::size_t alpha = labels().name_header.glyphs.size();
  const std::size_t beta = alpha + std::string_view("alpha.txt").size();
  const std::size_t gamma = beta + std::string_view("beta.txt").size();
  ASSERT_GT(list.glyphs.size(), gamma);
  EXPECT_FLOAT_EQ(list.glyphs[beta].a, 0.4F * list.glyphs[alpha].a);
  EXPECT_FLOAT_EQ(list.glyphs[gamma - 1].a, 0.4F * list.glyphs[alpha].a);
  EXPECT_FLOAT_EQ(list.glyphs[gamma].a, list.glyphs[alpha].a);
}

TEST_F(DetailsPaint, SelectionAndSortColumnMoveTheMarks) {
  Tab& tab = active_tab(focused_pane(ui));
  for (std::size_t i = 0; i < tab.rows.size(); ++i) {
    tab.selection.insert(*fs::entry_path_at_row(tab, i));
  }
  tab.sort_key = fs::SortKey::Modified;
  gpu::FrameLayers frame = paint();
  const gpu::DrawList& list = frame.layers[0];
  const store::ThemePalette& p = store::theme_palette();

  // Select-all is checked: an accent box.
  const gpu::RectInstance* box = find_rect(list, 33, 66, 14, 14);
  ASSERT_TRUE(box);
  EXPECT_FLOAT_EQ(box->r, p[store::PaletteEntry::accent].r() / 255.0F);
  // Every row gets the selected background and its own check box.
  const float row_h = details_row_height(tab);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(find_rect(list, 4, 84 + row_h * static_cast<float>(i), 792, row_h)) << i;
    EXPECT_TRUE(find_rect(list, 33, 84 + row_h * static_cast<float>(i) + (row_h - 14) / 2, 14, 14)) << i;
  }
  // Sorting by date puts no arrow on the name column any more.
  const float name_width = details_name_width(focused_pane_ro(ui), 800);
  const auto at_name = std::count_if(list.rects.begin(), list.rects.end(), [&](const gpu::RectInstance& r) {
    return r.arc_half < 0 && std::abs(r.x + r.width / 2 - (3 + name_width)) < 7 && std::abs(r.y + r.height / 2 - 73) < 7;
  });
  EXPECT_EQ(at_name, 0);
}

TEST_F(DetailsPaint, ACollapsedFolderCountsTheSelectedItemsBelowIt) {
  shape_age_labels();
  Tab& tab = active_tab(focused_pane(ui));
  const std::string folder = dir.path().string() + "/sub";
  const auto folder_entry = static_cast<std::uint32_t>(tab.entries.size());
  fs::DirEntry sub;
  sub.name = "sub";
  sub.path = folder;
  sub.is_folder = true;
  tab.entries.push_back(sub);
  for (const char* name : {"x.txt", "y.txt"}) {
    tab.children[folder].push_back(tab.entries.size());
    fs::DirEntry file;
    file.name = name;
    file.path = folder + "/" + name;
    tab.entries.push_back(file);
  }
  fs::ViewRow row;
  row.entry = folder_entry;
  tab.rows.push_back(row);
  tab.row_cache.resize(tab.entries.size());
  tab.row_cache[folder_entry] = std::make_shared<ui::ShapedRow>();
  tab.row_cache[folder_entry]->name.layout = shape("sub");
  const auto badges = [&] {
    gpu::FrameLayers frame = paint();
    const gpu::Color accent = store::theme_palette()[store::PaletteEntry::accent];
    return std::count_if(frame.layers[0].rects.begin(), frame.layers[0].rects.end(), [&](const gpu::RectInstance& r) {
      return r.height == 14 && r.radius == 5.6F && r.r == accent.r() / 255.0F && r.g == accent.g() / 255.0F;
    });
  };
  EXPECT_EQ(badges(), 0);  // nothing selected below it
  tab.selection.insert(folder + "/y.txt");
  EXPECT_EQ(badges(), 1);
  tab.expanded.insert(folder);  // an open folder shows its selected rows instead
  EXPECT_EQ(badges(), 0);
}

TEST_F(DetailsPaint, RowsShowTheirTypeIconsFromTheWindowsAtlasMap) {
  ui.frame.icons.entries[gpu::IconPictureKey::of(fs::IconKey::extension("txt"))] = 7;
  Tab& tab = active_tab(focused_pane(ui));
  tab.selection.insert(*fs::entry_path_at_row(tab, 1));  // a check box replaces its icon
  gpu::FrameLayers frame = paint();
  const auto& icons = frame.layers[0].icons;
  ASSERT_EQ(icons.size(), 2u);
  const float row_h = details_row_height(tab);
  const float ys[] = {84 + std::round((row_h - 16) / 2), 84 + 2 * row_h + std::round((row_h - 16) / 2)};
  for (std::size_t i = 0; i < icons.size(); ++i) {
    EXPECT_EQ(icons[i].atlas_entry, 7u);
    EXPECT_FLOAT_EQ(icons[i].x, 12 + 16 + 4);
    EXPECT_FLOAT_EQ(icons[i].y, ys[i]);
    EXPECT_FLOAT_EQ(icons[i].width, 16);
    EXPECT_FLOAT_EQ(icons[i].height, 16);
    EXPECT_FLOAT_EQ(icons[i].a, 1);
  }
}

TEST_F(DetailsPaint, AgeBadgesAndTheIdleDeadlineAtTheNextAgeChange) {
  shape_age_labels();
  const std::int64_t t = 20000 * 86400LL + 3600;
  ui.frame.now = t;
  ui.frame.utc_offset = 0;
  Tab& tab = active_tab(focused_pane(ui));
  const std::int64_t ages[] = {30, 170, 3 * 86400};
  for (std::size_t i = 0; i < 3; ++i) {
    tab.entries[tab.rows[i].entry].modified = fs::FileTime{t - ages[i], 0};
  }
  gpu::FrameLayers frame = paint();

  // Nothing moves: the only reason to draw again is the "2m" row turning
  // into "3m" ten seconds from now.
  ASSERT_TRUE(frame.earliest_repaint);
  EXPECT_EQ(*frame.earliest_repaint, std::chrono::system_clock::time_point(std::chrono::seconds(t + 10)));

  // A solid badge per row in the Age column (first after the name column).
  const float row_h = details_row_height(tab);
  const float age_x = 12 + columns_in_view(focused_pane_ro(ui), 800).name_width + 12;
  const float wb = std::min(labels().widest_age_width + 12, 84.0F - 4);
  const store::ThemePalette& p = store::theme_palette();
  const AgeLook look{.ramp = 0, .style = 0, .chroma = 1, .light = p.is_light, .accent = p[store::PaletteEntry::accent],
                     .detail = p[store::PaletteEntry::text_dim]};
  for (std::size_t i = 0; i < 3; ++i) {
    const gpu::RectInstance* badge = find_rect(frame.layers[0], age_x + 4, 84 + row_h * static_cast<float>(i) + 2, wb, 18);
    ASSERT_TRUE(badge) << i;
    const auto want = gpu::unpack_rgba(*age_badge_colours(fs::age_position(ages[i], false), look).fill);
    EXPECT_NEAR(badge->r, want[0], 1e-6F) << i;
    EXPECT_NEAR(badge->b, want[2], 1e-6F) << i;
  }
  // Texts: "now", "2m", "3d", right-aligned 6 px inside the badge.
  const auto& glyphs = frame.layers[0].glyphs;
  const auto in_badge = std::count_if(glyphs.begin(), glyphs.end(), [&](const gpu::GlyphInstance& g) {
    return g.x >= age_x + 4 && g.x < age_x + 4 + wb;
  });
  EXPECT_EQ(in_badge, 3 + 2 + 2);
}

TEST_F(DetailsPaint, AnIdleWindowAsksForNoFrameAndWakesAtTheNextAgeMinute) {
  shape_age_labels();
  const std::int64_t t = 20000 * 86400LL + 3600;
  ui.frame.now = t;
  ui.frame.utc_offset = 0;
  Tab& tab = active_tab(focused_pane(ui));
  for (const fs::ViewRow& row : tab.rows) tab.entries[row.entry].modified = fs::FileTime{t - 30 * 60 - 25, 0};

  // Two settled frames: nothing moves.
  std::optional<std::chrono::steady_clock::time_point> previous;
  const auto start = std::chrono::steady_clock::now();
  ui::TabContext no_shaping;
  animate_window(ui, advance_frame_clock(previous, start, true), no_shaping);
  EXPECT_FALSE(animate_window(ui, advance_frame_clock(previous, start + std::chrono::milliseconds(16), true), no_shaping));

  // "30m" turns into "31m" at the next whole minute of the age: 35 s on.
  const gpu::FrameLayers frame = paint();
  ASSERT_TRUE(frame.earliest_repaint);
  const auto wall = std::chrono::system_clock::time_point(std::chrono::seconds(t));
  EXPECT_EQ(*frame.earliest_repaint, wall + std::chrono::seconds(35));
  EXPECT_EQ(gpu::next_repaint_time(frame.earliest_repaint, wall, start), start + std::chrono::seconds(35));
}

TEST_F(DetailsPaint, GroupHeadersAndTheStickyHeaderOfAScrolledList) {
  Tab& tab = active_tab(focused_pane(ui));
  tab.group_by = fs::GroupBy::Initial;  // alpha, beta, gamma: three groups of one
  fs::rebuild_view(tab);
  ASSERT_EQ(tab.groups.size(), 3u);
  const float row_h = details_row_height(tab);
  const float header_h = row_h + 4.0F * store::spacing();
  const gpu::Color band = store::theme_palette()[store::PaletteEntry::bg_content];
  const auto header_at = [&](const gpu::DrawList& list, float y) {
    const gpu::RectInstance* r = find_rect(list, 4, y, 792, header_h);
    return r != nullptr && gpu::pack_rgba(r->r, r->g, r->b, r->a).rgba == band.rgba;
  };

  // Unscrolled: each header sits above its group's row.
  gpu::FrameLayers top = paint();
  EXPECT_TRUE(header_at(top.layers[0], 84));
  EXPECT_TRUE(header_at(top.layers[0], 84 + header_h + row_h));
  EXPECT_TRUE(header_at(top.layers[0], 84 + 2 * (header_h + row_h)));

  // Scrolled by 30: group 0's header is pinned, pushed up by group 1's,
  // which starts at 48 in the content: pinned at 22, drawn at 84 + 22 - 30.
  tab.list_scroll = 30;
  gpu::FrameLayers scrolled = paint();
  const gpu::DrawList& list = scrolled.layers[0];
  EXPECT_TRUE(header_at(list, 76));
  EXPECT_TRUE(header_at(list, 84 + header_h + row_h - 30));
  // The pinned header comes in a segment after every row's text, so it
  // covers them; the row behind it is painted once.
  const auto pinned = std::find_if(list.rects.rbegin(), list.rects.rend(), [&](const gpu::RectInstance& r) {
    return r.y == 76.0F && r.height == header_h;
  });
  ASSERT_NE(pinned, list.rects.rend());
  const auto pinned_index = static_cast<std::uint32_t>(list.rects.rend() - pinned - 1);
  const auto segment = std::find_if(list.segments.begin(), list.segments.end(), [&](const gpu::DrawSegment& d) {
    return d.rects_start <= pinned_index && pinned_index < d.rects_end;
  });
  ASSERT_NE(segment, list.segments.end());
  for (std::uint32_t i = 0; i < list.glyphs.size(); ++i) {
    if (list.glyphs[i].y > 84.0F) {
      EXPECT_LT(i, segment->glyphs_start) << i;
    }
  }
  const auto alpha_glyphs = std::count_if(list.glyphs.begin(), list.glyphs.end(), [&](const gpu::GlyphInstance& g) {
    return std::fabs(g.y - (84 + header_h - 30 + 0.75F * row_h)) < 0.01F && g.x < 12 + 300;
  });
  EXPECT_EQ(alpha_glyphs, 9);  // "alpha.txt" in the name column, once
}

TEST_F(DetailsPaint, AnUnreachableFolderShowsADottedCrossAboveItsMessage) {
  Tab& tab = active_tab(focused_pane(ui));
  tab.listing_status = 1;
  tab.listing_status_label = ui::TabLabel{.text = "gone", .layout = shape("gone")};
  const gpu::FrameLayers frame = paint();
  const gpu::DrawList& list = frame.layers[0];
  const gpu::Color dim = store::theme_palette()[store::PaletteEntry::text_dim];
  std::vector<const gpu::RectInstance*> dots;
  for (const gpu::RectInstance& r : list.rects) {
    if (r.width == r.height && r.radius * 2 == r.width && gpu::pack_rgba(r.r, r.g, r.b, r.a).rgba == dim.rgba) {
      dots.push_back(&r);
    }
  }
  // Two diagonals of equal dots, mirrored about the pane's centre.
  ASSERT_GE(dots.size(), 10u);
  EXPECT_EQ(dots.size() % 2, 0u);
  const float centre = 400.0F;
  EXPECT_NEAR(dots[0]->x + dots[0]->width / 2 - centre, -(dots[1]->x + dots[1]->width / 2 - centre), 0.01F);
  float lowest = 0;
  for (const auto* d : dots) lowest = std::max(lowest, d->y + d->height);
  // The message sits below the cross; no row is drawn.
  ASSERT_EQ(list.glyphs.size() - std::count_if(list.glyphs.begin(), list.glyphs.end(),
                                               [&](const gpu::GlyphInstance& g) { return g.y < lowest; }),
            4u);
}

// Accent-tinted rects in the navigation band, left to right.
std::vector<float> nav_band_tints(const gpu::DrawList& list) {
  const gpu::Color tint = store::theme_palette()[store::PaletteEntry::accent_tint];
  std::vector<float> xs;
  for (const gpu::RectInstance& r : list.rects) {
    if (r.y >= 30 && r.y + r.height <= 58 && gpu::pack_rgba(r.r, r.g, r.b, r.a).rgba == tint.rgba) xs.push_back(r.x);
  }
  return xs;
}

TEST_F(DetailsPaint, TheShownFolderKeepsItsCrumbHighlightWhenADeeperTrailFollows) {
  dir.mkdir("deep");
  Tab& tab = active_tab(focused_pane(ui));
  const auto use_trail = [&](const std::string& base, std::size_t missing) {
    tab.breadcrumb_base = base;
    tab.breadcrumb_parts = fs::breadcrumb_parts_for(base);
    tab.breadcrumb_labels.assign(tab.breadcrumb_parts.size(), ui::TabLabel{.text = "crumb", .layout = shape("crumb")});
    tab.breadcrumb_shown = tab.breadcrumb_parts.size() - missing;
  };
  use_trail(tab.location, 0);
  const std::vector<float> own = nav_band_tints(paint().layers[0]);
  ASSERT_EQ(own.size(), 1u);

  // Up from "deep": the trail keeps it, the highlight stays on the folder shown.
  use_trail(tab.location + "/deep", 0);
  EXPECT_EQ(nav_band_tints(paint().layers[0]), own);

  // A trail part that no longer exists is struck through; the rest are not.
  const auto strokes = [&] {
    const gpu::Color dim = store::theme_palette()[store::PaletteEntry::text_dim];
    const gpu::DrawList list = paint().layers[0];
    return std::count_if(list.rects.begin(), list.rects.end(), [&](const gpu::RectInstance& r) {
      return r.y >= 30 && r.y + r.height <= 58 && r.height == 1.5F && gpu::pack_rgba(r.r, r.g, r.b, r.a).rgba == dim.rgba;
    });
  };
  EXPECT_EQ(strokes(), 0);
  use_trail(tab.location + "/deep", 1);
  EXPECT_EQ(strokes(), 1);
  EXPECT_EQ(nav_band_tints(paint().layers[0]), own);
}

// A trail wider than the band runs out at the left; the crumb it cuts
// shows an ellipsis and whole letters, and nothing of it is drawn under
// the buttons or cut in half at the trail's edge.
TEST_F(DetailsPaint, ACrumbCutAtTheTrailsLeftEdgeStartsWithAnEllipsis) {
  labels().ellipsis = layout("…");
  Tab& tab = active_tab(focused_pane(ui));
  std::string deep = tab.location;
  for (int i = 0; i < 12; ++i) deep += "/folder" + std::to_string(i);
  tab.breadcrumb_base = deep;
  tab.breadcrumb_parts = fs::breadcrumb_parts_for(deep);
  tab.breadcrumb_labels.assign(tab.breadcrumb_parts.size(), ui::TabLabel{.text = "crumbs", .layout = shape("crumbs")});
  tab.breadcrumb_shown = tab.breadcrumb_parts.size();
  const Pane& pane = focused_pane_ro(ui);
  const float trail_left = nav_band_layout(30, pane.header_controls, 800).breadcrumb_list.x;
  const gpu::DrawList list = paint().layers[0];
  std::size_t in_band = 0;
  for (const gpu::GlyphInstance& g : list.glyphs) {
    if (g.y < 30 || g.y > 58) continue;
    ++in_band;
    EXPECT_GE(g.x, trail_left) << "glyph " << g.glyph_id;
  }
  EXPECT_GT(in_band, 0u);
  EXPECT_TRUE(std::ranges::any_of(list.glyphs, [&](const gpu::GlyphInstance& g) {
    return g.y >= 30 && g.y <= 58 && g.glyph_id == labels().ellipsis.glyphs[0].glyph_id;
  }));
}

TEST(AgeBadge, ColoursOfTheRampsAndStyles) {
  AgeLook look{.ramp = 0, .style = 0, .chroma = 1, .light = false, .accent = gpu::Color{0xFFD08A3Bu},
               .detail = gpu::Color{0xFF808080u}};
  // The newest end of the dark spectrum badge is the ramp's orange.
  const auto fill = gpu::unpack_rgba(*age_badge_colours(1.0F, look).fill);
  EXPECT_NEAR(fill[0] * 255, 240, 1.0F);
  EXPECT_NEAR(fill[1] * 255, 149, 1.0F);
  EXPECT_NEAR(fill[2] * 255, 74, 1.0F);
  // Light themes darken the fill by 0.06 in lightness.
  look.light = true;
  const auto light = gpu::unpack_rgba(*age_badge_colours(1.0F, look).fill);
  EXPECT_LT(light[0] + light[1] + light[2], fill[0] + fill[1] + fill[2]);

  look.style = 1;
  const AgeBadgeColours soft = age_badge_colours(0.5F, look);
  ASSERT_TRUE(soft.fill && soft.outline);
  EXPECT_NEAR(gpu::unpack_rgba(*soft.fill)[3], 0.24F, 0.01F);
  EXPECT_NEAR(gpu::unpack_rgba(*soft.outline)[3], 0.34F, 0.01F);
  look.style = 2;
  EXPECT_FALSE(age_badge_colours(0.5F, look).fill);
  look.style = 3;
  const AgeBadgeColours plain = age_badge_colours(0.5F, look);
  EXPECT_FALSE(plain.fill);
  EXPECT_EQ(plain.text, look.detail);
  // The quiet ramp is grey-blue for old items and green for new ones.
  look = AgeLook{.ramp = 4, .style = 2, .chroma = 1, .light = false, .accent = {}, .detail = {}};
  const auto old_text = gpu::unpack_rgba(age_badge_colours(0.1F, look).text);
  const auto new_text = gpu::unpack_rgba(age_badge_colours(1.0F, look).text);
  EXPECT_NEAR(old_text[0], old_text[1], 0.02F);
  EXPECT_GT(new_text[1], new_text[2]);
}

}  // namespace
}  // namespace quorin::ui
