#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gpu/icon_atlas.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "support/ui_window_fixture.h"
#include "ui/views/gallery/gallery_window_support.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/pane_view/gallery_view.h"
#include "ui/views/gallery/stage_controls.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/views/preview/preview_waits.h"
#include "ui/views/gallery/gallery_name_rect.h"
#include "ui/window/frame/preview_card_shaping.h"
#include "ui/window/frame/window_view_paint_facts.h"

namespace quorin::ui {
namespace {

constexpr float kStageWindowWidth = 900.0F, kStageWindowHeight = 600.0F;
constexpr std::uint32_t kLinkIcon = 5, kLinkBadge = 6;

// A gallery of a text file, a workbook, a picture and a link, each with its
// preview ready: the stage shows the current one's card. Besides them a
// file of no known kind and a picture that failed to decode.
class GalleryStageCards : public quorin::testing::UiWindowTest {
 protected:
  void SetUp() override {
    for (const char* name : {"a.txt", "b.xlsx", "c.png", "d.lnk", "e.unknownkind", "f.png"}) dir.write(name, "x");
    open_window(dir.path().string(), kStageWindowWidth);
    shape_shared_labels(ui.shared_labels, fonts);
    gallery_testing::show_as_gallery(tab(), fonts);
    const std::string text_path = at("a.txt");
    preview::TextPreview& text = ui.preview.text_cache[preview::main_preview_key(text_path)];
    for (int i = 0; i < 40; ++i) text.lines.push_back("line " + std::to_string(i));
    text.spans.resize(text.lines.size());
    preview::set_key_owner(ui.preview, preview::main_preview_key(text_path), text_path);
    const std::string sheet_path = at("b.xlsx");
    preview::SheetPreview& sheet = ui.preview.sheet_cache[preview::sheet_cache_key(sheet_path, 0)];
    sheet.sheet_names = {"Sales", "Costs"};
    sheet.rows.assign(20, {{"12", true}, {"north", false}});
    sheet.total_rows = 20;
    sheet.total_cols = sheet.shown_cols = 2;
    sheet.col_widths = {5, 8};
    preview::set_key_owner(ui.preview, preview::sheet_cache_key(sheet_path, 0), sheet_path);
    const std::string photo = at("c.png");
    ui.preview.image_sizes[preview::main_preview_key(photo)] = {400, 300};
    preview::set_key_owner(ui.preview, preview::main_preview_key(photo), photo);
    const std::string broken = at("f.png");
    ui.preview.image_failed.insert(preview::main_preview_key(broken));
    ui.preview.image_messages[preview::main_preview_key(broken)] = "broken header";
    preview::set_key_owner(ui.preview, preview::main_preview_key(broken), broken);
    ui.frame.icons.entries[gpu::IconPictureKey::of(fs::IconKey::extension("lnk"))] = kLinkIcon;
    ui.frame.icons.entries[gpu::IconPictureKey::badge()] = kLinkBadge;
  }

  // Shows row `row` on the stage, lets the frame shape what its card shows
  // and paints the gallery.
  gpu::FrameLayers paint_row(std::size_t row) {
    tab().gallery_index = tab().gallery_target = static_cast<float>(row);
    const Rect window{0, 0, kStageWindowWidth, kStageWindowHeight};
    shape_shown_preview_cards(ui, ui.preview_memory, layout_panes(ui, window), fonts);
    gpu::FrameLayers frame(static_cast<std::uint32_t>(kStageWindowWidth), static_cast<std::uint32_t>(kStageWindowHeight));
    draw_gallery_view(view_paint_facts(ui, focused_pane_ro(ui), WindowPreviewLookup(ui.preview)), frame, 0,
                      focused_pane_ro(ui), pane_rect(), 14);
    return frame;
  }
  Rect pane_rect() { return gallery_testing::first_pane_rect(ui, kStageWindowWidth, kStageWindowHeight); }
  Rect stage() { return gallery_testing::focused_stage(ui, kStageWindowWidth, kStageWindowHeight); }
  Rect content() { return stage_content_rect(stage(), ui_line_height()); }
  std::size_t row_of(const char* name) {
    const auto& rows = tab().rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (tab().entries[rows[i].entry].name == name) return i;
    }
    ADD_FAILURE() << name;
    return 0;
  }
  // The glyphs drawn inside the card, away from its edges (the caption
  // runs below it).
  std::size_t glyphs_in_card(const gpu::FrameLayers& frame) {
    const Rect c = content();
    return static_cast<std::size_t>(std::ranges::count_if(frame.layers[0].glyphs, [&](const gpu::GlyphInstance& g) {
      return g.x > c.x && g.x < c.x + c.width && g.y > c.y && g.y < c.y + c.height;
    }));
  }
  // Whether the toolbar's toggle is drawn on the card.
  bool toolbar_shown(const gpu::FrameLayers& frame) {
    const Rect toggle = media_bar_layout(content())[4];
    return std::ranges::any_of(frame.layers[0].rects, [&](const gpu::RectInstance& r) {
      return r.x == toggle.x && r.y == toggle.y && r.width == toggle.width && r.height == toggle.height;
    });
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(GalleryStageCards, TextAndSheetsShowTheirCardsAndOnlyTheTextGoesWithoutToolbar) {
  struct Case {
    const char* name;
    bool toolbar;
  };
  for (const Case c : {Case{"a.txt", false}, Case{"b.xlsx", true}, Case{"c.png", true}}) {
    const gpu::FrameLayers frame = paint_row(row_of(c.name));
    EXPECT_EQ(toolbar_shown(frame), c.toolbar) << c.name;
    if (c.name[0] != 'c') {
      EXPECT_GT(glyphs_in_card(frame), 20U) << c.name << ": lines or cells on the card";
    }
  }
  // The side choosers stand over the toolbar's toggle, clear of it.
  const StageButtons buttons = stage_side_buttons(stage());
  const Rect toggle = media_bar_layout(content())[4];
  EXPECT_LE(buttons.lower.y + buttons.lower.height, toggle.y);
  EXPECT_LE(buttons.lower.x + buttons.lower.width, toggle.x + toggle.width);
  // The picture fits the card at 4:3, touching two of its sides.
  const gpu::FrameLayers photo = paint_row(row_of("c.png"));
  ASSERT_EQ(photo.layers[0].images.size(), 1U);
  const gpu::ImageInstance& picture = photo.layers[0].images[0];
  EXPECT_FLOAT_EQ(picture.width / picture.height, 4.0F / 3.0F);
  EXPECT_FLOAT_EQ(std::min(content().width / picture.width, content().height / picture.height), 1.0F);
}

// Renaming the item in place puts the name field on the caption line the
// painter uses: under a text card, not where an icon's caption would be.
TEST_F(GalleryStageCards, TheNameFieldOfATextItemSitsUnderItsCard) {
  tab().gallery_index = tab().gallery_target = static_cast<float>(row_of("a.txt"));
  const Rect p = pane_rect();
  const std::optional<Rect> field =
      item_name_rect_gallery(WindowPreviewLookup(ui.preview), focused_pane_ro(ui), p.width, p.height, at("a.txt"));
  ASSERT_TRUE(field);
  const Rect card = content();
  EXPECT_GE(p.y + field->y, card.y + card.height);
}

TEST_F(GalleryStageCards, ALinkCarriesItsBadgeOnTheStageAndInTheStrip) {
  const gpu::FrameLayers frame = paint_row(row_of("d.lnk"));
  std::vector<gpu::IconInstance> badges;
  std::ranges::copy_if(frame.layers[0].icons, std::back_inserter(badges),
                       [](const gpu::IconInstance& i) { return i.atlas_entry == kLinkBadge; });
  ASSERT_EQ(badges.size(), 2U) << "the stage icon and its strip thumbnail, no other item";
  // Each sits in its icon's lower left corner at 0.42 of its side.
  const auto largest = std::ranges::max_element(badges, {}, &gpu::IconInstance::width);
  const std::optional<Rect> square = stage_icon_rect(tab(), stage(), false);
  ASSERT_TRUE(square);
  EXPECT_FLOAT_EQ(largest->width, std::round(std::clamp(0.42F * square->width, 9.0F, 56.0F)));
}

// The glyphs drawn on one baseline.
std::vector<gpu::GlyphInstance> glyphs_at(const gpu::FrameLayers& frame, float baseline) {
  std::vector<gpu::GlyphInstance> on;
  std::ranges::copy_if(frame.layers[0].glyphs, std::back_inserter(on),
                       [&](const gpu::GlyphInstance& g) { return std::abs(g.y - baseline) < 0.5F; });
  return on;
}

// Under the caption of a file without a preview: the hint for a format none
// shows, centred; for a picture that failed, the reason, shaped one frame
// late rather than while painting.
TEST_F(GalleryStageCards, AFileWithoutAPreviewSaysWhyUnderItsCaption) {
  const auto status_baseline = [&] {
    const StageItem shown{.folder = false, .hovered = false, .card_preview = false};
    return *stage_caption_baseline(tab(), stage(), shown) + ui_line_height();
  };
  const gpu::FrameLayers unknown = paint_row(row_of("e.unknownkind"));
  const std::vector<gpu::GlyphInstance> hint = glyphs_at(unknown, status_baseline());
  ASSERT_FALSE(hint.empty());
  const float centre = stage().x + stage().width / 2.0F;
  EXPECT_LT(hint.front().x, centre);
  EXPECT_GT(hint.back().x, centre);
  EXPECT_FALSE(tab().pending_status_text);

  const std::size_t broken = row_of("f.png");
  const gpu::FrameLayers first = paint_row(broken);
  EXPECT_TRUE(glyphs_at(first, status_baseline()).empty()) << "the hint gives way to the reason";
  ASSERT_TRUE(tab().pending_status_text);
  EXPECT_EQ(tab().pending_status_text->text, "broken header");
  shape_pending_status_message(tab(), fonts);
  const gpu::FrameLayers second = paint_row(broken);
  EXPECT_FALSE(glyphs_at(second, status_baseline()).empty());
  EXPECT_FALSE(tab().pending_status_text) << "a steady frame asks for no shaping";
}

}  // namespace
}  // namespace quorin::ui
