/*
 * Checks how an update manifest is read, from single JSON fields up to the finished record. The
 * field helpers come first, because the record depends on how they treat values of the wrong kind.
 * Then whole bodies are turned into records, with the product website standing in when no Linux
 * address is found. Last come the limits on the version text that is shown to the user.
 */
#include "net/update_manifest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/json_fields.h"

namespace quorin::net {
namespace {

constexpr std::string_view kSite = "https://www.example/quorin";

TEST(UpdateManifest, FieldsOfTheWrongKindAreNoneAndNumbersSaturate) {
  const nlohmann::json v = nlohmann::json::parse(
      R"({"s":"text","i":-42,"u":18446744073709551615,"f":-2.9,"big":1e300,"o":{},"n":null})");
  EXPECT_EQ(json_str_field(v, "s"), "text");
  EXPECT_EQ(json_str_field(v, "i"), std::nullopt);
  EXPECT_EQ(json_text_field(v, "i", true), "-42");
  // The input is 2^64 - 1, which does not fit a signed 64-bit number, so it stops at the largest
  // one, 2^63 - 1. The value 1e300 below ends at the same limit, while -2.9 loses its fraction
  // toward zero and becomes -2.
  EXPECT_EQ(json_text_field(v, "u", true), "9223372036854775807");
  EXPECT_EQ(json_text_field(v, "f", true), "-2");
  EXPECT_EQ(json_text_field(v, "big", true), "9223372036854775807");
  EXPECT_EQ(json_text_field(v, "o", true), std::nullopt);
  EXPECT_EQ(json_text_field(v, "n", true), std::nullopt);
  EXPECT_EQ(json_field(v, "missing"), nullptr);
  // Looking up a name in something that is not an object gives null instead of throwing.
  EXPECT_EQ(json_field(nlohmann::json::array(), "s"), nullptr);
}

TEST(UpdateManifest, TheLinuxEntryGivesTheAddressElseTheProductWebsite) {
  using R = std::optional<UpdateRecord>;
  // The fallback record: the manifest's version, the website as address and no checksum.
  const auto site = [](const char* version) { return R(UpdateRecord{version, std::string(kSite), std::nullopt}); };
  // In the first case the macOS entry is passed over, the .tar.zst entry gives address and
  // checksum, and the .deb after it is not reached. An entry's own version, 0.25.1, wins over the
  // manifest's 0.25.0. Elements that are not objects or whose asset is not a string are skipped,
  // and an address of the wrong kind counts as none. Without a version string at the top there is
  // no record at all.
  const std::pair<const char*, R> cases[] = {
      {R"({"version":"0.25.0","platforms":[{"asset":"quorin-macos-x86_64.dmg","url":"https://dl/m"},
           {"asset":"quorin-linux-x86_64.tar.zst","url":"https://dl/l","sha256":"ab"},
           {"asset":"quorin-linux-x86_64.deb","url":"https://dl/second"}]})",
       R(UpdateRecord{"0.25.0", "https://dl/l", "ab"})},
      {R"({"version":"0.25.0","platforms":[{"asset":"linux-x86_64","url":"https://dl/l","version":"0.25.1"}]})",
       R(UpdateRecord{"0.25.1", "https://dl/l", std::nullopt})},
      // The first matching entry without an address ends the search.
      {R"({"version":"0.25.0","platforms":[{"asset":"linux-x86_64"},{"asset":"linux-x86_64","url":"https://x"}]})",
       site("0.25.0")},
      {R"({"version":"0.25.0","platforms":[{"asset":"macos-x86_64","url":"https://dl/m"}]})", site("0.25.0")},
      {R"({"version":"0.25.0","platforms":{"asset":"linux-x86_64","url":"https://x"}})", site("0.25.0")},
      {R"({"version":"0.25.0","platforms":[7,{"asset":3,"url":"https://x"},{"asset":"linux-x86_64","url":5}]})",
       site("0.25.0")},
      {R"({"version":"0.25.0","platforms":[{"asset":"linux-x86_64","url":"file:///etc/passwd"}]})",
       R(UpdateRecord{"0.25.0", "file:///etc/passwd", std::nullopt})},
      {R"({"version":25})", std::nullopt},
      {R"({"platforms":[]})", std::nullopt},
      {R"(["version","0.25.0"])", std::nullopt},
      {R"({"version":"0.25.0",)", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [body, want] : cases) EXPECT_EQ(read_update_manifest(body, kSite), want) << body;
}

// The version ends up in a toast: one from the network that would fill the
// window is cut to fit one line, and its controls are dropped.
TEST(UpdateManifest, TheVersionIsCutToFitTheToastLine) {
  const std::string long_version = "0.25." + std::string(3000, '7');
  const auto version_of = [](const std::string& body) { return read_update_manifest(body, kSite).value().version; };
  // The text is plain ASCII, so cutting by bytes with substr equals cutting by characters.
  EXPECT_EQ(version_of(R"({"version":")" + long_version + R"("})"), long_version.substr(0, kMaxUpdateVersionChars));
  EXPECT_EQ(version_of(R"({"version":"0.25.0","platforms":[{"asset":"linux-x86_64","url":"https://x","version":")" +
                       long_version + R"("}]})"),
            long_version.substr(0, kMaxUpdateVersionChars));
  EXPECT_EQ(version_of(R"({"version":"0.25.0\n\u202eb"})"), "0.25.0b");
  // A full pre-release version with build data is 32 characters long and must come through whole,
  // so the limit cannot go below that.
  EXPECT_EQ(version_of(R"({"version":"0.25.0-beta.12+20240611.abcdef12"})"), "0.25.0-beta.12+20240611.abcdef12");
  // The texts write the "v" themselves ("New version v{version} available").
  EXPECT_EQ(version_of(R"({"version":"v0.25.0"})"), "0.25.0");
  EXPECT_EQ(version_of(R"({"version":"0.25.0","platforms":[{"asset":"linux-x86_64","url":"https://x","version":" v0.25.1"}]})"),
            "0.25.1");
}

}  // namespace
}  // namespace quorin::net
