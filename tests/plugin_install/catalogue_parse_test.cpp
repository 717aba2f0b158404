/*
 * Checks the steps that need no network: turning catalogue text into entries, judging the required
 * host version, naming and clearing download files, and verifying signatures and digests. Small
 * helpers assemble the JSON from strings, so a test can break one field and leave the rest valid.
 * The parsing tests separate two outcomes: a bad element is dropped by itself, while a bad outer
 * shape rejects the whole text. File tests work in a temporary folder, and signature tests make
 * fresh keys.
 */
#include "plugins/catalogue_parse.h"

#include <gtest/gtest.h>

#include <fstream>

#include "plugin_install/plugin_fixtures.h"
#include "plugins/plugin_download.h"
#include "plugins/plugin_signature.h"
#include "support/sha256_hex.h"
#include "support/temp_dir.h"

namespace quorin::plugins {
namespace {

// A well-formed digest: 64 hex digits. It matches no real file, which is fine because parsing
// checks its shape and downloads nothing.
const std::string kSha(64, 'a');

// The defaults give an element that passes the required rules, so a caller overrides just the
// field it wants to break. The values go in without JSON escaping, so they must not contain quotes
// or backslashes.
std::string element(const std::string& id, const std::string& url = "https://h/p.zip", const std::string& sha = kSha,
                    const std::string& more = "") {
  return R"({"id":")" + id + R"(","name":"N )" + id + R"(","version":"1.0","assets":{"linux-x86_64":{"url":")" + url +
         R"(","sha256":")" + sha + R"("}})" + more + "}";
}

// Elements and schema are inserted as raw JSON, which lets a test pass something that is not an
// object or a different schema number.
std::string catalogue(const std::vector<std::string>& elements, const std::string& schema = "1") {
  std::string list;
  for (const auto& e : elements) list += (list.empty() ? "" : ",") + e;
  return R"({"schema":)" + schema + R"(,"plugins":[)" + list + "]}";
}

std::vector<std::string> ids(const std::vector<CatalogEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.id);
  return out;
}

TEST(CatalogParse, ElementsBreakingARequiredRuleAreLeftOutAndTheRestKeepTheirOrder) {
  // Between the two good elements, each one breaks a single rule: an http address, a digest of 63
  // digits, a capital in the id, no asset for this platform, no version, and a string in place of
  // an object. The last element shows that a digest in capitals is accepted.
  const std::string text = catalogue({
      element("first"),
      element("plain-http", "http://h/p.zip"),
      element("short-sum", "https://h/p.zip", std::string(63, 'a')),
      element("Upper"),
      R"({"id":"other-platform","name":"x","version":"1","assets":{"macos-x86_64":{"url":"https://h","sha256":")" +
          kSha + R"("}}})",
      R"({"id":"no-version","name":"x","assets":{"linux-x86_64":{"url":"https://h","sha256":")" + kSha + R"("}}})",
      R"("not an object")",
      element("last", "https://h/p.zip", std::string(64, 'F')),
  });
  const auto entries = parse_catalog(text, "en");
  ASSERT_TRUE(entries.has_value());
  EXPECT_EQ(ids(*entries), (std::vector<std::string>{"first", "last"}));
}

TEST(CatalogParse, AWrongSchemaOrShapeMakesTheWholeCatalogueMalformed) {
  // In turn: schema 2, text that is not JSON, "plugins" as an object instead of an array, no
  // schema at all, and an array at the top level.
  for (const std::string& text : std::vector<std::string>{catalogue({element("a")}, "2"), std::string("{not json"),
                                 std::string(R"({"schema":1,"plugins":{}})"), std::string(R"({"plugins":[]})"),
                                 std::string(R"([1,2])")}) {
    const auto entries = parse_catalog(text, "en");
    ASSERT_FALSE(entries.has_value()) << text;
    EXPECT_EQ(entries.error(), CatalogStatus::Malformed) << text;
  }
}

TEST(CatalogParse, OptionalFieldsAreReadAndDisplayTextsCleanedAndCut) {
  const std::string long_desc(1000, 'd');
  // The escapes stand in raw strings, so the JSON parser decodes them and not the compiler. The
  // first name then holds a direction override, a bell and a newline, all of which must vanish
  // from the displayed text.
  const std::string text = catalogue({
      R"({"id":"a","name":"Bad\u202Ename\u0007\n","version":"2","exts":" MP4; ;mkv;","min_host":"  ",)"
      R"("desc":{"de":"Beschreibung","en":"Description"},)"
      R"("assets":{"linux-x86_64":{"url":"https://h/a.zip","sha256":")" + kSha + R"(","size":1e30}}})",
      R"({"id":"b","name":")" + std::string(200, 'n') + R"(","version":"1","min_host":"9.0","desc":{"en":")" +
          long_desc + R"("},"assets":{"linux-x86_64":{"url":"https://h/b.zip","sha256":")" + kSha +
          R"(","size":-5}}})",
  });
  const auto entries = parse_catalog(text, "de");
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 2u);
  const CatalogEntry& a = (*entries)[0];
  EXPECT_EQ(a.name, "Badname");
  // The list " MP4; ;mkv;" is split at semicolons, trimmed and put in lower case, and the blank
  // pieces are dropped.
  EXPECT_EQ(a.exts, (std::vector<std::string>{"mp4", "mkv"}));
  EXPECT_EQ(a.desc, "Beschreibung");
  // A minimum of nothing but blanks counts as none, so entry `a` suits this host.
  EXPECT_FALSE(a.min_host.has_value());
  // A size of 1e30 does not fit in 64 bits and is held at the largest value, just as -5 below
  // becomes 0. An odd size does not cost the entry its place.
  EXPECT_EQ(a.size, UINT64_MAX);
  const CatalogEntry& b = (*entries)[1];
  // The name is plain ASCII, so its size in bytes equals its count of characters and can be
  // compared with the limit directly.
  EXPECT_EQ(b.name.size(), kMaxCatalogNameChars);
  EXPECT_EQ(b.desc, long_desc.substr(0, kMaxCatalogDescChars));  // "de" missing: English
  EXPECT_EQ(b.min_host, "9.0");
  EXPECT_EQ(b.size, 0u);
  EXPECT_TRUE(host_is_new_enough(a));
  EXPECT_FALSE(host_is_new_enough(b));
  // Neither entry has a "fr" text, so the English one is used here too.
  EXPECT_EQ(parse_catalog(text, "fr")->at(0).desc, "Description");
}

TEST(CatalogParse, TheHostIsNewEnoughUnlessTheEntryNamesANewerVersion) {
  // The limit lies between 0.24.2, which passes, and 0.24.3, which does not, so this table has to
  // move along with the host's version. A leading "v", outer blanks and a "+build" suffix do not
  // disturb the comparison.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, true}, {"", true},       {"0.24.2", true},  {"v0.24.1", true},
      {"0.24.3", false},    {"0.25", false}, {"1.0.0-beta", false}, {" 0.24.2+build ", true},
  };
  for (const auto& [min_host, ok] : cases) {
    CatalogEntry entry;
    entry.min_host = min_host;
    EXPECT_EQ(host_is_new_enough(entry), ok) << min_host.value_or("(none)");
  }
}

TEST(DownloadName, TheVersionIsMadeSafeForAFileName) {
  // In "1.0/../x" the slash, the pair of dots and the second slash each become one underscore,
  // giving "1.0___x". Three dots are one pair and a single dot, hence "_.". The two bytes of the
  // accented letter give one underscore, and 40 digits are cut to 32.
  const std::pair<std::string, std::string> cases[] = {
      {"1.0/../x", "p-1.0___x.download.zip"},
      {"1..0", "p-1_0.download.zip"},
      {"...", "p-_..download.zip"},
      {"2.0 beta\xC3\xA9", "p-2.0_beta_.download.zip"},
      {std::string(40, '7'), "p-" + std::string(32, '7') + ".download.zip"},
  };
  for (const auto& [version, name] : cases) EXPECT_EQ(download_file_name("p", version), name) << version;
}

TEST(DownloadName, StaleDownloadsOfThisIdGoAndThoseOfALongerIdItPrefixesStay) {
  testing::TempDir dir;
  for (const char* name : {"a-0.9.download.zip", "a-1.0.download.zip", "a-b-1.0.download.zip", "ab-1.0.download.zip",
                           "a-0.8.zip", "other-1.download.zip"}) {
    dir.write(name, "x");
  }
  // The known ids settle whose file "a-b-1.0.download.zip" is: it also begins with "a-", but the
  // longer id "a-b" claims it.
  const std::vector<std::string> known{"a", "a-b", "ab"};
  // "a-0.9" goes as an older download of this id, and "a-1.0" stays because it is the name to
  // keep. "a-0.8.zip" stays because it lacks the download ending.
  remove_stale_downloads(dir.path(), "a", "a-1.0.download.zip", known);
  for (const char* name : {"a-1.0.download.zip", "a-b-1.0.download.zip", "ab-1.0.download.zip", "a-0.8.zip",
                           "other-1.download.zip"}) {
    EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "a-0.9.download.zip"));
  // The name to keep need not exist yet: the older "a-b" file goes all the same, and the file of
  // the shorter id "a" is left alone.
  remove_stale_downloads(dir.path(), "a-b", "a-b-2.0.download.zip", known);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "a-b-1.0.download.zip"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "a-1.0.download.zip"));
}

TEST(CatalogSignature, OnlyTheKeysSignatureOverTheExactBytesVerifies) {
  const testing::SigningKey key;
  const testing::SigningKey other;
  const std::string message = R"({"schema":1,"plugins":[]})";
  const std::string signature = key.sign_hex(message);
  // Blanks and line ends around the signature text are tolerated, while one extra blank in the
  // message makes verification fail.
  EXPECT_TRUE(verify_catalog_signature(message, signature + "\n", key.public_key_hex()));
  EXPECT_TRUE(verify_catalog_signature(message, "  " + signature + " \r\n", key.public_key_hex()));
  EXPECT_FALSE(verify_catalog_signature(message + " ", signature, key.public_key_hex()));
  EXPECT_FALSE(verify_catalog_signature(message, signature, other.public_key_hex()));
  EXPECT_FALSE(verify_catalog_signature(message, signature.substr(1), key.public_key_hex()));  // odd digits
  // The length is still 128 digits here, so what is refused is the two characters that are not
  // hex.
  EXPECT_FALSE(verify_catalog_signature(message, "zz" + signature.substr(2), key.public_key_hex()));
  // Two digits fewer leave valid hex for 63 bytes, one short of an Ed25519 signature.
  EXPECT_FALSE(verify_catalog_signature(message, signature.substr(2), key.public_key_hex()));  // too short
  EXPECT_FALSE(verify_catalog_signature(message, signature, kCatalogPublicKeyHex));
  EXPECT_FALSE(verify_catalog_signature(message, std::string(128, '0'), kCatalogPublicKeyHex));
}

TEST(CatalogSignature, FileDigestsMatchTheKnownValues) {
  testing::TempDir dir;
  // This is the well-known SHA-256 of "abc", so the function is held to the standard and not just
  // to the test helper used below.
  EXPECT_EQ(sha256_file_hex(dir.write("abc", "abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string big(200000, 'q');
  EXPECT_EQ(sha256_file_hex(dir.write("big", big)), testing::sha256_hex(big));
  EXPECT_FALSE(sha256_file_hex(dir.path() / "missing").has_value());
}

}  // namespace
}  // namespace quorin::plugins
