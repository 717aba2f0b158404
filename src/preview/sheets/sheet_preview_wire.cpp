/*
 * Flattens a sheet preview into a string of 8-byte numbers and length-prefixed texts, and rebuilds
 * it from them. The encoder appends through the two put overloads and the decoder takes the values
 * back through Reader in the same order, so a field added or moved on one side must change on the
 * other too. The bytes carry no field tags or version.
 */
#include "preview/sheets/sheet_preview_wire.h"

#include <cstdint>
#include <cstring>

namespace quorin::preview {

namespace {

// Sheet names are few; a workbook with more than this is not one we made.
constexpr std::uint64_t kMostSheets = 65536;

// Smaller integers widen to 8 bytes here. The bytes keep the machine's own order, so both ends
// must share it.
void put(std::string& out, std::uint64_t value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out.append(bytes, sizeof value);
}

// The length counts bytes, not characters: "abc" takes 8 + 3 = 11 bytes.
void put(std::string& out, std::string_view text) {
  put(out, static_cast<std::uint64_t>(text.size()));
  out.append(text);
}

// Takes values off the front of a view it does not own. A failed text() may already have consumed
// its length, so the caller must give up at the first failure.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::uint64_t> number() {
    std::uint64_t value = 0;
    if (bytes_.size() < sizeof value) return std::nullopt;
    std::memcpy(&value, bytes_.data(), sizeof value);
    bytes_.remove_prefix(sizeof value);
    return value;
  }
  std::optional<std::string> text() {
    const auto size = number();
    // Checked before the copy, so a wrong length cannot ask for more memory than the input holds.
    if (!size || *size > bytes_.size()) return std::nullopt;
    std::string value(bytes_.substr(0, *size));
    bytes_.remove_prefix(*size);
    return value;
  }
  bool at_end() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
};

}  // namespace

std::string encode_sheet_preview(const SheetPreview& sheet) {
  std::string out;
  put(out, static_cast<std::uint64_t>(sheet.sheet_names.size()));
  for (const std::string& name : sheet.sheet_names) put(out, name);
  put(out, sheet.sheet);
  put(out, sheet.total_rows);
  put(out, sheet.total_cols);
  put(out, sheet.shown_cols);
  put(out, sheet.first_row);
  put(out, sheet.first_col);
  put(out, static_cast<std::uint64_t>(sheet.rows.size()));
  for (const auto& row : sheet.rows) {
    put(out, static_cast<std::uint64_t>(row.size()));
    for (const SheetCell& cell : row) {
      put(out, cell.numeric ? 1 : 0);
      put(out, cell.text);
    }
  }
  return out;
}

std::optional<SheetPreview> decode_sheet_preview(std::string_view bytes) {
  Reader in(bytes);
  SheetPreview sheet;
  const auto names = in.number();
  if (!names || *names > kMostSheets) return std::nullopt;
  for (std::uint64_t i = 0; i < *names; ++i) {
    auto name = in.text();
    if (!name) return std::nullopt;
    sheet.sheet_names.push_back(std::move(*name));
  }
  const auto shown = in.number();
  const auto total_rows = in.number();
  const auto total_cols = in.number();
  const auto shown_cols = in.number();
  const auto first_row = in.number();
  const auto first_col = in.number();
  const auto rows = in.number();
  // One check covers all seven: a failed number() consumes nothing, so the ones after it fail as
  // well.
  if (!shown || !total_rows || !total_cols || !shown_cols || !first_row || !first_col || !rows) return std::nullopt;
  // These bounds must come before the narrowing casts, which would silently drop high bits, and
  // before the resize, which trusts the row count.
  if (*total_rows > UINT32_MAX || *total_cols > UINT32_MAX || *shown_cols > kSheetCols || *rows > kSheetRows ||
      *first_row > UINT32_MAX || *first_col > UINT32_MAX) {
    return std::nullopt;
  }
  sheet.first_row = static_cast<std::uint32_t>(*first_row);
  sheet.first_col = static_cast<std::uint32_t>(*first_col);
  sheet.sheet = *shown;
  sheet.total_rows = static_cast<std::uint32_t>(*total_rows);
  sheet.total_cols = static_cast<std::uint32_t>(*total_cols);
  sheet.shown_cols = static_cast<std::uint32_t>(*shown_cols);
  sheet.rows.resize(*rows);
  for (auto& row : sheet.rows) {
    const auto cells = in.number();
    if (!cells || *cells > kSheetCols) return std::nullopt;
    row.resize(*cells);
    for (SheetCell& cell : row) {
      const auto numeric = in.number();
      auto text = in.text();
      if (!numeric || *numeric > 1 || !text) return std::nullopt;
      cell.numeric = *numeric == 1;
      cell.text = std::move(*text);
    }
  }
  if (!in.at_end()) return std::nullopt;
  return sheet;
}

}  // namespace quorin::preview
