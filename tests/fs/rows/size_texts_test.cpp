/*
 * Checks three number formatters against tables of input and exact text: byte sizes in steps of
 * 1024, short counts in steps of 1000, and counts grouped by commas.
 */
#include "fs/rows/size_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorin::fs {
namespace {

using Case = std::pair<std::uint64_t, std::string>;

TEST(FormatByteSize, UnitsAndRounding) {
  // The unit is chosen before rounding, so 1048575, one byte short of a megabyte, stays in KB and
  // prints 1024.0. An exact tie goes to the even digit: 1280 / 1024 = 1.25 gives 1.2.
  const std::vector<Case> cases = {
      {0, "0 B"},           {1023, "1023 B"},        {1024, "1.0 KB"},         {1536, "1.5 KB"},
      {1280, "1.2 KB"},     {1048575, "1024.0 KB"},  {1048576, "1.0 MB"},      {5ULL << 30, "5.0 GB"},
      {1ULL << 40, "1.0 TB"}, {UINT64_MAX, "16777216.0 TB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(format_byte_size(bytes), text) << bytes;
}

TEST(FormatCountShort, NeverReadsAThousandOfAUnit) {
  // Here rounding can raise the unit: 999949 is 999.9k, but 999950 would round to 1000.0k and so
  // becomes 1.0m.
  const std::vector<Case> cases = {
      {0, "0"},           {999, "999"},         {1000, "1.0k"},         {1050, "1.1k"},
      {1260, "1.3k"},     {999949, "999.9k"},   {999950, "1.0m"},       {2500000000ULL, "2.5b"},
      {999950000000ULL, "1.0t"}, {UINT64_MAX, "18446744.1t"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(format_count_short(n), text) << n;
}

TEST(FormatGroupedCount, CommasEveryThreeDigits) {
  const std::vector<Case> cases = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {100000, "100,000"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(format_grouped_count(n), text) << n;
}

}  // namespace
}  // namespace quorin::fs
