/*
 * Turns presses, keys and typing on the Open With page into changes of the stored pins, the two
 * flyout options and the page's own view. A handler edits a copy of the pin list or a setting,
 * marks the settings changed when the store reports a change, then has the page rebuilt from the
 * store. Rebuilding replaces the page object, so references and pointers into the old page must
 * not be used afterwards. The extension input and the program picker are modes of the same page,
 * and leaving them goes through confirm_extension, end_input or back.
 */
#include <cmath>
#include <vector>

#include "fs/locations/path_utils.h"
#include "store/openwith/open_with_pins.h"
#include "store/openwith/scope_pin_edits.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "i18n/text_lookup.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/pages/open_with/open_with.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

// Dereferences without a check, so the page must be showing; press tests this before it calls the
// helpers that rely on it.
OpenWithPage& ow_page(PageServices& services) { return *services.palette().page<OpenWithPage>(); }

// Stores an edited pin list; the page follows it.
void store_pins(PageServices& services, std::vector<store::OpenWithPin> pins) {
  if (store::set_open_with_pins(std::move(pins))) store::mark_settings_changed();
  // Refreshes even when the store reports no change, so the rows match what is stored.
  refresh_open_with_page(services.palette(), services.fonts());
}

// Leaves the picker or the extension input with the fields emptied.
void end_input(PageServices& services) {
  PaletteState& s = services.palette();
  OpenWithPage& page = *s.page<OpenWithPage>();
  // The mode and the scroll are reset before the refresh, because the rebuild carries both over
  // from the old page. The picker's scroll counts programs and would be meaningless among the
  // page's rows.
  page.input = OpenWithInput::none;
  page.list.first_visible = 0;
  text::clear_text_field(s.query);
  text::clear_text_field(s.filter_field);
  refresh_open_with_page(s, services.fonts());
}

// The row is a place in the filtered list, not in the full program list; a row outside it does
// nothing.
void pick_program(PageServices& services, std::size_t row) {
  const OpenWithProgram* program = open_with_program_of_row(ow_page(services), row);
  if (program == nullptr) return;
  std::vector<store::OpenWithPin> pins = store::open_with_pins();
  // Pin before end_input: the refresh in there replaces the page, and `program` points into the
  // old one.
  const bool changed = store::pin_program_to_scope(pins, ow_page(services).scope, program->name.text, program->path);
  end_input(services);
  if (changed) store_pins(services, std::move(pins));
}

// Moves the row's pin up (true) or down (false), or removes it when move_up is empty. The number
// handed to the store counts the pins of the page's scope, not the whole list.
void edit_pin(PageServices& services, std::size_t row, std::optional<bool> move_up) {
  const OpenWithPage& page = ow_page(services);
  const std::optional<std::size_t> n = open_with_pin_of_row(page, row);
  if (!n) return;
  std::vector<store::OpenWithPin> pins = store::open_with_pins();
  const bool changed = move_up ? store::move_scope_pin(pins, page.scope, *n, *move_up)
                               : store::remove_scope_pin(pins, page.scope, *n);
  if (changed) store_pins(services, std::move(pins));
}

void choose_open_with_scope(PageServices& services, std::size_t chip) {
  PaletteState& s = services.palette();
  if (chip >= s.page<OpenWithPage>()->scopes.size()) return;
  // A copy, since show replaces the page that holds the chips. The stored width goes along so that
  // the new page is wrapped at once.
  const std::optional<std::string> scope = s.page<OpenWithPage>()->scopes[chip];
  s.show(build_open_with_page(services.fonts(), scope, s.page<OpenWithPage>()->width));
}

void set_max(PageServices& services, std::size_t segment) {
  // A segment past the four values falls back to 5, which is also the page's initial max_assoc.
  const std::uint8_t value = segment < OpenWithPage::kMaxValues.size() ? OpenWithPage::kMaxValues[segment] : 5;
  if (store::set_openwith_max_assoc(value)) store::mark_settings_changed();
  refresh_open_with_page(services.palette(), services.fonts());
}

}  // namespace

void OpenWith::open(PageServices& services) { open_scope(services, std::nullopt); }

// Returns true for a press the page handled and nullopt for one it leaves to the caller. The
// element's index is a chip, row or segment number depending on its kind.
std::optional<bool> OpenWith::press(PageServices& services, const PaletteClick& click) {
  PaletteState& s = services.palette();
  if (!s.page<OpenWithPage>()) return std::nullopt;
  const SettingsElement& e = click.element;
  const auto row = static_cast<std::size_t>(e.index);
  // A press anywhere but the field ends a typed extension as Enter would.
  if (s.page<OpenWithPage>()->input == OpenWithInput::extension && e.kind != EK::QueryField) {
    // Confirming may show a page for another scope, so the page is looked up again below instead
    // of being held across the call.
    confirm_extension(services);
    if (!s.page<OpenWithPage>()) return true;
  }
  switch (e.kind) {
    case EK::OpenWithBack: back(services); return true;
    case EK::OpenWithExtChip: choose_open_with_scope(services, row); return true;
    case EK::OpenWithAddExt:
      // The extension is typed into the query, so leftover text there would become part of it.
      text::clear_text_field(s.query);
      s.page<OpenWithPage>()->input = OpenWithInput::extension;
      return true;
    case EK::OpenWithAddProgram:
      text::clear_text_field(s.query);
      text::clear_text_field(s.filter_field);
      s.page<OpenWithPage>()->input = OpenWithInput::picker;
      // Fills the list right away; without it the picker would stay empty until the first edit of
      // the filter.
      filter_program_picker(s, services.fonts());
      return true;
    case EK::OpenWithPickerRow: pick_program(services, row); return true;
    case EK::OpenWithRemove: edit_pin(services, row, std::nullopt); return true;
    // An `a` of 1 means up; the painter lights the arrows by the same rule.
    case EK::OpenWithMove: edit_pin(services, row, e.a == 1); return true;
    case EK::OpenWithRecommended:
      // The page holds its own copy of the option from when it was built, hence the refresh after
      // the setting flips.
      store::openwith_show_assoc.set(!store::openwith_show_assoc());
      store::mark_settings_changed();
      refresh_open_with_page(s, services.fonts());
      return true;
    case EK::OpenWithMaxSegment: set_max(services, row); return true;
    default: return std::nullopt;
  }
}

bool OpenWith::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool OpenWith::drag(PageServices&, const PagePointer&) { return false; }

// Escape goes back a step; Enter confirms a typed extension.
std::optional<PageKey> OpenWith::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  PaletteState& s = services.palette();
  if (!s.page<OpenWithPage>()) return std::nullopt;
  if (is_key(key, platform::KeyCode::Escape)) {
    back(services);
    filter_palette(s);
    return PageKey::Changed;
  }
  // Enter outside the extension input changes nothing and yields Kept, because confirm_extension
  // returns false there. Other keys are passed on as edits.
  const bool enter = is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter);
  if (!enter) return PageKey::Edit;
  if (confirm_extension(services)) return PageKey::Changed;
  return PageKey::Kept;
}

void OpenWith::refresh(PageServices& services) { refresh_open_with_page(services.palette(), services.fonts()); }

void OpenWith::relayout(PageServices& services) { refresh_open_with_page(services.palette(), services.fonts()); }

// Typing filters the picker's programs.
void OpenWith::query_edited(State& page, PaletteState& palette, text::FontContext& fonts) {
  if (page.input == OpenWithInput::picker) filter_program_picker(palette, fonts);
}

// Follows the panel's width; eases the switch.
bool OpenWith::step(PageServices& services, const PageFrame& frame, float dt) {
  PaletteState& s = services.palette();
  if (!s.page<OpenWithPage>()) return false;
  const float width = frame.panel.width - 28;
  // The page width is the panel less 14 px a side: a 600 px panel gives 572. Differences under
  // half a pixel are ignored, so texts are not shaped again for rounding noise. A page opened at
  // width 0 gets its first wrapping here.
  if (std::abs(width - s.page<OpenWithPage>()->width) >= 0.5F) rewrap_open_with_page(s, services.fonts(), width);
  // With animations off, a step of 1.0 replaces the frame's time.
  const float step = store::animations() ? dt : 1.0F;
  return s.fades.animate(open_with_assoc_switch_key(), s.page<OpenWithPage>()->show_assoc ? 1.0F : 0.0F, step);
}

// Only the program picker brings the filter line.
std::optional<SubpageInput> OpenWith::input(const State& page, const PaletteState&) {
  if (page.input != OpenWithInput::picker) return std::nullopt;
  return SubpageInput{i18n::tr(i18n::TextId::uc_pick_filter_hint), true};
}

// A new extension is typed into the query.
PageTyping OpenWith::typing(const State& page) { return {true, page.input == OpenWithInput::extension}; }

void OpenWith::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool OpenWith::hover(State&, const SettingsElement&) { return false; }  // the painter reads the hover itself

void OpenWith::open_scope(PageServices& services, const std::optional<std::string>& scope) {
  PaletteState& s = services.palette();
  std::optional<std::string> key;
  if (scope && !scope->empty()) key = fs::dot_extension(*scope);
  // A scope that normalises to nothing opens the page for all files, the same as no scope.
  if (key && key->empty()) key.reset();
  show_fresh_page(s, build_open_with_page(services.fonts(), key, 0));
}

// Returns whether an extension was being typed, not whether it was usable: blank input closes the
// field, keeps the current scope and still returns true. The text is read before the query is
// cleared.
bool OpenWith::confirm_extension(PageServices& services) {
  PaletteState& s = services.palette();
  if (!s.page<OpenWithPage>() || s.page<OpenWithPage>()->input != OpenWithInput::extension) return false;
  const std::string typed = fs::dot_extension(s.query.text);
  text::clear_text_field(s.query);
  s.page<OpenWithPage>()->input = OpenWithInput::none;
  if (!typed.empty()) s.show(build_open_with_page(services.fonts(), typed, s.page<OpenWithPage>()->width));
  return true;
}

bool OpenWith::back(PageServices& services) {
  PaletteState& s = services.palette();
  if (!s.page<OpenWithPage>()) return false;
  // With the picker or the extension input open, one step back closes just that; the next one
  // closes the page.
  if (s.page<OpenWithPage>()->input != OpenWithInput::none) {
    end_input(services);
    return true;
  }
  close_page_with_fields<OpenWithPage>(s);
  return true;
}

}  // namespace quorin::ui::pages
