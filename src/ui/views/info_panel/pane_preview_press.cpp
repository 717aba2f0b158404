/*
 * Finds what lies under a window point on a pane's preview panel and carries out a press on it.
 * The lookups follow one pattern: fetch the loaded text or sheet by item path, take the scroll
 * offsets kept for the tab if they belong to that item, and pass both to the card's layout
 * functions. A press is offered in a fixed order to the page-layout buttons, the scrollbars, the
 * panel's controls and then the text, cell bar or sheet, and the first taker ends the search.
 * Dragging a held scrollbar writes the same kept offsets that the lookups read.
 */
#include "ui/views/info_panel/pane_preview_press.h"

#include <cmath>
#include <optional>
#include <string>

#include "preview/requests/file_kinds.h"
#include "store/settings/display_scale.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/preview/preview_panel_state.h"
#include "ui/views/preview/preview_readiness.h"
#include "ui/views/preview/sheet_card_pointer.h"
#include "ui/views/preview/tab_playback_control.h"
#include "ui/views/preview/text_card_pointer.h"

namespace quorin::ui {

namespace {

// The panel's preview area in the window, from the same geometry the
// painters lay the pane out with.
std::optional<Rect> panel_in_window(const Pane& pane, const Rect& pane_rect) {
  const Tab& tab = active_tab(pane);
  PaneViewGeometry g{.pane = Rect{0.0F, 0.0F, pane_rect.width, pane_rect.height},
                     .header = pane_header_metrics(pane.tab_strip_height),
                     .bottom_band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band,
                     .split = {}};
  // The split is filled in last because it is computed from the header and band already stored in
  // this geometry.
  g.split = split_preview_panel(tab, g.header, pane_rect.width, pane_rect.height, g.bottom_band);
  std::optional<Rect> panel = info_panel_rect(tab, g);
  if (!panel) return std::nullopt;
  // The geometry puts the pane at the origin, so the pane's own position is added to get window
  // pixels.
  panel->x += pane_rect.x;
  panel->y += pane_rect.y;
  return panel;
}

TextViewMemory text_view_of(const PreviewFrameMemory& memory, const Tab& tab, const std::string& item) {
  const TabPreviewMemory* kept = tab_memory(memory, tab);
  return kept != nullptr && kept->text_view.path == item ? kept->text_view : TextViewMemory{.path = item};
}

// Works as for text. The sheet index matters too: a view kept at sheet 3 of another file must not
// choose the sheet of this one, so the new view starts at sheet 0.
SheetViewMemory sheet_view_of(const PreviewFrameMemory& memory, const Tab& tab, const std::string& item) {
  const TabPreviewMemory* kept = tab_memory(memory, tab);
  return kept != nullptr && kept->sheet_view.path == item ? kept->sheet_view
                                                          : SheetViewMemory{.path = item, .sheet = 0, .scroll_x = 0, .scroll_y = 0};
}

// The offset a held bar moves: the text's or the sheet's, by its axis;
// the view starts over first when it kept another file.
float& held_scroll(const PreviewPressWindow& window, const Tab& tab, const std::string& item, std::uint8_t axis) {
  // The result is a reference into the kept memory, so writing through it moves the view for the
  // lookups that follow.
  TabPreviewMemory& kept = window.memory.tabs[tab.tab_id];
  if (preview::is_text_file(item)) {
    if (kept.text_view.path != item) kept.text_view = TextViewMemory{.path = item};
    // Axis 0 is the vertical bar; any other value means the horizontal one.
    return axis == 0 ? kept.text_view.scroll : kept.text_view.scroll_x;
  }
  // Whatever is not text is taken for a sheet here. The caller has already found a scrollbar for
  // the item, and shown_scrollbars gives one for text and spreadsheets only.
  if (kept.sheet_view.path != item) kept.sheet_view = SheetViewMemory{.path = item, .sheet = 0, .scroll_x = 0, .scroll_y = 0};
  return axis == 0 ? kept.sheet_view.scroll_y : kept.sheet_view.scroll_x;
}

// A press on the text: Shift over a selection extends it (and is no
// click); otherwise the window counts the click.
std::optional<TextPress> text_press(const PreviewPressWindow& window, const Tab& tab, const std::string& item,
                                    const Rect& card, float x, float y) {
  const std::optional<TextCardHit> hit = shown_text_hit(window, tab, item, card, x, y);
  if (!hit) return std::nullopt;
  TextPress press{.hit = *hit, .shift = window.shift, .clicks = 1};
  // Extending needs Shift, a point that is not before_text, and a selection already set. The
  // counter is then not called and clicks stays 1, so a Shift press cannot become part of a double
  // click. Shift without a selection is counted like a plain press, though press.shift is still
  // true.
  const bool extends = window.shift && !hit->before_text && tab.text_selection.set;
  if (!extends && window.count_text_click) press.clicks = window.count_text_click(hit->at);
  return press;
}

}  // namespace

std::optional<TextPosition> shown_text_point(const PreviewPressWindow& window, const Tab& tab, const std::string& item,
                                             const Rect& card, float x, float y) {
  const preview::TextPreview* text = window.previews.text_preview(item);
  if (text == nullptr) return std::nullopt;
  const TextViewMemory view = text_view_of(window.memory, tab, item);
  // The horizontal offset goes before the vertical one. Both are floats, so swapping them would
  // still compile.
  return text_card_point(card, *text, window.labels.digits, view.scroll_x, view.scroll, x, y);
}

std::optional<TextCardHit> shown_text_hit(const PreviewPressWindow& window, const Tab& tab, const std::string& item,
                                          const Rect& card, float x, float y) {
  const preview::TextPreview* text = window.previews.text_preview(item);
  if (text == nullptr) return std::nullopt;
  const TextViewMemory view = text_view_of(window.memory, tab, item);
  return text_card_hit(card, *text, window.labels.digits, view.scroll_x, view.scroll, x, y);
}

SheetCardHit shown_sheet_point(const PreviewPressWindow& window, const Tab& tab, const std::string& item,
                               const Rect& card, float x, float y) {
  const TabPreviewMemory* kept = tab_memory(window.memory, tab);
  // Unlike sheet_view_of, this puts no new view in place of a missing one: unless the tab keeps a
  // view of this very item, the hit is empty.
  if (kept == nullptr || kept->sheet_view.path != item) return {};
  const SheetViewMemory& view = kept->sheet_view;
  const preview::SheetPreview* sheet = window.previews.sheet_preview(item, view.sheet);
  if (sheet == nullptr) return {};
  return sheet_card_point(card, *sheet, window.labels.digits, view, x, y);
}

std::optional<PreviewScrollbars> shown_scrollbars(const ShownCards& window, const Tab& tab, const std::string& item,
                                                  const Rect& card) {
  const float digit_width = widest_digit_width(window.labels.digits);
  if (preview::is_text_file(item)) {
    const preview::TextPreview* text = window.previews.text_preview(item);
    if (text == nullptr) return std::nullopt;
    const TextViewMemory view = text_view_of(window.memory, tab, item);
    return text_card_scrollbars(card, *text, store::font_size(), digit_width, view.scroll_x, view.scroll);
  }
  if (!preview::is_spreadsheet_file(item)) return std::nullopt;
  // The view comes before the sheet because its sheet index decides which sheet of the file is
  // looked up.
  const SheetViewMemory view = sheet_view_of(window.memory, tab, item);
  const preview::SheetPreview* sheet = window.previews.sheet_preview(item, view.sheet);
  if (sheet == nullptr) return std::nullopt;
  const std::optional<SheetCardLayout> layout =
      sheet_card_layout(card, *sheet, store::font_size(), digit_width, view.scroll_x, view.scroll_y);
  if (!layout) return std::nullopt;
  return sheet_card_scrollbars(*layout);
}

// Uses the same kept view, font size and digit width as shown_scrollbars, so the lines and the
// bars agree. A change to one of these inputs belongs in both.
std::optional<TextCardLayout> shown_text_layout(const ShownCards& shown, const Tab& tab, const std::string& item,
                                                const Rect& card) {
  const preview::TextPreview* text = shown.previews.text_preview(item);
  if (text == nullptr) return std::nullopt;
  const TextViewMemory view = text_view_of(shown.memory, tab, item);
  return text_card_layout(card, *text, store::font_size(), widest_digit_width(shown.labels.digits), view.scroll_x,
                          view.scroll);
}

std::optional<InspectorBar> shown_cell_bar(const ShownCards& window, const Tab& tab, std::uint32_t pane_id,
                                           const std::string& item, const Rect& card) {
  if (!preview::is_spreadsheet_file(item)) return std::nullopt;
  // A find bar open on another file does not count, as it takes no room above this card.
  const bool find_bar_shown = window.find != nullptr && window.find->path == item;
  return sheet_cell_bar(card, window.sheet_bar, tab.sheet_selection, pane_id, sheet_view_of(window.memory, tab, item).sheet,
                        find_bar_shown, store::font_size());
}

bool drag_shown_scrollbar(const PreviewPressWindow& window, const Tab& tab, const std::string& item, const Rect& card,
                          const capture::TextScrollbar& held, float x, float y) {
  // The bars are worked out again on each call from the current offsets. If the content is no
  // longer loaded, or now fits along this axis, there is no bar to follow and nothing moves.
  const std::optional<PreviewScrollbars> bars = shown_scrollbars(window.cards(), tab, item, card);
  if (!bars || !bars->by_axis(held.axis)) return false;
  // The vertical bar follows y and the horizontal one x. The grab was measured at the press and
  // stays the same for the whole drag.
  const float to = scroll_from_scrollbar(*bars->by_axis(held.axis), held.axis, held.axis == 0 ? y : x, held.grab);
  float& scroll = held_scroll(window, tab, item, held.axis);
  // Tiny moves are dropped: from 120.0 to 120.005 the offset stays at 120.0 and the result is
  // false.
  if (std::abs(scroll - to) < 0.01F) return false;
  scroll = to;
  return true;
}

PreviewPress press_preview_panel_of(const PreviewPressWindow& window, Pane& pane,
                                    const std::optional<std::string>& item, const Rect& pane_rect, float x, float y) {
  Tab& tab = active_tab(pane);
  // The plug-in and the decoded flag start out unset and are filled in further down, once it is
  // known that there is an item.
  PreviewPanelFacts facts{.panel = panel_in_window(pane, pane_rect),
                          .item = item,
                          .media_plugin = std::nullopt,
                          .media = nullptr,
                          .display_scale = store::effective_ui_scale(),
                          .time_label_width = time_label_width(window.labels),
                          .strip_reveal = tab.toolbar_reveal,
                          .decoded_preview_shown = false,
                          .volume = store::preview_volume(),
                          .muted = store::preview_muted()};
  // A reference to the tab's own pointer, so what the playback control does to it stays with the
  // tab. The later lookups in this press index the same tab id, so they add no entry to the memory
  // while the reference is in use.
  std::unique_ptr<plugins::TabMedia>& media = window.memory.tabs[tab.tab_id].media;
  facts.media = media.get();
  // The page-layout switcher of a document of two pages or more; the page
  // shown so far stays in view.
  if (const std::uint16_t pages = facts.item ? window.previews.page_count(*facts.item).value_or(0) : 0;
      facts.panel && pages >= 2) {
    if (const auto buttons = page_mode_buttons(*facts.panel)) {
      for (std::size_t i = 0; i < buttons->size(); ++i) {
        if (!rect_contains((*buttons)[i], x, y)) continue;
        // The button's index is the layout it asks for, so the third button asks for layout 2. A
        // press that changes nothing is still taken and ends here as Unchanged, without reaching
        // the controls below.
        const bool changed = set_page_layout(tab, static_cast<std::uint8_t>(i), pages, *facts.panel,
                                             page_aspect(window.previews, *facts.item));
        return changed ? PreviewPress::Repaint : PreviewPress::Unchanged;
      }
    }
  }
  if (facts.item) {
    facts.media_plugin = preview::media_plugin_for_file(*facts.item);
    facts.decoded_preview_shown = preview_image_ready(window.previews, tab, *facts.item);
  }
  // The text's or sheet's scrollbars: the pointer holds the thumb and the
  // view jumps to put it there.
  if (facts.item && facts.panel) {
    const std::optional<PreviewScrollbars> bars = shown_scrollbars(window.cards(), tab, *facts.item, *facts.panel);
    // scrollbar_axis_at has to name an axis whose bar is present, since by_axis is dereferenced
    // for it without a further test.
    if (const std::optional<std::uint8_t> axis = bars ? scrollbar_axis_at(*bars, x, y) : std::nullopt) {
      const capture::TextScrollbar held{
          .pane_id = pane.id, .grab = scrollbar_grab(*bars->by_axis(*axis), *axis, x, y), .axis = *axis};
      window.capture = held;
      // The result is ignored: the press repaints even if the view did not move, because the
      // painter is also told which bar is held.
      drag_shown_scrollbar(window, tab, *facts.item, *facts.panel, held, x, y);
      return PreviewPress::Repaint;
    }
  }
  // The facts must be complete by now, as the state is built from them.
  const PreviewPanelState state = preview_panel_state(tab, facts, x, y);
  const std::string shown = facts.item.value_or(std::string{});
  TabPlaybackControl playback(media, shown, facts.media_plugin.value_or(std::string{}));
  TabPreviewActions actions(tab, shown, pane.id, window.capture, playback);
  const PreviewPress pressed = preview_panel_press(state, x, y, actions);
  // Unchanged counts as handled too. Past this line the panel is known to exist, which the card
  // tests below rely on.
  if (pressed != PreviewPress::NotHandled || !facts.panel) return pressed;
  bool taken = false;
  if (preview::is_text_file(shown)) {
    const preview::TextPreview* text = window.previews.text_preview(shown);
    // The text is tested first, so text_press does not run, and no click is counted, while the
    // text is still loading.
    taken = text != nullptr &&
            press_text_card(tab, window.capture, pane.id, *text, text_press(window, tab, shown, *facts.panel, x, y));
  } else if (const std::optional<InspectorBar> bar = shown_cell_bar(window.cards(), tab, pane.id, shown, *facts.panel);
             bar && holds_point(bar->bar, x, y)) {
    // The cell bar lies over the card, so it is tried before the sheet; otherwise a press on it
    // would reach the cell beneath. Reading cell_label relies on a bar being returned only when
    // sheet_bar is set.
    taken = press_cell_bar(tab, window.capture, pane.id, *bar, window.sheet_bar->cell_label, x, y);
  } else if (preview::is_spreadsheet_file(shown)) {
    // A reference to the kept view and not a copy, so that a sheet chosen by this press is the one
    // later lookups read.
    SheetViewMemory& view = window.memory.tabs[tab.tab_id].sheet_view;
    taken = press_sheet_card(tab, view, window.capture, pane.id, shown_sheet_point(window, tab, shown, *facts.panel, x, y));
  }
  return taken ? PreviewPress::Repaint : PreviewPress::NotHandled;
}

}  // namespace quorin::ui
