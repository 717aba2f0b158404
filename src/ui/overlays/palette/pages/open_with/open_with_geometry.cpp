/*
 * Computes where the parts of the Open With page lie and which of them is under a point. lay_out
 * places the visible rows from first_visible on, and hit tests a point against that layout, then
 * asks the helper for the row's kind which control was met. The same rectangle helpers serve the
 * controls inside a row, so their geometry is defined in one place. The page shows either its own
 * rows or, while the picker is open, the filtered programs; row count, height and input strip all
 * switch on that one state.
 */
#include "ui/overlays/palette/pages/open_with/open_with_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

constexpr float kChipGap = 6;
constexpr float kExtensionFieldWidth = 120;

// Inside with the left and top edges, without the right and bottom ones.
bool inside_open(const Rect& r, float px, float py) {
  return px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height;
}

bool picker_open(const OpenWithPage& page) { return page.input == OpenWithInput::picker; }

// `row` indexes the list shown at the moment: filtered programs of one fixed height while the
// picker is open, otherwise page rows that each bring their own height.
float open_with_row_height_at(const OpenWithPage& page, std::size_t row) {
  return picker_open(page) ? OpenWithPage::kProgramRowHeight : page.list.rows[row].height;
}

std::size_t open_with_row_count(const OpenWithPage& page) {
  return picker_open(page) ? page.filtered.size() : page.list.rows.size();
}

// Only the program picker shows the filter line under the header.
float open_with_input_strip(const OpenWithPage& page) { return picker_open(page) ? 38.0F : 0.0F; }

// The height left for rows below the 52 px header and the picker's input strip. A panel 500 high
// has 432 for the page's rows and 394 for the picker. Of the 16 px taken off, lay_out puts 8 above
// the rows, so 8 remain below.
float open_with_room(const OpenWithPage& page, const Rect& panel) {
  return panel.height - 52 - open_with_input_strip(page) - 16;
}

SettingsElement scope_row_hit(const OpenWithPage& page, const Rect& r, float px, float py) {
  // Chips are 24 px high and centred in the row, so a point more than 12 px from the middle misses
  // them all. After this only the x position has to be compared.
  if (std::abs(py - (r.y + r.height / 2)) > 12) return element(EK::Panel);
  const std::vector<Rect> chips = open_with_chip_rects(page, r);
  // The last rectangle is not a scope but the add button, so the loop stops one short of it. That
  // button is present even without scopes, which makes chips.back() valid.
  for (std::size_t i = 0; i + 1 < chips.size(); ++i) {
    if (px >= chips[i].x && px < chips[i].x + chips[i].width) return element(EK::OpenWithExtChip, i);
  }
  const Rect& add = chips.back();
  if (px >= add.x && px < add.x + add.width) {
    // While an extension is being typed, the same place holds the text field instead of the
    // button.
    return element(page.input == OpenWithInput::extension ? EK::QueryField : EK::OpenWithAddExt);
  }
  return element(EK::Panel);
}

SettingsElement pin_row_hit(const OpenWithPage& page, const Rect& r, std::size_t row, float px, float py) {
  // A page row is not a pin number; page.values translates it. The elements returned carry the
  // page row, not the pin.
  const std::size_t pin = page.values[row];
  const std::array<Rect, 3> buttons = pin_button_rects(r);
  // The first pin cannot move up, nor the last one down; their buttons then count as plain panel.
  // The first value tells the direction, 1 for up and 0 for down.
  if (pin > 0 && inside_open(buttons[0], px, py)) return element_a(EK::OpenWithMove, 1, row);
  if (pin + 1 < page.pins.size() && inside_open(buttons[1], px, py)) return element_a(EK::OpenWithMove, 0, row);
  if (inside_open(buttons[2], px, py)) return element(EK::OpenWithRemove, row);
  return element(EK::Panel);
}

SettingsElement max_row_hit(const OpenWithPage& page, const Rect& r, float px, float py) {
  const Rect group = open_with_max_group_rect(page, r);
  if (!inside_open(group, px, py)) return element(EK::Panel);
  const std::size_t n = OpenWithPage::kMaxValues.size();
  // The group is cut into equal parts: with 4 values in 120 px each takes 30, and an offset of 70
  // gives floor(70 / 30) = 2. The limit to n - 1 below catches a rounding result at the right
  // edge.
  const auto chip = static_cast<std::size_t>(std::floor((px - group.x) / (group.width / static_cast<float>(n))));
  return element(EK::OpenWithMaxSegment, std::min(chip, n - 1));
}

SettingsElement page_row_hit(const OpenWithPage& page, const Rect& r, std::size_t row, float px, float py) {
  switch (page.list.rows[row].kind) {
    case OpenWithPage::kScopeRow: return scope_row_hit(page, r, px, py);
    case OpenWithPage::kPinRow: return pin_row_hit(page, r, row, px, py);
    case OpenWithPage::kAddProgramRow: return element(EK::OpenWithAddProgram, row);
    case OpenWithPage::kRecommendedRow: return element(EK::OpenWithRecommended, row);
    case OpenWithPage::kMaxRow: return max_row_hit(page, r, px, py);
    default: return element(EK::Panel);
  }
}

}  // namespace

Rect open_with_back_rect(const OpenWithPage& page, const Rect& panel) {
  return subpage_back_rect(panel, text::text_width(page.back));
}

// Counts rows that fit completely; the first one that would overrun ends the count. With 432 px of
// room and rows of 40, ten rows use 400 and the eleventh would need 440, so the result is 10.
std::size_t open_with_visible_rows(const OpenWithPage& page, const Rect& panel) {
  const float room = open_with_room(page, panel);
  std::size_t n = 0;
  float used = 0;
  for (std::size_t i = page.list.first_visible; i < open_with_row_count(page); ++i) {
    used += open_with_row_height_at(page, i);
    if (used > room) break;
    ++n;
  }
  return n;
}

std::array<Rect, 3> pin_button_rects(const Rect& row) {
  std::array<Rect, 3> out{};
  // In a row higher than 40 px the buttons are centred in its upper 40 px, not in the whole
  // height. They start 9 px below the top of a 60 px row.
  const float y = row.y + (std::min(row.height, 40.0F) - 22) / 2;
  for (std::size_t b = 0; b < 3; ++b) {
    const float fb = static_cast<float>(b);
    // Counts back from the right edge with a margin of 14 and gaps of 2. In a row 400 wide
    // starting at 0, the buttons begin at 316, 340 and 364, and the last ends at 386.
    out[b] = Rect{row.x + row.width - 14 - 22 * (3 - fb) - 2 * (2 - fb), y, 22, 22};
  }
  return out;
}

// Returns one rectangle per scope label in their order, then one for the add button or the
// extension field. A label 30 wide gives a chip of 52 starting at 14, so the next one starts at
// 72.
std::vector<Rect> open_with_chip_rects(const OpenWithPage& page, const Rect& row) {
  std::vector<Rect> out;
  const float y = row.y + (row.height - 24) / 2;
  float x = row.x + 14;
  for (const text::TextLayout& label : page.scope_labels) {
    const float w = text::text_width(label) + 22;
    out.push_back(Rect{x, y, w, 24});
    x += w + kChipGap;
  }
  const float add = page.input == OpenWithInput::extension ? kExtensionFieldWidth
                                                           : text::text_width(page.add_extension) + 22;
  out.push_back(Rect{x, y, add, 24});
  return out;
}

Rect open_with_max_group_rect(const OpenWithPage& page, const Rect& row) {
  const float w = page.max_group_width;
  return Rect{row.x + row.width - 14 - w, row.y + (std::min(row.height, 40.0F) - 24) / 2, w, 24};
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

OpenWith::Layout OpenWith::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  Layout layout{panel, open_with_back_rect(page, panel), {}, panel.y + 52 + 8 + open_with_input_strip(page)};
  float top = layout.content_top;
  // open_with_visible_rows yields 0 when first_visible is past the last row, so the loop below
  // never reads a row that does not exist.
  const std::size_t end = page.list.first_visible + open_with_visible_rows(page, panel);
  for (std::size_t row = page.list.first_visible; row < end; ++row) {
    const float height = open_with_row_height_at(page, row);
    layout.rows.push_back({row, Rect{panel.x + 14, top, panel.width - 28, height}});
    top += height;
  }
  return layout;
}

SettingsElement OpenWith::hit(const State& page, const PaletteState& palette, const Layout& layout, float px,
                              float py) {
  const Rect& panel = layout.panel;
  // The tests run from the outside in: panel, header, input line, rows. A header point is settled
  // completely in its own branch and never reaches the rows.
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  if (in_subpage_header(panel, py)) {
    if (inside_open(layout.back, px, py)) return element(EK::OpenWithBack);
    if (px > panel.x + panel.width - 52) return element(EK::Close);
    return element(EK::Panel);
  }
  if (subpage_input_hit(palette, panel, px, py)) return element(EK::QueryField);
  for (const Layout::Row& shown : layout.rows) {
    const Rect& r = shown.rect;
    if (py < r.y || py >= r.y + r.height) continue;
    // Picker rows have no controls inside, so the whole row is one target, and its index refers to
    // the filtered programs.
    if (picker_open(page)) return element(EK::OpenWithPickerRow, shown.index);
    return page_row_hit(page, r, shown.index, px, py);
  }
  return element(EK::Panel);
}

std::optional<ShownList> OpenWith::list(const State& page, const PageFrame& frame) {
  return ShownList{open_with_row_count(page), open_with_visible_rows(page, frame.panel), page.list.first_visible};
}

void OpenWith::wheel(State& page, const PageFrame&, std::size_t first) {
  const std::size_t count = open_with_row_count(page);
  // Limits the position to the last row only; the furthest useful position comes from max_first.
  // An empty list is handled apart because count - 1 would wrap around.
  page.list.first_visible = count == 0 ? 0 : std::min(first, count - 1);
}

std::size_t OpenWith::max_first(const State& page, const PageFrame& frame) {
  const float room = open_with_room(page, frame.panel);
  std::size_t first = open_with_row_count(page);
  float used = 0;
  // Walks back from the end while another whole row fits, which copes with rows of different
  // heights. For 15 rows of 40 in 432 px ten fit, so the result is 5.
  while (first > 0 && used + open_with_row_height_at(page, first - 1) <= room) {
    used += open_with_row_height_at(page, first - 1);
    --first;
  }
  // If not even the last row fits, the loop never moves and `first` is still the row count; the
  // last row is then used so that the position stays valid. An empty list gives 0.
  return first == open_with_row_count(page) && first > 0 ? first - 1 : first;
}

}  // namespace quorin::ui::pages
