/*
 * Writes and reads a record as a flat run of fields, each ended by a zero byte: the process id,
 * then device, inode and path for each folder. Entries are appended one by one, so the parser
 * accepts a record that stops part way.
 */
#include "ops/temporaries/temporaries_record.h"

#include <charconv>

namespace quorin::ops {
namespace {

// A path cannot contain this byte, so folder names need no escaping.
constexpr char kEnd = '\0';

template <typename Number>
std::optional<Number> decimal(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be a number that fits: "12x" is refused.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The finished fields of the text, in order.
std::vector<std::string_view> fields_of(std::string_view text) {
  std::vector<std::string_view> fields;
  // Text after the last zero byte is dropped, so a cut-off path is never used.
  for (std::size_t end = text.find(kEnd); end != std::string_view::npos; end = text.find(kEnd)) {
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return fields;
}

}  // namespace

std::string temporaries_record_header(pid_t pid) { return std::to_string(pid) + kEnd; }

std::string temporaries_record_entry(const RecordedFolder& folder) {
  std::string entry = std::to_string(folder.device) + kEnd + std::to_string(folder.inode) + kEnd + folder.path;
  entry += kEnd;
  return entry;
}

std::optional<TemporariesRecord> parse_temporaries_record(std::string_view text) {
  const std::vector<std::string_view> fields = fields_of(text);
  if (fields.empty()) return std::nullopt;
  const std::optional<pid_t> pid = decimal<pid_t>(fields[0]);
  if (!pid || *pid <= 0) return std::nullopt;
  TemporariesRecord record{.pid = *pid, .folders = {}};
  constexpr std::size_t kFieldsPerFolder = 3;
  // With 6 fields only 1 to 3 are read: the group at 4 lacks its path.
  for (std::size_t i = 1; i + kFieldsPerFolder <= fields.size(); i += kFieldsPerFolder) {
    const auto device = decimal<dev_t>(fields[i]);
    const auto inode = decimal<ino_t>(fields[i + 1]);
    const std::string_view path = fields[i + 2];
    if (!device || !inode || !path.starts_with('/')) continue;
    record.folders.push_back({.device = *device, .inode = *inode, .path = std::string(path)});
  }
  return record;
}

}  // namespace quorin::ops
