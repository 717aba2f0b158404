#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/file_time.h"

namespace quorin::platform {

// One item the system's file-name index knows and that still exists.
struct NameIndexRecord {
  std::string path{};
  std::optional<std::uint64_t> size{};
  std::optional<base::FileTime> modified{};
  bool is_folder = false;
  bool operator==(const NameIndexRecord&) const = default;
};

struct NameIndexQuery {
  // Case-insensitive glob patterns on the file name; every one must match.
  std::vector<std::string> patterns{};
  std::size_t max_results = 2000;
  std::chrono::milliseconds deadline{3000};
  const std::atomic<bool>* cancel = nullptr;
};

struct NameIndexAnswer {
  std::vector<NameIndexRecord> records{};  // in the index's order
  std::size_t total = 0;                 // how many the index gave, gone ones included
};

// How a one-result probe of the index went.
enum class NameIndexProbe : std::uint8_t { Answered, Empty, NoAnswer };

// The system's index of file names, asked instead of walking folders.
class NameIndex {
 public:
  virtual ~NameIndex() = default;
  // Fails when the index could not be asked or its run failed. A run stopped
  // at the deadline or on cancel gives what it found until then.
  virtual std::expected<NameIndexAnswer, std::string> query(const NameIndexQuery& query) const = 0;
  virtual NameIndexProbe probe() const = 0;
};

// The index of the system's locate database; `database` names another
// database file than the system's.
std::unique_ptr<NameIndex> system_name_index(std::optional<std::string> database = std::nullopt);

}  // namespace quorin::platform
