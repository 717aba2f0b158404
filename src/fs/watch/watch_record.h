#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file_time.h"

namespace quorin::fs {

// The file a tab's preview shows, as the tab last listed it.
struct ItemSnapshot {
  std::string item_path;
  std::uint64_t size = 0;
  std::optional<base::FileTime> modified;
  bool operator==(const ItemSnapshot&) const = default;
};

// One shown folder tab, as the background checker needs it.
struct WatchRecord {
  std::string path;
  std::optional<ItemSnapshot> item;
  std::uint64_t generation = 0;
  std::uint64_t signature = 0;
  std::uint64_t error_word = 0;
  bool covered = false;  // the event stream watches the folder
  bool prompt = false;   // check now: focus came back or an event named it
  bool operator==(const WatchRecord&) const = default;
};

using WatchRecords = std::vector<WatchRecord>;

// A tab whose folder (or previewed file) changed on disk.
struct WatchReport {
  std::string path;
  std::uint64_t generation = 0;
  bool listing_changed = false;
  bool operator==(const WatchReport&) const = default;
};

}  // namespace quorin::fs
