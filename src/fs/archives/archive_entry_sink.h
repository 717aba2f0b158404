#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorin::fs {

// One entry as a reader offers it to a sink.
struct EntryInfo {
  std::string path;  // normalize_entry_path of the stored name, never empty
  std::string stored_name;  // the name as the archive stores it (decoded), for sinks that judge it
  std::uint64_t size = 0;  // uncompressed; 0 when not known beforehand
  bool is_folder = false;
  std::optional<std::int64_t> modified;  // seconds since 1970
  // The stored permission bits (setuid, setgid and sticky included); none
  // when the archive keeps none (no bits at all).
  std::optional<std::uint32_t> permissions;
  bool time_is_utc = true;  // false: local wall-clock time (zip)
  bool encrypted = false;
};

// What the sink wants done with an entry.
struct EntryAction {
  enum class Kind : std::uint8_t { Write, Collect, Skip, Stop };
  Kind kind = Kind::Skip;
  int fd = -1;  // Write: an open, empty file the reader fills; the sink keeps it
  // Collect: an empty string the reader fills with the entry's bytes; the
  // sink keeps it. Only for entries whose size is known and small.
  std::string* bytes = nullptr;

  static EntryAction write(int fd) { return {Kind::Write, fd, nullptr}; }
  static EntryAction collect(std::string* bytes) { return {Kind::Collect, -1, bytes}; }
  static EntryAction skip() { return {Kind::Skip, -1, nullptr}; }
  static EntryAction stop() { return {Kind::Stop, -1, nullptr}; }
};

// Where an extraction's entries go, one by one: begin_entry decides,
// entry_progress sees every piece of bytes read (false stops the reader),
// end_entry closes an entry answered with Write or Collect; ok only when all
// its bytes were read and their count matched the entry's size.
class ArchiveEntrySink {
 public:
  virtual ~ArchiveEntrySink() = default;
  virtual EntryAction begin_entry(const EntryInfo& entry) = 0;
  virtual bool entry_progress(std::uint64_t bytes) = 0;
  virtual void end_entry(bool ok) = 0;
};

enum class CopyOutcome : std::uint8_t { Ok, SizeMismatch, IoError, Stopped };

struct ExtractReport {
  enum class Outcome : std::uint8_t { Done, Stopped, Failed };
  Outcome outcome = Outcome::Done;
  std::uint64_t handed_over = 0;    // entries offered to the sink
  std::uint64_t special_files = 0;  // links, devices, FIFOs and sockets passed over
};

}  // namespace quorin::fs
