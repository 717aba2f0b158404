/*
 * Builds the Open With page as a value: shaped texts, scope chips, the scope's pins, and a row
 * list whose heights come from those texts. Changes to pins, options or width are shown by
 * building a new page and carrying over the input mode and scroll, not by patching the old one.
 * The picker keeps a program cache in the page, and filtering yields positions into it. Three
 * index spaces therefore meet here: page rows, pins within the scope, and filtered programs; the
 * lookups near the end translate between them and reject numbers out of range.
 */
#include "ui/overlays/palette/pages/open_with/open_with_page.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/text.h"
#include "fs/rows/unicode_lower.h"
#include "i18n/text_lookup.h"
#include "store/openwith/open_with_pins.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

// Width limit for texts that are not to be wrapped.
constexpr float kOpenWithUnbound = 4096;

// At a font size of 14 this is 11.9 rounded to 12; small fonts stop at 9, so 8 gives 9 and not 7.
float open_with_small_size() { return std::max(std::round(0.85F * store::font_size()), 9.0F); }

text::TextLayout open_with_text(text::FontContext& fonts, T id) {
  return text::shape_ui_text(fonts, i18n::tr(id), kOpenWithUnbound);
}

// A small text wrapped to the page width less what its row keeps beside it.
text::TextLayout open_with_wrapped(text::FontContext& fonts, T id, float page_width, float reserve) {
  const float size = open_with_small_size();
  // At page width 572 with 48 reserved, the text gets 496 px. The 80 px floor keeps a narrow panel
  // from producing a tiny or negative width; width 0 means the panel is not yet known.
  const float width = page_width > 0 ? std::max(page_width - 28 - reserve, 80.0F) : kOpenWithUnbound;
  return text::shape_wrapped_text(fonts, i18n::tr(id), width, size, 1.35F * size);
}

// Counts an empty layout as one line, so that the "lines - 1" in the row heights cannot go below
// zero.
float open_with_lines(const text::TextLayout& layout) {
  return static_cast<float>(std::max<std::size_t>(text::line_count(layout), 1));
}

// The home folder shown as "~".
std::string path_for_display(const std::string& path) {
  const std::optional<std::string> home = fs::home_dir();
  if (!home || home->empty() || *home == "/") return path;
  if (path == *home) return "~";
  // The character after the home folder must be a slash: with home /home/u, /home/u/bin/x becomes
  // ~/bin/x while /home/user2/x stays whole. The size test comes first to keep the index in range.
  if (path.starts_with(*home) && path.size() > home->size() && path[home->size()] == '/') {
    return "~" + path.substr(home->size());
  }
  return path;
}

void shape_open_with_texts(OpenWithPage& page, text::FontContext& fonts) {
  page.title = open_with_text(fonts, T::palette_open_with);
  page.back = open_with_text(fonts, T::keybind_back);
  page.picker_title = open_with_text(fonts, T::uc_pick_title);
  page.caption = open_with_text(fonts, T::ow_scope_caption);
  page.add_extension = open_with_text(fonts, T::ow_scope_add);
  page.add_program = open_with_text(fonts, T::ow_add_program);
  page.options_head = open_with_text(fonts, T::ow_opt_head);
  page.recommended = open_with_text(fonts, T::ow_opt_assoc);
  page.max_title = open_with_text(fonts, T::ow_opt_max);
  page.extension_placeholder = open_with_text(fonts, T::ow_scope_add_ph);
  // Same order as kMaxValues, since the painter pairs the labels with the values by position.
  page.max_labels = {text::shape_ui_text(fonts, "3", kOpenWithUnbound), text::shape_ui_text(fonts, "5", kOpenWithUnbound),
                     text::shape_ui_text(fonts, "8", kOpenWithUnbound), open_with_text(fonts, T::ow_opt_max_all)};
  float widest = 0;
  for (const text::TextLayout& label : page.max_labels) widest = std::max(widest, text::text_width(label));
  // Four equal chips as wide as the widest label plus 5 px: a widest label of 22 gives 108 in
  // total, 27 a chip. It must be known before max_note is wrapped, which leaves room for the
  // group.
  page.max_group_width = 4 * widest + 20;
  const float w = page.width;
  page.empty_text = open_with_wrapped(fonts, T::ow_empty, w, 0);
  page.recommended_note = open_with_wrapped(fonts, T::ow_opt_assoc_sub, w, 48);
  page.max_note = open_with_wrapped(fonts, T::ow_opt_max_sub, w, 14 + page.max_group_width);
  page.hint = open_with_wrapped(fonts, T::ow_hint, w, 0);
  page.picker_empty = open_with_wrapped(fonts, T::uc_pick_empty, w, 0);
}

// Keeps `values` parallel to the rows; the value matters for pin rows and is 0 for the others. The
// height is read from the page's shaped texts, so these must exist first. Group 255 stands for no
// card.
void push_open_with_row(OpenWithPage& page, std::uint8_t kind, std::size_t value = 0) {
  SubpageRow row{kind, 0, 0, open_with_row_height(page, kind)};
  row.group = open_with_row_group(row).value_or(255);
  page.list.rows.push_back(row);
  page.values.push_back(value);
}

// Carries the input, the picker and the scroll over to a rebuilt page.
void keep_view_state(OpenWithPage& rebuilt, OpenWithPage& old) {
  rebuilt.input = old.input;
  rebuilt.list.first_visible = old.list.first_visible;
}

// Keeps the scroll on an existing entry after the list shrank: with 11 rows left, a first row of
// 11 becomes 10. While the picker is open the entries are filtered programs, not rows.
void clamp_first_visible(OpenWithPage& page) {
  const std::size_t count = page.input == OpenWithInput::picker ? page.filtered.size() : page.list.rows.size();
  page.list.first_visible = count == 0 ? 0 : std::min(page.list.first_visible, count - 1);
}

}  // namespace

float open_with_row_height(const OpenWithPage& page, std::uint8_t kind) {
  const float L = page.line_height;
  switch (kind) {
    case OpenWithPage::kPinRow: return 58;
    case OpenWithPage::kAddProgramRow: return 40;
    // The fixed part already holds the first line of the text, so only further lines add height: a
    // three-line note at 16.2 px a line makes the option rows 2 * 16.2 + 58 = 90.4. The hint row
    // instead counts all its lines.
    case OpenWithPage::kEmptyRow: return (open_with_lines(page.empty_text) - 1) * L + 40;
    case OpenWithPage::kRecommendedRow: return (open_with_lines(page.recommended_note) - 1) * L + 58;
    case OpenWithPage::kMaxRow: return (open_with_lines(page.max_note) - 1) * L + 58;
    case OpenWithPage::kHintRow: return open_with_lines(page.hint) * L + 20;
    default: return 34;
  }
}

OpenWithPage build_open_with_page(text::FontContext& fonts, const std::optional<std::string>& scope, float width) {
  OpenWithPage page;
  page.scope = scope;
  page.width = width;
  // The line height and texts are set before any row is pushed, because row heights are computed
  // from them.
  page.line_height = 1.35F * open_with_small_size();
  page.show_assoc = store::openwith_show_assoc();
  page.max_assoc = store::openwith_max_assoc();
  shape_open_with_texts(page, fonts);
  const std::vector<store::OpenWithPin> pins = store::open_with_pins();
  // The chip for all files comes first, then the extensions in the order they first appear: pins
  // for .png, .txt and .png again give all files, .png, .txt. A scope without pins gets no chip.
  page.scopes.push_back(std::nullopt);
  for (const store::OpenWithPin& pin : pins) {
    if (pin.extension && std::find(page.scopes.begin(), page.scopes.end(), pin.extension) == page.scopes.end()) {
      page.scopes.push_back(pin.extension);
    }
  }
  for (const std::optional<std::string>& s : page.scopes) {
    page.scope_labels.push_back(s ? text::shape_ui_text(fonts, *s, kOpenWithUnbound)
                                  : open_with_text(fonts, T::ow_scope_global));
  }
  for (const store::OpenWithPin& pin : pins) {
    // Compares optionals, so a page for all files takes just the pins without an extension. Stored
    // order is kept, and a pin's place here is the number used to move or remove it.
    if (pin.extension != scope) continue;
    page.pins.push_back({text::shape_ui_text(fonts, pin.name, kOpenWithUnbound),
                         text::shape_ui_text(fonts, path_for_display(pin.program), kOpenWithUnbound)});
  }
  push_open_with_row(page, OpenWithPage::kCaptionRow);
  push_open_with_row(page, OpenWithPage::kScopeRow);
  for (std::size_t i = 0; i < page.pins.size(); ++i) push_open_with_row(page, OpenWithPage::kPinRow, i);
  if (page.pins.empty()) push_open_with_row(page, OpenWithPage::kEmptyRow);
  for (std::uint8_t kind : {OpenWithPage::kAddProgramRow, OpenWithPage::kOptionsHeadRow,
                            OpenWithPage::kRecommendedRow, OpenWithPage::kMaxRow, OpenWithPage::kHintRow}) {
    push_open_with_row(page, kind);
  }
  return page;
}

void refresh_open_with_page(PaletteState& state, text::FontContext& fonts) {
  if (!state.page<OpenWithPage>()) return;
  rewrap_open_with_page(state, fonts, state.page<OpenWithPage>()->width);
}

void rewrap_open_with_page(PaletteState& state, text::FontContext& fonts, float width) {
  if (!state.page<OpenWithPage>()) return;
  OpenWithPage rebuilt = build_open_with_page(fonts, state.page<OpenWithPage>()->scope, width);
  // The state is copied before show, which replaces the old page; afterwards the page has to be
  // fetched anew.
  keep_view_state(rebuilt, *state.page<OpenWithPage>());
  const std::size_t first = rebuilt.list.first_visible;
  state.show(std::move(rebuilt));
  if (state.page<OpenWithPage>()->input == OpenWithInput::picker) {
    // The rebuilt page has an empty program cache, so an open picker is filled again. Filtering
    // resets the scroll to the top, hence the saved row is put back and then clamped.
    filter_program_picker(state, fonts);
    state.page<OpenWithPage>()->list.first_visible = first;
  }
  clamp_first_visible(*state.page<OpenWithPage>());
}

// Expects names and query already lower-cased. For "gimp", "nano", "vim" and the query "im" it
// returns 0 and 2.
std::vector<std::size_t> programs_matching(std::span<const std::string> lower_names, std::string_view query) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < lower_names.size(); ++i) {
    if (query.empty() || lower_names[i].find(query) != std::string::npos) out.push_back(i);
  }
  return out;
}

void filter_program_picker(PaletteState& state, text::FontContext& fonts) {
  if (!state.page<OpenWithPage>()) return;
  if (!state.page<OpenWithPage>()->programs.empty()) {
    // A filled cache makes the other overload ignore its programs, so an empty span will do and
    // PATH is not read again.
    filter_program_picker(state, fonts, {});
    return;
  }
  const auto programs = fs::path_executables();
  filter_program_picker(state, fonts, programs ? std::span<const fs::Executable>(*programs)
                                               : std::span<const fs::Executable>());
}

void filter_program_picker(PaletteState& state, text::FontContext& fonts, std::span<const fs::Executable> programs) {
  if (!state.page<OpenWithPage>()) return;
  OpenWithPage& page = *state.page<OpenWithPage>();
  if (page.programs.empty()) {
    page.programs.reserve(programs.size());
    // Both lists are filled together and must stay parallel, since positions found in lower_names
    // are used to index programs.
    page.lower_names.clear();
    for (const fs::Executable& program : programs) {
      page.programs.push_back({text::shape_ui_text(fonts, program.name, kOpenWithUnbound),
                               text::shape_ui_text(fonts, path_for_display(program.path), kOpenWithUnbound),
                               program.path});
      page.lower_names.push_back(fs::unicode_lower(program.name));
    }
  }
  // The filter text gets the same lower-casing as the names, or capitals typed there would match
  // nothing. A new result starts at the top.
  page.filtered = programs_matching(page.lower_names, fs::unicode_lower(base::trim(state.filter_field.text)));
  page.list.first_visible = 0;
}

// The low bit is set so that the key is never 0. The step that eases the switch and the painter
// that reads it must both use this key.
std::uint64_t open_with_assoc_switch_key() { return std::hash<std::string_view>{}("ow-assoc") | 1; }

std::optional<std::size_t> open_with_pin_of_row(const OpenWithPage& page, std::size_t row) {
  // While the picker is open a row number counts programs, so it is refused here.
  if (page.input == OpenWithInput::picker || row >= page.list.rows.size()) return std::nullopt;
  if (page.list.rows[row].kind != OpenWithPage::kPinRow || page.values[row] >= page.pins.size()) return std::nullopt;
  return page.values[row];
}

// The pointer reaches into the page's cache and is valid only until the page is rebuilt or
// replaced.
const OpenWithProgram* open_with_program_of_row(const OpenWithPage& page, std::size_t row) {
  if (page.input != OpenWithInput::picker || row >= page.filtered.size()) return nullptr;
  const std::size_t at = page.filtered[row];
  return at < page.programs.size() ? &page.programs[at] : nullptr;
}

// The numbers are the page's row kinds: pinned program, add and empty text form the first card,
// the two options the second. They must follow the constants in OpenWithPage if those change.
std::optional<std::uint8_t> open_with_row_group(const SubpageRow& row) {
  switch (row.kind) {
    case 2:
    case 3:
    case 4: return 0;
    case 6:
    case 7: return 1;
    default: return std::nullopt;
  }
}

}  // namespace quorin::ui
