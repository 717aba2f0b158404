/*
 * Looks up the translated name of an age mapping mode; modes other than 1 read as continuous.
 */
#include "ui/kit/labels/age_mapping_label.h"

#include "i18n/text_lookup.h"

namespace quorin::ui {

std::string age_mapping_label(std::uint8_t mode) {
  using i18n::TextId;
  return std::string(i18n::tr(mode == 1 ? TextId::age_map_stepped : TextId::age_map_continuous));
}

}  // namespace quorin::ui
