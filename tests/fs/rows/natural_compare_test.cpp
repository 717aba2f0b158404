#include "fs/rows/natural_compare.h"

#include <compare>
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/rows/pinyin.h"

namespace quorin::fs {
namespace {

TEST(NaturalCompare, OrdersAListTheWayPeopleRead) {
  // Each name sorts strictly before the next one.
  const std::vector<std::string> ordered = {
      "a01",  "a1",  "a2",   "a10",  "b1",  "File",  "file", "file007", "file7", "file9", "file10",
      "x1y",  "x01y2", "Zeta", "文档", "文档2", "行业", "中文"};
  for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
    EXPECT_TRUE(natural_compare(ordered[i], ordered[i + 1]) < 0) << ordered[i] << " vs " << ordered[i + 1];
    EXPECT_TRUE(natural_compare(ordered[i + 1], ordered[i]) > 0) << ordered[i + 1] << " vs " << ordered[i];
  }
  auto shuffled = ordered;
  std::ranges::reverse(shuffled);
  std::ranges::stable_sort(shuffled, [](const auto& a, const auto& b) { return natural_compare(a, b) < 0; });
  EXPECT_EQ(shuffled, ordered);
}

TEST(NaturalCompare, NumbersCutByTheFirstDifferenceCompareWhole) {
  EXPECT_TRUE(natural_compare("photo 99.jpg", "photo 100.jpg") < 0);
  EXPECT_TRUE(natural_compare("v1.9", "v1.10") < 0);
  // Beyond 64 bits the digit count still decides.
  EXPECT_TRUE(natural_compare("n99999999999999999999", "n100000000000000000000") < 0);
  // Non-ASCII remainders take the character-stream walk with the same number rules.
  EXPECT_TRUE(natural_compare("é9", "é10") < 0);
  EXPECT_TRUE(natural_compare("é009x", "é9y") < 0);
  EXPECT_TRUE(natural_compare("same", "same") == 0);
  EXPECT_TRUE(natural_compare("", "") == 0);
  EXPECT_TRUE(natural_compare("", "a") < 0);
}

TEST(NaturalCompare, CaseIsIgnoredBeforeTheBytesDecide) {
  EXPECT_TRUE(natural_compare("apple", "Banana") < 0);
  EXPECT_TRUE(natural_compare("Äpfel", "äpfel") < 0);   // equal folded, then bytes
  EXPECT_TRUE(natural_compare("ärger", "Ärmel") < 0);   // folded decides first
  // İ folds to two characters: i and a combining dot.
  EXPECT_TRUE(natural_compare("İx", "i\u0307y") < 0);
  EXPECT_TRUE(natural_compare("i\u0307x", "İx") < 0);
}

// The byte key must order every pair exactly as the comparison does,
// including numbers, leading zeros, case, Chinese readings and mixed scripts.
TEST(NaturalKey, OrdersEveryPairAsTheComparisonDoes) {
  std::vector<std::string> names = {"a01", "a1", "a2", "a10", "a", "a0", "a00", "a-", "a.", "a~", "b1", "File",
                                    "file", "file007", "file7", "file9", "file10", "x1y", "x01y2", "Zeta", "zeta",
                                    "文档", "文档2", "行业", "中文", "é", "e", "É1", "\xC4\xB0x", "ix", "9", "09",
                                    "", " ", "a b", "ab", "Ä", "z\x01", "photo 99.jpg", "photo 100.jpg"};
  std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
  const char* pieces[] = {"a", "B", "0", "00", "7", "12", "文", "é", "_", " ", "Z", "9"};
  for (int i = 0; i < 400; ++i) {
    std::string name;
    for (int n = 0; n < 5; ++n) {
      seed ^= seed << 13;
      seed ^= seed >> 7;
      seed ^= seed << 17;
      name += pieces[seed % 12];
      if ((seed >> 20) % 3 == 0) break;
    }
    names.push_back(name);
  }
  std::vector<std::string> keys;
  for (const auto& name : names) {
    std::string key;
    append_natural_key(name, key);
    keys.push_back(key);
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = 0; j < names.size(); ++j) {
      const auto expected = natural_compare(names[i], names[j]);
      const int c = keys[i].compare(keys[j]);
      const auto got = c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
      ASSERT_EQ(got, expected) << names[i] << " vs " << names[j];
    }
  }
}

// A key is appended to whatever the buffer holds (a store keeps all keys in
// one), and digit runs too long for a one-byte length still order by value.
TEST(NaturalKey, AppendsAfterOtherKeysAndOrdersLongNumbers) {
  const std::string long_run(200, '7');
  const std::string longer_run = "1" + std::string(200, '0');
  for (const std::string& name : {std::string("IMG_0042.JPG"), std::string("a") + long_run, std::string("文档 7")}) {
    std::string alone;
    append_natural_key(name, alone);
    std::string after = "earlier key";
    append_natural_key(name, after);
    EXPECT_EQ(after, "earlier key" + alone);
  }
  std::string shorter, longer;
  append_natural_key("x" + long_run + "y", shorter);
  append_natural_key("X" + longer_run, longer);
  EXPECT_LT(shorter, longer);
  EXPECT_TRUE(natural_compare("x" + long_run + "y", "X" + longer_run) < 0);
}

TEST(Pinyin, ReadingsAndInitials) {
  struct Row {
    char32_t c;
    const char* reading;
  };
  for (auto [c, reading] : {Row{U'〇', "ling"}, Row{U'一', "yi"}, Row{U'中', "zhong"}, Row{U'文', "wen"},
                            Row{U'档', "dang"}, Row{U'行', "xing"}, Row{U'乐', "le"}, Row{U'長', "zhang"},
                            Row{U'嗯', "n"}, Row{U'呣', "m"}, Row{U'\U00020000', "he"}, Row{U'女', "nü"},
                            Row{U'あ', ""}, Row{U'々', ""}, Row{U'a', ""}}) {
    EXPECT_EQ(pinyin_reading(c), reading) << static_cast<unsigned>(c);
  }
  EXPECT_EQ(pinyin_initial(U'中'), U'z');
  EXPECT_EQ(pinyin_initial(U'あ'), U'あ');
}

TEST(Pinyin, FoldKeepsEverythingWithoutAReading) {
  std::string out = "old";
  EXPECT_FALSE(fold_pinyin_initials("plain.txt", out));
  EXPECT_EQ(out, "plain.txt");
  EXPECT_TRUE(fold_pinyin_initials("我的文档 v2 あ", out));
  EXPECT_EQ(out, "wdwd v2 あ");
  EXPECT_FALSE(fold_pinyin_initials("Ärger", out));
  EXPECT_EQ(out, "Ärger");
}

TEST(Pinyin, FoldTable) {
  struct Row {
    std::string in, out;
    bool changed;
  };
  // A non-ASCII byte at each position a word-wise scan treats differently:
  // inside the first 64-byte block, in an 8-byte word after it, and in the tail.
  const std::string long_ascii(70, 'a');
  for (const Row& row : {Row{"", "", false}, Row{"Report.pdf", "Report.pdf", false}, Row{"Café", "Café", false},
                         Row{"あいう", "あいう", false}, Row{"文档.txt", "wd.txt", true}, Row{"〇", "l", true},
                         Row{"\U00020000", "h", true}, Row{"\u9FFF", "x", true}, Row{"第3章 Notes", "d3z Notes", true},
                         Row{long_ascii, long_ascii, false}, Row{std::string(40, 'a') + "中", std::string(40, 'a') + "z", true},
                         Row{long_ascii + "中", long_ascii + "z", true}, Row{std::string(66, 'b') + "中c", std::string(66, 'b') + "zc", true}}) {
    std::string out;
    EXPECT_EQ(fold_pinyin_initials(row.in, out), row.changed) << row.in;
    EXPECT_EQ(out, row.out) << row.in;
  }
}

}  // namespace
}  // namespace quorin::fs
