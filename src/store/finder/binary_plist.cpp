/*
 * Decodes a binary property list on demand. open_binary_plist checks the trailer and copies the
 * offset table; the other readers go from an object index through that table to a marker byte,
 * which gives the type, the count and where the data starts. plist_string_array combines them:
 * header, references, then one string per reference. The plist only views the bytes, so their
 * owner must outlive it.
 */
#include "store/finder/binary_plist.h"

#include "base/utf16_be.h"
#include "base/utf8.h"

namespace quorin::store {
namespace {

constexpr std::string_view kMagic = "bplist00";
constexpr std::size_t kTrailerSize = 32;

// A big-endian unsigned number of `size` bytes (1 to 8) at `at`; none when
// it does not lie wholly inside the bytes.
std::optional<std::uint64_t> big_endian(std::string_view bytes, std::uint64_t at, std::uint64_t size) {
  // The position is checked before the subtraction, which therefore cannot wrap, and comparing
  // with what is left avoids adding two untrusted numbers.
  if (size == 0 || size > 8 || at > bytes.size() || size > bytes.size() - at) return std::nullopt;
  std::uint64_t value = 0;
  for (std::uint64_t i = 0; i < size; ++i) value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool allowed_size(std::uint8_t size) { return size == 1 || size == 2 || size == 4 || size == 8; }

}  // namespace

std::optional<BinaryPlist> open_binary_plist(std::string_view bytes) {
  // At least 40 bytes are present from here on, so the trailer reads below stay in bounds and
  // their results can be dereferenced.
  if (bytes.size() < kMagic.size() + kTrailerSize || !bytes.starts_with(kMagic)) return std::nullopt;
  const std::size_t trailer = bytes.size() - kTrailerSize;
  const auto entry_size = static_cast<std::uint8_t>(bytes[trailer + 6]);
  const auto ref_size = static_cast<std::uint8_t>(bytes[trailer + 7]);
  const std::uint64_t objects = *big_endian(bytes, trailer + 8, 8);
  const std::uint64_t top = *big_endian(bytes, trailer + 16, 8);
  const std::uint64_t table = *big_endian(bytes, trailer + 24, 8);
  // Requiring top to be below the object count also refuses a list without objects.
  if (!allowed_size(entry_size) || !allowed_size(ref_size) || top >= objects) return std::nullopt;
  // The division comes first so that the product cannot overflow. In a 100-byte file the trailer
  // starts at 68, so ten one-byte entries allow a table offset of at most 58.
  if (objects > trailer / entry_size || table > trailer || objects * entry_size > trailer - table) return std::nullopt;
  BinaryPlist plist{.bytes = bytes, .offsets = {}, .ref_size = ref_size, .top_object = top};
  plist.offsets.reserve(objects);
  for (std::uint64_t i = 0; i < objects; ++i) {
    const std::optional<std::uint64_t> offset = big_endian(bytes, table + i * entry_size, entry_size);
    if (!offset) return std::nullopt;
    plist.offsets.push_back(*offset);
  }
  return plist;
}

std::optional<PlistObjectHeader> plist_object_header(const BinaryPlist& plist, std::uint64_t index) {
  // The offsets were copied without a range check when the list was opened, and an index may come
  // straight from a reference in the file, so both are checked here.
  if (index >= plist.offsets.size() || plist.offsets[index] >= plist.bytes.size()) return std::nullopt;
  const std::size_t at = plist.offsets[index];
  const auto marker = static_cast<unsigned char>(plist.bytes[at]);
  // Marker 0x53 means type 5 with count 3 and data right after it; 0x5F has the low bits 15, which
  // announce a separate count.
  PlistObjectHeader header{.type = static_cast<std::uint8_t>(marker >> 4U), .count = marker & 0x0FU, .position = at + 1};
  if (header.count != 15) return header;
  // The real count follows as an integer object of 2^n bytes.
  const std::optional<std::uint64_t> count_marker = big_endian(plist.bytes, at + 1, 1);
  if (!count_marker || (*count_marker & 0xF0U) != 0x10U) return std::nullopt;
  // A count marker of 0x11 gives 2 bytes: the count is at at + 2 and the data starts at at + 4.
  // Sizes over 8 are refused by big_endian.
  const std::uint64_t size = std::uint64_t{1} << (*count_marker & 0x0FU);
  const std::optional<std::uint64_t> count = big_endian(plist.bytes, at + 2, size);
  if (!count) return std::nullopt;
  header.count = *count;
  header.position = at + 2 + size;
  return header;
}

std::optional<std::vector<std::uint64_t>> plist_refs(const BinaryPlist& plist, std::size_t position,
                                                    std::uint64_t count) {
  // Dividing the room left, rather than multiplying the count, avoids overflow and also bounds the
  // reserve below by the size of the file.
  if (plist.ref_size == 0 || position > plist.bytes.size() ||
      count > (plist.bytes.size() - position) / plist.ref_size) {
    return std::nullopt;
  }
  std::vector<std::uint64_t> refs;
  refs.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    refs.push_back(*big_endian(plist.bytes, position + i * plist.ref_size, plist.ref_size));
  }
  return refs;
}

std::optional<std::string> plist_string(const BinaryPlist& plist, std::uint64_t index) {
  const std::optional<PlistObjectHeader> header = plist_object_header(plist, index);
  if (!header || header->position > plist.bytes.size()) return std::nullopt;
  const std::size_t room = plist.bytes.size() - header->position;
  if (header->type == 5) {
    if (header->count > room) return std::nullopt;
    const std::string_view text = plist.bytes.substr(header->position, header->count);
    if (!base::is_valid_utf8(text)) return std::nullopt;
    return std::string(text);
  }
  if (header->type == 6) {
    // The count is in two-byte units here, so it is held against half the room before it is
    // doubled.
    if (header->count > room / 2) return std::nullopt;
    return base::decode_utf16_be(plist.bytes.substr(header->position, header->count * 2));
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> plist_string_array(const BinaryPlist& plist, std::uint64_t index) {
  const std::optional<PlistObjectHeader> header = plist_object_header(plist, index);
  if (!header || header->type != 10) return std::nullopt;
  const std::optional<std::vector<std::uint64_t>> refs = plist_refs(plist, header->position, header->count);
  if (!refs) return std::nullopt;
  std::vector<std::string> strings;
  for (const std::uint64_t ref : *refs) {
    // A reference out of range or to another type gives no string and is skipped. Nested arrays
    // are not entered, so an array that refers to itself cannot loop.
    if (std::optional<std::string> text = plist_string(plist, ref)) strings.push_back(std::move(*text));
  }
  return strings;
}

}  // namespace quorin::store
