/*
 * Draws the page into the painter's list from the page state, the palette's hover and fade state
 * and the layout, all of which it only reads. paint goes from the header to the cards to the rows
 * and hands each shaped row to draw_commands_row, which picks the drawing by row kind. Rectangles
 * inside a row come from the geometry functions that hit-testing uses as well. Switch positions
 * are looked up in the fades under the keys built by the two key functions, so code that starts a
 * switch's fade has to use the same keys. A running drag turns off the rows' hover fill, makes the
 * dragged row faint and adds the drop marker.
 */
#include "ui/overlays/palette/pages/custom_commands/commands_page_paint.h"

#include <algorithm>
#include <functional>
#include <string>

#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/pages/custom_commands/commands_page_geometry.h"
#include "ui/overlays/palette/subpage/subpage_cards.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Multiplies the painter's own alpha: at a palette alpha of 0.5 the dragged row is drawn at 0.2.
constexpr float kDraggedRowAlpha = 0.4F;

bool commands_hovered(const PaletteState& s, EK kind, std::size_t row) { return palette_hovered(s, kind, row); }

// Over the switch or the delete box the hovered element is that part and not the row, so all three
// kinds count; otherwise the row's fill would vanish as the pointer reached them.
bool commands_row_hovered(const PaletteState& s, const CustomCommandsPage& page, std::size_t row) {
  if (page.press && page.press->dragging) return false;
  return commands_hovered(s, EK::CommandsRow, row) || commands_hovered(s, EK::CommandsEnabledSwitch, row) ||
         commands_hovered(s, EK::CommandsRowButton, row);
}

float commands_switch_position(const PaletteState& s, std::uint64_t key, bool on) {
  // A stored fade value wins over the flag, which lets the switch stand between its ends during an
  // animation. With nothing stored it rests at 1 for on or 0 for off.
  return s.fades.stored(key).value_or(on ? 1.0F : 0.0F);
}

void draw_commands_delete_box(const PaletteState& s, const PalettePainter& p, const Rect& r, std::size_t row) {
  const Rect box = commands_delete_box(r);
  const bool over = commands_hovered(s, EK::CommandsRowButton, row);
  if (over) p.fill(box, p.colors.selected_hover_fill, 6);
  // The 11 is half of the 22 px box from commands_delete_box, giving the box's centre; the two
  // have to change together.
  draw_vector_icon(p.list, static_cast<std::uint8_t>(VectorIcon::Cross),
                   p.fade(over ? p.colors.text : p.colors.text_muted), box.x + 11, box.y + 11, p.metrics.icon);
}

// Draws the palette's query text inside the row, because that field holds the value while a row is
// edited. The width never falls below 40 px.
void draw_commands_inline_field(const PaletteState& s, const PalettePainter& p, float x, float width, const Rect& r) {
  p.draw_field(s.query, p.colors.text, p.colors.selected_hover_fill, nullptr, x, std::max(width, 40.0F),
               r.y + r.height / 2, true);
}

void draw_commands_field_row(const PaletteState& s, const PalettePainter& p, const CustomCommandsPage& page, const Rect& r,
                    std::size_t row) {
  const CommandPageRow& content = page.rows[row];
  const CommandsRowTexts& texts = page.texts[row];
  // The baseline lies at 0.64 of the row's height, 25.6 px down a 40 px row, and the same factor
  // is used for the value so that both sit on one line.
  p.text_truncated(texts.label, p.colors.text, r.x + 14, 108, r.y + 0.64F * r.height);
  const Rect value = commands_field_value_rect(page, content, r);
  // Editing is tested before the placeholder, so the dimmed example does not show behind the typed
  // text, even when that is empty.
  if (page.editing_row == row) {
    draw_commands_inline_field(s, p, value.x, value.width, r);
  } else if (content.placeholder) {
    p.text_truncated(texts.text, p.fade(p.colors.text_muted, 0.8F), value.x, value.width, r.y + 0.64F * r.height);
  } else {
    p.text_truncated(texts.text, p.colors.control_text, value.x, value.width, r.y + 0.64F * r.height);
  }
  if (content.slot == 1) {
    const bool over = commands_hovered(s, EK::CommandsChooseProgram, row);
    p.draw_button(commands_choose_rect(page, r), page.choose,
                  over ? p.colors.selected_hover_fill : p.colors.hover_fill, p.colors.text);
  }
}

void draw_commands_chips_row(const PaletteState& s, const PalettePainter& p, const CustomCommandsPage& page, const Rect& r,
                    std::size_t row) {
  const CommandPageRow& content = page.rows[row];
  const CommandsRowTexts& texts = page.texts[row];
  p.text_truncated(texts.label, p.colors.text, r.x + 14, 108, r.y + 0.64F * r.height);
  const std::vector<Rect> chips = commands_chip_rects(texts, r);
  // The rectangles come from the shaped texts and the states from the row, so the loop is bounded
  // by both lists.
  for (std::size_t i = 0; i < chips.size() && i < content.chips.size(); ++i) {
    const bool over = s.hovered.kind == EK::CommandsChip && s.hovered.index == row && s.hovered.index2 == i;
    // Being on comes before hovering, so a chip that is on looks the same under the pointer.
    if (content.chips[i].on) {
      p.draw_button(chips[i], texts.chips[i], p.colors.selected_fill, p.colors.text);
    } else if (over) {
      p.draw_button(chips[i], texts.chips[i], p.colors.hover_fill, p.colors.control_text);
    } else {
      p.draw_button(chips[i], texts.chips[i], std::nullopt, p.colors.control_text);
    }
  }
}

// The program and its arguments as boxes in a line; what does not fit ends
// in an ellipsis after the last whole box.
void draw_commands_preview_tokens(const PalettePainter& p, const CustomCommandsPage& page, const Rect& r, std::size_t row) {
  const CommandsRowTexts& texts = page.texts[row];
  // A placeholder is a message and not a command line, so only the first token is drawn, as muted
  // text without a box.
  if (page.rows[row].placeholder) {
    if (!texts.tokens.empty()) {
      p.text_truncated(texts.tokens.front(), p.colors.text_muted, r.x + 14, std::max(r.width - 28, 0.0F),
                       r.y + 0.64F * r.height);
    }
    return;
  }
  const float top = r.y + (r.height - 21) / 2;
  const float limit = r.x + r.width - 10;
  float x = r.x + 14;
  for (const text::TextLayout& token : texts.tokens) {
    const float w = text::text_width(token) + 14;
    // Stops at the first box that does not fit instead of trying shorter ones after it, which
    // keeps the shown boxes an unbroken start of the command. In a row 200 px wide at x 0 the
    // limit is 190; three tokens of 60 px need 74 px each, so two are drawn at 14 and 94 and the
    // ellipsis goes at 174. If the first box is too wide, the ellipsis stands alone.
    if (x + w > limit) {
      p.text(p.ellipsis, p.colors.text_muted, x, top + 15.12F);
      return;
    }
    p.fill({x, top, w, 21}, p.colors.wash, 4);
    gpu::outline_into(p.fade(p.colors.border), p.list.rects, x, top, w, 21, 1, 4);
    p.text(token, p.colors.control_text, x + 7, top + 15.12F);
    x += w + 6;
  }
}

void draw_commands_command_row(const PaletteState& s, const PalettePainter& p, const CustomCommandsPage& page, const Rect& r,
                      std::size_t row) {
  const CommandPageRow& content = page.rows[row];
  // A filed command starts at 14 + 18 = 32, the same offset the drop marker uses for its indented
  // line.
  const float indent = content.group ? 18.0F : 0.0F;
  const Rect toggle = commands_enable_switch(r);
  const float x = r.x + 14 + indent;
  // The label ends 12 px before the switch. Its colour follows the flag at once, while the switch
  // may still be fading.
  p.text_truncated(page.texts[row].label, content.on ? p.colors.text : p.colors.text_muted, x,
                   std::max(toggle.x - 12 - x, 0.0F), r.y + 0.64F * r.height);
  p.draw_toggle_switch(toggle, commands_hovered(s, EK::CommandsEnabledSwitch, row),
                       commands_switch_position(s, command_enabled_switch_key(content.id), content.on));
  draw_commands_delete_box(s, p, r, row);
}

void draw_commands_row(const PaletteState& s, const PalettePainter& p, const CustomCommandsPage& page, const Rect& r,
              std::size_t row) {
  const CommandPageRow& content = page.rows[row];
  const CommandsRowTexts& texts = page.texts[row];
  const float baseline = r.y + 0.64F * r.height;
  const float inner = std::max(r.width - 28, 0.0F);
  // Each row kind has a case and there is no default, so a compiler that warns about unhandled
  // enum values can point out a newly added kind here.
  switch (content.kind) {
    case CommandRowKind::ini_hint:
    case CommandRowKind::drag_hint:
    case CommandRowKind::legend:
    case CommandRowKind::picker_hint:
    case CommandRowKind::no_programs:
    case CommandRowKind::no_matching_program:
    case CommandRowKind::no_matching_commands:
    case CommandRowKind::template_hint: p.draw_muted_description(r, texts.text); break;
    case CommandRowKind::list_empty:
      // Placed at a fixed distance from the top, since this row grows with its lines and a share
      // of its height would push the first line down.
      p.draw_text_block(texts.text, p.fade(p.colors.text_muted, 0.9F), true, r.x + 14, r.y + 24.8F);
      break;
    case CommandRowKind::hypothetical:
    case CommandRowKind::warning: p.draw_description(r, texts.text, p.colors.warning); break;
    case CommandRowKind::group:
      if (page.editing_row == row) {
        draw_commands_inline_field(s, p, r.x + 14, r.width - 34, r);
        break;
      }
      p.text_truncated(texts.label, p.colors.text, r.x + 14, std::max(r.width - 56, 0.0F), baseline);
      draw_commands_delete_box(s, p, r, row);
      break;
    case CommandRowKind::command: draw_commands_command_row(s, p, page, r, row); break;
    case CommandRowKind::add_command:
    case CommandRowKind::add_template:
    case CommandRowKind::add_group: p.text_truncated(texts.text, p.colors.accent, r.x + 14, inner, baseline); break;
    case CommandRowKind::field: draw_commands_field_row(s, p, page, r, row); break;
    case CommandRowKind::chips: draw_commands_chips_row(s, p, page, r, row); break;
    case CommandRowKind::toggle:
      p.text_truncated(texts.label, p.colors.text, r.x + 14, std::max(r.width - 132, 0.0F), baseline);
      // The whole row is the click target for a toggle, so hovering anywhere on it lights the
      // switch.
      p.draw_toggle_switch(commands_option_switch(r), commands_hovered(s, EK::CommandsRow, row),
                           commands_switch_position(s, command_option_switch_key(content.slot), content.on));
      break;
    case CommandRowKind::preview_title:
    case CommandRowKind::section_title: p.draw_row_note(r, texts.text); break;
    case CommandRowKind::preview_lines: draw_commands_preview_tokens(p, page, r, row); break;
    case CommandRowKind::preview_summary:
      p.text_truncated(texts.text, p.colors.text_muted, r.x + 14, inner, baseline, 0.9F);
      break;
    case CommandRowKind::test_run: {
      const bool over = commands_hovered(s, EK::CommandsTestRun, row);
      p.draw_button(commands_test_run_rect(page, r), page.test_run,
                    over ? p.colors.selected_hover_fill : p.colors.hover_fill, p.colors.text);
      break;
    }
    case CommandRowKind::program:
    case CommandRowKind::template_entry:
      // Two fixed baselines, 23 and 42, share the 58 px that commands_fixed_height gives these
      // kinds.
      p.text_truncated(texts.label, p.colors.text, r.x + 14, inner, r.y + 23);
      p.text_truncated(texts.text, p.colors.text_muted, r.x + 14, inner, r.y + 42, 0.9F, true);
      break;
  }
}

void draw_commands_drop_marker(const PalettePainter& p, const CustomCommandsPage& page,
                               const pages::CustomCommands::Layout& layout) {
  const auto target = commands_drop_target(page, layout);
  if (!target) return;
  // The target names a position in page.rows, while the layout holds only the rows shown, so its
  // rectangle is found by index and not by subscript.
  const auto shown = std::ranges::find(layout.rows, target->row, &ShownSubpageRow::index);
  if (shown == layout.rows.end()) return;
  const Rect& r = shown->rect;
  // Landing inside a submenu is shown by filling its row; the line below stands for a place
  // between rows.
  if (target->where == CommandsDrop::into) {
    p.draw_row_fill(r, 3);
    return;
  }
  const CommandPageRow& row = page.rows[target->row];
  const bool after = target->where == CommandsDrop::after;
  // The line is indented beside a command filed in a group and below a group's own row, starting
  // at 32 instead of 14.
  const bool indented = (row.kind == CommandRowKind::command && row.group) || (after && row.kind == CommandRowKind::group);
  const float x0 = r.x + (indented ? 32.0F : 14.0F);
  const float line_y = after ? r.y + r.height : r.y;
  // Line and dot are both centred on the row's edge: for a bottom edge at 80 the line covers 79 to
  // 81 and the dot 76.5 to 83.5.
  p.fill({x0, line_y - 1, std::max(r.x + r.width - 10 - x0, 0.0F), 2}, p.colors.accent, 1);
  p.fill({x0 - 7, line_y - 3.5F, 7, 7}, p.colors.accent, 3.5F);
}

}  // namespace

std::uint64_t command_enabled_switch_key(std::string_view id) {
  // The shift and the set lowest bit make the key odd, so it is never zero: a hash of 5 gives 11.
  // Standard hashes may differ between runs of the program, so the key is no good for saving.
  return (std::hash<std::string>{}("uc:" + std::string(id)) << 1) | 1;
}

// Built from the slot alone, so the form's switches keep the same keys whichever command is
// edited. The prefix differs from the one for command rows to keep the hashed texts apart.
std::uint64_t command_option_switch_key(std::uint8_t slot) {
  return (std::hash<std::string>{}("uc-option:" + std::to_string(slot)) << 1) | 1;
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

// The header and filter box, the cards, the rows of the view, and while a
// row is dragged the faint dragged row and its one drop marker.
void CustomCommands::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  const Rect& panel = layout.panel;
  p.draw_subpage_header(panel, layout.back, page.back, page.title, palette_hovered(s, EK::CommandsBack),
                        palette_hovered(s, EK::Close));
  // The cards go in before the rows so that fills and texts lie on top of them.
  draw_subpage_cards(p, page.list, layout.rows.size(), panel, commands_row_group);
  const bool dragging = page.press && page.press->dragging;
  // Shares the list, colours and metrics with the normal painter and differs only in alpha, so the
  // dragged row keeps its place in the drawing order.
  const PalettePainter faint{p.list, p.colors, p.metrics, p.ellipsis, p.alpha * kDraggedRowAlpha};
  for (const ShownSubpageRow& shown : layout.rows) {
    const std::size_t row = shown.index;
    // A program row has no texts until shape_commands_rows has reached it, and is left out until
    // then.
    if (!page.texts[row].shaped) continue;
    if (page.editing_row == row) {
      p.draw_row_fill(shown.rect, commands_row_hovered(s, page, row) ? 2 : 1);
    } else if (commands_row_hovered(s, page, row)) {
      p.draw_row_fill(shown.rect, 0);
    }
    draw_commands_row(s, dragging && page.press->row == row ? faint : p, page, shown.rect, row);
  }
  // Drawn after all rows, so that a neighbouring row's fill cannot cover the marker on their
  // shared edge.
  if (dragging) draw_commands_drop_marker(p, page, layout);
}

}  // namespace quorin::ui::pages
