#include <optional>

#include "store/settings/settings_signals.h"
#include "store/themes/color_hsv.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_settings.h"
#include "text/editing/text_field.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor_ops.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor_page.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

void close_editor(PaletteState& state) {
  state.close<SchemeEditor>();
  state.scheme_base_open = false;
}

// Deletes the active custom scheme and closes the editor. With none left
// the built-in light or dark theme takes over, by the scheme's base.
void delete_scheme(PaletteState& state) {
  const bool light = store::custom_theme_tokens().is_light;
  store::remove_custom_theme(static_cast<std::size_t>(store::theme_custom_active()));
  if (store::custom_theme_count() == 0) {
    store::set_theme(light ? store::PaletteKind::light : store::PaletteKind::dark);
  }
  store::mark_settings_changed();
  close_editor(state);
  text::clear_text_field(state.query);
  filter_palette(state);
}

void apply_or_keep(PaletteState& s, SchemeEditor& e, text::FontContext& fonts) {
  if (e.working) {
    const store::ThemeTokens tokens = *e.working;
    e.working.reset();
    apply_scheme_tokens(s, fonts, tokens);
  } else {
    e.before = scheme_editor_colour(e);
    store::mark_settings_changed();
  }
}

// Cancel: the row's colour from before the edit comes back.
void restore_before(PaletteState& s, SchemeEditor& e, text::FontContext& fonts) {
  const store::Hsv hsv = store::rgb_to_hsv(e.before);
  e.hue = hsv.hue;
  e.saturation = hsv.saturation;
  e.value = hsv.value;
  e.working.reset();
  store_scheme_colour(s, fonts);
  show_scheme_hex(s, fonts);
}

void take_base(PaletteState& s, std::uint64_t item, text::FontContext& fonts) {
  s.scheme_base_open = false;
  if (item >= kSchemeResetKinds.size()) return;
  const auto kind = static_cast<store::PaletteKind>(kSchemeResetKinds[item]);
  apply_scheme_tokens(s, fonts, store::theme_tokens_of_kind(kind));
}

void import_offered(SchemeEditor& e) {
  if (!e.clipboard_candidate) return;
  const store::ThemeTokens tokens = e.clipboard_candidate->tokens;
  e.clipboard_candidate.reset();
  e.exchange_request = kThemePaste;
  e.working = tokens;
}

void press_element(PaletteState& s, SchemeEditor& e, const PaletteClick& c, text::FontContext& fonts) {
  const Rect panel = palette_rect(s, c.window_width, c.window_height);
  switch (c.element.kind) {
    case EK::SchemeTokenRow:
      select_scheme_token(e, static_cast<std::size_t>(c.element.index));
      show_scheme_hex(s, fonts);
      break;
    case EK::SchemeSvSquare:
    case EK::SchemeHueBar:
      e.drag_part = c.element.kind == EK::SchemeSvSquare ? 0 : 1;
      drag_scheme_colour(e, scheme_editor_layout(e, panel), c.x, c.y);
      store_scheme_colour(s, fonts);
      show_scheme_hex(s, fonts);
      break;
    case EK::SchemeApply: apply_or_keep(s, e, fonts); break;
    case EK::SchemeResetToken: restore_before(s, e, fonts); break;
    case EK::SchemeLightBase: {
      store::ThemeTokens tokens = store::custom_theme_tokens();
      tokens.is_light = !tokens.is_light;
      apply_scheme_tokens(s, fonts, tokens);
      break;
    }
    case EK::SchemeBasePicker: s.scheme_base_open = !s.scheme_base_open; break;
    case EK::SchemeBaseItem: take_base(s, c.element.index, fonts); break;
    case EK::SchemeBaseOutside: s.scheme_base_open = false; break;
    case EK::SchemeName:
      e.pending_rename = true;
      put_scheme_query(s, fonts, e.name.text);
      break;
    case EK::SchemeDelete: delete_scheme(s); break;
    case EK::SchemeExport: e.exchange_request = kThemeCopy; break;
    case EK::SchemeImport: e.exchange_request = kThemePaste; break;
    case EK::SchemeClipImport: import_offered(e); break;
    case EK::SchemeVScroll:
    case EK::SchemeHScroll:
      begin_scheme_scroll_drag(e, scheme_editor_layout(e, panel), c.element.kind == EK::SchemeVScroll ? 0 : 1, c.x,
                               c.y);
      break;
    case EK::SchemeClipDismiss:
      if (e.clipboard_candidate) e.dismissed = e.clipboard_candidate->tokens;
      e.clipboard_candidate.reset();
      break;
    default: break;
  }
}

}  // namespace

// The query field serves the editor: it shows the selected colour. A
// theme text already on the clipboard is offered at once.
void SchemeEditorPage::open(PageServices& services) {
  PaletteState& palette = services.palette();
  palette.show(new_scheme_editor(services.fonts()));
  palette.scheme_base_open = false;
  show_scheme_hex(palette, services.fonts());
  palette.page<SchemeEditor>()->exchange_request = kThemeProbe;
}

std::optional<bool> SchemeEditorPage::press(PageServices& services, const PaletteClick& click) {
  PaletteState& s = services.palette();
  SchemeEditor* e = s.page<SchemeEditor>();
  if (e == nullptr) return std::nullopt;
  const EK kind = click.element.kind;
  if (kind == EK::HeaderBack) {
    close_editor(s);
    return true;
  }
  if (kind < EK::SchemeTokenRow || kind > EK::SchemeClipDismiss) return std::nullopt;
  press_element(s, *e, click, services.fonts());
  return true;
}

// Ends a colour or scrollbar drag; true when one was held.
bool SchemeEditorPage::release(PageServices& services, const PagePointer&) {
  SchemeEditor* e = services.palette().page<SchemeEditor>();
  if (e == nullptr || (e->drag_part > 1 && e->scrollbar_drag > 1)) return false;
  e->drag_part = 2;
  e->scrollbar_drag = 2;
  return true;
}

// A held scrollbar scrolls the content; a held square or strip recolours
// the selected token as the pointer moves.
bool SchemeEditorPage::drag(PageServices& services, const PagePointer& pointer) {
  PaletteState& s = services.palette();
  SchemeEditor* e = s.page<SchemeEditor>();
  if (e == nullptr) return false;
  const SchemeEditorLayout layout = scheme_editor_layout(*e, pointer.frame.panel);
  if (e->scrollbar_drag <= 1) {
    drag_scheme_scroll(*e, layout, pointer.x, pointer.y);
    return true;
  }
  if (e->drag_part > 1) return false;
  drag_scheme_colour(*e, layout, pointer.x, pointer.y);
  store_scheme_colour(s, services.fonts());
  show_scheme_hex(s, services.fonts());
  return true;
}

// Enter commits a rename and shows the colour again; Escape closes the
// reset list first. Other keys edit the query (a hex colour or the name).
std::optional<PageKey> SchemeEditorPage::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  PaletteState& s = services.palette();
  if (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter)) {
    show_scheme_hex(s, services.fonts());
    return PageKey::Changed;
  }
  if (is_key(key, platform::KeyCode::Escape) && s.scheme_base_open) {
    s.scheme_base_open = false;
    return PageKey::Changed;
  }
  return std::nullopt;
}

// The hex texts and the name follow the stored scheme.
void SchemeEditorPage::refresh(PageServices& services) {
  if (SchemeEditor* e = services.palette().page<SchemeEditor>()) reshape_scheme_editor(*e, services.fonts());
}

void SchemeEditorPage::relayout(PageServices& services) {
  if (SchemeEditor* e = services.palette().page<SchemeEditor>()) reshape_scheme_editor(*e, services.fonts());
}

void SchemeEditorPage::query_edited(State&, PaletteState& palette, text::FontContext& fonts) {
  scheme_query_edited(palette, fonts);
}

bool SchemeEditorPage::step(PageServices&, const PageFrame&, float) { return false; }  // nothing moves on its own

std::optional<SubpageInput> SchemeEditorPage::input(const State&, const PaletteState&) { return std::nullopt; }

// The query field is the editor's text input: the selected colour's hex,
// or the scheme's name while it is renamed.
PageTyping SchemeEditorPage::typing(const State&) { return {.into_filter = false, .edit_open = false}; }

// The reset list's highlight follows the pointer in the palette's hover.
bool SchemeEditorPage::hover(State&, const SettingsElement&) { return false; }

}  // namespace quorin::ui::pages
