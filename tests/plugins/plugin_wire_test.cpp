#include "plugins/plugin_wire.h"

#include <gtest/gtest.h>

namespace quorin::plugins {
namespace {

std::vector<std::uint8_t> bytes(std::initializer_list<int> list) {
  std::vector<std::uint8_t> out;
  for (int b : list) out.push_back(std::uint8_t(b));
  return out;
}

TEST(PluginWire, FramesCarryKindLengthAndLittleEndianFields) {
  const auto frame = encode_frame(SeekOut{.session = 0x0102, .target_us = 5, .generation = 9});
  EXPECT_EQ(frame, bytes({6, 20, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0}));
  const auto open = encode_frame(OpenOut{.session = 1, .shm_name = "n", .shm_size = 2, .path = "p"});
  EXPECT_EQ(open[0], 2);
  EXPECT_EQ(open.back(), 'p');
  EXPECT_EQ(open[open.size() - 6], 1);  // the path is an optional text, always present
}

TEST(PluginWire, IncomingPayloadsAreDecodedStrictly) {
  const auto playing = decode_incoming(4, bytes({7, 0, 0, 0, 0, 0, 0, 0, 1}));
  ASSERT_TRUE(playing);
  EXPECT_TRUE(std::get<PlayingChangedIn>(*playing).playing);
  EXPECT_EQ(session_of(*playing), 7u);
  const std::vector<std::uint8_t> refused[] = {
      bytes({7, 0, 0, 0, 0, 0, 0, 0, 2}),     // a bool of 2
      bytes({7, 0, 0, 0, 0, 0, 0, 0, 1, 0}),  // a byte left over
      bytes({7, 0, 0}),                       // short
  };
  for (const auto& payload : refused) EXPECT_FALSE(decode_incoming(4, payload));
  EXPECT_FALSE(decode_incoming(8, bytes({})));  // unknown kind
  // An error text that is not UTF-8.
  EXPECT_FALSE(decode_incoming(6, bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0xFF})));
  // A hello reply announcing 65 capabilities, or more than the bytes left can hold.
  EXPECT_FALSE(decode_incoming(1, bytes({1, 0, 0, 0, 0, 0, 0, 0, 65, 0, 0, 0})));
  EXPECT_FALSE(decode_incoming(1, bytes({1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0})));
}

}  // namespace
}  // namespace quorin::plugins
