/*
 * Exports language templates as files, one per language that template_languages picks. The export
 * first settles the folder and stops with a single error when there is none. It then writes
 * language by language and sorts the outcomes into written paths and error texts.
 */
#include "store/locales/language_templates.h"

#include "i18n/language_template.h"
#include "i18n/locales_dir.h"
#include "store/app_data.h"

namespace quorin::store {

std::expected<void, std::string> write_language_template(i18n::Language language,
                                                          const std::filesystem::path& locales_folder) {
  return write_file_atomically(locales_folder, i18n::language_template_name(language),
                               i18n::language_template_text(language));
}

std::vector<i18n::Language> template_languages(i18n::Language current) {
  std::vector<i18n::Language> languages{i18n::Language{}};
  // English is already in the list, so a current language of English gives one template and
  // another built-in one gives two.
  if (current.kind != i18n::LanguageKind::En && current.kind != i18n::LanguageKind::Custom) {
    languages.push_back(i18n::Language{.kind = current.kind, .pack_index = 0});
  }
  return languages;
}

TemplateExport export_language_templates(i18n::Language current,
                                         const std::optional<std::filesystem::path>& app_data_dir) {
  TemplateExport result;
  result.folder = i18n::locales_dir(app_data_dir);
  if (!result.folder) {
    result.errors.emplace_back("no data folder");
    return result;
  }
  for (const i18n::Language language : template_languages(current)) {
    // A failed write is only noted, so the languages after it still get their turn.
    if (auto written = write_language_template(language, *result.folder); written) {
      result.written.push_back(*result.folder / i18n::language_template_name(language));
    } else {
      result.errors.push_back(std::move(written.error()));
    }
  }
  return result;
}

}  // namespace quorin::store
