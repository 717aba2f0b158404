#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "i18n/language.h"

namespace quorin::store {

// Writes a language's template (i18n/language_template.h) into the folder
// of language files, making the folder private to the user when it is
// missing. The file is replaced whole or not at all: a failed write keeps
// the old one. The error names what failed.
std::expected<void, std::string> write_language_template(i18n::Language language,
                                                          const std::filesystem::path& locales_folder);

// The languages an export writes: English, and the current language too
// when it is another built-in one (a custom language has no built-in
// texts of its own).
std::vector<i18n::Language> template_languages(i18n::Language current);

// What one export did: the templates written, the folder they went to
// (none without a data folder) and why the others were not.
struct TemplateExport {
  std::vector<std::filesystem::path> written;
  std::optional<std::filesystem::path> folder;
  std::vector<std::string> errors;
};

// Writes the templates of template_languages(current) into the "locales"
// folder of the data folder.
TemplateExport export_language_templates(i18n::Language current,
                                         const std::optional<std::filesystem::path>& app_data_dir);

}  // namespace quorin::store
