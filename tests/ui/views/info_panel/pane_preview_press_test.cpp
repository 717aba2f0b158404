/*
 * Presses on the docked preview panel are checked at two depths. The plain tests build the panel's
 * facts by hand, turn them into a panel state and pass the press to actions backed by a fake
 * opener, then compare the answer, the tab's media and the opener's request. The window tests send
 * mouse events through handle_mouse_button and look at the pointer capture, the page layout or the
 * scroll position. What those previews show is written straight into the window's preview caches,
 * because the files on disk hold a single byte.
 */
#include "ui/views/info_panel/pane_preview_press.h"

#include <gtest/gtest.h>

#include "preview/requests/key_owners.h"
#include "fs/locations/path_hash.h"
#include "ui/views/preview/page_layouts.h"

#include <optional>
#include <string>
#include <variant>

#include "ui/views/file_view/gallery_position.h"
#include "preview/requests/preview_keys.h"
#include "support/ui_window_fixture.h"
#include "ui/window/input/drag_motion.h"
#include "ui/window/input/pointer_press.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/preview/preview_panel_state.h"
#include "ui/views/preview/tab_playback_control.h"

namespace quorin::ui {
namespace {

// What the opener was asked for; it starts (or refuses) as told.
struct FakeOpener {
  // Stays empty until the opener runs, so a test can tell that nothing was asked for.
  std::optional<plugins::PlaybackOpenInput> asked;
  bool starts = true;
  plugins::PlaybackOpener fn() {
    // The lambda holds a pointer to this object, so the FakeOpener has to stay alive for as long
    // as the returned function may run.
    return [this](plugins::PlaybackOpenInput input) {
      asked = std::move(input);
      return starts;
    };
  }
};

// One press on a tab's panel as the pane press handler makes it, with the
// tab's playback in `media`.
PreviewPress press(Tab& tab, const PreviewPanelFacts& facts, std::unique_ptr<plugins::TabMedia>& media,
                   FakeOpener& opener, float x, float y) {
  // Media already in the caller's facts is overwritten with the current one, so a second press
  // sees what the first left in `media`.
  PreviewPanelFacts seen = facts;
  seen.media = media.get();
  const PreviewPanelState state = preview_panel_state(tab, seen, x, y);
  // The control works on the caller's own pointer, which lets a press create or replace the
  // playback the test inspects afterwards.
  TabPlaybackControl playback(media, facts.item.value_or(""), facts.media_plugin.value_or(""), opener.fn());
  DragCapture capture;
  TabPreviewActions actions(tab, facts.item.value_or(""), 1, capture, playback);
  return preview_panel_press(state, x, y, actions);
}

PreviewPanelFacts clip_facts(Rect panel, float scale) {
  return {.panel = panel, .item = "/m/Clip.VID", .media_plugin = "Player", .display_scale = scale,
          .time_label_width = 30.0F};
}

TEST(PanePreviewPress, ThePlayButtonOpensTheItemWithItsPluginAtThePanelsSize) {
  struct Case {
    const char* what;
    Rect panel;
    float scale;
    float x, y;
    bool plugin;
    PreviewPress answer;
    std::uint32_t width, height, scale_milli;
  };
  // The last three numbers are the panel's width and height times the scale, then the scale in
  // thousandths. 2000 x 900 at 1.5 gives 3000 x 1350, and the width is cut to 2560; 20 x 20 at 1
  // is raised to 64 x 64. With the panel at x 10 the button starts at x 128, so a press at 128 is
  // taken and one at 127 is not.
  const Case cases[] = {
      // The button spans x + 118..182 and y + 68..132 of a 300 x 200 panel.
      {"centre at scale 2", {10, 20, 300, 200}, 2.0F, 160, 120, true, PreviewPress::Repaint, 600, 400, 2000},
      {"left edge", {10, 20, 300, 200}, 1.0F, 128, 88, true, PreviewPress::Repaint, 300, 200, 1000},
      {"a tiny panel asks for 64 px", {0, 0, 20, 20}, 1.0F, 10, 10, true, PreviewPress::Repaint, 64, 64, 1000},
      {"a huge one for 2560", {0, 0, 2000, 900}, 1.5F, 1000, 450, true, PreviewPress::Repaint, 2560, 1350, 1500},
      {"just left of the button", {10, 20, 300, 200}, 1.0F, 127, 120, true, PreviewPress::NotHandled, 0, 0, 0},
      {"no plug-in plays it", {10, 20, 300, 200}, 1.0F, 160, 120, false, PreviewPress::NotHandled, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Tab tab;
    PreviewPanelFacts facts = clip_facts(c.panel, c.scale);
    if (!c.plugin) facts.media_plugin.reset();
    std::unique_ptr<plugins::TabMedia> media;
    FakeOpener opener;
    EXPECT_EQ(press(tab, facts, media, opener, c.x, c.y), c.answer) << c.what;
    // An unhandled press must leave the tab without media and the opener unasked; the checks below
    // would dereference both.
    if (c.answer == PreviewPress::NotHandled) {
      EXPECT_FALSE(media) << c.what;
      EXPECT_FALSE(opener.asked) << c.what;
      continue;
    }
    ASSERT_TRUE(media && opener.asked) << c.what;
    EXPECT_EQ(media->path, "/m/Clip.VID");
    EXPECT_EQ(media->plugin, "Player");
    const auto* opening = std::get_if<plugins::MediaOpening>(&media->state);
    ASSERT_TRUE(opening) << c.what;
    EXPECT_EQ(opening->slot, opener.asked->slot) << "the tab waits on the slot the opener fills";
    EXPECT_EQ(opener.asked->path, "/m/Clip.VID");
    // The extension is passed in lower case and without its dot, while the path keeps the case it
    // was given.
    EXPECT_EQ(opener.asked->extension, "vid");
    EXPECT_EQ(opener.asked->max_width, c.width) << c.what;
    EXPECT_EQ(opener.asked->max_height, c.height) << c.what;
    EXPECT_EQ(opener.asked->scale_milli, c.scale_milli) << c.what;
  }
}

TEST(PanePreviewPress, AnOpenerThatCannotStartFailsTheTabAndTheBarThenOpensNothing) {
  Tab tab;
  const PreviewPanelFacts facts = clip_facts({0, 0, 600, 400}, 1.0F);
  std::unique_ptr<plugins::TabMedia> media;
  FakeOpener opener;
  opener.starts = false;
  // A refused start still counts as handled: the tab now holds media in the failed state, so the
  // panel has to be painted again.
  EXPECT_EQ(press(tab, facts, media, opener, 300, 200), PreviewPress::Repaint);
  ASSERT_TRUE(media);
  EXPECT_TRUE(std::holds_alternative<plugins::MediaFailed>(media->state));

  // Failed or opening, the tab has a bar but no player: its play button
  // is taken and starts nothing; the play button in the middle is gone.
  const PreviewPanelState failed = preview_panel_state(tab, PreviewPanelFacts{facts}, 0, 0);
  EXPECT_EQ(failed.playback, PreviewPanelState::Playback::None) << "facts without the media: none plays";
  PreviewPanelFacts with_media = facts;
  with_media.media = media.get();
  const PreviewPanelState state = preview_panel_state(tab, with_media, 0, 0);
  ASSERT_TRUE(state.player_bar);
  EXPECT_FALSE(state.player);
  EXPECT_EQ(*state.player_bar, *player_bar_layout(*facts.panel, facts.time_label_width)) << "as painted";
  // Clears the request recorded by the first press, which would otherwise make the check for an
  // unasked opener fail. The fresh opener is also willing to start, so a wrongly forwarded press
  // would show.
  opener = FakeOpener{};
  const Rect play = state.player_bar->play;
  EXPECT_EQ(press(tab, facts, media, opener, play.x + 1, play.y + 1), PreviewPress::Repaint);
  // The same point opened the item at the start of the test; with media present for this item,
  // even failed, the middle takes no press.
  EXPECT_EQ(press(tab, facts, media, opener, 300, 200), PreviewPress::NotHandled);
  EXPECT_FALSE(opener.asked);
  EXPECT_TRUE(std::holds_alternative<plugins::MediaFailed>(media->state));

  // Media left from another item does not count for this one.
  media->path = "/m/other.vid";
  opener.starts = true;
  // The path no longer matches the item, so the middle button is back and the press replaces the
  // stale media with an opening one.
  EXPECT_EQ(press(tab, facts, media, opener, 300, 200), PreviewPress::Repaint);
  EXPECT_EQ(media->path, "/m/Clip.VID");
  EXPECT_TRUE(std::holds_alternative<plugins::MediaOpening>(media->state));
}

// A details view with its docked panel on a picture, pressed through the
// window's press handling.
class PanePreviewPressWindow : public quorin::testing::UiWindowTest {
 protected:
  // The cursor is placed on the picture, so tests about another file must move it before they ask
  // for the panel.
  PanePreviewPressWindow() {
    dir.write("a/pic.png", "x");
    dir.write("a/doc.pdf", "x");
    dir.write("a/notes.txt", "x");
    open_window((dir.path() / "a").string(), 900.0F);
    tab().preview_hidden = false;
    tab().cursor = (dir.path() / "a" / "pic.png").string();
    hooks.pane.preview_memory = &memory;
  }

  // Worked out anew on each call from the current tab, in window coordinates. It takes the first
  // pane's rectangle but the focused pane's header and toolbar, which belong together while the
  // window has one pane. The panel must be showing, as the optional rectangle is dereferenced
  // unchecked.
  Rect panel() {
    const Rect pane = layout_panes(ui, area.content).rects.front().rect;
    const Pane& p = focused_pane(ui);
    const PanelSplit split = split_preview_panel(tab(), pane_header_metrics(p.tab_strip_height), pane.width,
                                                 pane.height,
                                                 pane_toolbar_height(p.toolbar_reveal, p.rename_bar_height).band);
    Rect r = *docked_info_panel_rect(tab(), split);
    // The docked rectangle is relative to its pane, while the pointer is in window coordinates.
    r.x += pane.x;
    r.y += pane.y;
    return r;
  }
  // Sends the press without a release, so a capture it starts is still held when the test looks at
  // it.
  void click_middle() {
    const Rect r = panel();
    ui.pointer_x = r.x + r.width / 2;
    ui.pointer_y = r.y + r.height / 2;
    handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks);
  }

  PreviewFrameMemory memory;
  PaneArea area{Rect{0, 0, 900, 600}, 900, 600};
  PointerPressHooks hooks;
};

TEST_F(PanePreviewPressWindow, AZoomedDecodedPictureStartsAPanAndAnUnzoomedOneDoesNot) {
  ASSERT_TRUE(ui::current_item_path(tab()));
  const std::string shown = *ui::current_item_path(tab());
  // The size and the key's owner together stand in for a finished decode of this picture.
  ui.preview.image_sizes[preview::main_preview_key(shown)] = {400, 300};
  preview::set_key_owner(ui.preview, preview::main_preview_key(shown), shown);
  tab().zoom = 1.0F;
  click_middle();
  EXPECT_FALSE(std::holds_alternative<capture::PreviewPan>(ui.pointer.capture)) << "zoom 1 never pans";
  // Ends the first press, so that the second one starts with the button up.
  handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, false, 0}, hooks);

  tab().zoom = 2.0F;
  click_middle();
  const auto* pan = std::get_if<capture::PreviewPan>(&ui.pointer.capture);
  ASSERT_TRUE(pan);
  EXPECT_EQ(pan->pane_id, focused_pane(ui).id);
  EXPECT_FLOAT_EQ(pan->press_x, static_cast<float>(ui.pointer_x));
}

TEST_F(PanePreviewPressWindow, TheSwitcherOfAPagedDocumentChoosesItsLayout) {
  const std::string doc = (dir.path() / "a" / "doc.pdf").string();
  tab().cursor = doc;
  // Presses and releases the button at index `i`, which is also the layout it chooses. It returns
  // silently when there are no button rectangles, hence the assertion before its first use.
  const auto press_button = [&](std::size_t i) {
    const auto buttons = page_mode_buttons(panel());
    if (!buttons) return;
    ui.pointer_x = (*buttons)[i].x + 13;
    ui.pointer_y = (*buttons)[i].y + 10;
    handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks);
    handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, false, 0}, hooks);
  };
  ASSERT_TRUE(page_mode_buttons(panel()));
  // The rectangles depend on the panel alone and exist even without a switcher, so this press
  // lands where button 2 would be and must change nothing.
  press_button(2);
  EXPECT_EQ(tab().page_layout, 0) << "one page, or none known: no switcher";
  // The count is filed under the path's hash and carries the path itself as well.
  ui.preview.page_counts[fs::path_hash(doc)] = preview::PageCount{.path = doc, .count = 3};
  press_button(2);
  EXPECT_EQ(tab().page_layout, 2);
  press_button(1);
  EXPECT_EQ(tab().page_layout, 1);
}

// A long text in the docked panel: a press on its bar's track jumps the
// view there and holds the thumb by its middle; moving the pointer drags
// it to the end and no further.
TEST_F(PanePreviewPressWindow, ThePanelsTextScrollbarJumpsAndDrags) {
  const std::string notes = (dir.path() / "a" / "notes.txt").string();
  tab().cursor = notes;
  preview::TextPreview text;
  // 2000 lines are far more than the panel can show, which gives it a vertical bar.
  text.lines.assign(2000, "x");
  ui.preview.text_cache[preview::main_preview_key(notes)] = std::move(text);
  preview::set_key_owner(ui.preview, preview::main_preview_key(notes), notes);
  // The drag below is given the window state but no hooks, so the press has to write its scroll
  // position to the window's own memory rather than the fixture's.
  hooks.pane.preview_memory = &ui.preview_memory;
  const Rect card = panel();
  const WindowPreviewLookup previews(ui.preview);
  // Reads the bar's geometry from the same caches and memory that the press will use, before
  // anything has scrolled.
  const PreviewPressWindow reader{
      .capture = ui.pointer.capture, .labels = ui.shared_labels, .previews = previews, .memory = ui.preview_memory};
  const auto bars = shown_scrollbars(reader.cards(), tab(), notes, card);
  ASSERT_TRUE(bars && bars->vertical);
  const PreviewScrollbar bar = *bars->vertical;
  const float range = bar.range;

  ui.pointer_x = bar.track.x + 2;
  // Half way down the track is clear of the short thumb, which is still at the top. Holding the
  // thumb by its middle leaves equal travel above and below it, hence a scroll of half the range.
  ui.pointer_y = bar.track.y + bar.track.height / 2;
  handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks);
  const auto* held = std::get_if<capture::TextScrollbar>(&ui.pointer.capture);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->axis, 0);
  EXPECT_FLOAT_EQ(held->grab, bar.thumb.height / 2);
  const TextViewMemory& view = ui.preview_memory.tabs[tab().tab_id].text_view;
  EXPECT_EQ(view.path, notes);
  EXPECT_NEAR(view.scroll, range / 2, 1.0F) << "the thumb's middle lands under the pointer";

  // 300 px past the track's end would scroll beyond the range if the drag were not clamped.
  ui.pointer_y = bar.track.y + bar.track.height + 300;
  EXPECT_TRUE(drag_update(ui, area));
  EXPECT_FLOAT_EQ(ui.preview_memory.tabs[tab().tab_id].text_view.scroll, range);
  // With the pointer unmoved the scroll stays the same, and the false result reports that nothing
  // changed.
  EXPECT_FALSE(drag_update(ui, area)) << "already at the end";
  handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, false, 0}, hooks);
  EXPECT_FALSE(capture_active(ui.pointer.capture));
}

}  // namespace
}  // namespace quorin::ui
