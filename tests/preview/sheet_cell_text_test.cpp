/*
 * Pins how cell values turn into the texts a sheet preview shows. Tables of values and expected
 * texts drive cell_text and format_number, while eliding and column names are checked directly.
 * The numeric flag is compared along with the text: booleans and dates carry it, errors do not.
 */
#include "preview/sheets/sheet_cell_text.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace quorin::preview {
namespace {

TEST(SheetCellText, ValuesBecomeDisplayTexts) {
  struct Case {
    CellValue value;
    std::string text;
    bool numeric;
  };
  // Dates count days, with 1 as 1900-01-01. Serial 60 is the 29 February 1900 that spreadsheets
  // count but the calendar lacks, so 60 and 61 both give 1 March. The fraction is the time: 3725 /
  // 86400 is 1 h 2 min 5 s. Serials below zero or past the year 9999 show as plain numbers.
  const Case cases[] = {
      {EmptyValue{}, "", false},
      {TextValue{"a\tb\r\nc"}, "a b  c", false},
      {IntValue{-42}, "-42", true},
      {FloatValue{0.1 + 0.2}, "0.3", true},
      {BoolValue{true}, "TRUE", true},
      {BoolValue{false}, "FALSE", true},
      {ErrorValue{CellError::Div0}, "#DIV/0!", false},
      {ErrorValue{CellError::NA}, "#N/A", false},
      {ErrorValue{CellError::GettingData}, "#DATA!", false},
      {DateTimeValue{1}, "1900-01-01", true},
      {DateTimeValue{59}, "1900-02-28", true},
      {DateTimeValue{60}, "1900-03-01", true},
      {DateTimeValue{61}, "1900-03-01", true},
      {DateTimeValue{25569}, "1970-01-01", true},
      {DateTimeValue{45000.5}, "2023-03-15 12:00", true},
      {DateTimeValue{45000 + 3725.0 / 86400}, "2023-03-15 01:02:05", true},
      {DateTimeValue{45000.0000001}, "2023-03-15 00:00", true},  // a fraction under half a second
      {DateTimeValue{45000.9999999}, "2023-03-16 00:00", true},  // rounds up to the next day
      {DateTimeValue{0.75}, "18:00", true},
      {DateTimeValue{-1.5}, "-1.5", true},
      {DateTimeValue{2958466.5}, "2958466.5", true},
      {DurationValue{1.5}, "36:00:00", true},
      {DurationValue{-(27.0 * 3600 + 3 * 60 + 5) / 86400}, "-27:03:05", true},
      {IsoTimeValue{"2024-05-06T07:08:09"}, "2024-05-06T07:08:09", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(cell_text(c.value), (SheetCell{c.text, c.numeric}));
  }
}

TEST(SheetCellText, NumbersUseTheirShortestFaithfulForm) {
  struct Case {
    double value;
    const char* text;
  };
  // Whole numbers of up to 15 digits stay plain, and 1e15 switches to an exponent. One third keeps
  // ten digits after the point.
  const Case cases[] = {
      {0.0, "0"},
      {123456789012345.0, "123456789012345"},
      {-7.0, "-7"},
      {1e15, "1e15"},
      {1.5e11, "150000000000"},
      {2.5e11 + 0.5, "2.500000000005e11"},
      {0.00000000005, "5e-11"},
      {3e-10, "3e-10"},
      {1.25, "1.25"},
      {-0.5, "-0.5"},
      {1.0 / 3.0, "0.3333333333"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {std::nan(""), "NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_number(c.value), c.text);
  }
}

TEST(SheetCellText, LongTextsAreElidedByCharacters) {
  std::string long_text = "first\nline";
  for (int i = 10; i < 300; ++i) long_text += "\u00E9";
  const std::string elided = elide_cell_text(long_text);
  EXPECT_TRUE(elided.starts_with("first line"));
  EXPECT_TRUE(elided.ends_with("\u00E9 \u2026"));
  // 10 ASCII characters and 246 of two bytes make 256 characters, then come a space and a
  // three-byte ellipsis: 506 bytes.
  EXPECT_EQ(elided.size(), 10 + (256 - 10) * 2 + 4);
  EXPECT_EQ(elide_cell_text(std::string(256, 'a')), std::string(256, 'a'));
}

TEST(SheetCellText, ColumnNamesCountInLetters) {
  EXPECT_EQ(column_name(0), "A");
  EXPECT_EQ(column_name(25), "Z");
  EXPECT_EQ(column_name(26), "AA");
  // 26 one-letter and 676 two-letter names fill indexes 0 to 701, so 702 is the first with three.
  EXPECT_EQ(column_name(701), "ZZ");
  EXPECT_EQ(column_name(702), "AAA");
}

}  // namespace
}  // namespace quorin::preview
