/*
 * Joins the labels of the entries that are bound, asking scope_vim_key for each one's keys in
 * force.
 */
#include "store/keys/vim_entry_list_text.h"

#include "i18n/text_lookup.h"
#include "store/keys/vim_key_table.h"
#include "store/keys/vim_key_text.h"

namespace quorin::store {

std::string vim_entry_list_text(VimScope scope, std::span<const std::uint8_t> entries, std::string_view separator) {
  std::string text;
  bool any = false;
  for (const std::uint8_t entry : entries) {
    const VimKeyPair pair = scope_vim_key(scope, entry);
    if (!pair.bound()) continue;
    // Testing for an earlier label, not an earlier entry, avoids a leading or doubled separator
    // when unbound entries are skipped.
    if (any) text += separator;
    text += two_key_label(pair);
    any = true;
  }
  if (!any) return std::string(i18n::tr(i18n::TextId::keybind_unbound));
  return text;
}

}  // namespace quorin::store
