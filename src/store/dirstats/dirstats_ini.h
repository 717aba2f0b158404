#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/dirstats/dir_stats.h"

namespace quorin::store {

// dirstats.ini carries the folder-statistics cache from one run to the next.
// It is a cache only: deleting it costs a new walk, nothing else. Its version
// line names the visibility fingerprint it was made under; a file made under
// other visibility settings is ignored as a whole.
inline constexpr std::string_view kDirStatsFileName = "dirstats.ini";
inline constexpr std::size_t kDirStatsFileLimit = 8192;

// The records the file keeps: the most recently stored ones (at most 8192),
// in path byte order. Equal times keep their given order.
std::vector<DirStatsRecord> dir_stats_for_file(std::vector<DirStatsRecord> records);

// The file text: the comment line, "v = 1 <fingerprint>", then one
// "d = <modified ns|-> <stored s> <folders> <files> <size> <path>" line per
// record, in the order given. Paths are escaped (escape_field), so a line
// feed in a folder name cannot start a line of its own.
std::string dir_stats_text(std::span<const DirStatsRecord> records, std::uint64_t fingerprint);

// The records of a file text made under `fingerprint`, in file order, each
// marked complete. A version line of another version or fingerprint (or a
// broken one) makes the whole text count for nothing; a bad entry line costs
// only itself.
std::vector<DirStatsRecord> parse_dir_stats(std::string_view text, std::uint64_t fingerprint);

// Writes dirstats.ini from the whole cache (exit only). A failed write is
// logged to the exit log.
std::expected<void, std::string> write_dir_stats();

// Fills the cache from dirstats.ini at start-up: records whose path the cache
// does not hold yet go in; then the cache's policy key is set to the current
// one in every case, so the next policy check keeps what was loaded.
void read_dir_stats();

}  // namespace quorin::store
