/*
 * Tests the tips for what lies on the docked preview card: strip buttons, page modes, the page
 * pill, a text's scrollbar and the row that marks the load limit. No preview is loaded; the tests
 * put page counts and text lines straight into ui.preview and choose the file shown through the
 * tab's cursor. Each test asks the layout code where a control lies, turns that window point into
 * a pane-local one and checks which tip comes back. The tip and the expected place thus come from
 * the same state, which has to be set before either is computed.
 */
#include "ui/window/hover/preview_card_tips.h"

#include <gtest/gtest.h>

#include "fs/locations/path_hash.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "preview/text/text_chunk_reader.h"
#include "store/settings/look_settings.h"
#include "support/ui_window_fixture.h"
#include "text/font_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/card_metrics.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/preview/paged_card.h"
#include "ui/views/info_panel/pane_preview_press.h"
#include "ui/views/preview/text_card_layout.h"
#include "ui/window/tooltips/chrome_tip_text.h"
#include "ui/window/hover/pane_body_tips.h"

namespace quorin::ui {
namespace {

// A details view whose docked panel shows a three-page document or a text.
class PreviewCardTips : public quorin::testing::UiWindowTest {
 protected:
  // The page count is stored under the hash of the path and carries the path too, so the string in
  // doc has to match the cursor's spelling exactly.
  PreviewCardTips() {
    dir.write("a/doc.pdf", "x");
    dir.write("a/n.txt", "x");
    open_window((dir.path() / "a").string(), 900.0F);
    tab().preview_hidden = false;
    doc = (dir.path() / "a" / "doc.pdf").string();
    ui.preview.page_counts[fs::path_hash(doc)] = preview::PageCount{.path = doc, .count = 3};
  }
  // This name hides the fixture's own helper for paths, which is why the paths in this class are
  // built from dir.path(). Points come in as window coordinates and are made relative to the
  // pane's corner.
  HoverTip at(float x, float y) {
    const PaneLayout layout = layout_panes(ui, area.content);
    const PaneRect& r = layout.rects.front();
    const PanePoint p{.layout = layout, .rect = r, .window_width = 900, .x = x - r.rect.x, .y = y - r.rect.y};
    return preview_card_tip(ui, pane(), p);
  }
  // Dereferences the panel's rectangle unchecked, so it may be called only while the docked panel
  // is shown; the constructor sees to that with preview_hidden.
  Rect card() { return *info_panel_rect_in_window(pane(), layout_panes(ui, area.content)); }

  std::string doc;
  PaneArea area{Rect{0, 0, 900, 600}, 900, 600};
};

TEST_F(PreviewCardTips, StripButtonsThenPageModesNameThemselves) {
  tab().cursor = doc;
  const auto modes = page_mode_buttons(card());
  ASSERT_TRUE(modes);
  // The second mode button is pressed two units inside its corner, and the tip's a field gives
  // back its index, 1.
  const HoverTip mode = at((*modes)[1].x + 2, (*modes)[1].y + 2);
  EXPECT_EQ(mode.kind, 20);
  EXPECT_EQ(mode.a, 1);

  const std::array<Rect, 5> buttons = media_bar_layout(card());
  // Asks for the tip anew on each call, so the same button can be tried under another reveal or
  // another cursor.
  const auto on = [&](std::size_t i) { return at(buttons[i].x + 2, buttons[i].y + 2).kind; };
  tab().toolbar_reveal = 0.4F;
  EXPECT_NE(on(1), 16) << "a strip less than half out names nothing";
  tab().toolbar_reveal = 1.0F;
  EXPECT_EQ(on(0), 17);
  EXPECT_EQ(on(1), 16);
  EXPECT_EQ(on(2), 18) << "a document's page turns";
  // The strip stays fully out; the change of file alone takes the tip from button 3, while button
  // 0 keeps its own.
  tab().cursor = (dir.path() / "a" / "n.txt").string();
  EXPECT_EQ(on(3), HoverTip::kNone) << "a text does not turn: no tip";
  EXPECT_EQ(on(0), 17);
}

// The page pill of a document of several pages offers the jump, with the
// tip on the pointer, until the page field is open; a text's scrollbar
// tells how it scrolls.
TEST_F(PreviewCardTips, ThePagePillAndATextScrollbarNameThemselves) {
  // The pill's width depends on the shaped digits and slash, so the shared labels must be shaped
  // before a pill is measured.
  text::FontContext fonts = std::move(*text::FontContext::create());
  shape_shared_labels(ui.shared_labels, fonts);
  tab().cursor = doc;
  const PaneLayout layout = layout_panes(ui, area.content);
  const PaneRect& r = layout.rects.front();
  // Takes the tip function as an argument and reads the pane at call time, so one layout serves
  // both the pill and the scrollbar checks.
  const auto body_tip = [&](auto choose, float x, float y) {
    const PanePoint p{.layout = layout, .rect = r, .window_width = 900, .x = x - r.rect.x, .y = y - r.rect.y};
    return choose(ui, pane(), p);
  };
  const CardNumberLabels labels{
      .digits = ui.shared_labels.digits, .slash = ui.shared_labels.slash, .text_size = store::font_size()};
  const std::optional<Rect> pill = page_badge_rect(card(), 0, 3, labels);
  ASSERT_TRUE(pill);
  const float x = pill->x + pill->width / 2;
  const float y = pill->y + pill->height / 2;
  const HoverTip jump = body_tip(page_pill_tip, x, y);
  EXPECT_EQ(jump.kind, tip_kind::kPageJump);
  // The anchor is a strip 16 wide centred on the pointer, not the pill's own box: with the pointer
  // at 500 it runs from 492 to 508.
  EXPECT_FLOAT_EQ(jump.anchor.x, x - 8);
  EXPECT_FLOAT_EQ(jump.anchor.width, 16);
  EXPECT_FALSE(body_tip(page_pill_tip, x, pill->y - 6).shown()) << "above the pill";
  ui.page_jump.emplace();
  ui.page_jump->pane_id = pane().id;
  EXPECT_FALSE(body_tip(page_pill_tip, x, y).shown()) << "the field is open";
  // Closes the field again, so that the missing tip below is due to the single page.
  ui.page_jump.reset();
  ui.preview.page_counts[fs::path_hash(doc)] = preview::PageCount{.path = doc, .count = 1};
  EXPECT_FALSE(body_tip(page_pill_tip, x, y).shown()) << "one page shows no pill";
  // The strip scrolled to page 10 of 12: the pill, as wide as "10/12",
  // offers the jump out to its edge, past where "1/12" would end.
  ui.preview.page_counts[fs::path_hash(doc)] = preview::PageCount{.path = doc, .count = 12};
  tab().page_layout = 1;
  // Pages count from 0 here, so 9 is the tenth page. Setting current_page back to 0 afterwards
  // makes the scroll position the one sign of which page is shown.
  go_to_page(tab(), 9, 12, card(), page_aspect(WindowPreviewLookup(ui.preview), doc));
  tab().current_page = 0;
  const std::optional<Rect> first = page_badge_rect(card(), 0, 12, labels);
  const std::optional<Rect> tenth = page_badge_rect(card(), 9, 12, labels);
  ASSERT_TRUE(first && tenth);
  // Makes sure the probe below can tell the two pills apart. If the first ended at 100 and the
  // tenth at 104, the edge would be 103, inside the wide pill and outside the narrow one.
  ASSERT_GT(tenth->x + tenth->width, first->x + first->width + 2);
  const float edge = tenth->x + tenth->width - 1;
  EXPECT_EQ(body_tip(page_pill_tip, edge, y).kind, tip_kind::kPageJump) << "the page shown is 10";

  const std::string notes = (dir.path() / "a" / "n.txt").string();
  tab().cursor = notes;
  preview::TextPreview text;
  // Far more lines than the card can hold, so that it needs a vertical scrollbar.
  text.lines.assign(2000, "x");
  ui.preview.text_cache[preview::main_preview_key(notes)] = std::move(text);
  // The cached text is filed under a key made from the path; the owner entry ties that key back to
  // the path.
  preview::set_key_owner(ui.preview, preview::main_preview_key(notes), notes);
  const WindowPreviewLookup previews(ui.preview);
  const auto bars =
      shown_scrollbars(ShownCards{.labels = ui.shared_labels, .previews = previews, .memory = ui.preview_memory},
                       tab(), notes, card());
  // Two things can be absent, the set of bars and the vertical bar in it, and both are checked
  // before the track is read.
  ASSERT_TRUE(bars && bars->vertical);
  const Rect& track = bars->vertical->track;
  const HoverTip bar = body_tip(preview_scrollbar_tip, track.x + 2, track.y + track.height / 2);
  EXPECT_EQ(bar.kind, tip_kind::kTextScrollbar);
  EXPECT_EQ(bar.a, 0);
  EXPECT_EQ(chrome_tip_label(bar), "Wheel: scroll · Drag: jump");
  EXPECT_FALSE(body_tip(preview_scrollbar_tip, track.x - 20, track.y + track.height / 2).shown());
}

// A text stopped at its load limit explains the row after its last line;
// the lines above it and a text read whole explain nothing. The docked
// card holds about four rows, so two lines keep that row in view.
TEST_F(PreviewCardTips, TheLoadLimitRowExplainsItself) {
  const std::string notes = (dir.path() / "a" / "n.txt").string();
  tab().cursor = notes;
  preview::TextPreview text;
  text.lines.assign(2, "x");
  text.more = 1;
  text.total_bytes = preview::kMaxPreviewBytes;
  ui.preview.text_cache[preview::main_preview_key(notes)] = std::move(text);
  preview::set_key_owner(ui.preview, preview::main_preview_key(notes), notes);
  const PaneLayout layout = layout_panes(ui, area.content);
  const PaneRect& r = layout.rects.front();
  const auto tooltip_at = [&](float y) {
    const PanePoint p{
        .layout = layout, .rect = r, .window_width = 900, .x = card().x + 40 - r.rect.x, .y = y - r.rect.y};
    return text_limit_tooltip(ui, pane(), p);
  };
  const float line = text_card_line_height(store::font_size());
  // Rows start below the card's padding. The two loaded lines fill rows 0 and 1, so the limit row
  // is row 2; with a line height of 16 it would start 32 below the padding.
  const float limit_row = card().y + kCardPadding + 2 * line;
  ASSERT_LE(limit_row + line, card().y + card().height - kCardPadding) << "the row fits the card";
  const auto tip = tooltip_at(limit_row + line / 2);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->lines, (std::vector<std::string>{"Preview load limit reached",
                                                  "Loaded 64.0 MB · 2 lines; the rest of the file is not read",
                                                  "Find, select all and copy cover loaded content only"}));
  EXPECT_FLOAT_EQ(tip->anchor.y, limit_row);
  // Half a line above the limit row is the middle of row 1, which holds loaded text.
  EXPECT_FALSE(tooltip_at(limit_row - line / 2)) << "the last loaded line";
  // The pointer stays where the tip was found; clearing more is the one change.
  ui.preview.text_cache[preview::main_preview_key(notes)].more = 0;
  EXPECT_FALSE(tooltip_at(limit_row + line / 2)) << "read whole";
}

}  // namespace
}  // namespace quorin::ui
