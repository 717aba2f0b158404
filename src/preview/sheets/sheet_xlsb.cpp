/*
 * Builds a sheet preview from an xlsb workbook in two passes over the zip. The first loads the
 * workbook, its relationships, the shared strings and the styles; the sheet's index then leads to
 * a relationship id, and that id to the member the second pass loads. RecordReader cuts a part
 * into records and Fields decodes one of them, noting a short read in a flag. walk_xlsb_sheet
 * turns cell records into values, using the string and style tables, and feeds them to the grid
 * builder.
 */
#include <bit>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/utf8_iter.h"
#include "preview/sheets/sheet_formats.h"
#include "preview/sheets/sheet_grid.h"
#include "preview/sheets/sheet_ooxml.h"
#include "preview/sheets/sheet_xml.h"

// The binary workbook: the same zip of parts as xlsx, but each part a
// stream of records (a 1-2 byte type and a 1-4 byte size, both 7 bits per
// byte) instead of XML.
namespace quorin::preview {

namespace {

// Only these four names are fixed; a sheet's own part is found through the relationships. The
// first two are required, while missing strings or styles just leave an empty table.
constexpr std::string_view kXlsbWorkbookPart = "xl/workbook.bin";
constexpr std::string_view kXlsbWorkbookRels = "xl/_rels/workbook.bin.rels";
constexpr std::string_view kXlsbSharedStrings = "xl/sharedStrings.bin";
constexpr std::string_view kXlsbStyles = "xl/styles.bin";

// XlsbRecord types.
constexpr std::uint32_t kRowHeader = 0;
// Types 1 to 11 are all cells, and walk_xlsb_sheet tests for that run with one comparison. A cell
// type above 11 has to be named in that test, as the rich string is.
constexpr std::uint32_t kCellBlank = 1;
constexpr std::uint32_t kCellRk = 2;
constexpr std::uint32_t kCellError = 3;
constexpr std::uint32_t kCellBool = 4;
constexpr std::uint32_t kCellReal = 5;
constexpr std::uint32_t kCellString = 6;
constexpr std::uint32_t kCellSharedString = 7;
constexpr std::uint32_t kFormulaString = 8;
constexpr std::uint32_t kFormulaNumber = 9;
constexpr std::uint32_t kFormulaBool = 10;
constexpr std::uint32_t kFormulaError = 11;
constexpr std::uint32_t kSharedStringItem = 19;
constexpr std::uint32_t kNumberFormat = 44;
constexpr std::uint32_t kCellFormat = 47;
constexpr std::uint32_t kCellRichString = 62;
constexpr std::uint32_t kWorkbookProperties = 153;
constexpr std::uint32_t kBundledSheet = 156;
constexpr std::uint32_t kBeginCellFormats = 617;
constexpr std::uint32_t kEndCellFormats = 618;

// `data` is a view into the part, so the part's string must outlive the record.
struct XlsbRecord {
  std::uint32_t type = 0;
  std::string_view data;
};

// Reads a part's records one by one; stops at the end or at a record that
// runs past it.
class RecordReader {
 public:
  explicit RecordReader(std::string_view part) : part_(part) {}
  bool next(XlsbRecord& record) {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // at_ never passes the end, so the subtraction cannot wrap, and comparing this way avoids the
    // overflow that at_ + size could have.
    if (!varint(2, type) || !varint(4, size) || size > part_.size() - at_) return false;
    record = XlsbRecord{type, part_.substr(at_, size)};
    at_ += size;
    return true;
  }

 private:
  // Lowest 7 bits first; a set top bit means another byte follows. Bytes 0x99 0x01 give 25 + (1 <<
  // 7) = 153, a workbook properties record.
  bool varint(int max_bytes, std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < max_bytes; ++i) {
      if (at_ >= part_.size()) return false;
      const auto byte = static_cast<std::uint8_t>(part_[at_++]);
      value |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
      if ((byte & 0x80) == 0) return true;
    }
    // The last byte allowed ends the number even with its top bit set.
    return true;
  }
  std::string_view part_;
  std::size_t at_ = 0;
};

// Little-endian fields of one record, read in order; any read past the end
// marks the record bad.
class Fields {
 public:
  explicit Fields(std::string_view data) : data_(data) {}
  bool ok() const { return ok_; }
  template <typename T>
  T read() {
    // A short read gives zero and leaves at_ in place, and ok_ stays false from then on, so one
    // ok() after several reads covers them all. memcpy copes with unaligned data but keeps byte
    // order, so the host must be little-endian.
    T value{};
    if (data_.size() - at_ < sizeof(T)) {
      ok_ = false;
      return value;
    }
    std::memcpy(&value, data_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  void skip(std::size_t bytes) {
    if (data_.size() - at_ < bytes) {
      ok_ = false;
      return;
    }
    at_ += bytes;
  }
  // A character count then that many UTF-16LE units, as UTF-8.
  std::string wide_string() {
    const auto count = read<std::uint32_t>();
    // A count with all bits set marks a null string: the result is empty, yet the record stays
    // good.
    if (!ok_ || count == 0xFFFFFFFF) return {};
    // Halving what is left, rather than doubling the count, keeps a huge count from overflowing.
    if ((data_.size() - at_) / 2 < count) {
      ok_ = false;
      return {};
    }
    std::string out;
    for (std::uint32_t i = 0; i < count; ++i) {
      char32_t c = unit(at_ + 2 * i);
      // A high and a low surrogate join into one character: D83D DE00 gives 0x10000 + (0x3D << 10)
      // + 0x200 = 0x1F600. The extra step of i skips the low half.
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count) {
        const char32_t low = unit(at_ + 2 * (i + 1));
        if (low >= 0xDC00 && low <= 0xDFFF) {
          c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
          ++i;
        }
      }
      // A surrogate still here has no partner and cannot be written as UTF-8, so the replacement
      // character stands in.
      if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
      base::append_utf8(out, c);
    }
    at_ += 2 * static_cast<std::size_t>(count);
    return out;
  }

 private:
  // Bytes pass through uint8_t because a signed char of 0x80 or more would spread its sign over
  // the high bits.
  char32_t unit(std::size_t at) const {
    return static_cast<char32_t>(static_cast<std::uint8_t>(data_[at]) |
                                 (static_cast<std::uint8_t>(data_[at + 1]) << 8));
  }
  std::string_view data_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

struct XlsbSheetEntry {
  std::string name;
  std::string relation;
};

struct XlsbWorkbook {
  std::vector<XlsbSheetEntry> sheets;
  bool date1904 = false;
};

// Sheets keep the order of their records, which is the order the caller's index counts in. A sheet
// record that is cut short is dropped, and those after it move up one place.
XlsbWorkbook read_xlsb_workbook(std::string_view part) {
  XlsbWorkbook book;
  RecordReader records(part);
  XlsbRecord record;
  while (records.next(record)) {
    Fields fields(record.data);
    if (record.type == kWorkbookProperties) {
      book.date1904 = (fields.read<std::uint32_t>() & 1) != 0 && fields.ok();
    } else if (record.type == kBundledSheet) {
      fields.skip(8);  // visibility and tab id
      // The relationship id comes before the name in the record, so these two reads must not be
      // swapped.
      std::string relation = fields.wide_string();
      std::string name = fields.wide_string();
      if (fields.ok()) book.sheets.push_back({std::move(name), std::move(relation)});
    }
  }
  return book;
}

// A cell refers to a string by its position here. A damaged item is therefore still added, as an
// empty string, so that the later positions hold.
std::vector<std::string> read_xlsb_shared_strings(const std::string* part) {
  std::vector<std::string> strings;
  if (part == nullptr) return strings;
  RecordReader records(*part);
  XlsbRecord record;
  while (records.next(record)) {
    if (record.type != kSharedStringItem) continue;
    Fields fields(record.data);
    fields.skip(1);  // rich-text and phonetic flags
    strings.push_back(fields.wide_string());
  }
  return strings;
}

// The result is indexed by the style number that cells carry: one entry for each cell format, in
// record order.
std::vector<NumberStyle> read_xlsb_styles(const std::string* part) {
  std::vector<NumberStyle> styles;
  if (part == nullptr) return styles;
  std::map<std::uint64_t, NumberStyle> custom;
  bool in_cell_formats = false;
  RecordReader records(*part);
  XlsbRecord record;
  while (records.next(record)) {
    Fields fields(record.data);
    if (record.type == kNumberFormat) {
      const auto id = fields.read<std::uint16_t>();
      const std::string code = fields.wide_string();
      // Stored by id for the lookup below, which happens as each cell format is read, so a number
      // format counts only if it comes earlier in the part.
      if (fields.ok()) custom[id] = custom_style(code);
    } else if (record.type == kBeginCellFormats) {
      // The same record type also describes named styles outside this section; counting those
      // would shift every cell's style index.
      in_cell_formats = true;
    } else if (record.type == kEndCellFormats) {
      in_cell_formats = false;
    } else if (record.type == kCellFormat && in_cell_formats) {
      fields.skip(2);  // parent format
      const auto id = fields.read<std::uint16_t>();
      const auto found = custom.find(id);
      // The workbook's own format wins over a built-in one with the same id.
      styles.push_back(found != custom.end() ? found->second : builtin_style(id));
    }
  }
  return styles;
}

// Any code not listed shows as #VALUE!, whose own code, 0x0F, also lands in the default.
CellError error_from_code(std::uint8_t code) {
  switch (code) {
    case 0x00: return CellError::Null;
    case 0x07: return CellError::Div0;
    case 0x17: return CellError::Ref;
    case 0x1D: return CellError::Name;
    case 0x24: return CellError::Num;
    case 0x2A: return CellError::NA;
    case 0x2B: return CellError::GettingData;
    default: return CellError::Value;
  }
}

// An RK number: a 30-bit integer or the high 30 bits of a double, either
// possibly divided by 100.
double rk_number(std::uint32_t rk) {
  double value = 0.0;
  // Bit 1 picks the integer form and bit 0 the division. 4939 is (1234 << 2) | 3, so it gives 1234
  // / 100 = 12.34. The shift is on a signed value to keep negative numbers negative.
  if ((rk & 2) != 0) {
    value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  } else {
    // The two flag bits are cleared and the rest becomes the top of the double: 0x3FF00000 gives
    // 1.0.
    value = std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32);
  }
  return (rk & 1) != 0 ? value / 100.0 : value;
}

// Borrows both tables, which must outlive the walk.
struct XlsbCellContext {
  const std::vector<std::string>& shared;
  const std::vector<NumberStyle>& styles;
  bool date1904 = false;
};

// Returns false at the first cell record too short for its type; cells before it have already gone
// to the sink.
bool walk_xlsb_sheet(std::string_view part, const XlsbCellContext& context, const CellSink& sink) {
  std::uint64_t row = 0;
  RecordReader records(part);
  XlsbRecord record;
  while (records.next(record)) {
    Fields fields(record.data);
    if (record.type == kRowHeader) {
      // Cell records carry only a column, so the row set here applies to all cells up to the next
      // row header.
      row = fields.read<std::uint32_t>();
      continue;
    }
    if (record.type > kFormulaError && record.type != kCellRichString) continue;
    const auto col = fields.read<std::uint32_t>();
    // The style index is the low 24 bits; the top byte is not part of it.
    const std::uint32_t style = fields.read<std::uint32_t>() & 0xFFFFFF;
    const auto number = [&](double value) {
      // An index past the table, as when the styles part is missing, shows the number plain.
      return styled_number(value, style < context.styles.size() ? context.styles[style] : NumberStyle::Plain,
                           context.date1904);
    };
    CellValue value = EmptyValue{};
    switch (record.type) {
      case kCellBlank: break;
      case kCellRk: value = number(rk_number(fields.read<std::uint32_t>())); break;
      case kCellError:
      case kFormulaError: value = ErrorValue{error_from_code(fields.read<std::uint8_t>())}; break;
      case kCellBool:
      case kFormulaBool: value = BoolValue{fields.read<std::uint8_t>() != 0}; break;
      case kCellReal:
      case kFormulaNumber: value = number(fields.read<double>()); break;
      case kCellString:
      case kFormulaString: value = TextValue{fields.wide_string()}; break;
      case kCellRichString:
        // One byte of flags precedes the text, unlike in the plain string cells above.
        fields.skip(1);
        value = TextValue{fields.wide_string()};
        break;
      case kCellSharedString: {
        const auto index = fields.read<std::uint32_t>();
        // An index past the table leaves the cell empty and the walk goes on.
        if (index < context.shared.size()) value = TextValue{context.shared[index]};
        break;
      }
      default: break;
    }
    // Checked before the sink, since a short record would otherwise show up as a zero or an empty
    // text.
    if (!fields.ok()) return false;
    sink(row, col, 1, 1, value);
  }
  return true;
}

}  // namespace

std::optional<SheetPreview> read_xlsb_sheet(const WorkbookSource& source, std::uint64_t sheet) {
  auto parts = read_zip_members(source, [](std::string_view name) {
    return name == kXlsbWorkbookPart || name == kXlsbWorkbookRels || name == kXlsbSharedStrings || name == kXlsbStyles;
  });
  if (!parts) return std::nullopt;
  // Points into `parts`, so no result may be used after the reset below.
  const auto part = [&](std::string_view name) -> std::string* {
    const auto found = parts->find(std::string(name));
    return found == parts->end() ? nullptr : &found->second;
  };
  if (part(kXlsbWorkbookPart) == nullptr || part(kXlsbWorkbookRels) == nullptr) return std::nullopt;
  const XlsbWorkbook book = read_xlsb_workbook(*part(kXlsbWorkbookPart));
  pugi::xml_document rels_doc;
  if (book.sheets.empty() || !xml::parse(rels_doc, *part(kXlsbWorkbookRels))) return std::nullopt;
  const Relationships targets = read_relationships(rels_doc);
  // The list is known not to be empty here, so the subtraction cannot wrap.
  const std::uint64_t index = std::min<std::uint64_t>(sheet, book.sheets.size() - 1);
  const auto target = targets.find(book.sheets[index].relation);
  if (target == targets.end()) return std::nullopt;
  const std::vector<std::string> shared = read_xlsb_shared_strings(part(kXlsbSharedStrings));
  const std::vector<NumberStyle> styles = read_xlsb_styles(part(kXlsbStyles));
  // The tables hold their own copies by now; freeing the parts first keeps them from sharing
  // memory with the sheet's part, which can be large.
  parts.reset();

  auto sheet_members = read_zip_members(source, [&](std::string_view name) { return name == target->second; });
  if (!sheet_members || sheet_members->empty()) return std::nullopt;
  const std::string& sheet_part = sheet_members->begin()->second;
  std::vector<std::string> names;
  for (const XlsbSheetEntry& entry : book.sheets) names.push_back(entry.name);
  const XlsbCellContext context{shared, styles, book.date1904};
  return build_sheet_preview(std::move(names), index,
                             [&](const CellSink& sink) { return walk_xlsb_sheet(sheet_part, context, sink); });
}

}  // namespace quorin::preview
