/*
 * Turns the raw names and packed times of archive entries into text, slash-joined paths and
 * seconds, and packs instants back into zip fields. The functions share no state and need no order
 * of calls. The two time functions are not inverses: one reads fields as universal time, the other
 * writes them in the process's local zone, so two hours east of universal time a round trip comes
 * out 7200 seconds later.
 */
#include "fs/archives/archive_names.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "base/utf8.h"

namespace quorin::fs {
namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

// The bytes as GB18030, failing on any malformed or unmapped sequence.
std::optional<std::string> strict_gb18030(std::string_view raw) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> from(ucnv_open("GB18030", &status));
  if (U_FAILURE(status)) return std::nullopt;
  // The converter's default is to substitute a replacement character and go on; stopping turns a
  // bad sequence into the failure decode_entry_name needs to reach its last fallback.
  ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::unique_ptr<UConverter, ConverterCloser> to(ucnv_open("UTF-8", &status));
  if (U_FAILURE(status)) return std::nullopt;
  // A character takes at least one raw byte and at most four in UTF-8, so four per raw byte are
  // enough; 10 raw bytes get 44.
  std::vector<char> out(raw.size() * 4 + 4);
  char* target = out.data();
  const char* source = raw.data();
  // No pivot buffer of our own: the converter uses an internal one.
  ucnv_convertEx(to.get(), from.get(), &target, out.data() + out.size(), &source, raw.data() + raw.size(), nullptr,
                 nullptr, nullptr, nullptr, true, true, &status);
  if (U_FAILURE(status)) return std::nullopt;
  return std::string(out.data(), target);
}

bool is_zip_separator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::string decode_entry_name(std::string_view raw) {
  // UTF-8 must be tried first, since many valid UTF-8 names are also well-formed GB18030 and would
  // come out as other characters.
  if (base::is_valid_utf8(raw)) return std::string(raw);
  if (auto text = strict_gb18030(raw)) return *text;
  return base::utf8_lossy(raw);
}

// With both separators "/a//.\b" becomes "a/b"; with the slash alone it becomes "a/.\b". A name
// made only of separators comes out empty.
std::string normalize_entry_path(std::string_view text, EntrySeparators separators) {
  const bool backslash_too = separators == EntrySeparators::slash_or_backslash;
  std::string out;
  std::string part;
  auto flush = [&] {
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out += part;
    }
    part.clear();
  };
  for (const char c : text) {
    if (c == '/' || (backslash_too && c == '\\')) {
      flush();
    } else if (c != '\x01' && c != '\x02') {
      part += c;
    }
  }
  // The last part may have no separator after it, so it is added here.
  flush();
  return out;
}

bool is_folder_entry_name(std::string_view raw) { return !raw.empty() && is_zip_separator(raw.back()); }

std::optional<std::int64_t> dos_time_to_unix(std::uint16_t date, std::uint16_t time) {
  const int year = 1980 + (date >> 9);
  const int month = (date >> 5) & 0x0F;
  const int day = date & 0x1F;
  const int hour = time >> 11;
  const int minute = (time >> 5) & 0x3F;
  const int second = (time & 0x1F) * 2;
  // Time 0x6DAF unpacks to 13:45:30. Month 0 or day 0 is refused, as are second fields 30 and 31,
  // which would mean 60 and 62.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  return static_cast<std::int64_t>(timegm(&fields));
}

std::optional<std::pair<std::uint16_t, std::uint16_t>> dos_fields_of(std::int64_t unix_seconds) {
  const std::time_t at = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  if (localtime_r(&at, &local) == nullptr) return std::nullopt;
  const int year = local.tm_year + 1900;
  // The year field has seven bits, so 1980 to 2107 can be stored.
  if (year < 1980 || year > 1980 + 127) return std::nullopt;
  const auto date = static_cast<std::uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  // A leap second of 60 is capped at 59, stored as 29 and read back as 58; uncapped it would store
  // 30, which dos_time_to_unix refuses.
  const auto time =
      static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (std::min(local.tm_sec, 59) / 2));
  return std::pair{date, time};
}

std::string single_file_entry_name(std::string_view archive_path) {
  const std::size_t slash = archive_path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? archive_path : archive_path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  // "dump.sql.gz" gives "dump.sql", and ".gz" stays whole.
  const std::string_view stem = dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
  if (stem.empty()) return "data";
  return base::utf8_lossy(stem);
}

}  // namespace quorin::fs
