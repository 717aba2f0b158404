/*
 * Picks the interface's font families from what the catalog has installed and keeps the weight
 * setting in step with the sans-serif family. The weight table depends on that family, so
 * apply_font_family sets the family first and rebuilds the table last.
 */
#include "text/ui_fonts.h"

#include "store/settings/look_settings.h"
#include "text/font_catalog.h"
#include "text/font_context.h"

namespace quorin::text {

std::optional<std::string> first_available_family(FontContext& fonts, std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    if (fonts.catalog().has_family(name)) {
      return std::string(name);
    }
  }
  return std::nullopt;
}

void choose_default_families(FontContext& fonts) {
  if (std::optional<std::string> sans = first_available_family(fonts, SANS_SERIF_CANDIDATES)) {
    fonts.set_sans_family(std::move(*sans));
  }
  if (std::optional<std::string> mono = first_available_family(fonts, MONOSPACE_CANDIDATES)) {
    fonts.set_monospace_family(std::move(*mono));
  }
}

void apply_font_family(FontContext& fonts) {
  const std::string start_up = fonts.default_sans_family();
  std::string wanted = store::font_family();
  if (!wanted.empty() && fonts.catalog().has_family(wanted)) {
    fonts.set_sans_family(std::move(wanted));
  } else {
    fonts.set_sans_family(start_up);
  }
  rebuild_font_weight_table(fonts);
}

void rebuild_font_weight_table(FontContext& fonts) {
  // The table goes in before the weight is stored again, so that the current weight is fitted to
  // the new family's choices. The generation moves on only when the store reports a change, as it
  // is part of the shaping cache's key.
  store::set_font_weight_table(fonts.catalog().upright_weights(fonts.sans_family()));
  if (store::set_font_weight(store::font_weight())) {
    fonts.bump_generation();
  }
}

}  // namespace quorin::text
