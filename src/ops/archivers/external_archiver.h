#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin::ops {

// The command-line conventions an archiver follows.
enum class ArchiverFamily : std::uint8_t { seven_zip = 0, unrar = 1 };

// An archiver program found on the search path.
struct ExternalArchiver {
  std::string program;  // full path
  ArchiverFamily family = ArchiverFamily::seven_zip;
  bool operator==(const ExternalArchiver&) const = default;
};

// One member as an archiver lists it.
struct ExternalEntry {
  std::string path;        // as the archiver printed it
  std::uint64_t size = 0;  // 0 when missing or unreadable
  bool is_folder = false;
  bool encrypted = false;
  // The modification time as the archiver printed it: local wall-clock
  // time, counted as if it were universal time (seconds since 1970).
  std::optional<std::int64_t> modified;
  bool operator==(const ExternalEntry&) const = default;
};

struct ListOutcome {
  enum class Kind : std::uint8_t { Listed, WrongPassword, Failed };
  Kind kind = Kind::Failed;
  std::vector<ExternalEntry> entries;  // Listed: not empty, in output order
};

enum class ExtractOutcome : std::uint8_t { Ok = 0, WrongPassword = 1, Cancelled = 2, Failed = 3 };

}  // namespace quorin::ops
