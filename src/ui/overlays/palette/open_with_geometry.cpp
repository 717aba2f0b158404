/*
 * Works out where the rows, chips and buttons of the Open With page lie, and turns a pointer
 * position into the element under it. Two lists share the code and `page.list.first_visible`: the
 * page's own rows, each with its own height, and the picker's filtered programs, all of one
 * height. The row count and row height helpers choose between them, and everything else builds on
 * those two. Hit tests call the same rectangle functions that give the layout, so a changed
 * measure moves a button and its click area together.
 */
#include "ui/overlays/palette/open_with_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage_frame.h"
#include "ui/overlays/palette/subpage_header_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

constexpr float kChipGap = 6;
constexpr float kExtensionFieldWidth = 120;

// Inside with the left and top edges, without the right and bottom ones.
bool inside_open(const Rect& r, float px, float py) {
  // With one edge left out, a point on the border of two touching rectangles belongs to just one
  // of them: x = 22 misses a button spanning 0 to 22 and hits one that starts at 22.
  return px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height;
}

bool picker_open(const OpenWithPage& page) { return page.input == OpenWithInput::picker; }

float open_with_row_height_at(const OpenWithPage& page, std::size_t row) {
  return picker_open(page) ? OpenWithPage::kProgramRowHeight : page.list.rows[row].height;
}

std::size_t open_with_row_count(const OpenWithPage& page) {
  return picker_open(page) ? page.filtered.size() : page.list.rows.size();
}

// The height left for rows. A panel 400 high with no extra header height leaves 400 - 52 - 16 =
// 332. Visible rows and the furthest scroll must both use this value, or the list could stop short
// of its last row.
float open_with_room(const PaletteState& state, const Rect& panel) {
  return panel.height - 52 - subpage_header_extra(state) - 16;
}

SettingsElement scope_row_hit(const OpenWithPage& page, const Rect& r, float px, float py) {
  // Chips are 24 high and centred in the row, so 12 either way covers them. After this test the
  // chips need only their x range compared.
  if (std::abs(py - (r.y + r.height / 2)) > 12) return element(EK::Panel);
  const std::vector<Rect> chips = open_with_chip_rects(page, r);
  // The last rectangle is the add chip, or the extension field while one is typed, so the loop
  // stops one short. That rectangle is added even when there are no scope labels, which keeps
  // `back()` below valid.
  for (std::size_t i = 0; i + 1 < chips.size(); ++i) {
    if (px >= chips[i].x && px < chips[i].x + chips[i].width) return element(EK::OpenWithExtChip, i);
  }
  const Rect& add = chips.back();
  if (px >= add.x && px < add.x + add.width) {
    return element(page.input == OpenWithInput::extension ? EK::QueryField : EK::OpenWithAddExt);
  }
  return element(EK::Panel);
}

SettingsElement pin_row_hit(const OpenWithPage& page, const Rect& r, std::size_t row, float px, float py) {
  // `values` runs parallel to the list's rows and holds the pin's place among the pins. The place
  // decides which moves exist, while the element handed back carries the row.
  const std::size_t pin = page.values[row];
  const std::array<Rect, 3> buttons = pin_button_rects(r);
  // The first pin has no move towards the front and the last has none towards the end. A press on
  // such a button counts as the bare panel.
  if (pin > 0 && inside_open(buttons[0], px, py)) return element_a(EK::OpenWithMove, 1, row);
  if (pin + 1 < page.pins.size() && inside_open(buttons[1], px, py)) return element_a(EK::OpenWithMove, 0, row);
  if (inside_open(buttons[2], px, py)) return element(EK::OpenWithRemove, row);
  return element(EK::Panel);
}

SettingsElement max_row_hit(const OpenWithPage& page, const Rect& r, float px, float py) {
  const Rect group = open_with_max_group_rect(page, r);
  if (!inside_open(group, px, py)) return element(EK::Panel);
  const std::size_t n = OpenWithPage::kMaxValues.size();
  // A group 200 wide with 4 values has segments of 50, so 120 from its left edge gives floor(2.4)
  // = 2. The `min` below catches a quotient rounded up to n close to the right edge.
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

// Counts the rows that fit whole, starting at the first visible one. It stops at the first row
// that doesn't fit, even if a shorter one further down would.
std::size_t open_with_visible_rows(const PaletteState& state, const Rect& panel) {
  if (!state.page<OpenWithPage>()) return 0;
  const OpenWithPage& page = *state.page<OpenWithPage>();
  const float room = open_with_room(state, panel);
  std::size_t n = 0;
  float used = 0;
  for (std::size_t i = page.list.first_visible; i < open_with_row_count(page); ++i) {
    used += open_with_row_height_at(page, i);
    if (used > room) break;
    ++n;
  }
  return n;
}

// `i` counts from the first visible row, not from the start of the list. The result is none past
// the end of the list, but a row below the panel's room still gets a rectangle, so callers limit
// `i` with `open_with_visible_rows`.
std::optional<Rect> open_with_row_rect(const PaletteState& state, std::size_t i, const Rect& panel) {
  if (!state.page<OpenWithPage>()) return std::nullopt;
  const OpenWithPage& page = *state.page<OpenWithPage>();
  const std::size_t index = page.list.first_visible + i;
  if (index >= open_with_row_count(page)) return std::nullopt;
  float top = subpage_content_top(state, panel.y);
  for (std::size_t r = page.list.first_visible; r < index; ++r) top += open_with_row_height_at(page, r);
  return Rect{panel.x + 14, top, panel.width - 28, open_with_row_height_at(page, index)};
}

std::array<Rect, 3> pin_button_rects(const Rect& row) {
  std::array<Rect, 3> out{};
  // Rows taller than 40 keep their buttons in the top 40, so y is at most 9 below the row's top.
  const float y = row.y + (std::min(row.height, 40.0F) - 22) / 2;
  for (std::size_t b = 0; b < 3; ++b) {
    const float fb = static_cast<float>(b);
    // Counts back from the right edge: the buttons start 84, 60 and 36 before it, with gaps of 2,
    // and the last one ends 14 before it.
    out[b] = Rect{row.x + row.width - 14 - 22 * (3 - fb) - 2 * (2 - fb), y, 22, 22};
  }
  return out;
}

// Lays the chips out in one line from the left, without wrapping. Labels 30 and 40 wide give chips
// at 14 (width 52) and 72 (width 62), and the add chip at 140.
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

// The page must be open, as it is read here without a check. The order matters: header, then input
// field, then rows, so a row can't take a press meant for the parts above it.
SettingsElement open_with_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t, float px,
                                   float py) {
  const OpenWithPage& page = *state.page<OpenWithPage>();
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  if (in_subpage_header(panel, py)) {
    if (inside_open(open_with_back_rect(page, panel), px, py)) return element(EK::OpenWithBack);
    if (px > panel.x + panel.width - 52) return element(EK::Close);
    return element(EK::Panel);
  }
  if (subpage_input_hit(state, panel, px, py)) return element(EK::QueryField);
  const std::size_t visible = open_with_visible_rows(state, panel);
  for (std::size_t n = 0; n < visible; ++n) {
    const std::optional<Rect> r = open_with_row_rect(state, n, panel);
    if (!r) break;
    // Only y is compared, so a picker row answers across the full width of the panel. Rows of the
    // page narrow the x themselves in `page_row_hit`.
    if (py < r->y || py >= r->y + r->height) continue;
    const std::size_t row = page.list.first_visible + n;
    if (picker_open(page)) return element(EK::OpenWithPickerRow, row);
    return page_row_hit(page, *r, row, px, py);
  }
  return element(EK::Panel);
}

std::optional<ShownList> open_with_list_info(const PaletteState& state, const Rect& panel, std::uint32_t,
                                             std::uint32_t) {
  if (!state.page<OpenWithPage>()) return std::nullopt;
  const OpenWithPage& page = *state.page<OpenWithPage>();
  return ShownList{open_with_row_count(page), open_with_visible_rows(state, panel), page.list.first_visible};
}

void set_open_with_scroll(PaletteState& state, std::size_t first) {
  if (!state.page<OpenWithPage>()) return;
  OpenWithPage& page = *state.page<OpenWithPage>();
  const std::size_t count = open_with_row_count(page);
  // The limit is the last row, not the furthest useful scroll, which needs the panel's size and
  // comes from `open_with_max_scroll`.
  page.list.first_visible = count == 0 ? 0 : std::min(first, count - 1);
}

std::size_t open_with_max_scroll(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t) {
  if (!state.page<OpenWithPage>()) return 0;
  const OpenWithPage& page = *state.page<OpenWithPage>();
  const float room = open_with_room(state, panel);
  std::size_t first = open_with_row_count(page);
  float used = 0;
  // Walks back from the end for as long as whole rows fit. Ten rows of 40 in a room of 332 take 8
  // rows (320), so the furthest first row is 2.
  while (first > 0 && used + open_with_row_height_at(page, first - 1) <= room) {
    used += open_with_row_height_at(page, first - 1);
    --first;
  }
  // When not even the last row fits, the walk hasn't moved and would point past the end. One less
  // keeps that row on show, and an empty list stays at 0.
  return first == open_with_row_count(page) && first > 0 ? first - 1 : first;
}

}  // namespace quorin::ui
