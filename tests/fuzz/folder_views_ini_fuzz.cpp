/*
 * Parses arbitrary store text as folder views and fails when more come back than kFolderViewLimit;
 * bytes that give no text pass.
 */
#include <array>

#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_input.h"
#include "store/folder_views/folder_views_ini.h"

QUORIN_FUZZ_HARNESS(folder_views_ini) {
  constexpr std::array<std::uint16_t, 4> kIconLevels = {16, 32, 72, 152};
  const auto text = store_text(input);
  if (!text) return true;
  return quorin::store::parse_folder_views(*text, kIconLevels).size() <= quorin::store::kFolderViewLimit;
}
