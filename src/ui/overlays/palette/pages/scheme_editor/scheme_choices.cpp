/*
 * Builds the scheme names for the drop-downs and finds a scheme's place among them. The side list
 * holds the built-in kinds in kThemeListOrder, then the custom schemes. The full list puts one
 * item before it and one after, so a place in the full list is one more than
 * scheme_choice_position returns.
 */
#include "ui/overlays/palette/pages/scheme_editor/scheme_choices.h"

#include <algorithm>
#include <array>

#include "i18n/text_lookup.h"
#include "store/themes/custom_themes.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

constexpr std::array<T, 6> kKindNames = {T::theme_dark, T::theme_light,  T::theme_dark2,
                                         T::theme_gray, T::theme_light2, T::theme_custom};

}  // namespace

std::string palette_kind_name(std::uint8_t kind) {
  // A kind past the table is clamped to its last entry, so kind 9 gets the custom name.
  return std::string(i18n::tr(kKindNames[std::min<std::size_t>(kind, kKindNames.size() - 1)]));
}

std::size_t scheme_choice_position(std::uint8_t kind, std::size_t custom_index) {
  // Must match the order in which scheme_side_choices appends: built-in kinds first, then custom
  // schemes by index.
  if (kind == 5) return kThemeListOrder.size() + custom_index;
  const auto* at = std::find(kThemeListOrder.begin(), kThemeListOrder.end(), kind);
  return at == kThemeListOrder.end() ? 0 : static_cast<std::size_t>(at - kThemeListOrder.begin());
}

std::vector<std::string> scheme_side_choices() {
  std::vector<std::string> out;
  for (const std::uint8_t kind : kThemeListOrder) out.push_back(palette_kind_name(kind));
  for (std::size_t i = 0; i < store::custom_theme_count(); ++i) out.push_back(custom_scheme_name(i));
  return out;
}

std::vector<std::string> scheme_choices() {
  std::vector<std::string> out;
  out.emplace_back(i18n::tr(T::theme_follow_system));
  for (std::string& name : scheme_side_choices()) out.push_back(std::move(name));
  out.emplace_back(i18n::tr(T::theme_new_custom));
  return out;
}

}  // namespace quorin::ui
