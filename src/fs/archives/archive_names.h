#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorin::fs {

// Raw name bytes of an archive entry as text: UTF-8 when they are valid,
// else GB18030 when that decoding meets no malformed sequence (old zip tools
// on Chinese systems wrote names that way), else UTF-8 with replacement
// characters.
std::string decode_entry_name(std::string_view raw);

// What separates the folders of a stored name. Tar and 7z names (and what
// 7-Zip prints on Linux) use "/" only: a backslash there is part of a Linux
// name. Zip keeps "\" as a separator too, because zip tools on Windows
// wrote it between folders although the format names "/"; a zip entry
// holding a backslash inside a Linux name is far rarer than those archives.
enum class EntrySeparators : std::uint8_t { slash, slash_or_backslash };

// An entry's path as listings keep it: split on the separators, the
// location separator bytes 0x01 and 0x02 dropped from each part, empty and
// "." parts dropped, the rest joined with "/". ".." stays: writing refuses
// it later.
std::string normalize_entry_path(std::string_view text, EntrySeparators separators);

// A zip entry is a folder when its raw name ends with "/" or "\" (zip's
// separators, as above).
bool is_folder_entry_name(std::string_view raw);

// Zip date and time fields as seconds since 1970, reading the fields as if
// they were universal time; none when a field lies outside its calendar
// range.
std::optional<std::int64_t> dos_time_to_unix(std::uint16_t date, std::uint16_t time);

// A zip stores local wall-clock time: the date and time fields of a
// universal instant in the local zone (seconds rounded down to even).
std::optional<std::pair<std::uint16_t, std::uint16_t>> dos_fields_of(std::int64_t unix_seconds);

// The one entry of a single compressed file: the archive's name without
// its last extension (a name whose only dot leads keeps it whole), invalid
// UTF-8 replaced; "data" when nothing is left.
std::string single_file_entry_name(std::string_view archive_path);

}  // namespace quorin::fs
