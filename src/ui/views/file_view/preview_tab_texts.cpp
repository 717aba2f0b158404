/*
 * Turns a preview tab's state into the translated words for its body, chip and title. The
 * functions keep no state of their own. placeholder_key condenses what placeholder_texts returned
 * into one string, so a caller can compare keys to tell whether its shaped text is still current.
 */
#include "ui/views/file_view/preview_tab_texts.h"

#include <fmt/format.h>

#include "fs/rows/size_texts.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"

namespace quorin::ui {

namespace {

using i18n::TextId;
using i18n::tr;

std::string number(std::uint64_t n) { return std::to_string(n); }

}  // namespace

std::optional<PlaceholderTexts> placeholder_texts(PlaceholderStatus status, const PlaceholderFacts& facts) {
  switch (status) {
    case PlaceholderStatus::None:
    case PlaceholderStatus::Cleared: return std::nullopt;
    case PlaceholderStatus::SeveralItems:
      return PlaceholderTexts{
          .title = i18n::fill_placeholder(tr(TextId::pv_multi_head), "n", number(facts.items)),
          .lines = {i18n::format_placeholders(tr(TextId::pv_multi_kinds),
                                              {{"files", number(facts.files)}, {"dirs", number(facts.folders)}}),
                    i18n::fill_placeholder(tr(TextId::pv_multi_bytes), "size", fs::format_byte_size(facts.bytes))}};
    case PlaceholderStatus::NoFile:
      // This title is the followed location's own and may be empty, while the other states take
      // theirs from the translations.
      return PlaceholderTexts{.title = facts.source_title, .lines = {std::string(tr(TextId::pv_empty_sub))}};
    case PlaceholderStatus::NoSource:
      return PlaceholderTexts{.title = std::string(tr(TextId::pv_nosource_head)),
                              .lines = {std::string(tr(TextId::pv_nosource_sub))}};
    case PlaceholderStatus::SourceGone: return PlaceholderTexts{.title = std::string(tr(TextId::pv_orphan)), .lines = {}};
    case PlaceholderStatus::FileGone: return PlaceholderTexts{.title = std::string(tr(TextId::pv_missing)), .lines = {}};
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return std::nullopt;
}

std::string placeholder_key(float font_size, const PlaceholderTexts& texts) {
  // The "|" makes the key non-empty even for empty texts, which leaves the empty string free to
  // mean that nothing is shaped. The U+001F before each line keeps line boundaries apart: one line
  // "ab" and two lines "a" and "b" give different keys.
  std::string key = fmt::format("{}|{}", font_size, texts.title);
  for (const std::string& line : texts.lines) {
    key += '\x1F';
    key += line;
  }
  return key;
}

std::string preview_chip_text(const ChipFacts& f) {
  using Kind = fs::PreviewFollow::Kind;
  // A lost source decides the chip before the follow kind is looked at.
  if (f.status == PlaceholderStatus::SourceGone) return std::string(tr(TextId::pv_orphan));
  switch (f.follow) {
    case Kind::Group:
      if (f.remote_window) {
        // A closed remote window reads the same as a lost source, whatever the group number is.
        // The number of the window is read only inside this branch, where it is known to be set.
        if (!f.remote_window_open) return std::string(tr(TextId::pv_orphan));
        return i18n::format_placeholders(tr(TextId::pv_chip_group_remote),
                                         {{"w", number(*f.remote_window)}, {"n", number(f.group)}});
      }
      return i18n::fill_placeholder(tr(TextId::pv_chip_group), "n", number(f.group));
    case Kind::Tab: return std::string(tr(TextId::pv_chip_tab));
    case Kind::Focus: return std::string(tr(TextId::pv_chip_focus));
    case Kind::Pin: return std::string(tr(TextId::pv_chip_pin));
  }
  return {};
}


std::string preview_tab_title(PlaceholderStatus status, std::optional<std::string_view> file_name) {
  // The two gone states still name the file they were showing. Without a file name even these
  // statuses fall back to the plain title.
  const bool shows_file = status == PlaceholderStatus::None || status == PlaceholderStatus::SourceGone ||
                          status == PlaceholderStatus::FileGone;
  if (shows_file && file_name) return "◈ " + std::string(*file_name);
  return std::string(tr(TextId::preview_tab_title));
}

}  // namespace quorin::ui
