/*
 * Turns typed cell values into the short strings a sheet preview shows. cell_text picks a
 * formatter by the value's type and sets a flag beside the text: true for numbers, booleans, dates
 * and durations, false for texts, errors and empty cells. Date serials outside the supported range
 * fall back to format_number.
 */
#include "preview/sheets/sheet_cell_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "base/utf8_iter.h"

namespace quorin::preview {

namespace {

constexpr std::size_t kMaxCellChars = 256;
// 9999-12-31 23:59:59 as a serial; later values are shown as numbers.
constexpr double kLastSerial = 2958465.999999;
constexpr std::int64_t kSecondsPerDay = 86'400;

std::string_view error_text(CellError error) {
  switch (error) {
    case CellError::Div0: return "#DIV/0!";
    case CellError::NA: return "#N/A";
    case CellError::Name: return "#NAME?";
    case CellError::Null: return "#NULL!";
    case CellError::Num: return "#NUM!";
    case CellError::Ref: return "#REF!";
    case CellError::Value: return "#VALUE!";
    case CellError::GettingData: return "#DATA!";
  }
  return "#VALUE!";
}

// Hours are not wrapped into days: 1.5 days are 129600 seconds and read "36:00:00". The sign is
// set apart first, so the divisions work on a positive count: -0.25 reads "-6:00:00".
std::string format_duration(double days) {
  const auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(days) * kSecondsPerDay));
  return fmt::format("{}{}:{:02}:{:02}", days < 0 ? "-" : "", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The date of a 1900-system serial day: day 1 is 1900-01-01, and from day
// 61 on one day less than a plain count, for the 1900-02-29 that never was.
std::string serial_date(std::int64_t day) {
  using namespace std::chrono;
  // Day 59 is 1900-02-28, and days 60 and 61 both land on 1900-03-01.
  const std::int64_t plain = day >= 61 ? day - 1 : day;
  const year_month_day date{sys_days{year{1899} / December / 31} + days{plain}};
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

// Splits the serial into a whole day and a fraction rounded to seconds. Day 0 has no date and
// shows the time alone, so 0.5 reads "12:00"; 45000.25 reads "2023-03-15 06:00".
std::string format_date_time(double serial) {
  if (!std::isfinite(serial) || serial < 0 || serial > kLastSerial) return format_number(serial);
  auto day = static_cast<std::int64_t>(std::floor(serial));
  const double fraction = serial - static_cast<double>(day);
  auto seconds = static_cast<std::int64_t>(std::llround(fraction * kSecondsPerDay));
  // Rounding can reach 86400 seconds, which would print as hour 24. 1.999999 therefore becomes day
  // 2 at midnight.
  if (seconds > kSecondsPerDay - 1) {
    day += 1;
    seconds = 0;
  }
  const std::int64_t hours = seconds / 3600;
  const std::int64_t minutes = seconds / 60 % 60;
  const std::int64_t secs = seconds % 60;
  if (day == 0) {
    std::string time = fmt::format("{}:{:02}", hours, minutes);
    if (secs != 0) time += fmt::format(":{:02}", secs);
    return time;
  }
  std::string text = serial_date(day);
  if (seconds != 0) {
    text += fmt::format(" {:02}:{:02}", hours, minutes);
    if (secs != 0) text += fmt::format(":{:02}", secs);
  } else if (fraction != 0.0) {
    // The serial was not whole but rounded to midnight, so the time is still shown: 2.000001 reads
    // "1900-01-02 00:00", while 2 reads "1900-01-02".
    text += " 00:00";
  }
  return text;
}

}  // namespace

std::string format_number(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  // The bound keeps the cast within 64 bits, and the cast also turns negative zero into "0".
  if (x == std::trunc(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<std::int64_t>(x));
  // Whole numbers below 1e15 have already returned, so the 1e11 limit matters for fractions:
  // 123456789012.5 reads "1.234567890125e11".
  if (x != 0.0 && (std::fabs(x) >= 1e11 || std::fabs(x) < 1e-9)) {
    std::array<char, 64> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific);
    std::string text(buffer.data(), ec == std::errc{} ? end : buffer.data());
    // "1.5e+11" and "3e-05" read "1.5e11" and "3e-5" here.
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+')) exponent.erase(0, 1);
    // Leading zeros go, but the last digit is kept whatever it is.
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text.substr(0, e) + "e" + (negative ? "-" : "") + exponent;
  }
  std::string text = fmt::format("{:.10f}", x);
  // Ten decimals are always printed, so the trimming stops at the point at the latest and cannot
  // eat zeros of the whole part: "120.5000000000" becomes "120.5".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string elide_cell_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t chars = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    base::next_code_point(text, pos);
    // Tested only when another character follows, so a text of exactly 256 stays whole and the
    // 257th brings the cut.
    if (chars == kMaxCellChars) return out + " \u2026";
    const char c = text[start];
    if (c == '\n' || c == '\r' || c == '\t') {
      out.push_back(' ');
    } else {
      out.append(text.substr(start, pos - start));
    }
    ++chars;
  }
  return out;
}

// Letters have no zero digit, hence the n - 1 in each step. Index 27 starts as 28, gives B, then 1
// gives A, and reversed this is "AB".
std::string column_name(std::uint64_t index) {
  std::string letters;
  std::uint64_t n = index + 1;
  while (n > 0) {
    letters.push_back(static_cast<char>('A' + (n - 1) % 26));
    n = (n - 1) / 26;
  }
  std::ranges::reverse(letters);
  return letters;
}

// std::visit needs an overload for each alternative, so a type added to CellValue does not compile
// until it is handled here.
SheetCell cell_text(const CellValue& value) {
  struct Visitor {
    SheetCell operator()(const EmptyValue&) const { return {"", false}; }
    SheetCell operator()(const TextValue& v) const { return {elide_cell_text(v.text), false}; }
    SheetCell operator()(const IntValue& v) const { return {std::to_string(v.value), true}; }
    SheetCell operator()(const FloatValue& v) const { return {format_number(v.value), true}; }
    SheetCell operator()(const BoolValue& v) const { return {v.value ? "TRUE" : "FALSE", true}; }
    SheetCell operator()(const ErrorValue& v) const { return {std::string(error_text(v.error)), false}; }
    SheetCell operator()(const DateTimeValue& v) const { return {format_date_time(v.serial), true}; }
    SheetCell operator()(const DurationValue& v) const { return {format_duration(v.days), true}; }
    SheetCell operator()(const IsoTimeValue& v) const { return {elide_cell_text(v.text), true}; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace quorin::preview
