/*
 * Collects the boolean and error cells of one worksheet in a legacy .xls file. CompoundFile
 * rebuilds the workbook stream from its scattered sectors, worksheet_start finds where the chosen
 * sheet begins in it, and the records from there on are turned into values keyed by row and
 * column. Other cell kinds are passed over. A file that cannot be followed gives an empty map, not
 * an error.
 */
#include "preview/sheets/xls_bool_cells.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace quorin::preview {
namespace {

// Compound file (the container of legacy Office files).
constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
// Larger ids are markers and not sectors, so the chain loops stop on them.
constexpr std::uint32_t kLastRegularSector = 0xFFFFFFF9;
// The header's own list starts at 0x4C and fills the rest of its 512 bytes: 76 + 109 * 4 = 512.
constexpr std::size_t kHeaderFatEntries = 109;
constexpr std::size_t kDirectoryEntry = 128;

// Workbook records.
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kFormula = 0x0006;
constexpr std::uint8_t kWorksheet = 0;

template <typename T>
std::optional<T> read_le(std::string_view bytes, std::size_t at) {
  // Comparing the remaining length, after at is known to be in range, avoids an overflow of at +
  // sizeof(T).
  if (at > bytes.size() || bytes.size() - at < sizeof(T)) return std::nullopt;
  T value{};
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    // The detour through unsigned char keeps bytes from 0x80 up from being sign-extended. Bytes 85
    // 00 give 0x0085.
    value = static_cast<T>(value | static_cast<T>(static_cast<T>(static_cast<unsigned char>(bytes[at + i])) << (8 * i)));
  }
  return value;
}

// Reads streams out of a compound file, every offset checked and every
// chain walked at most once around.
class CompoundFile {
 public:
  static std::optional<CompoundFile> open(std::string_view file) {
    if (!file.starts_with(kSignature)) return std::nullopt;
    const auto shift = read_le<std::uint16_t>(file, 0x1E);
    const auto mini_shift = read_le<std::uint16_t>(file, 0x20);
    // The shifts are powers of two: 9 means 512-byte sectors and 12 means 4096. The small sector
    // shift must be 6, as stream() uses 64 bytes outright.
    if (!shift || (*shift != 9 && *shift != 12) || !mini_shift || *mini_shift != 6) return std::nullopt;
    // The object keeps only a view of the file, which must outlive it.
    CompoundFile cf(file, std::size_t{1} << *shift);
    if (!cf.load_fat()) return std::nullopt;
    return cf;
  }

  // The named stream's bytes; none when it is missing or its chain is bad.
  std::optional<std::string> stream(std::initializer_list<std::u16string_view> names) const {
    const auto first_dir = read_le<std::uint32_t>(file_, 0x30);
    if (!first_dir) return std::nullopt;
    const auto directory = chain_bytes(*first_dir, sector_, fat_, [&](std::uint32_t s) { return sector(s); });
    if (!directory) return std::nullopt;
    std::optional<std::string> root_stream;
    // The directory is scanned flat, in stored order. The names are alternatives without rank: the
    // first entry that bears one of them is taken.
    for (std::size_t at = 0; at + kDirectoryEntry <= directory->size(); at += kDirectoryEntry) {
      const std::string_view entry = std::string_view(*directory).substr(at, kDirectoryEntry);
      const std::uint8_t type = static_cast<std::uint8_t>(entry[0x42]);
      // An entry is 128 bytes long, so these fixed offsets are in range and the reads cannot come
      // back empty.
      const std::uint32_t start = *read_le<std::uint32_t>(entry, 0x74);
      const std::uint32_t size = *read_le<std::uint32_t>(entry, 0x78);
      if (type == 5 && at == 0) {
        // The root entry's stream is the container that holds the small sectors of short streams.
        // It comes first, so it is at hand when a short stream is met; a failure here matters only
        // to those.
        root_stream = chain_bytes(start, sector_, fat_, [&](std::uint32_t s) { return sector(s); });
        continue;
      }
      if (type != 2 || !named(entry, names)) continue;
      const auto cutoff = read_le<std::uint32_t>(file_, 0x38).value_or(4096);
      std::optional<std::string> bytes;
      // Streams below the cutoff live in 64-byte pieces of the root stream and are chained by a
      // table of their own; the others use the file's sectors directly.
      if (size < cutoff) {
        if (!root_stream) return std::nullopt;
        const auto mini_fat = load_mini_fat();
        if (!mini_fat) return std::nullopt;
        const std::string& container = *root_stream;
        bytes = chain_bytes(start, 64, *mini_fat, [&](std::uint32_t s) -> std::optional<std::string_view> {
          // Small sectors are counted from the container's start with no header before them:
          // number 3 begins at 192.
          const std::size_t from = std::size_t{s} * 64;
          if (from + 64 > container.size()) return std::nullopt;
          return std::string_view(container).substr(from, 64);
        });
      } else {
        bytes = chain_bytes(start, sector_, fat_, [&](std::uint32_t s) { return sector(s); });
      }
      if (!bytes || bytes->size() < size) return std::nullopt;
      // Chains deliver whole sectors, so the padding is cut off: 5000 bytes come as ten sectors of
      // 512, or 5120 bytes.
      bytes->resize(size);
      return bytes;
    }
    return std::nullopt;
  }

 private:
  CompoundFile(std::string_view file, std::size_t sector) : file_(file), sector_(sector) {}

  std::optional<std::string_view> sector(std::uint32_t id) const {
    // The header takes up the place of one sector, hence the + 1: with 512-byte sectors, id 0
    // begins at 512 and id 2 at 1536.
    const std::size_t from = (std::size_t{id} + 1) * sector_;
    if (id > kLastRegularSector || from + sector_ > file_.size()) return std::nullopt;
    return file_.substr(from, sector_);
  }

  // Entries of a table held in the listed sectors.
  static void append_entries(std::vector<std::uint32_t>& table, std::string_view sector) {
    for (std::size_t at = 0; at + 4 <= sector.size(); at += 4) table.push_back(*read_le<std::uint32_t>(sector, at));
  }

  // Builds the table that gives, for each sector id, the id of the next sector in its chain. The
  // header lists the first sectors of this table and a chain of index sectors lists the rest.
  bool load_fat() {
    const auto count = read_le<std::uint32_t>(file_, 0x2C);
    if (!count) return false;
    std::vector<std::uint32_t> fat_sectors;
    for (std::size_t i = 0; i < kHeaderFatEntries && fat_sectors.size() < *count; ++i) {
      fat_sectors.push_back(*read_le<std::uint32_t>(file_, 0x4C + 4 * i));
    }
    // Further sector ids in the chain of extra index sectors, whose last
    // entry names the next one.
    std::uint32_t next = read_le<std::uint32_t>(file_, 0x44).value_or(0xFFFFFFFE);
    const std::size_t limit = file_.size() / sector_ + 1;
    for (std::size_t hops = 0; fat_sectors.size() < *count && next <= kLastRegularSector; ++hops) {
      const auto s = sector(next);
      // More hops than the file has sectors means the index chain runs in a circle.
      if (!s || hops > limit) return false;
      // The strict comparison leaves out the last entry, which is the link: a 512-byte sector
      // lists 127 ids.
      for (std::size_t at = 0; at + 4 < s->size() && fat_sectors.size() < *count; at += 4) {
        fat_sectors.push_back(*read_le<std::uint32_t>(*s, at));
      }
      next = *read_le<std::uint32_t>(*s, s->size() - 4);
    }
    // Order matters, since an entry's position in fat_ is the sector id it describes; with
    // 512-byte sectors the second listed one describes ids 128 to 255.
    for (const std::uint32_t id : fat_sectors) {
      const auto s = sector(id);
      if (!s) return false;
      append_entries(fat_, *s);
    }
    return !fat_.empty();
  }

  std::optional<std::vector<std::uint32_t>> load_mini_fat() const {
    const auto first = read_le<std::uint32_t>(file_, 0x3C);
    if (!first) return std::nullopt;
    const auto bytes = chain_bytes(*first, sector_, fat_, [&](std::uint32_t s) { return sector(s); });
    if (!bytes) return std::nullopt;
    std::vector<std::uint32_t> table;
    append_entries(table, *bytes);
    return table;
  }

  // Follows a chain from start and joins its sectors. A start that is already a marker gives an
  // empty string, not none. The same walk serves regular and small sectors, which differ in table,
  // size and lookup.
  template <typename SectorOf>
  static std::optional<std::string> chain_bytes(std::uint32_t start, std::size_t size,
                                                const std::vector<std::uint32_t>& table, SectorOf sector_of) {
    std::string out;
    std::uint32_t at = start;
    for (std::size_t steps = 0; at <= kLastRegularSector; ++steps) {
      if (steps > table.size() || at >= table.size()) return std::nullopt;  // a loop or a bad id
      const std::optional<std::string_view> s = sector_of(at);
      if (!s || s->size() != size) return std::nullopt;
      out.append(*s);
      at = table[at];
    }
    return out;
  }

  static bool named(std::string_view entry, std::initializer_list<std::u16string_view> names) {
    const std::uint16_t length = *read_le<std::uint16_t>(entry, 0x40);
    if (length < 2 || length > 64) return false;
    std::u16string name;
    // The length is in bytes and includes the closing zero character, which is left out: "Book" is
    // stored with length 10, and i takes 0, 2, 4 and 6.
    for (std::size_t i = 0; i + 2 < length; i += 2) name.push_back(*read_le<std::uint16_t>(entry, i));
    for (const std::u16string_view n : names) {
      if (name == n) return true;
    }
    return false;
  }

  std::string_view file_;
  std::size_t sector_;
  std::vector<std::uint32_t> fat_;
};

struct BiffRecord {
  std::uint16_t type = 0;
  std::string_view data;
};

std::optional<BiffRecord> record_at(std::string_view stream, std::size_t at) {
  const auto type = read_le<std::uint16_t>(stream, at);
  const auto length = read_le<std::uint16_t>(stream, at + 2);
  // Both reads succeeding proves that at + 4 is within the stream, so the subtraction cannot wrap.
  if (!type || !length || stream.size() - (at + 4) < *length) return std::nullopt;
  return BiffRecord{*type, stream.substr(at + 4, *length)};
}

std::optional<std::size_t> worksheet_start(std::string_view stream, std::uint64_t sheet) {
  std::uint64_t seen = 0;
  for (std::size_t at = 0;;) {
    const auto r = record_at(stream, at);
    if (!r || r->type == kEof) return std::nullopt;
    // Only worksheets are counted, so sheet is a position among them: with a worksheet, a chart
    // and a worksheet, 1 means the third record.
    if (r->type == kBoundSheet && r->data.size() >= 6 && static_cast<std::uint8_t>(r->data[5]) == kWorksheet) {
      // The record's first four bytes are the offset of the sheet's own records in the same
      // stream.
      if (seen++ == sheet) return *read_le<std::uint32_t>(r->data, 0);
    }
    at += 4 + r->data.size();
  }
}

std::optional<CellError> error_of(std::uint8_t code) {
  switch (code) {
    case 0x00: return CellError::Null;
    case 0x07: return CellError::Div0;
    case 0x0F: return CellError::Value;
    case 0x17: return CellError::Ref;
    case 0x1D: return CellError::Name;
    case 0x24: return CellError::Num;
    case 0x2A: return CellError::NA;
    case 0x2B: return CellError::GettingData;
    default: return std::nullopt;
  }
}

// A boolean (kind 0 or 1 as stored beside it) or an error code.
std::optional<CellValue> bool_or_error(bool is_error, std::uint8_t value) {
  if (!is_error) return BoolValue{value != 0};
  if (const auto error = error_of(value)) return ErrorValue{*error};
  return std::nullopt;
}

std::optional<CellValue> biff_cell_value(const BiffRecord& r) {
  const std::string_view d = r.data;
  if (r.type == kBoolErr && d.size() >= 8) {
    // Byte 6 holds the value and byte 7 tells an error code from a boolean.
    return bool_or_error(d[7] != 0, static_cast<std::uint8_t>(d[6]));
  }
  // A formula's cached result is a boolean or error when its last two
  // bytes are 0xFFFF and its first byte says which.
  if (r.type == kFormula && d.size() >= 14 && static_cast<std::uint8_t>(d[12]) == 0xFF &&
      static_cast<std::uint8_t>(d[13]) == 0xFF) {
    // Those two bytes would make a floating-point result a NaN, so ordinary numbers are not
    // mistaken for this form. Kind 1 is a boolean, kind 2 an error; other kinds give no value.
    const auto kind = static_cast<std::uint8_t>(d[6]);
    if (kind == 1 || kind == 2) return bool_or_error(kind == 2, static_cast<std::uint8_t>(d[8]));
  }
  return std::nullopt;
}

}  // namespace

std::map<XlsCellAt, CellValue> xls_bool_and_error_cells(std::string_view file, std::uint64_t sheet) {
  std::map<XlsCellAt, CellValue> cells;
  const auto cf = CompoundFile::open(file);
  if (!cf) return cells;
  const auto stream = cf->stream({u"Workbook", u"Book"});
  if (!stream) return cells;
  const auto start = worksheet_start(*stream, sheet);
  if (!start) return cells;
  for (std::size_t at = *start;;) {
    const auto r = record_at(*stream, at);
    // A record that is cut short ends the walk just as kEof does, and the cells found so far are
    // kept.
    if (!r || r->type == kEof) break;
    if (const auto value = biff_cell_value(*r)) {
      // Row and column are the first two fields. A value is returned only for records of at least
      // 8 bytes, so both reads succeed.
      const XlsCellAt where{*read_le<std::uint16_t>(r->data, 0), *read_le<std::uint16_t>(r->data, 2)};
      // When a cell occurs twice, the later record wins.
      cells.insert_or_assign(where, *value);
    }
    at += 4 + r->data.size();
  }
  return cells;
}

}  // namespace quorin::preview
