#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::ops {

// One folder in which a job makes temporary entries: its device and inode
// as the job saw them, so a later reader touches that very folder and no
// other that has taken its path since, and its path.
struct RecordedFolder {
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;
  bool operator==(const RecordedFolder&) const = default;
};

// What a job's record holds: the job's process id, then its folders.
struct TemporariesRecord {
  pid_t pid = 0;
  std::vector<RecordedFolder> folders;
};

// The record's text is a list of fields, each ended by a NUL byte (a path
// can hold any other byte): the process id in decimal, then the device,
// inode and path of each folder, devices and inodes in decimal. A record is
// only ever appended to, one whole piece per write, so a process killed
// while writing leaves at most an unfinished last field.

// The opening piece: the process id.
std::string temporaries_record_header(pid_t pid);
// One folder's piece.
std::string temporaries_record_entry(const RecordedFolder& folder);

// The record in the text. An unfinished last field is left out, and so is
// a folder whose fields are not valid (a number that is none, a path that is
// not absolute); none when the text holds no valid process id.
std::optional<TemporariesRecord> parse_temporaries_record(std::string_view text);

}  // namespace quorin::ops
