/*
 * Works out the width at which an entry's description must be wrapped, from the row width less
 * fixed insets.
 */
#include "ui/overlays/palette/catalogue/entry_description_wrap.h"

#include <algorithm>

#include "ui/overlays/palette/catalogue/settings_catalogue.h"

namespace quorin::ui {

namespace {

constexpr float kRowInsets = 28;
constexpr float kDependentIndent = 14;
constexpr float kTrailingControl = 40;
constexpr float kMinDescriptionWidth = 60;

}  // namespace

std::optional<DescriptionWrap> entry_description_wrap(float row_width, std::size_t running_index,
                                                      const PaletteEntry& entry) {
  if (!entry.description || entry.description->text.empty()) return std::nullopt;
  const bool dependent = entry.kind == static_cast<std::uint8_t>(SettingsEntryKind::dependent);
  // A dependent option in a 600 px row gets 600 - 28 - 14 - 40 = 518. In a 130 px row only 48
  // would remain, so the minimum of 60 applies.
  const float room = row_width - kRowInsets - (dependent ? kDependentIndent : 0) - kTrailingControl;
  return DescriptionWrap{running_index, std::max(kMinDescriptionWidth, room), entry.description->text};
}

}  // namespace quorin::ui
