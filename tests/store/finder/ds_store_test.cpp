/*
 * Builds .DS_Store files in memory, byte by byte, and checks what the reader gets out of them.
 * Text records are joined into tree nodes, and ds_store_file lays the nodes out as blocks and adds
 * the header and the address table that lead to them. Some tests parse the whole file into the
 * put-back map, which holds only names with both texts. Others start at the tree with the
 * addresses read back from the file, where names with just one text, or none, can still be seen.
 */
#include "store/finder/ds_store.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::store {
namespace {

// Numbers are stored with the highest byte first: 0x01020304 becomes 01 02 03 04.
void put_u32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts characters, not bytes: "ab" becomes 00 00 00 02 00 61 00 62. The zero high
// byte is right for ASCII only.
std::string utf16(std::string_view ascii) {
  std::string out;
  put_u32(out, static_cast<std::uint32_t>(ascii.size()));
  for (char c : ascii) {
    out.push_back('\0');
    out.push_back(c);
  }
  return out;
}

// The code has to be exactly four characters, since it is written without a length.
std::string text_record(std::string_view name, std::string_view code, std::string_view value) {
  return utf16(name) + std::string(code) + "ustr" + utf16(value);
}

// With a rightmost child of 0 the node is a leaf. Otherwise the caller must put a child's block
// number in front of each record, as this function adds none.
std::string node(std::uint32_t rightmost, const std::vector<std::string>& records) {
  std::string out;
  put_u32(out, rightmost);
  put_u32(out, static_cast<std::uint32_t>(records.size()));
  for (const auto& r : records) out += r;
  return out;
}

// A whole file: block 0 is the allocator block (addresses, then the table of
// contents), block 1 the master record, the rest are tree nodes from
// block 2. Each block gets a power-of-two slot aligned to 32 bytes.
std::string ds_store_file(const std::vector<std::string>& nodes, std::string_view toc_name = "DSDB") {
  // Block 0 is filled in last, because it holds the addresses of all blocks, its own included.
  std::vector<std::string> blocks(2);
  put_u32(blocks[1], 2);  // root node: block 2
  for (const auto& n : nodes) blocks.push_back(n);
  const auto count = static_cast<std::uint32_t>(blocks.size());

  // The smallest slot is 2^5 = 32 bytes, which keeps the low five bits of every position zero. A
  // block of 100 bytes gets power 7, a slot of 128.
  auto slot_power = [](std::size_t size) {
    std::uint32_t power = 5;
    while ((std::size_t{1} << power) < size) ++power;
    return power;
  };
  // The allocator block's size is known before the addresses are.
  const std::size_t info_size = 8 + 1024 + 4 + 1 + toc_name.size() + 4;
  std::vector<std::uint32_t> addresses;
  std::uint64_t position = 32;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t power = slot_power(i == 0 ? info_size : blocks[i].size());
    // Position and power share one number. With the default name the allocator block has 1045
    // bytes, so it gets power 11 at position 32 and the address 43; the master record follows at
    // 2080 with power 5, address 2085.
    addresses.push_back(static_cast<std::uint32_t>(position) | power);
    position += std::uint64_t{1} << power;
  }
  put_u32(blocks[0], count);
  put_u32(blocks[0], 0);
  for (std::uint32_t a : addresses) put_u32(blocks[0], a);
  // The address table has a fixed room of 256 entries, and the table of contents starts right
  // behind it. More than 256 blocks would be cut off here.
  blocks[0].resize(8 + 1024, '\0');
  put_u32(blocks[0], 1);
  blocks[0].push_back(static_cast<char>(toc_name.size()));
  blocks[0] += toc_name;
  // The named entry points at block 1, the master record, which in turn names the root node.
  put_u32(blocks[0], 1);

  std::string file;
  put_u32(file, 1);
  file += "Bud1";
  put_u32(file, addresses[0] & ~31U);
  put_u32(file, static_cast<std::uint32_t>(std::uint64_t{1} << (addresses[0] & 31U)));
  // Positions don't count the file's first four bytes, so everything lies 4 bytes further on than
  // its address says.
  file.resize(position + 4, '\0');
  for (std::uint32_t i = 0; i < count; ++i) file.replace((addresses[i] & ~31U) + 4, blocks[i].size(), blocks[i]);
  return file;
}

std::uint32_t u32_at(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Without the cast, a byte from 0x80 up could be negative where char is signed and would
  // overwrite the higher bytes with ones.
  for (std::size_t b = 0; b < 4; ++b) value = (value << 8) | static_cast<unsigned char>(bytes[at + b]);
  return value;
}

// The block addresses of a file made by ds_store_file.
std::vector<std::uint32_t> addresses_of(std::string_view file) {
  const std::uint32_t info = u32_at(file, 8) + 4;
  std::vector<std::uint32_t> out;
  for (std::uint32_t i = 0; i < u32_at(file, info); ++i) out.push_back(u32_at(file, info + 8 + i * 4));
  return out;
}

TEST(DsStore, ReadsPutBackRecordsAndIgnoresOtherCodes) {
  // This record comes first, so the reader must step over its value by the right length, 2 bytes
  // after the count, to find the texts behind it. The explicit size 6 keeps the zero bytes in the
  // string.
  const std::string blob = utf16("report.txt") + "Iloc" + "blob" + std::string("\0\0\0\2xy", 6);
  const std::string file = ds_store_file({node(0, {blob, text_record("report.txt", "ptbL", "Users/u/Documents/"),
                                                   text_record("report.txt", "ptbN", "report.txt"),
                                                   text_record("only-folder", "ptbL", "Users/u/")})});
  const PutBackMap map = parse_put_back_map(file);
  ASSERT_EQ(map.size(), 1u);  // a name without both texts is dropped
  EXPECT_EQ(map.at("report.txt"), (std::pair<std::string, std::string>{"Users/u/Documents/", "report.txt"}));
}

TEST(DsStore, RefusesFilesWithoutTheRecordTree) {
  const std::vector<std::string> nodes{node(0, {text_record("a", "ptbL", "x"), text_record("a", "ptbN", "a")})};
  // The unchanged file is readable, so each refusal below is due to its one change.
  EXPECT_FALSE(parse_put_back_map(ds_store_file(nodes)).empty());
  EXPECT_TRUE(parse_put_back_map(ds_store_file(nodes, "DSDX")).empty());
  std::string wrong_magic = ds_store_file(nodes);
  wrong_magic[4] = 'X';
  EXPECT_TRUE(parse_put_back_map(wrong_magic).empty());
  // 300 bytes end inside the address table, well before the table of contents.
  EXPECT_TRUE(parse_put_back_map(ds_store_file(nodes).substr(0, 300)).empty());
  EXPECT_TRUE(parse_put_back_map("").empty());
}

TEST(DsStore, AnUnknownValueTypeEndsItsNodeKeepingEarlierRecords) {
  // The length of a value follows from its type, so after an unknown one the start of the next
  // record can't be found, and "c" is lost although it is well formed.
  const std::string file = ds_store_file(
      {node(0, {text_record("a", "ptbN", "kept"), utf16("b") + "ptbN" + "what" + "xxxx", text_record("c", "ptbN", "lost")})});
  const PutBackRecords records = read_ds_store_tree(file, addresses_of(file), 2);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records.at("a").name, "kept");
}

TEST(DsStore, NodesThatPointAtEachOtherAreReadOnce) {
  // Block 2 lists block 3 before each of its records and as its rightmost
  // child; block 3 points back at 2 the same way. Walking every link would
  // take about 8^16 node reads.
  std::vector<std::string> records2;
  std::vector<std::string> records3;
  for (int i = 0; i < 8; ++i) {
    std::string child;
    put_u32(child, 3);
    records2.push_back(child + text_record("n" + std::to_string(i), "ptbN", "x"));
    std::string back;
    put_u32(back, 2);
    records3.push_back(back + text_record("m" + std::to_string(i), "ptbL", "y"));
  }
  const std::string file = ds_store_file({node(3, records2), node(2, records3)});
  // Eight names from each of the two nodes, all different.
  EXPECT_EQ(read_ds_store_tree(file, addresses_of(file), 2).size(), 16u);
}

TEST(DsStore, StopsAfterTheRecordCap) {
  std::vector<std::string> records;
  for (std::size_t i = 0; i < kMaxDsStoreRecords + 10; ++i) {
    // The code carries no put-back text, yet each name counts towards the cap and gets an entry.
    records.push_back(utf16(std::to_string(i)) + "Iloc" + "bool" + std::string(1, '\1'));
  }
  const std::string file = ds_store_file({node(0, records)});
  EXPECT_EQ(read_ds_store_tree(file, addresses_of(file), 2).size(), kMaxDsStoreRecords);
}

}  // namespace
}  // namespace quorin::store
