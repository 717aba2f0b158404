#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "preview/sheets/sheet_preview.h"

namespace quorin::preview {

// The cell values the workbook readers give.
enum class CellError : std::uint8_t { Div0, NA, Name, Null, Num, Ref, Value, GettingData };
struct EmptyValue {};
struct TextValue {
  std::string text;
};
struct IntValue {
  std::int64_t value = 0;
};
struct FloatValue {
  double value = 0.0;
};
struct BoolValue {
  bool value = false;
};
struct ErrorValue {
  CellError error = CellError::Value;
};
// A date-time as a serial day number of the 1900 date system.
struct DateTimeValue {
  double serial = 0.0;
};
// A duration in days.
struct DurationValue {
  double days = 0.0;
};
// A date-time or duration the workbook gives as ISO text.
struct IsoTimeValue {
  std::string text;
};
using CellValue = std::variant<EmptyValue, TextValue, IntValue, FloatValue, BoolValue, ErrorValue, DateTimeValue,
                               DurationValue, IsoTimeValue>;

inline bool is_empty_value(const CellValue& value) { return std::holds_alternative<EmptyValue>(value); }

SheetCell cell_text(const CellValue& value);

// Whole numbers below 10^15 as digits; very large or very small values in
// the shortest scientific form; else up to 10 decimals without trailing
// zeros.
std::string format_number(double x);

// Line breaks and tabs become spaces; more than 256 characters are cut and
// end in " …".
std::string elide_cell_text(std::string_view text);

// A, B, ..., Z, AA, ... for column 0, 1, ...
std::string column_name(std::uint64_t index);

}  // namespace quorin::preview
