/*
 * Runs the Open With page: opening it for a scope, editing that scope's pinned programs, and
 * taking its clicks, keys and frames. The page's input field says whether the query serves the
 * program picker, a typed extension or neither, and clicks, Enter and going back all branch on it.
 * Pin edits work on a copy of the stored list, which is stored only if the edit changed it, and
 * the page is then refreshed. Clicks and keys return nullopt for what they leave to the caller.
 */
#include "ui/window/palette/open_with_actions.h"

#include <cmath>
#include <vector>

#include "fs/locations/path_utils.h"
#include "store/openwith/open_with_pins.h"
#include "store/openwith/scope_pin_edits.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/open_with_geometry.h"
#include "ui/overlays/palette/open_with_page.h"
#include "ui/overlays/palette/open_with_paint.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Dereferences the page unchecked, so callers must know it is open; open_with_click tests that
// before it reaches any of them.
OpenWithPage& ow_page(UiState& ui) { return *palette_of(ui.palette_state).page<OpenWithPage>(); }

// Stores an edited pin list; the page follows it.
void store_pins(UiState& ui, text::FontContext& fonts, std::vector<store::OpenWithPin> pins) {
  // The refresh below runs even when the store reports no change, so the page shows the stored
  // list either way.
  if (store::set_open_with_pins(std::move(pins))) store::mark_settings_changed();
  refresh_open_with_page(palette_of(ui.palette_state), fonts);
}

// Leaves the picker or the extension input with the fields emptied.
void end_input(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  OpenWithPage& page = *s.page<OpenWithPage>();
  page.input = OpenWithInput::none;
  // Back to the top, since the offset belonged to the list shown during the input.
  page.list.first_visible = 0;
  text::clear_text_field(s.query);
  text::clear_text_field(s.filter_field);
  refresh_open_with_page(s, fonts);
}

void pick_program(UiState& ui, text::FontContext& fonts, std::size_t row) {
  const OpenWithProgram* program = open_with_program_of_row(ow_page(ui), row);
  if (program == nullptr) return;
  std::vector<store::OpenWithPin> pins = store::open_with_pins();
  // The pin is made before end_input, while program still belongs to the page as it was when the
  // row was pressed.
  const bool changed = store::pin_program_to_scope(pins, ow_page(ui).scope, program->name.text, program->path);
  // The picker closes even when pinning changed nothing.
  end_input(ui, fonts);
  if (changed) store_pins(ui, fonts, std::move(pins));
}

// Removes the row's pin when move_up is none; otherwise true moves it up within the scope and
// false moves it down. A row that holds no pin is ignored.
void edit_pin(UiState& ui, text::FontContext& fonts, std::size_t row, std::optional<bool> move_up) {
  const OpenWithPage& page = ow_page(ui);
  const std::optional<std::size_t> n = open_with_pin_of_row(page, row);
  if (!n) return;
  std::vector<store::OpenWithPin> pins = store::open_with_pins();
  const bool changed = move_up ? store::move_scope_pin(pins, page.scope, *n, *move_up)
                               : store::remove_scope_pin(pins, page.scope, *n);
  if (changed) store_pins(ui, fonts, std::move(pins));
}

void choose_scope(UiState& ui, text::FontContext& fonts, std::size_t chip) {
  PaletteState& s = palette_of(ui.palette_state);
  // The index comes from the pressed element, so it is checked against the chips the page has now.
  if (chip >= s.page<OpenWithPage>()->scopes.size()) return;
  // A copy, because show below puts a new page in place of the one that owns the chips.
  const std::optional<std::string> scope = s.page<OpenWithPage>()->scopes[chip];
  // Passing on the old page's width lets the new one be laid out at once for the same panel.
  s.show(build_open_with_page(fonts, scope, s.page<OpenWithPage>()->width));
}

void set_max(UiState& ui, text::FontContext& fonts, std::size_t segment) {
  // A segment past the end of kMaxValues falls back to 5 instead of reading outside the array.
  const std::uint8_t value = segment < OpenWithPage::kMaxValues.size() ? OpenWithPage::kMaxValues[segment] : 5;
  if (store::set_openwith_max_assoc(value)) store::mark_settings_changed();
  refresh_open_with_page(palette_of(ui.palette_state), fonts);
}

// Returns true for a press the page handled and nullopt when the page is closed or the element is
// not one of its own. Opening an input sets page.input here; pick_program,
// confirm_open_with_extension and open_with_back reset it.
std::optional<bool> open_with_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<OpenWithPage>()) return std::nullopt;
  text::FontContext& fonts = services.fonts;
  const SettingsElement& e = click.element;
  const auto row = static_cast<std::size_t>(e.index);
  // A press anywhere but the field ends a typed extension as Enter would.
  if (s.page<OpenWithPage>()->input == OpenWithInput::extension && e.kind != EK::QueryField) {
    // Confirming may show a new page for the typed scope, which is why the page is looked up again
    // afterwards and not held in a reference across the call.
    confirm_open_with_extension(ui, services);
    if (!s.page<OpenWithPage>()) return true;
  }
  switch (e.kind) {
    case EK::OpenWithBack: open_with_back(ui, fonts); return true;
    case EK::OpenWithExtChip: choose_scope(ui, fonts, row); return true;
    case EK::OpenWithAddExt:
      text::clear_text_field(s.query);
      s.page<OpenWithPage>()->input = OpenWithInput::extension;
      return true;
    case EK::OpenWithAddProgram:
      text::clear_text_field(s.query);
      // The picker starts with both fields empty, so text left from an earlier filter cannot
      // narrow its first list.
      text::clear_text_field(s.filter_field);
      s.page<OpenWithPage>()->input = OpenWithInput::picker;
      filter_program_picker(s, fonts);
      return true;
    case EK::OpenWithPickerRow: pick_program(ui, fonts, row); return true;
    case EK::OpenWithRemove: edit_pin(ui, fonts, row, std::nullopt); return true;
    // The element's a field carries the direction: 1 moves the pin up, other values move it down.
    case EK::OpenWithMove: edit_pin(ui, fonts, row, e.a == 1); return true;
    case EK::OpenWithRecommended:
      store::openwith_show_assoc.set(!store::openwith_show_assoc());
      store::mark_settings_changed();
      refresh_open_with_page(s, fonts);
      return true;
    case EK::OpenWithMaxSegment: set_max(ui, fonts, row); return true;
    default: return std::nullopt;
  }
}

std::optional<PageKey> open_with_key(UiState& ui, const platform::KeyInput& key, std::uint32_t,
                                     PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<OpenWithPage>()) return std::nullopt;
  if (is_key(key, platform::KeyCode::Escape)) {
    // Leaves one level per press: with the picker open, the first Escape ends the picker and the
    // second closes the page.
    open_with_back(ui, services.fonts);
    filter_palette(s);
    return PageKey::Changed;
  }
  // Enter confirms a typed extension through the palette's activation.
  const bool enter = is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter);
  // Enter is swallowed outside the extension input, so in the picker it neither pins a program nor
  // edits the text.
  if (enter && s.page<OpenWithPage>()->input != OpenWithInput::extension) return PageKey::Kept;
  if (enter) return std::nullopt;
  return PageKey::Edit;
}

// Follows the panel's width; eases the switch.
bool open_with_frame(UiState& ui, text::FontContext& fonts, std::uint32_t window_width, std::uint32_t window_height,
                     float dt) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<OpenWithPage>()) return false;
  const float width = palette_rect(s, window_width, window_height).width - 28;
  // Differences under half a pixel are ignored to spare a rewrap: 600.3 against 600 keeps the
  // layout, 601 redoes it.
  if (std::abs(width - s.page<OpenWithPage>()->width) >= 0.5F) rewrap_open_with_page(s, fonts, width);
  // With animations off, a fixed step of 1 replaces the frame time, however short the frame was.
  const float step = store::animations() ? dt : 1.0F;
  return s.fades.animate(open_with_assoc_switch_key(), s.page<OpenWithPage>()->show_assoc ? 1.0F : 0.0F, step);
}

}  // namespace

void open_open_with_page(UiState& ui, text::FontContext& fonts, const std::optional<std::string>& scope) {
  PaletteState& s = palette_of(ui.palette_state);
  close_sub_pages(s);
  text::clear_text_field(s.query);
  text::clear_text_field(s.filter_field);
  filter_palette(s);
  // The scope is normalised before use, and one that comes out empty becomes none, so it opens the
  // page for all files and not for an empty extension.
  std::optional<std::string> key;
  if (scope && !scope->empty()) key = fs::dot_extension(*scope);
  if (key && key->empty()) key.reset();
  // Width 0 stands in because no window size is known here; open_with_frame compares it with the
  // panel's real width.
  s.show(build_open_with_page(fonts, key, 0));
}

bool confirm_open_with_extension(UiState& ui, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<OpenWithPage>() || s.page<OpenWithPage>()->input != OpenWithInput::extension) return false;
  // Must be read before the query is cleared on the next line.
  const std::string typed = fs::dot_extension(s.query.text);
  text::clear_text_field(s.query);
  // Typing ends even when the text gave no extension; the page then keeps its scope.
  s.page<OpenWithPage>()->input = OpenWithInput::none;
  if (!typed.empty()) s.show(build_open_with_page(services.fonts, typed, s.page<OpenWithPage>()->width));
  return true;
}

bool open_with_back(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<OpenWithPage>()) return false;
  // An open input is ended first and the page stays; only a further call closes it.
  if (s.page<OpenWithPage>()->input != OpenWithInput::none) {
    end_input(ui, fonts);
    return true;
  }
  s.close<OpenWithPage>();
  text::clear_text_field(s.query);
  text::clear_text_field(s.filter_field);
  return true;
}

void register_open_with_page() {
  register_palette_opener(PaletteOpener::open_with_page,
                          [](UiState& ui, text::FontContext& fonts) { open_open_with_page(ui, fonts, std::nullopt); });
  register_settings_page(SettingsPage::open_with, SettingsPageHooks{
                                                      .list_info = open_with_list_info,
                                                      .set_list_scroll = set_open_with_scroll,
                                                      .list_max_scroll = open_with_max_scroll,
                                                      .hit_test = open_with_hit_test,
                                                  });
  register_subpage_painter(SettingsPage::open_with, draw_open_with_page);
  register_settings_page_actions(SettingsPage::open_with, SettingsPageActions{
                                                              .click = open_with_click,
                                                              .key = open_with_key,
                                                              .frame = open_with_frame,
                                                              .pointer_moved = nullptr,
                                                              .pointer_released = nullptr,
                                                          });
}

}  // namespace quorin::ui
