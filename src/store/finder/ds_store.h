#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin::store {

// The put-back records of one file name in a ".DS_Store" file: the folder
// ("ptbL") and the name ("ptbN") the item had before it was trashed.
struct PutBackRecord {
  std::optional<std::string> folder;
  std::optional<std::string> name;
  bool operator==(const PutBackRecord&) const = default;
};
using PutBackRecords = std::map<std::string, PutBackRecord, std::less<>>;

// File name -> (put-back folder, put-back name), both present and not empty.
using PutBackMap = std::map<std::string, std::pair<std::string, std::string>, std::less<>>;

// A damaged or hostile file can make nodes point at each other or hold
// huge record counts: each node is read at most once, the walk goes at most
// this deep, and it stops after this many records in all.
inline constexpr std::uint32_t kMaxDsStoreDepth = 16;
inline constexpr std::size_t kMaxDsStoreRecords = 65536;

// Walks the record tree from its root node. `addresses` are the file's
// block addresses (position with the low five bits cleared, the base-2
// logarithm of the size in them). Every record's file name gets an entry;
// "ptbL" and "ptbN" records fill it. Never reads outside `bytes`.
PutBackRecords read_ds_store_tree(std::string_view bytes, const std::vector<std::uint32_t>& addresses,
                                  std::uint32_t root_block);

// The put-back map of a whole ".DS_Store" file's bytes: empty when the file
// fails any check of its header, allocator block or table of contents, or
// has no "DSDB" entry.
PutBackMap parse_put_back_map(std::string_view bytes);

// The same for the ".DS_Store" file of a folder (missing or unreadable:
// empty).
PutBackMap read_put_back_map(const std::filesystem::path& folder);

}  // namespace quorin::store
