/*
 * Checks how manifest text is parsed: what is normalised, which fields are required and which
 * paths are refused. The parser works on text alone, so no plug-in folder is needed.
 */
#include "plugins/plugin_manifest.h"

#include <gtest/gtest.h>

namespace quorin::plugins {
namespace {

// The required keys and nothing more. It ends with a line break, so a case can append a further
// section.
constexpr std::string_view kBase = "[plugin]\nid = demo\nname = Demo\nversion = 1.0\nprotocol = 1\n";

TEST(PluginManifest, ReadsEveryField) {
  // Packs the lenient rules into one text: a byte order mark, a key before the first header,
  // headers in mixed case, quoted values and empty list entries. The list ".MP4;mkv; ; " comes out
  // as mp4 and mkv.
  const auto m = parse_manifest(
      "\xEF\xBB\xBF# comment\nid = ignored-before-header\n[Plugin]\nid = \"demo\"\nname = 'Demo Player'\n"
      "version = 2.1\nmin-host = 0.20\nprotocol = 1\n[CAPABILITIES]\ntiers = Video; audio\nexts = .MP4;mkv; ; \n"
      "[binaries]\nlinux-x86_64 = bin\\\\demo\nother = x\n[legal]\nnotices = NOTICE.txt\n");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->id, "demo");
  EXPECT_EQ(m->name, "Demo Player");
  EXPECT_EQ(m->version, "2.1");
  EXPECT_EQ(m->min_host, "0.20");
  EXPECT_EQ(m->tiers, (std::vector<std::string>{"video", "audio"}));
  EXPECT_EQ(m->exts, (std::vector<std::string>{"mp4", "mkv"}));
  // The value holds two backslashes once C++ has read the literal, and they become a single slash.
  // The key chosen is the one for the platform the test runs on.
  EXPECT_EQ(platform_binary(*m), "bin/demo");
  EXPECT_EQ(m->notices, "NOTICE.txt");
  EXPECT_EQ(m->protocol, 1u);
  EXPECT_TRUE(has_tier(m->tiers, "video"));
  EXPECT_FALSE(has_tier(m->tiers, "still"));
}

TEST(PluginManifest, RefusesWhatIsMissingOrUnsafe) {
  const std::string base(kBase);
  struct Case {
    std::string text;
    bool valid;
  };
  // The first case is the valid base; the refused ones leave out or spoil one thing, so a failure
  // points to its rule.
  const Case cases[] = {
      {base, true},
      {"[plugin]\nname = Demo\nversion = 1\nprotocol = 1\n", false},                 // no id
      {"[plugin]\nid = Demo\nname = Demo\nversion = 1\nprotocol = 1\n", false},      // upper case id
      {"[plugin]\nid = demo\nname =\nversion = 1\nprotocol = 1\n", false},           // empty name
      {"[plugin]\nid = demo\nname = Demo\nprotocol = 1\n", false},                   // no version
      {"[plugin]\nid = demo\nname = Demo\nversion = 1\n", false},                    // no protocol
      {"[plugin]\nid = demo\nname = Demo\nversion = 1\nprotocol = two\n", false},    // protocol not a number
      {base + "[binaries]\nlinux-x86_64 = ../escape\n", false},
      {base + "[binaries]\nlinux-x86_64 = bin\\..\\..\\escape\n", false},
      {base + "[binaries]\nlinux-x86_64 = /usr/bin/sh\n", false},
      {base + "[legal]\nnotices = ../../etc/passwd\n", false},
      {base + "[other]\nprotocol = x\n", true},  // keys of other sections are ignored
  };
  // The path with backslashes must be judged after they become slashes: bin/../../escape goes down
  // one folder and up two, out of the plug-in's own.
  for (const Case& c : cases) EXPECT_EQ(parse_manifest(c.text).has_value(), c.valid) << c.text;
}

}  // namespace
}  // namespace quorin::plugins
