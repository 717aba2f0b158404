#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "i18n/language_table.h"

namespace quorin::i18n {

// The most custom languages one run registers.
inline constexpr std::size_t kMaxLanguagePacks = 32;

// What the language files of one folder amount to.
struct LanguageFiles {
  // Override tables of the built-in languages in the order en, de, ja, zh.
  std::vector<LanguageTable> overrides;
  // Set when at least one override file matched at least one key.
  bool overrides_present = false;
  // Custom languages in file-name order.
  std::vector<LanguagePack> packs;
  // The "[i18n]" warnings, in the order the files were met.
  std::vector<std::string> warnings;
};

// Reads every "*.toml" of the folder in byte order of the file names: files
// named en, de, ja and zh override texts of that built-in language, any other
// name is the tag of a custom language. A file that cannot be read, has a
// syntax error, a name unfit for a tag, no known key, or comes after the
// 32nd custom language is left out with a warning. No folder, or one that
// cannot be listed: nothing, silently. Touches no process-wide state.
LanguageFiles read_language_files(const std::optional<std::filesystem::path>& folder);

// Start-up: reads the "locales" folder of the data folder, logs the warnings
// and fills the process-wide override and pack slots (each only once per
// process, and only when there is something to put in). Main thread, before
// the UI language is chosen.
void load_language_files(const std::optional<std::filesystem::path>& app_data_dir);

}  // namespace quorin::i18n
