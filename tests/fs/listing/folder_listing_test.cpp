/*
 * Checks folder listings from the names on disk to the sorted entries, along with the hide rules
 * and the reporting of failures. A typical test fills a TempDir, builds rules with rule_set,
 * narrows them to a folder and a mode with hidden_rules_from, and passes them to list_folder_path
 * with test_services, whose simple type text and order allow exact comparisons. load_dir_listing
 * is tested for turning a failure into a status and a line on stderr.
 */
#include "fs/listing/folder_listing.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/wildcard.h"
#include "fs/listing/dir_listing.h"
#include "fs/locations/location.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::TempDir;
namespace stdfs = std::filesystem;

// Names ignoring ASCII case, so the tests do not depend on the byte order of
// capitals; kind_text records which path the type text was asked for.
const ListingServices& test_services() {
  static const ListingServices services{
      .kind_text = [](std::string_view path, bool is_folder) {
        return is_folder ? std::string("Folder") : "type of " + std::string(path);
      },
      .name_order = [](std::string_view a, std::string_view b) -> std::weak_ordering {
        const auto lower = [](std::string_view s) {
          std::string out(s);
          // The unsigned char parameter is needed: std::tolower is undefined for negative values
          // other than EOF, and a byte such as 0xE9 is negative where char is signed.
          std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
          return out;
        };
        // Names that differ only in case compare as equivalent, hence the weak ordering.
        return lower(a) <=> lower(b);
      },
      .archive_members = {},
  };
  return services;
}

// A rule as a test writes it. rule_set puts scope 0 into the global hide or show pattern and the
// other scopes into the list of scoped rules.
struct TestRule {
  std::string pattern;
  bool show;
  std::uint8_t scope;  // 0 everywhere, 1 the folder only, 2 the folder and below
  std::string folder;
};

TestRule hide_rule(std::string pattern, std::uint8_t scope = 0, std::string folder = {}) {
  return {std::move(pattern), false, scope, std::move(folder)};
}
TestRule show_rule(std::string pattern, std::uint8_t scope = 0, std::string folder = {}) {
  return {std::move(pattern), true, scope, std::move(folder)};
}

// A published rule set as the settings build it, with a revision of its own
// so compiled folder matchers are never shared between tests.
std::shared_ptr<const store::HideRuleSet> rule_set(const std::vector<TestRule>& rules) {
  // Static, so the number goes on rising across calls: the first set gets 1'000'000, the next
  // 1'000'001.
  static std::atomic<std::uint64_t> revision{1'000'000};
  auto set = std::make_shared<store::HideRuleSet>();
  std::vector<std::string> hide, show;
  for (const auto& r : rules) {
    if (r.scope == 0) {
      (r.show ? show : hide).push_back(base::wildcard_to_regex(r.pattern));
    } else {
      // Scoped rules keep their wildcard text, unlike the global ones, which become regular
      // expressions. Their order here matters, since a rule's position among the scoped ones is
      // its bit in rule_mask.
      set->scoped.push_back(
          {.folder = r.folder, .pattern = r.pattern, .show = r.show, .regex = false, .and_below = r.scope == 2});
    }
  }
  set->hide = combine_patterns(hide);
  set->show = combine_patterns(show);
  set->revision = revision.fetch_add(1);
  return set;
}

std::vector<std::string> names(const std::vector<DirEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.name);
  return out;
}

TEST(Listing, HideModesAndTheCountOfRuleHiddenNames) {
  TempDir dir;
  dir.mkdir(".git");
  dir.write("a.txt", "a");
  dir.write("Thumbs.db", "t");
  const auto set = rule_set({hide_rule("thumbs.db")});  // rules ignore case
  const std::string folder = dir.path().string();

  struct Case {
    std::uint8_t mode;
    std::vector<std::string> listed;
  };
  // Mode 0 hides dot names and rule matches, mode 1 rule matches only, and mode 2 nothing.
  for (const Case& c : {Case{0, {"a.txt"}}, Case{1, {".git", "a.txt"}}, Case{2, {".git", "a.txt", "Thumbs.db"}}}) {
    ListingExtra extra;
    const auto entries = list_folder_path(folder, hidden_rules_from(set, c.mode, folder), &extra, test_services());
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(names(*entries), c.listed) << "mode " << int(c.mode);
    // The dot-name the mode hides is not counted; the rule-hidden name is,
    // in every mode that hides it.
    const std::uint64_t counted = c.mode == 2 ? 0 : 1;
    EXPECT_EQ(extra.hidden_count, counted) << "mode " << int(c.mode);
    // The name is kept as it is on disk, not in the lower case of the pattern that matched it.
    EXPECT_EQ(extra.hidden_names, counted ? std::vector<std::string>{"Thumbs.db"} : std::vector<std::string>{});
  }
}

TEST(Listing, ShowRulesWinOverHideRulesAndTheDotRule) {
  TempDir dir;
  for (const char* name : {".env", ".other", "build.log", "keep.log"}) dir.write(name, "");
  // In mode 0, .env starts with a dot but has a show rule, so it stays. .other falls to the dot
  // rule and is not counted. build.log falls to *.log and is counted. keep.log matches both *.log
  // and keep.*, and the show rule wins.
  const auto set = rule_set({hide_rule("*.log"), show_rule(".env"), show_rule("keep.*")});
  const std::string folder = dir.path().string();
  ListingExtra extra;
  const auto entries = list_folder_path(folder, hidden_rules_from(set, 0, folder), &extra, test_services());
  ASSERT_TRUE(entries.has_value());
  EXPECT_EQ(names(*entries), (std::vector<std::string>{".env", "keep.log"}));
  EXPECT_EQ(extra.hidden_names, std::vector<std::string>{"build.log"});
}

TEST(Listing, ElevenRuleHiddenItemsKeepTenNames) {
  TempDir dir;
  for (int i = 0; i < 11; ++i) dir.write("junk" + std::to_string(i) + ".tmp", "");
  const auto set = rule_set({hide_rule("*.TMP")});
  const std::string folder = dir.path().string();
  ListingExtra extra;
  const auto entries = list_folder_path(folder, hidden_rules_from(set, 0, folder), &extra, test_services());
  ASSERT_TRUE(entries.has_value());
  EXPECT_TRUE(entries->empty());
  // The count goes on after the list of names is full at ten. Which ten are kept is left open
  // here.
  EXPECT_EQ(extra.hidden_count, 11u);
  EXPECT_EQ(extra.hidden_names.size(), 10u);
}

TEST(Listing, FolderScopedRulesApplyByScope) {
  const auto set = rule_set({
      hide_rule("*.o", 1, "/src/app"),         // bit 0: that folder only
      hide_rule("gen", 2, "/src"),             // bit 1: /src and below
      show_rule("*.o", 1, "/src/app/keep"),    // bit 2
      hide_rule("x", 2, "/src/ap"),            // bit 3: not a prefix of /src/app
  });
  struct Case {
    std::string folder;
    std::uint64_t mask;
  };
  // /src/app takes bit 0 as its own folder and bit 1 from /src, giving 0b0011; a trailing slash or
  // a "." component changes nothing. /src/app/keep loses bit 0, which does not reach below its
  // folder, and gains bit 2. /src/ap has bit 3 of its own and bit 1 from /src. /srcx shows that
  // whole components are compared, and /SRC/app that case counts in folders.
  for (const Case& c : {Case{"/src/app", 0b0011}, Case{"/src/app/", 0b0011}, Case{"/src/./app", 0b0011},
                        Case{"/src/app/keep", 0b0110}, Case{"/src", 0b0010}, Case{"/srcx", 0}, Case{"/src/ap", 0b1010},
                        Case{"/SRC/app", 0}}) {
    const HiddenRules rules = hidden_rules_from(set, 0, c.folder);
    EXPECT_EQ(rules.rule_mask, c.mask) << c.folder;
  }
  const HiddenRules app = hidden_rules_from(set, 1, "/src/app");
  EXPECT_TRUE(is_hidden(app, "main.o"));
  // The pattern is gen: item names are matched without regard to case, unlike the rule's folder.
  EXPECT_TRUE(is_hidden(app, "GEN"));
  EXPECT_FALSE(is_hidden(app, "main.c"));
  const HiddenRules keep = hidden_rules_from(set, 1, "/src/app/keep");
  // The *.o hide rule stops at /src/app and keep has a show rule for *.o, while gen still comes
  // down from /src.
  EXPECT_FALSE(is_hidden(keep, "main.o"));
  EXPECT_TRUE(is_hidden(keep, "gen"));
  // Showing everything lists the item, yet a rule still hides it (what
  // "Unhide" asks).
  const HiddenRules everything = hidden_rules_from(set, 2, "/src/app");
  EXPECT_FALSE(is_hidden(everything, "main.o"));
  EXPECT_TRUE(is_rule_hidden(everything, "main.o"));
  EXPECT_FALSE(is_rule_hidden(everything, "main.c"));
  // The same mask under the same set shares its compiled matchers.
  EXPECT_EQ(hidden_rules_from(set, 0, "/src/app").folder, app.folder);
}

TEST(Listing, FoldersComeFirstWhateverTheirNames) {
  TempDir dir;
  dir.mkdir("z");
  dir.write("a", "");
  dir.write("B", "");
  dir.mkdir("Y");
  const std::string folder = dir.path().string();
  // The extra output may be null when the caller has no use for the hidden names.
  const auto entries = list_folder_path(folder, hidden_rules_from(rule_set({}), 2, folder), nullptr, test_services());
  ASSERT_TRUE(entries.has_value());
  // Byte order would put B before a. Ignoring case gives a, B, and both follow the folders, even
  // z.
  EXPECT_EQ(names(*entries), (std::vector<std::string>{"Y", "z", "a", "B"}));
  EXPECT_EQ((*entries)[0].count_state, kCountPending);
  EXPECT_EQ((*entries)[2].count_state, kNothingToCount);
  EXPECT_EQ((*entries)[0].kind_text, "Folder");
}

TEST(Listing, ReadLocationOrdersNamesNaturally) {
  TempDir dir;
  for (const char* name : {"file10", "file9", "File1"}) dir.write(name, "");
  dir.mkdir("zdir");
  const auto entries = read_location(dir.path().string(), nullptr);
  ASSERT_TRUE(entries.has_value());
  // Digits compare by value, so 9 comes before 10, where a byte comparison would put file10 ahead
  // of file9.
  EXPECT_EQ(names(*entries), (std::vector<std::string>{"zdir", "File1", "file9", "file10"}));
}

TEST(Listing, SymbolicLinksToFilesFoldersAndNothing) {
  TempDir dir;
  // The content is 12 bytes long while the text of the link ../f.txt is 8, so a size of 12 on rel
  // shows that the target was measured and not the link.
  dir.write("a/f.txt", "twelve bytes");
  dir.mkdir("a/sub");
  const stdfs::path b = dir.mkdir("a/b");
  stdfs::create_symlink("../f.txt", b / "rel");
  stdfs::create_symlink(dir.path() / "a/f.txt", b / "abs");
  stdfs::create_symlink("../sub", b / "dir");
  stdfs::create_symlink("missing.txt", b / "dangling");
  const std::string folder = b.string();

  const auto entries = list_folder_path(folder, hidden_rules_from(rule_set({}), 0, folder), nullptr, test_services());
  ASSERT_TRUE(entries.has_value());
  // The link to a folder sorts with the folders, so dir comes first although abs is lower by name.
  ASSERT_EQ(names(*entries), (std::vector<std::string>{"dir", "abs", "dangling", "rel"}));
  const DirEntry& dir_link = (*entries)[0];
  const DirEntry& abs = (*entries)[1];
  const DirEntry& dangling = (*entries)[2];
  const DirEntry& rel = (*entries)[3];

  EXPECT_TRUE(dir_link.is_folder);
  // A link to a folder is listed as a folder under its own path, with no target recorded; only
  // links to files carry one.
  EXPECT_FALSE(dir_link.link_target);
  EXPECT_EQ(dir_link.path, folder + "/dir");

  // A relative target is joined to the listed folder as written.
  EXPECT_EQ(rel.link_target, folder + "/../f.txt");
  EXPECT_FALSE(rel.is_folder);
  EXPECT_EQ(rel.size, 12u);
  EXPECT_EQ(rel.kind_text, "type of " + folder + "/../f.txt");
  EXPECT_EQ(entry_real_path(rel), folder + "/../f.txt");
  struct stat target {};
  // The time is taken from f.txt itself, so the entry has to carry the target's time and not that
  // of the link.
  ASSERT_EQ(::stat((dir.path() / "a/f.txt").c_str(), &target), 0);
  ASSERT_TRUE(rel.modified);
  EXPECT_EQ(rel.modified->seconds, target.st_mtim.tv_sec);

  EXPECT_EQ(abs.link_target, (dir.path() / "a/f.txt").string());

  // A dangling link is a file with the link's own metadata and no target.
  EXPECT_FALSE(dangling.is_folder);
  EXPECT_FALSE(dangling.link_target);
  // A link's own size is the length of its target text, here 11 for missing.txt.
  EXPECT_EQ(dangling.size, std::string("missing.txt").size());
  EXPECT_EQ(dangling.kind_text, "type of " + folder + "/dangling");
}

TEST(Listing, NamesThatAreNotUtf8KeepTheirBytesInThePath) {
  TempDir dir;
  const std::string raw = "caf\xE9.txt";  // Latin-1, not UTF-8
  dir.write(raw, "x");
  const std::string folder = dir.path().string();
  const auto entries = list_folder_path(folder, hidden_rules_from(rule_set({}), 0, folder), nullptr, test_services());
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 1u);
  // In UTF-8 the byte E9 opens a longer sequence, which the dot does not continue, so this one
  // byte becomes U+FFFD, written EF BF BD.
  EXPECT_EQ((*entries)[0].name, "caf\xEF\xBF\xBD.txt");
  // The path still names the file, so opening or deleting the entry acts on it.
  EXPECT_EQ((*entries)[0].path, folder + "/" + raw);
  EXPECT_TRUE(stdfs::exists((*entries)[0].path));
}

// Many copies of every kind of item, so the stats pool's blocks each get a
// mix: files, folders, links to both, dangling and looping links, entries
// without permissions, fifos and names that are not UTF-8.
TEST(Listing, ParallelMetadataReadsGiveTheSameListing) {
  TempDir dir;
  const stdfs::path root = dir.path();
  dir.write("target.txt", "target");
  dir.mkdir("target-dir");
  for (int i = 0; i < 120; ++i) {
    const std::string n = std::to_string(i);
    // Each file has its own size, file7.txt 7 bytes for example, so metadata put on the wrong
    // entry would show.
    dir.write("file" + n + ".txt", std::string(static_cast<std::size_t>(i), 'x'));
    dir.mkdir("Folder " + n);
    stdfs::create_symlink("target.txt", root / ("link" + n));
    stdfs::create_symlink("target-dir", root / ("dirlink" + n));
    stdfs::create_symlink("missing" + n, root / ("dangling" + n));
    // The link points at itself, so following it fails with a loop error instead of a missing
    // file.
    stdfs::create_symlink("loop" + n, root / ("loop" + n));
    ASSERT_EQ(::mkfifo((root / ("fifo" + n)).c_str(), 0644), 0);
    dir.write("caf\xE9" + n, "");
    dir.write(".hidden" + n, "");
    dir.write("locked" + n, "");
    ::chmod((root / ("locked" + n)).c_str(), 0);
    ::chmod(dir.mkdir("shut" + n).c_str(), 0);
  }
  const std::string folder = root.string();
  const HiddenRules rules = hidden_rules_from(rule_set({hide_rule("*.txt")}), 0, folder);
  for (const ListingServices* services : {&test_services(), &default_listing_services()}) {
    ListingExtra plain_extra;
    ListingExtra split_extra;
    // The last argument is the number of items from which the work is split: SIZE_MAX keeps it on
    // one thread, 0 splits it whatever the size.
    const auto plain = list_folder_path_split(folder, rules, &plain_extra, *services, SIZE_MAX);
    const auto split = list_folder_path_split(folder, rules, &split_extra, *services, 0);
    ASSERT_TRUE(plain.has_value());
    ASSERT_TRUE(split.has_value());
    // Nine groups of 120 stay visible, which with target-dir makes 1081 entries.
    EXPECT_GT(plain->size(), 1000U);
    EXPECT_TRUE(*split == *plain);
    // The extras must agree as well, so the ten hidden names kept may not depend on which block
    // finished first.
    EXPECT_EQ(split_extra, plain_extra);
    // 120 numbered .txt files and target.txt match the rule; the .hidden files fall to the dot
    // rule and are not counted.
    EXPECT_EQ(plain_extra.hidden_count, 121U);
  }
  // Without these rights a user other than root cannot open the folders, so they are given back
  // before dir goes out of scope.
  for (int i = 0; i < 120; ++i) ::chmod((root / ("shut" + std::to_string(i))).c_str(), 0755);
}

TEST(Listing, MissingFolderFailsWithOneDiagnosticLine) {
  TempDir dir;
  const std::string missing = (dir.path() / "gone").string();
  ::testing::internal::CaptureStderr();
  const DirListing listing = load_dir_listing(missing);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(listing.status, kListingNotFound);
  EXPECT_TRUE(listing.entries.empty());
  EXPECT_EQ(listing.extra, ListingExtra{});
  // errno 2 is ENOENT. The line is searched for within the captured text, so other output around
  // it does no harm.
  const std::string line = "[cwd] read_dir 失败：" + missing + " · kind=NotFound · errno=Some(2)";
  EXPECT_NE(err.find(line), std::string::npos) << err;
}

TEST(Listing, LocationsThatListNothingOrFailWithoutTouchingTheDisk) {
  for (const Location& l :
       {welcome_location(), preview_location(), terminal_location(), sidebar_section_location(3)}) {
    const DirListing listing = load_dir_listing(l);
    EXPECT_EQ(listing.status, kListed);
    EXPECT_TRUE(listing.entries.empty());
  }
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(load_dir_listing(*trash_item_location("/home/u/a", "/t/files/a")).status, kListingNotFound);
  // The length is passed because the text holds a zero byte: 4 + 1 + 4 = 9. Without it the string
  // would end at /tmp, an existing folder. The message shows the byte as \0.
  EXPECT_EQ(load_dir_listing(std::string("/tmp\0/etc", 9)).status, kListingFailed);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("kind=NotFound · errno=None"), std::string::npos) << err;
  EXPECT_NE(err.find("[cwd] read_dir 失败：/tmp\\0/etc · kind=InvalidInput · errno=None"), std::string::npos) << err;
}

TEST(Listing, UnreadableFolderIsPermissionDenied) {
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  const std::string locked = dir.mkdir("locked").string();
  // The file has to be written while the folder is still open; after the chmod only root could put
  // it there.
  dir.write("locked/inside", "");
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);

  // Root reads every folder, so the listing runs in a child that has given
  // up root; the exit code carries the status (77: could not drop).
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit on both paths, so it runs no destructors and the temporary
  // folder stays in the parent's hands.
  if (child == 0) {
    // Groups go first and the user last, since a process that has given up root may no longer
    // change its groups. Setting the real, effective and saved ids together leaves no way back. A
    // child that is not root skips all of this.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                             ::setresuid(65534, 65534, 65534) != 0)) {
      ::_exit(77);
    }
    ::_exit(load_dir_listing(locked).status);
  }
  int wstatus = 0;
  // The parent waits before it restores the mode, or the child might find the folder readable
  // again.
  ASSERT_EQ(::waitpid(child, &wstatus, 0), child);
  ::chmod(locked.c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(wstatus));
  if (WEXITSTATUS(wstatus) == 77) GTEST_SKIP() << "cannot drop root privileges here";
  EXPECT_EQ(WEXITSTATUS(wstatus), 2);
}

}  // namespace
}  // namespace quorin::fs
