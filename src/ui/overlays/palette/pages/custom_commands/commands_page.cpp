/*
 * Builds the page's state from its model and the commands store, and rebuilds it when either
 * changes. The rows come from command_editor_rows, their texts are shaped from them, and the
 * shaped texts give the heights the scrolling list works with. rows, texts and list.rows run in
 * parallel under one index. A refresh moves the model into a new page and carries over the scroll
 * position; a reshape also carries over the edited row. Building leaves program rows unshaped, so
 * shape_commands_rows has to run after a build or a scroll before they can be painted.
 */
#include "ui/overlays/palette/pages/custom_commands/commands_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "i18n/text_lookup.h"
#include "store/commands/shared_commands.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;


// Rows whose height follows their wrapped text.
bool is_commands_text_row(CommandRowKind kind) {
  switch (kind) {
    case CommandRowKind::ini_hint:
    case CommandRowKind::drag_hint:
    case CommandRowKind::list_empty:
    case CommandRowKind::legend:
    case CommandRowKind::hypothetical:
    case CommandRowKind::warning:
    case CommandRowKind::picker_hint:
    case CommandRowKind::no_programs:
    case CommandRowKind::no_matching_program:
    case CommandRowKind::no_matching_commands:
    case CommandRowKind::template_hint: return true;
    default: return false;
  }
}

float commands_lines_of(const text::TextLayout& layout) {
  // An empty layout still counts as one line, so its row keeps a usable height.
  return static_cast<float>(std::max<std::size_t>(text::line_count(layout), 1));
}

// The 58 px kinds are painted with two lines, the label above the text.
float commands_fixed_height(CommandRowKind kind) {
  switch (kind) {
    case CommandRowKind::preview_title:
    case CommandRowKind::section_title: return 34;
    case CommandRowKind::program:
    case CommandRowKind::template_entry: return 58;
    default: return 40;
  }
}

text::TextLayout commands_text(text::FontContext& fonts, std::string_view text) {
  return text::shape_ui_text(fonts, text, kSubpageUnwrapped);
}

CommandsRowTexts shape_commands_row(text::FontContext& fonts, const CommandPageRow& row, float width) {
  CommandsRowTexts out;
  out.shaped = true;
  if (is_commands_text_row(row.kind)) {
    const float size = subpage_hint_size();
    // The factor 1.35 must match page.line_height in build_commands_page, since row heights are
    // the line count times that value.
    out.text = text::shape_wrapped_text(fonts, row.text, subpage_wrap_width(width), size, 1.35F * size);
    return out;
  }
  out.label = commands_text(fonts, row.label);
  out.text = commands_text(fonts, row.text);
  for (const CommandChip& chip : row.chips) out.chips.push_back(commands_text(fonts, chip.label));
  for (const std::string& line : row.lines) out.tokens.push_back(commands_text(fonts, line));
  return out;
}

std::vector<CommandPageRow> commands_store_rows(CommandEditorPage& model) {
  // The rows own their strings, so they stay valid after the read ends. The same call also updates
  // offered_for_sample in the model.
  return store::read_custom_commands(
      [&](const store::CustomCommandStore& store) { return command_editor_rows(model, store); });
}

}  // namespace

bool commands_view_filters(CommandPageView view) {
  return view == CommandPageView::list || view == CommandPageView::program_picker;
}

float commands_page_row_height(const CustomCommandsPage& page, std::size_t row) {
  if (row >= page.rows.size()) return 0;
  const CommandRowKind kind = page.rows[row].kind;
  if (!is_commands_text_row(kind)) return commands_fixed_height(kind);
  const float lines = commands_lines_of(page.texts[row].text);
  // One line gives 40, the height of a plain row, and a further line adds just its line height.
  if (kind == CommandRowKind::list_empty) return (lines - 1) * page.line_height + 40;
  return lines * page.line_height + 20;
}

CustomCommandsPage build_commands_page(text::FontContext& fonts, CommandEditorPage model, std::string_view filter,
                                       float width) {
  CustomCommandsPage page;
  page.width = width;
  page.line_height = 1.35F * subpage_hint_size();
  page.model = std::move(model);
  // In the other views the filter is dropped, so text typed into the query field while a form
  // field is edited does not filter anything.
  page.model.filter = commands_view_filters(page.model.view) ? std::string(filter) : std::string();
  page.rows = commands_store_rows(page.model);
  page.title = commands_text(fonts, i18n::tr(T::palette_user_commands));
  page.back = commands_text(fonts, i18n::tr(T::keybind_back));
  page.choose = commands_text(fonts, i18n::tr(T::uc_pick_exec));
  page.test_run = commands_text(fonts, i18n::tr(T::uc_test_run));
  page.texts.resize(page.rows.size());
  page.list.input_strip = commands_view_filters(page.model.view) ? kSubpageFilterStrip : 0;
  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    // Program rows are many and all as tall: they wait until they are seen.
    if (page.rows[i].kind != CommandRowKind::program) page.texts[i] = shape_commands_row(fonts, page.rows[i], width);
    // Measured after shaping, because a text row's height comes from its wrapped lines. Program
    // rows have a fixed height and can do without.
    const float height = commands_page_row_height(page, i);
    SubpageRow row{static_cast<std::uint8_t>(page.rows[i].kind), page.rows[i].slot, 0, height};
    // Card numbers run from 0 to 6, which leaves 255 free to mean no card.
    row.group = commands_row_group(row).value_or(255);
    page.list.rows.push_back(row);
  }
  return page;
}

void refresh_commands_page(CustomCommandsPage& page, text::FontContext& fonts, std::string_view filter) {
  const std::size_t first = page.list.first_visible;
  // The model is moved out here, so `filter` must not be a view into it. The first visible row is
  // then clamped: 12 becomes 4 when only five rows are left.
  CustomCommandsPage next = build_commands_page(fonts, std::move(page.model), filter, page.width);
  next.list.first_visible = next.list.rows.empty() ? 0 : std::min(first, next.list.rows.size() - 1);
  page = std::move(next);
}

void reshape_commands_page(CustomCommandsPage& page, text::FontContext& fonts, std::string_view filter) {
  // Saved beforehand because the rebuilt page has no edited row. It is restored by position, which
  // fits as long as the rows keep their order.
  const std::optional<std::size_t> editing = page.editing_row;
  refresh_commands_page(page, fonts, filter);
  if (editing && *editing < page.rows.size()) page.editing_row = editing;
}

void shape_commands_rows(CustomCommandsPage& page, text::FontContext& fonts, std::size_t count) {
  const std::size_t end = std::min(page.rows.size(), page.list.first_visible + count);
  for (std::size_t i = page.list.first_visible; i < end; ++i) {
    if (!page.texts[i].shaped) page.texts[i] = shape_commands_row(fonts, page.rows[i], page.width);
  }
}

std::optional<std::uint8_t> commands_row_group(const SubpageRow& row) {
  // The cases are the numbers of CommandRowKind, so renumbering that enum means changing them too.
  // A field in slot 3 joins card 5 with the chips and toggles; the other field slots form card 2.
  switch (row.kind) {
    case 2:
    case 3:
    case 4: return 0;
    case 5:
    case 6:
    case 7: return 1;
    case 8: return row.sub_kind == 3 ? 5 : 2;
    case 9:
    case 10: return 5;
    case 14:
    case 15: return 3;
    case 18: return 4;
    case 20:
    case 25: return 6;
    default: return std::nullopt;
  }
}

}  // namespace quorin::ui
