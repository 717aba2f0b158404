/*
 * Carries a colour between the editor's hue, saturation and value, the active custom scheme and
 * the hex text in the query field. A typed hex is parsed into the three components, which then go
 * into the selected token of the stored scheme. After a write the hex texts are shaped from the
 * row colours, so the store must be written first. The query field also serves for renaming, and a
 * pending rename decides whether its text is a name or a colour.
 */
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor_ops.h"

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
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor.h"

namespace quorin::ui {

namespace {

void reshape_scheme_hex(SchemeEditor& e, text::FontContext& fonts) {
  for (std::size_t r = 0; r < SchemeEditor::kRows; ++r) {
    e.token_hex[r] = text::shape_ui_label(fonts, store::color_hex(scheme_row_colour(r)));
  }
}

}  // namespace

void put_scheme_query(PaletteState& state, text::FontContext& fonts, const std::string& text) {
  text::clear_text_field(state.query);
  text::insert_text(state.query, text, fonts);
  text::select_all_text(state.query);
}

// The tokens are stored and announced even with the editor closed; only the hex texts and the
// selection need the page.
void apply_scheme_tokens(PaletteState& state, text::FontContext& fonts, const store::ThemeTokens& tokens) {
  store::set_custom_theme_tokens(tokens);
  store::save_custom_tokens_to_active_entry();
  store::mark_settings_changed();
  if (!state.page<SchemeEditor>()) return;
  reshape_scheme_hex(*state.page<SchemeEditor>(), fonts);
  select_scheme_token(*state.page<SchemeEditor>(), state.page<SchemeEditor>()->selected);
}

void store_scheme_colour(PaletteState& state, text::FontContext& fonts) {
  if (!state.page<SchemeEditor>()) return;
  SchemeEditor& e = *state.page<SchemeEditor>();
  store::ThemeTokens tokens = store::custom_theme_tokens();
  store::set_token_color(tokens, store::kEditableThemeTokens[e.selected], scheme_editor_colour(e));
  // Saving and the change notice hang on the store's answer, while the row's hex is shaped either
  // way.
  if (store::set_custom_theme_tokens(tokens)) {
    store::save_custom_tokens_to_active_entry();
    store::mark_settings_changed();
  }
  e.token_hex[e.selected] = text::shape_ui_label(fonts, store::color_hex(scheme_row_colour(e.selected)));
}

void show_scheme_hex(PaletteState& state, text::FontContext& fonts) {
  if (!state.page<SchemeEditor>()) return;
  SchemeEditor& e = *state.page<SchemeEditor>();
  if (e.pending_rename) {
    e.pending_rename = false;
    const auto index = static_cast<std::size_t>(store::theme_custom_active());
    // The name must be read here, because put_scheme_query below replaces the field's text with
    // the hex.
    std::string name(store::trim_white_space(state.query.text));
    if (name.empty()) name = store::custom_theme_default_name(index);
    if (store::rename_custom_theme(index, name)) store::mark_settings_changed();
    e.name = text::shape_ui_label(fonts, custom_scheme_name(index));
  }
  put_scheme_query(state, fonts, store::color_hex(scheme_editor_colour(e)));
  filter_palette(state);
}

void scheme_query_edited(PaletteState& state, text::FontContext& fonts) {
  if (!state.page<SchemeEditor>() || state.page<SchemeEditor>()->pending_rename) return;
  const std::optional<base::Color> colour = store::parse_hex_color(store::trim_white_space(state.query.text));
  // A half-typed hex ends here and leaves the colour as it was.
  if (!colour) return;
  SchemeEditor& e = *state.page<SchemeEditor>();
  const store::Hsv hsv = store::rgb_to_hsv(*colour);
  e.hue = hsv.hue;
  e.saturation = hsv.saturation;
  e.value = hsv.value;
  store_scheme_colour(state, fonts);
}

}  // namespace quorin::ui
