/*
 * Handles mouse and keyboard input for the colour scheme editor in the palette. A press picks a
 * token, starts a colour or scrollbar drag, or changes the scheme as a whole; pointer moves carry
 * the drag on until the release ends it. Colour changes are stored first and then shown as hex
 * text in the palette's query field, which also serves for renaming. Copying and pasting themes is
 * only requested here, by setting exchange_request on the editor.
 */
#include "ui/window/palette/scheme_editor_actions.h"

#include <optional>
#include <string>

#include "store/settings/settings_signals.h"
#include "store/settings/text_rules.h"
#include "store/themes/color_hsv.h"
#include "store/themes/color_text.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_settings.h"
#include "text/editing/text_field.h"
#include "text/shape_text.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/scheme_editor.h"
#include "ui/overlays/palette/scheme_editor_hit.h"
#include "ui/overlays/palette/scheme_editor_ops.h"
#include "ui/window/actions/theme_exchange_run.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// The editor must be open, as scheme_click has checked; it is dereferenced here without a test.
void press_scheme_element(UiState& ui, const PaletteClick& c, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  SchemeEditor& e = *s.page<SchemeEditor>();
  text::FontContext& fonts = services.fonts;
  const Rect panel = palette_rect(s, c.window_width, c.window_height);
  switch (c.element.kind) {
    case EK::SchemeTokenRow:
      select_scheme_token(e, static_cast<std::size_t>(c.element.index));
      show_scheme_hex(s, fonts);
      break;
    case EK::SchemeSvSquare:
    case EK::SchemeHueBar:
      // drag_part is 0 for the square, 1 for the hue bar and 2 for no drag. The press itself is
      // handled as the first drag step, so a plain click already sets the colour.
      e.drag_part = c.element.kind == EK::SchemeSvSquare ? 0 : 1;
      drag_scheme_colour(e, scheme_editor_layout(e, panel), c.x, c.y);
      store_scheme_colour(s, fonts);
      show_scheme_hex(s, fonts);
      break;
    case EK::SchemeApply:
      if (e.working) {
        // Copied first, because the reset destroys the value that working holds.
        const store::ThemeTokens tokens = *e.working;
        e.working.reset();
        apply_scheme_tokens(s, fonts, tokens);
      } else {
        // With no waiting tokens, Apply makes the current colour the new starting point, so a
        // later SchemeResetToken returns to this one.
        e.before = scheme_editor_colour(e);
        store::mark_settings_changed();
      }
      break;
    case EK::SchemeResetToken: {
      // The saved colour is RGB while the editor works in hue, saturation and value, so all three
      // are set from it before the colour is stored. Waiting tokens are dropped as well.
      const store::Hsv hsv = store::rgb_to_hsv(e.before);
      e.hue = hsv.hue;
      e.saturation = hsv.saturation;
      e.value = hsv.value;
      e.working.reset();
      store_scheme_colour(s, fonts);
      show_scheme_hex(s, fonts);
      break;
    }
    case EK::SchemeLightBase: {
      // Only the light flag of the copied tokens is flipped; the colours stay as they are.
      store::ThemeTokens tokens = store::custom_theme_tokens();
      tokens.is_light = !tokens.is_light;
      apply_scheme_tokens(s, fonts, tokens);
      break;
    }
    case EK::SchemeBasePicker: s.scheme_base_open = !s.scheme_base_open; break;
    case EK::SchemeBaseItem:
      // The list closes even when the index is out of range and no base is applied.
      s.scheme_base_open = false;
      if (c.element.index < kSchemeResetKinds.size()) {
        const auto kind = static_cast<store::PaletteKind>(kSchemeResetKinds[c.element.index]);
        apply_scheme_tokens(s, fonts, store::theme_tokens_of_kind(kind));
      }
      break;
    case EK::SchemeBaseOutside: s.scheme_base_open = false; break;
    case EK::SchemeName:
      // The query field normally holds the hex colour; this flag marks that it now holds the
      // scheme's name.
      e.pending_rename = true;
      put_scheme_query(s, fonts, e.name.text);
      break;
    // This closes the editor that e refers to, so nothing after it in this function may use e.
    case EK::SchemeDelete: delete_scheme(s); break;
    case EK::SchemeExport: e.exchange_request = kThemeCopy; break;
    case EK::SchemeImport: e.exchange_request = kThemePaste; break;
    case EK::SchemeClipImport:
      if (e.clipboard_candidate) {
        // The tokens are taken out before the candidate is cleared. They then wait in working,
        // where SchemeApply picks them up.
        const store::ThemeTokens tokens = e.clipboard_candidate->tokens;
        e.clipboard_candidate.reset();
        e.exchange_request = kThemePaste;
        e.working = tokens;
      }
      break;
    case EK::SchemeVScroll:
    case EK::SchemeHScroll:
      // The bar number follows drag_part's pattern: 0 is vertical, 1 horizontal, and 2 means no
      // scrollbar is held.
      begin_scheme_scroll_drag(e, scheme_editor_layout(e, panel), c.element.kind == EK::SchemeVScroll ? 0 : 1, c.x,
                               c.y);
      break;
    case EK::SchemeClipDismiss:
      // Remembers which tokens were turned down; this has to come before the candidate is cleared.
      if (e.clipboard_candidate) e.dismissed = e.clipboard_candidate->tokens;
      e.clipboard_candidate.reset();
      break;
    default: break;
  }
}

std::optional<bool> scheme_click(UiState& ui, const PaletteClick& c, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<SchemeEditor>()) return std::nullopt;
  const EK kind = c.element.kind;
  // Relies on the enum's order: the editor's kinds must lie between SchemeTokenRow and
  // SchemeClipDismiss. A new kind outside that range would not reach the editor, and one inside it
  // without a case is swallowed as handled.
  if (kind < EK::SchemeTokenRow || kind > EK::SchemeClipDismiss) return std::nullopt;
  press_scheme_element(ui, c, services);
  return true;
}

// Enter commits a rename and shows the colour again; Escape closes the
// reset list first. Other keys edit the query (a hex colour or the name).
std::optional<PageKey> scheme_key(UiState& ui, const platform::KeyInput& key, std::uint32_t, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<SchemeEditor>()) return std::nullopt;
  if (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter)) {
    show_scheme_hex(s, services.fonts);
    return PageKey::Changed;
  }
  if (is_key(key, platform::KeyCode::Escape) && s.scheme_base_open) {
    s.scheme_base_open = false;
    return PageKey::Changed;
  }
  // Escape with the list closed also ends here, so closing the editor by key is left to the
  // caller.
  return std::nullopt;
}

bool scheme_pointer_moved(UiState& ui, text::FontContext& fonts, float x, float y, std::uint32_t w, std::uint32_t h) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<SchemeEditor>()) return false;
  // A scrollbar drag is tested first and wins over a colour drag. The layout is worked out on
  // every move from the current window size, so it stays right if the panel changes mid-drag.
  if (s.page<SchemeEditor>()->scrollbar_drag <= 1) {
    drag_scheme_scroll(*s.page<SchemeEditor>(), scheme_editor_layout(*s.page<SchemeEditor>(), palette_rect(s, w, h)), x, y);
    return true;
  }
  if (s.page<SchemeEditor>()->drag_part > 1) return false;
  drag_scheme_colour(*s.page<SchemeEditor>(), scheme_editor_layout(*s.page<SchemeEditor>(), palette_rect(s, w, h)), x, y);
  store_scheme_colour(s, fonts);
  show_scheme_hex(s, fonts);
  return true;
}

bool scheme_pointer_released(UiState& ui, text::FontContext&, float, float, std::uint32_t, std::uint32_t) {
  PaletteState& s = palette_of(ui.palette_state);
  // Answers false when both values are 2, meaning nothing was held. With drag_part 1 and
  // scrollbar_drag 2, a hue drag was running, so both return to 2 and the answer is true.
  if (!s.page<SchemeEditor>() || (s.page<SchemeEditor>()->drag_part > 1 && s.page<SchemeEditor>()->scrollbar_drag > 1)) return false;
  s.page<SchemeEditor>()->drag_part = 2;
  s.page<SchemeEditor>()->scrollbar_drag = 2;
  return true;
}

}  // namespace

void delete_scheme(PaletteState& state) {
  if (!state.page<SchemeEditor>()) return;
  // Read before the removal, while the active custom tokens are still those of the scheme being
  // deleted.
  const bool light = store::custom_theme_tokens().is_light;
  store::remove_custom_theme(static_cast<std::size_t>(store::theme_custom_active()));
  if (store::custom_theme_count() == 0) {
    store::set_theme(light ? store::PaletteKind::light : store::PaletteKind::dark);
  }
  store::mark_settings_changed();
  state.close<SchemeEditor>();
  // The flag belongs to the palette and not to the editor, so closing the page doesn't clear it.
  state.scheme_base_open = false;
  // The query held the editor's hex colour or name; left there, it would filter the palette's list
  // on the next line.
  text::clear_text_field(state.query);
  filter_palette(state);
}

void register_scheme_editor_page() {
  register_scheme_editor_hooks();
  register_settings_page_actions(SettingsPage::scheme_editor, SettingsPageActions{
                                                                  .click = scheme_click,
                                                                  .key = scheme_key,
                                                                  .frame = nullptr,
                                                                  .pointer_moved = scheme_pointer_moved,
                                                                  .pointer_released = scheme_pointer_released,
                                                              });
}

}  // namespace quorin::ui
