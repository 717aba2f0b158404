#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fs/listing/dir_entry.h"
#include "fs/listing/hidden_rules.h"

namespace quorin::fs {

// The order-free fingerprint of a folder's names: a wrapping sum of one
// hash per (name, folder flag), mixed with the count. Equal for the same
// set of names whatever order they come in.
class ListingFingerprint {
 public:
  void add(std::string_view name, bool is_folder);
  std::uint64_t value() const;

 private:
  std::uint64_t sum_ = 0;
  std::uint64_t count_ = 0;
  std::string bytes_;  // reused for every name
};

// The fingerprint of the folder on disk, leaving out what `rules` hide;
// none when the folder cannot be read. Only links and entries of unknown
// type cost a metadata call.
std::optional<std::uint64_t> scan_folder_fingerprint(const std::string& folder, const HiddenRules& rules);

}  // namespace quorin::fs
