/*
 * Places the page's parts in the palette panel and tells what a point or a dragged row meets
 * there. lay_out gathers the shown rows with their rectangles; hit-testing and the drop search
 * walk that list, then use small functions for the switches, chips and buttons inside a row. The
 * painter calls the same functions, so changing a number here moves a part's picture and its click
 * area together. A layout belongs to the page state it was made from, because its row indices
 * point into page.rows and page.texts.
 */
#include "ui/overlays/palette/pages/custom_commands/commands_page_geometry.h"

#include <algorithm>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Centres the box vertically only: 22 px in a 40 px row leaves 9 px above and below.
Rect centred_in_row(const Rect& row, float x, float width, float height) {
  return Rect{x, row.y + (row.height - height) / 2, width, height};
}

// The shown row a point lies in.
const ShownSubpageRow* commands_row_at(const pages::CustomCommands::Layout& layout, float px, float py) {
  for (const ShownSubpageRow& shown : layout.rows) {
    if (point_in_rect(shown.rect, px, py)) return &shown;
  }
  return nullptr;
}

// The small targets are tested before the row they lie in, otherwise a press on the delete box
// would count as a press on the row. Rows without an action answer Panel, which keeps them apart
// from Outside.
SettingsElement commands_row_hit(const CustomCommandsPage& page, const Rect& r, std::size_t row, float px, float py) {
  const CommandPageRow& content = page.rows[row];
  switch (content.kind) {
    case CommandRowKind::group:
      if (point_in_rect(commands_delete_box(r), px, py)) return element(EK::CommandsRowButton, row);
      return element(EK::CommandsRow, row);
    case CommandRowKind::command:
      if (point_in_rect(commands_delete_box(r), px, py)) return element(EK::CommandsRowButton, row);
      if (point_in_rect(commands_enable_switch(r), px, py)) return element(EK::CommandsEnabledSwitch, row);
      return element(EK::CommandsRow, row);
    case CommandRowKind::field:
      if (content.slot == 1 && point_in_rect(commands_choose_rect(page, r), px, py)) {
        return element(EK::CommandsChooseProgram, row);
      }
      return element(EK::CommandsRow, row);
    case CommandRowKind::add_command:
    case CommandRowKind::add_template:
    case CommandRowKind::add_group:
    case CommandRowKind::toggle:
    case CommandRowKind::program:
    case CommandRowKind::template_entry: return element(EK::CommandsRow, row);
    case CommandRowKind::chips: {
      const std::vector<Rect> chips = commands_chip_rects(page.texts[row], r);
      for (std::size_t i = 0; i < chips.size(); ++i) {
        // Carries both the row and the chip's position, since the painter needs the two to find
        // the hovered chip.
        if (point_in_rect(chips[i], px, py)) return {EK::CommandsChip, 0, 0, row, i};
      }
      return element(EK::Panel);
    }
    case CommandRowKind::test_run:
      if (point_in_rect(commands_test_run_rect(page, r), px, py)) return element(EK::CommandsTestRun, row);
      return element(EK::Panel);
    default: return element(EK::Panel);
  }
}

}  // namespace

std::size_t commands_visible_rows(const CustomCommandsPage& page, const Rect& panel) {
  return subpage_visible_rows(page.list, panel);
}

Rect commands_back_rect(const CustomCommandsPage& page, const Rect& panel) {
  return subpage_back_rect(panel, text::text_width(page.back));
}

Rect commands_delete_box(const Rect& row) { return centred_in_row(row, row.x + row.width - 10 - 22, 22, 22); }

// Repeats the delete box's 10 and 22 to end 10 px left of it: in a row 400 px wide at x 0 the box
// starts at 368 and the switch covers 324 to 358.
Rect commands_enable_switch(const Rect& row) {
  return centred_in_row(row, row.x + row.width - 10 - 22 - 10 - 34, 34, 18);
}

Rect commands_option_switch(const Rect& row) { return centred_in_row(row, row.x + row.width - 12 - 34, 34, 18); }

std::vector<Rect> commands_chip_rects(const CommandsRowTexts& texts, const Rect& row) {
  std::vector<Rect> out(texts.chips.size());
  float right = row.x + row.width - 10;
  // Walks from the last chip to the first while filling out[i], so the result stays in chip order.
  // With a row 400 px wide at x 0 and texts of 30 and 42 px, the last chip covers 330 to 390 and
  // the first 277 to 325, 5 px apart. The decrement in the condition ends the loop at zero without
  // wrapping.
  for (std::size_t i = texts.chips.size(); i-- > 0;) {
    const float w = text::text_width(texts.chips[i]) + 18;
    out[i] = centred_in_row(row, right - w, w, 22);
    right -= w + 5;
  }
  return out;
}

Rect commands_choose_rect(const CustomCommandsPage& page, const Rect& row) {
  const float w = text::text_width(page.choose) + 18;
  return centred_in_row(row, row.x + row.width - 10 - w, w, 22);
}

Rect commands_test_run_rect(const CustomCommandsPage& page, const Rect& row) {
  return centred_in_row(row, row.x + 14, text::text_width(page.test_run) + 24, 22);
}

Rect commands_field_value_rect(const CustomCommandsPage& page, const CommandPageRow& row, const Rect& r) {
  // The painter gives labels 108 px from x 14, so they end at 122, 10 px before this column.
  const float start = r.x + 132;
  // The program's value stops 8 px before its button, so a long path does not run under it.
  const float end = row.slot == 1 ? commands_choose_rect(page, r).x - 8 : r.x + r.width - 12;
  return Rect{start, r.y, std::max(end - start, 40.0F), r.height};
}

std::optional<CommandsDrop> commands_drop_between(CommandRowKind dragged, CommandRowKind target, float r) {
  if (dragged == CommandRowKind::command) {
    // The larger upper part of a submenu row files the command into it: 0.7 gives into, 0.8 gives
    // after.
    if (target == CommandRowKind::group) return r < 0.75F ? CommandsDrop::into : CommandsDrop::after;
    if (target == CommandRowKind::command) return r < 0.5F ? CommandsDrop::before : CommandsDrop::after;
    // The add row accepts a command only above itself, whatever the height.
    if (target == CommandRowKind::add_command) return CommandsDrop::before;
  } else if (dragged == CommandRowKind::group && target == CommandRowKind::group) {
    return r < 0.5F ? CommandsDrop::before : CommandsDrop::after;
  }
  return std::nullopt;
}

std::optional<CommandsDropTarget> commands_drop_target(const CustomCommandsPage& page,
                                                       const pages::CustomCommands::Layout& layout) {
  // The pressed row is checked against the rows because it indexes them below.
  if (!page.press || !page.press->dragging || page.press->row >= page.rows.size()) return std::nullopt;
  const ShownSubpageRow* hit = commands_row_at(layout, page.press->x, page.press->y);
  if (hit == nullptr || hit->index == page.press->row) return std::nullopt;
  const Rect& r = hit->rect;
  // Kept under 1 to honour the range commands_drop_between expects. A pointer 10 px down a 40 px
  // row gives 0.25.
  const float rel = std::clamp((page.press->y - r.y) / r.height, 0.0F, 0.999F);
  const auto where = commands_drop_between(page.rows[page.press->row].kind, page.rows[hit->index].kind, rel);
  if (!where) return std::nullopt;
  return CommandsDropTarget{hit->index, *where};
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

CustomCommands::Layout CustomCommands::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  return Layout{panel, commands_back_rect(page, panel),
                subpage_shown_rows(page.list, commands_visible_rows(page, panel), panel)};
}

SettingsElement CustomCommands::hit(const State& page, const PaletteState& palette, const Layout& layout, float px,
                                    float py) {
  const Rect& panel = layout.panel;
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  // Points in the header are settled here, even between its buttons, so the input field and the
  // rows are not tried for them.
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(layout.back, px, py)) return element(EK::CommandsBack);
    return element(EK::Panel);
  }
  if (subpage_input_hit(palette, panel, px, py)) return element(EK::QueryField);
  if (const ShownSubpageRow* shown = commands_row_at(layout, px, py)) {
    return commands_row_hit(page, shown->rect, shown->index, px, py);
  }
  return element(EK::Panel);
}

std::optional<ShownList> CustomCommands::list(const State& page, const PageFrame& frame) {
  return ShownList{page.list.rows.size(), commands_visible_rows(page, frame.panel), page.list.first_visible};
}

void CustomCommands::wheel(State& page, const PageFrame&, std::size_t first) { scroll_subpage_rows(page.list, first); }

std::size_t CustomCommands::max_first(const State& page, const PageFrame& frame) {
  return subpage_max_scroll(page.list, frame.panel);
}

}  // namespace quorin::ui::pages
