/*
 * Chooses the label by the unnamed flag; a returned name views the entry's own string and must not
 * outlive it.
 */
#include "store/layouts/layout_entry_label.h"

#include "i18n/text_lookup.h"

namespace quorin::store {

std::string_view layout_entry_label(const LayoutEntry& entry) {
  if (entry.unnamed) return i18n::tr(i18n::TextId::layout_unnamed_slot);
  return entry.name;
}

}  // namespace quorin::store
