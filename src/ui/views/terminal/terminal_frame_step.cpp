/*
 * Brings terminal tabs up to date before a frame is painted. For the active tab,
 * prepare_terminal_pane fits the grid to the pane, pumps output, then reshapes only the header
 * texts and rows that changed; background tabs are just pumped. Results are kept in the session's
 * TerminalPaintCache, where each row carries a hash of its cells. The cell size is one value
 * shared by all panes: until measure_terminal_cell has run, terminal_cell_size answers with an
 * estimate from the UI font size.
 */
#include "ui/views/terminal/terminal_frame_step.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/cell_width.h"
#include "base/fatal.h"
#include "base/utf8.h"
#include "ui/views/terminal/terminal_run.h"
#include "i18n/message_formatters.h"
#include "i18n/placeholders.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "base/utf8_iter.h"
#include "text/shape_text.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/terminal/terminal_paint_cache.h"

namespace quorin::ui {

namespace {

struct CellSlot {
  bool measured = false;
  float width = 0;
  float height = 0;
};

// The function-local static makes one slot for the whole program, so a new measurement applies to
// every pane at once.
CellSlot& cell_slot() {
  static CellSlot slot;
  return slot;
}

// The multiplication after each xor makes the order of the values count, so two swapped cells
// normally give a different hash.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v;
  return h * 0x100000001b3ULL;
}

// Covers what shape_row reads from a cell: character, foreground and attributes. If shape_row
// starts to use another field, mix it in here as well, or a change in that field alone leaves old
// runs on screen. The colour is packed into one number: kind 1 with 0x12, 0x34, 0x56 becomes
// 0x01123456.
std::uint64_t row_hash(const term::TerminalLine& cells) {
  std::uint64_t h = mix(0xcbf29ce484222325ULL, cells.size());
  for (const term::TerminalCell& c : cells) {
    h = mix(h, c.code_point);
    h = mix(h, (static_cast<std::uint64_t>(c.fg.kind) << 24) | (static_cast<std::uint64_t>(c.fg.v0) << 16) |
                   (static_cast<std::uint64_t>(c.fg.v1) << 8) | c.fg.v2);
    h = mix(h, c.attrs);
  }
  return h;
}

bool blank(const term::TerminalCell& c) { return c.code_point == 0 || c.code_point == U' '; }
bool wide(const term::TerminalCell& c) { return base::cell_width(c.code_point) == 2; }

// Cuts a row into runs of one colour, attribute set and width class; blank
// cells end runs and are never shaped.
void shape_row(TerminalRowSlot& slot, const term::TerminalLine& cells, text::FontContext& fonts, float font_size,
               float cell_height) {
  slot.runs.clear();
  std::size_t i = 0;
  while (i < cells.size()) {
    if (blank(cells[i])) {
      ++i;
      continue;
    }
    const term::TerminalCell& first = cells[i];
    const bool is_wide = wide(first);
    TerminalShapedRun run;
    run.fg = first.fg;
    run.attrs = first.attrs;
    run.first_col = static_cast<std::uint16_t>(i);
    std::string text;
    std::size_t j = i;
    while (j < cells.size()) {
      const term::TerminalCell& c = cells[j];
      // Such a cell stays inside the run without adding text. Two wide characters in columns 3 to
      // 6 (each followed by a 0 cell) make one run with first_col 3 and cells 4.
      if (c.code_point == 0 && j > i) {
        ++j;  // the right half of a wide character
        continue;
      }
      if (blank(c) || !(c.fg == first.fg) || c.attrs != first.attrs || wide(c) != is_wide) break;
      // Recorded before the character is appended, so it pairs the character's first byte with its
      // column inside the run. Two wide characters of three bytes each give (0, 0) and (3, 2).
      run.byte_cols.emplace_back(static_cast<std::uint32_t>(text.size()), static_cast<std::uint16_t>(j - i));
      base::append_utf8(text, c.code_point);
      ++j;
    }
    run.cells = static_cast<std::uint16_t>(j - i);
    run.layout = text::plain_text_layout(fonts, text, is_wide, font_size, cell_height);
    slot.runs.push_back(std::move(run));
    // The first cell always matches itself, so j is past i here and the outer loop moves on.
    i = j;
  }
}

std::string notice_heading(const TerminalSession& s) {
  using i18n::TextId;
  if (s.message) return std::string(i18n::tr(TextId::term_hint_retry));
  if (s.state == SessionState::Exited || s.state == SessionState::EndedWithoutCode) {
    return std::string(i18n::tr(TextId::term_hint_restart));
  }
  return std::string(i18n::tr(TextId::term_idle_hint));
}

void refresh_labels(TerminalSession& s, TerminalPaintCache& cache, text::FontContext& fonts) {
  using i18n::TextId;
  // Starts with every text empty, so a label that the present state does not fill is cleared below
  // instead of lingering from an earlier state.
  std::array<std::string, kTerminalLabelCount> t{};
  // A blank idle terminal shows its message in the notice in the middle; otherwise the same facts
  // go to the status text, so the two are never filled together.
  const bool idle = terminal_blank_and_idle(s);
  const bool ended = s.state == SessionState::Exited || s.state == SessionState::EndedWithoutCode;
  if (idle) {
    if (s.message) {
      t[kNoticeDetail] = i18n::msg_term_start_failed(*s.message);
    } else if (ended) {
      t[kNoticeDetail] = process_ended_text(s.state, s.exit_code);
    }
    t[kNoticeHeading] = notice_heading(s);
    t[kNoticeFolder] = i18n::fill_placeholder(i18n::tr(TextId::term_panel_cwd), "path", s.working_folder);
  } else if (s.message) {
    t[kStatus] = i18n::msg_term_start_failed(*s.message);
  } else if (ended) {
    t[kStatus] = process_ended_text(s.state, s.exit_code);
  } else if (s.state == SessionState::NotStarted) {
    t[kStatus] = std::string(i18n::tr(TextId::term_idle_hint));
  }
  t[kShellName] = shell_display_name(s.profile);
  t[kWorkingFolder] = base::utf8_lossy(s.working_folder);
  // Runs for each frame, so equal texts end it here. Only a changed text or a cleared
  // labels_shaped leads to new shaping.
  if (cache.labels_shaped && t == cache.texts) return;
  for (std::size_t k = 0; k < t.size(); ++k) {
    cache.labels[k].reset();
    if (!t[k].empty()) cache.labels[k] = text::shape_ui_text(fonts, t[k], text::LABEL_WIDTH_LIMIT);
  }
  cache.texts = std::move(t);
  cache.labels_shaped = true;
}

void shape_rows(TerminalSession& s, TerminalPaintCache& cache, text::FontContext& fonts) {
  const float font_size = text::ui_font_size();
  const float cell_height = terminal_cell_size().second;
  // The row hash knows nothing of font or cell size, so a change in either has to discard all
  // rows; otherwise unchanged text would keep its old size.
  if (font_size != cache.font_size || cell_height != cache.cell_height) {
    cache.rows.clear();
    cache.font_size = font_size;
    cache.cell_height = cell_height;
  }
  // Slots that survive the resize keep their runs, and added ones start out unshaped. After a
  // scroll the rows hold other cells, so their hashes differ and they are shaped again.
  cache.rows.resize(s.grid.rows);
  for (std::uint16_t r = 0; r < s.grid.rows; ++r) {
    if (r >= cache.rows.size()) base::fatal("terminal row cache is smaller than the grid");
    const term::TerminalLine& cells = term::terminal_screen_row(s.grid, r);
    TerminalRowSlot& slot = cache.rows[r];
    const std::uint64_t hash = row_hash(cells);
    if (slot.shaped && slot.hash == hash && slot.empty == cells.empty()) continue;
    slot.hash = hash;
    slot.empty = cells.empty();
    slot.shaped = true;
    shape_row(slot, cells, fonts, font_size, cell_height);
  }
}

}  // namespace

std::pair<float, float> terminal_cell_size() {
  const CellSlot& slot = cell_slot();
  if (slot.measured) return {slot.width, slot.height};
  const float size = text::ui_font_size();
  // At a UI font size of 14 this gives a width of 8.4 and a height of round(16.24) = 16; neither
  // falls below 1, as grid layout works with the cell size.
  return {std::max(0.6F * size, 1.0F), std::max(std::round(1.16F * size), 1.0F)};
}

void measure_terminal_cell(text::FontContext& fonts) {
  const float size = text::ui_font_size();
  const float height = std::max(std::round(1.16F * size), 1.0F);
  const text::TextLayout m = text::plain_text_layout(fonts, "MMMMMMMMMM", false, size, height);
  CellSlot& slot = cell_slot();
  // The average over ten letters: a text 84 wide gives a cell of 8.4. The height comes from the
  // font size by the same formula as the estimate, so measuring changes only the width.
  slot.width = std::max(text::text_width(m) / 10.0F, 1.0F);
  slot.height = height;
  slot.measured = true;
}

term::TerminalGridLayout pane_terminal_layout(const Pane& pane, const Rect& r) {
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  const float top = pane.tab_strip_height;
  // A pane 600 high with a 30 high tab strip and a 40 high toolbar band leaves a body of 530,
  // starting 30 down. A pane too low for both gets height 0, not a negative one.
  const term::TerminalRect area{r.x, r.y + top, r.width, std::max(0.0F, r.height - top - band)};
  const auto [cw, ch] = terminal_cell_size();
  return term::terminal_grid_layout(area, cw, ch);
}

bool prepare_terminal_pane(Pane& pane, const Rect& pane_rect, text::FontContext& fonts) {
  bool more = false;
  const term::TerminalGridLayout grid_layout = pane_terminal_layout(pane, pane_rect);
  for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
    Tab& tab = pane.tabs[i];
    if (!tab.terminal) continue;
    TerminalSession& s = *tab.terminal;
    if (i != pane.active) {
      // Hidden terminals still take in their output, but are neither resized nor shaped until they
      // become active. The |= calls the pump for each terminal, even when more is already true.
      more |= pump_terminal_output(s);
      continue;
    }
    // Fitting precedes the pump so that new output meets a grid of the present size, and shaping
    // comes last so that it sees the result of both.
    fit_terminal(s, grid_layout.cols, grid_layout.rows);
    more |= pump_terminal_output(s);
    if (!s.paint) s.paint = std::make_shared<TerminalPaintCache>();
    refresh_labels(s, *s.paint, fonts);
    shape_rows(s, *s.paint, fonts);
  }
  return more;
}

bool terminal_wants_frame(const Tab& tab) {
  if (!tab.terminal || !tab.terminal->child) return false;
  const term::PtyChild& child = *tab.terminal->child;
  // A live shell with nothing to say asks for no frames. The ended reader counts even with no
  // bytes left, or the end of the shell would wait for some other frame.
  return child.output_waiting() > 0 || child.reader_ended();
}

}  // namespace quorin::ui
