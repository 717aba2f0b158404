/*
 * Turns paths and group keys into the translated strings that rows and group headers display.
 * Fixed wordings are looked up by text id on each call, while extensions, initials and kind texts
 * are taken from the data itself. Nothing is kept between calls except constant tables.
 */
#include "fs/rows/type_texts.h"

#include <array>

#include "base/text.h"
#include "base/utf8.h"
#include "base/utf8_iter.h"
#include "fs/locations/path_utils.h"
#include "i18n/placeholders.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"

namespace quorin::fs {

using i18n::TextId;
using i18n::tr;

// Validity is checked first, so neither the extension lookup nor the placeholder sees broken
// UTF-8. An absent and an empty extension give the same plain label.
std::string file_type_label(std::string_view path) {
  if (!base::is_valid_utf8(path)) return std::string(tr(TextId::file_type_file));
  const auto ext = path_extension(path);
  if (!ext || ext->empty()) return std::string(tr(TextId::file_type_file));
  return i18n::fill_placeholder(tr(TextId::file_type_ext), "ext_upper", base::ascii_upper(*ext));
}

std::string folder_type_text() { return std::string(tr(TextId::file_type_folder)); }

std::string entry_kind_text(std::string_view path, bool is_folder) {
  return is_folder ? folder_type_text() : file_type_label(path);
}

std::string group_title(const GroupKey& key, GroupBy group_by) {
  // Position is the bucket number in both tables, so reordering either would mislabel groups. The
  // clamp below keeps a bucket past the end inside the array: 7 reads entry 5, today.
  static constexpr std::array<TextId, 6> kDateBuckets = {
      TextId::group_bucket_older, TextId::group_bucket_halfyear,  TextId::group_bucket_month,
      TextId::group_bucket_week,  TextId::group_bucket_yesterday, TextId::group_bucket_today};
  static constexpr std::array<TextId, 6> kSizeBuckets = {
      TextId::group_bucket_empty,  TextId::group_bucket_tiny,  TextId::group_bucket_small,
      TextId::group_bucket_medium, TextId::group_bucket_large, TextId::group_bucket_huge};
  switch (key.kind) {
    case GroupKey::Kind::Folders: return std::string(tr(TextId::group_bucket_dirs));
    case GroupKey::Kind::Date: return std::string(tr(kDateBuckets[std::min<std::size_t>(key.bucket, 5)]));
    case GroupKey::Kind::Size: return std::string(tr(kSizeBuckets[std::min<std::size_t>(key.bucket, 5)]));
    case GroupKey::Kind::Initial:
      if (key.initial == U'#') return std::string(tr(TextId::group_bucket_digits));
      if (key.initial == U'~') return std::string(tr(TextId::group_bucket_misc));
    {
      std::string letter;
      base::append_utf8(letter, key.initial);
      return letter;
    }
    // The key text carries no dot of its own: pdf becomes .pdf here.
    case GroupKey::Kind::Text: return group_by == GroupBy::Extension ? "." + key.text : key.text;
    case GroupKey::Kind::Other:
      return std::string(tr(group_by == GroupBy::Modified ? TextId::group_bucket_no_date : TextId::group_bucket_no_ext));
  }
  // Reached only when kind holds a value outside its enumerators, since each case returns.
  return {};
}

}  // namespace quorin::fs
