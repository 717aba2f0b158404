/*
 * Finds, for each file named in a .DS_Store, the folder and name held in its ptbL and ptbN
 * records. parse_put_back_map checks the header, loads the table of block addresses, looks up the
 * DSDB entry and takes the root node's id from its block. TreeWalk then visits the nodes,
 * resolving ids through the address table and merging records by file name. Damage in the header
 * or tables gives an empty map, while damage inside the tree ends only the node it is in.
 */
#include "store/finder/ds_store.h"

#include <set>

#include "base/bounded_file.h"
#include "base/utf16_be.h"

namespace quorin::store {
namespace {

// Big-endian reads bounded by an end offset.
class Reader {
 public:
  // The start must not lie past the end, because take subtracts the two; the reads keep this true
  // by advancing only after their check.
  Reader(std::string_view bytes, std::size_t at, std::size_t end) : bytes_(bytes), at_(at), end_(end) {}

  std::optional<std::uint32_t> u32() {
    if (end_ < 4 || at_ > end_ - 4) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8U) | static_cast<unsigned char>(bytes_[at_ + i]);
    at_ += 4;
    return value;
  }
  std::optional<std::string_view> take(std::uint64_t count) {
    if (count > end_ - at_) return std::nullopt;
    const std::string_view out = bytes_.substr(at_, count);
    at_ += count;
    return out;
  }

 private:
  std::string_view bytes_;
  std::size_t at_;
  std::size_t end_;
};

std::optional<std::uint32_t> u32_at(std::string_view bytes, std::uint64_t at) {
  if (at > bytes.size()) return std::nullopt;
  return Reader(bytes, at, bytes.size()).u32();
}

// A UTF-16 text stored as a count of units and the units.
std::optional<std::string> read_utf16(Reader& in) {
  const auto units = in.u32();
  if (!units) return std::nullopt;
  // Widened before doubling: in 32 bits a count of 0x80000000 would wrap to 0 and pass.
  const auto bytes = in.take(std::uint64_t{*units} * 2);
  if (!bytes) return std::nullopt;
  return base::decode_utf16_be(*bytes);
}

struct DsBlock {
  std::size_t start;  // first data byte
  std::size_t end;
};

// The block an address names; none when it would leave the file or is
// smaller than `min_size`.
std::optional<DsBlock> block_at(std::string_view bytes, std::uint32_t address, std::uint64_t min_size) {
  // The low five bits are the size as a power of two, the others the offset, counted from the
  // file's fifth byte. Address 0x2005 gives 32 bytes from 8196 to 8228.
  const std::uint32_t power = address & 31U;
  const std::uint64_t size = std::uint64_t{1} << power;
  const std::uint64_t start = std::uint64_t{address & ~31U} + 4;
  if (size < min_size || start + size > bytes.size()) return std::nullopt;
  return DsBlock{.start = static_cast<std::size_t>(start), .end = static_cast<std::size_t>(start + size)};
}

// State shared by the whole recursion: the record limit counts across all nodes, and the address
// table is only referenced, so it must outlive the walk.
struct TreeWalk {
  std::string_view bytes;
  const std::vector<std::uint32_t>& addresses;
  std::set<std::uint32_t> visited;
  std::size_t records = 0;
  PutBackRecords map;

  void node(std::uint32_t block_id, std::uint32_t depth);
  bool record(Reader& in);
};

// Skips or reads one value by its type; false for an unknown type or one
// that runs past the block.
bool TreeWalk::record(Reader& in) {
  const auto name = read_utf16(in);
  if (!name) return false;
  const auto code = in.take(4);
  const auto type = in.take(4);
  if (!code || !type) return false;
  std::optional<std::string> text;
  if (*type == "bool") {
    if (!in.take(1)) return false;
  } else if (*type == "long" || *type == "shor" || *type == "type") {
    if (!in.take(4)) return false;
  } else if (*type == "comp" || *type == "dutc") {
    if (!in.take(8)) return false;
  } else if (*type == "blob") {
    const auto length = in.u32();
    if (!length || !in.take(*length)) return false;
  } else if (*type == "ustr") {
    text = read_utf16(in);
    if (!text) return false;
  } else {
    return false;
  }
  // Any record creates an entry for its file, even with an unrelated code, so entries may lack one
  // or both fields; parse_put_back_map filters them.
  PutBackRecord& entry = map[*name];
  // A value of a type other than ustr leaves text unset and is stored as an empty string, which is
  // filtered out later as well.
  if (*code == "ptbL") entry.folder = text.value_or(std::string());
  if (*code == "ptbN") entry.name = text.value_or(std::string());
  ++records;
  return true;
}

void TreeWalk::node(std::uint32_t block_id, std::uint32_t depth) {
  // The depth limit bounds the call stack, and the visited set makes each block count once, so
  // nodes that point back at each other cannot loop.
  if (depth > kMaxDsStoreDepth || block_id >= addresses.size() || !visited.insert(block_id).second) return;
  // Eight bytes are the least a node needs for its two leading numbers.
  const auto block = block_at(bytes, addresses[block_id], 8);
  if (!block) return;
  Reader in(bytes, block->start, block->end);
  const auto rightmost = in.u32();
  const auto count = in.u32();
  if (!rightmost || !count) return;
  // The count comes from the file and may exceed what the block holds; the first read that fails
  // ends the node, and records read up to then stay.
  for (std::uint32_t i = 0; i < *count && records < kMaxDsStoreRecords; ++i) {
    // A nonzero first number marks an inner node, where a child id precedes each record; in a leaf
    // the records follow one another directly.
    if (*rightmost != 0) {
      const auto child = in.u32();
      if (!child) return;
      node(*child, depth + 1);
    }
    if (!record(in)) return;
  }
  // The last child has no record after it, so its id is in the node's first number and it is
  // visited once the loop is done.
  if (*rightmost != 0 && records < kMaxDsStoreRecords) node(*rightmost, depth + 1);
}

}  // namespace

PutBackRecords read_ds_store_tree(std::string_view bytes, const std::vector<std::uint32_t>& addresses,
                                  std::uint32_t root_block) {
  TreeWalk walk{.bytes = bytes, .addresses = addresses, .visited = {}, .records = 0, .map = {}};
  walk.node(root_block, 0);
  return std::move(walk.map);
}

PutBackMap parse_put_back_map(std::string_view bytes) {
  if (bytes.size() < 16 || bytes.substr(4, 4) != "Bud1") return {};
  const std::uint64_t info_offset = *u32_at(bytes, 8);
  const std::uint64_t info_size = *u32_at(bytes, 12);
  // The sums are made in 64 bits, so two large 32-bit values cannot wrap past the check.
  if (info_size < 4 || info_offset + info_size + 4 > bytes.size()) return {};
  const std::size_t start = static_cast<std::size_t>(info_offset + 4);
  const std::size_t end = static_cast<std::size_t>(start + info_size);

  const std::uint32_t count = *u32_at(bytes, start);
  // Keeps a made-up count from reserving far more memory than the block could fill.
  if (count > info_size / 4) return {};
  std::vector<std::uint32_t> addresses;
  addresses.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    // The addresses start 8 bytes into the block: the count takes the first four, and the next
    // four are skipped.
    const std::uint64_t slot = 8 + std::uint64_t{i} * 4;
    if (slot + 4 > info_size) break;
    addresses.push_back(*u32_at(bytes, start + slot));
  }
  if (addresses.size() < count) return {};

  // The address table is padded to a multiple of 256 entries.
  const std::uint64_t padded = (std::uint64_t{count} * 4 + 1023) / 1024 * 1024;
  const std::uint64_t toc = start + 8 + padded;
  // Guarantees the four bytes of the entry count, which is dereferenced unchecked below.
  if (toc + 4 > end) return {};
  Reader in(bytes, static_cast<std::size_t>(toc), end);
  const std::uint32_t entries = *in.u32();
  std::optional<std::uint32_t> master;
  for (std::uint32_t i = 0; i < entries; ++i) {
    const auto length = in.take(1);
    if (!length) break;
    // The cast keeps a length of 128 or more from becoming negative and then a huge unsigned count
    // where char is signed.
    const auto name = in.take(static_cast<unsigned char>((*length)[0]));
    const auto block_id = name ? in.u32() : std::nullopt;
    if (!block_id) break;
    if (*name == "DSDB") {
      master = *block_id;
      break;
    }
  }
  if (!master || *master >= addresses.size()) return {};
  const auto master_block = block_at(bytes, addresses[*master], 4);
  if (!master_block) return {};
  // The block was required to hold at least four bytes, so this read cannot fail.
  const std::uint32_t root = *u32_at(bytes, master_block->start);

  PutBackMap map;
  for (auto& [file_name, record] : read_ds_store_tree(bytes, addresses, root)) {
    // Both parts are needed to name a place to put the file back, so half a pair is dropped.
    if (record.folder && record.name && !record.folder->empty() && !record.name->empty()) {
      map.emplace(file_name, std::pair{std::move(*record.folder), std::move(*record.name)});
    }
  }
  return map;
}

PutBackMap read_put_back_map(const std::filesystem::path& folder) {
  const auto bytes = base::read_bounded_file(folder / ".DS_Store", base::FileKind::TagSource);
  // A file that cannot be read gives the same empty map as one without usable records.
  return bytes ? parse_put_back_map(*bytes) : PutBackMap{};
}

}  // namespace quorin::store
