/*
 * Makes real archives in a temporary folder, lists them through the cached entry point, and checks
 * names, sizes, caps, encryption and nested archives. Listings come back as shared pointers, so
 * comparing pointers shows whether an answer came from the cache. The cache, the remembered
 * passwords and the password lister outlive a single test, so the fixture resets all three before
 * and after each one. The tests that need 7z archives with a password build them with an installed
 * 7zz and are skipped without it.
 */
#include "fs/archives/archive_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "fs/archives/archive_entry_read.h"
#include "fs/archives/archive_list_read.h"
#include "fs/archives/archive_passwords.h"
#include "fs/archives/sealed_archive_lister.h"
#include "fs/locations/location.h"
#include "support/archive_maker.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::MadeEntry;
using quorin::testing::MadeFormat;
using quorin::testing::make_archive;
using quorin::testing::made_file;
using quorin::testing::made_folder;
using Kind = ListingState::Kind;

class ArchiveListingTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    clear_archive_listing_cache_for_tests();
    clear_archive_passwords_for_tests();
    // A test may install a lister that captures its own locals by reference, so it must be gone
    // before another test lists anything.
    set_sealed_archive_lister({});
  }

  std::string made(const std::string& name, MadeFormat format, const std::vector<MadeEntry>& entries) {
    const auto file = tmp_.path() / name;
    EXPECT_TRUE(make_archive(file, format, entries));
    return file.string();
  }

  // Moves the file's modification time, as a rewrite of it would.
  static void touch(const std::string& file, std::int64_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  }

  quorin::testing::TempDir tmp_;
};

std::vector<std::string> names_of(const SharedListing& listing) {
  std::vector<std::string> names;
  for (const ArchiveEntry& e : listing->entries) names.push_back(e.name);
  return names;
}

TEST_F(ArchiveListingTest, EveryFormatListsItsEntriesInOrder) {
  // Stored names come back cleaned: "docs/" is listed as "docs" and "./b.txt" as "b.txt", with the
  // folder told apart by is_folder.
  const std::vector<MadeEntry> entries = {made_folder("docs/"),
                                          made_file("docs/a.txt", "0123456789"),
                                          made_file("./b.txt", "abc")};
  const std::pair<const char*, MadeFormat> formats[] = {
      {"a.zip", MadeFormat::zip},  {"a.7z", MadeFormat::seven_zip},       {"a.tar", MadeFormat::tar},
      {"a.tgz", MadeFormat::tar_gz}, {"a.txz", MadeFormat::tar_xz},       {"a.tar.zst", MadeFormat::tar_zst},
      {"a.tbz2", MadeFormat::tar_bz2}};
  for (const auto& [name, format] : formats) {
    const std::string file = made(name, format, entries);
    const SharedListing listing = archive_listing_ok(file);
    ASSERT_NE(listing, nullptr) << file;
    // 7z stores the entries with data first: each format's own order.
    std::map<std::string, ArchiveEntry> by_name;
    for (const ArchiveEntry& e : listing->entries) by_name[e.name] = e;
    // Checked before the lookups below, because operator[] adds an empty entry for a missing name
    // and would blur the count.
    ASSERT_EQ(by_name.size(), 3u) << file;
    EXPECT_TRUE(by_name["docs"].is_folder) << file;
    EXPECT_EQ(by_name["docs/a.txt"].size, 10u) << file;
    EXPECT_EQ(by_name["docs/a.txt"].modified, 1700000000) << file;
    EXPECT_EQ(by_name["b.txt"].size, 3u) << file;
    if (format != MadeFormat::seven_zip) {
      EXPECT_EQ(names_of(listing), (std::vector<std::string>{"docs", "docs/a.txt", "b.txt"})) << file;
    }
    // 10 bytes of docs/a.txt plus 3 of b.txt; the folder adds nothing to the size but counts as an
    // entry.
    EXPECT_EQ(listing->total_size, 13u) << file;
    EXPECT_EQ(listing->total_entries, 3u) << file;
    EXPECT_FALSE(listing->truncated) << file;
  }
}

TEST_F(ArchiveListingTest, CacheKeepsTwoArchivesAndRelistsChangedOnes) {
  const std::string a = made("a.zip", MadeFormat::zip, {made_file("one", "1")});
  const std::string b = made("b.zip", MadeFormat::zip, {made_file("two", "2")});
  const std::string c = made("c.zip", MadeFormat::zip, {made_file("three", "3")});
  const SharedListing first = archive_listing_ok(a);
  EXPECT_EQ(archive_listing_ok(a), first);  // from the cache
  EXPECT_EQ(archive_listing_ok((tmp_.path() / "." / "a.zip").string()), first);  // compared as paths
  archive_listing_ok(b);
  archive_listing_ok(c);  // evicts a, the oldest
  // The cache now holds b and c, so this lists a anew and drops b, which leaves c cached for the
  // next step.
  const SharedListing again = archive_listing_ok(a);
  // Because first is still held, its address cannot be reused, so a different pointer proves that
  // a new listing was made.
  EXPECT_NE(again, first);
  EXPECT_EQ(names_of(first), names_of(again));  // a holder keeps its listing

  // A changed file is listed afresh.
  make_archive(c, MadeFormat::zip, {made_file("four", "4")});
  // c is still cached from above; setting a distant time makes the change visible even if both
  // writes got the same timestamp.
  touch(c, 1600000000);
  EXPECT_EQ(names_of(archive_listing_ok(c)), std::vector<std::string>{"four"});

  // A failure is not cached: once the file is an archive, it lists.
  const std::string broken = (tmp_.path() / "broken.zip").string();
  tmp_.write("broken.zip", "not a zip");
  EXPECT_EQ(archive_listing(broken).kind, Kind::Unavailable);
  make_archive(broken, MadeFormat::zip, {made_file("x", "x")});
  EXPECT_EQ(archive_listing(broken).kind, Kind::Ready);
  EXPECT_EQ(archive_listing("/no/such.zip").kind, Kind::Unavailable);
  EXPECT_EQ(archive_listing(a + ".txt").kind, Kind::Unavailable);
}

TEST_F(ArchiveListingTest, GbkNamesAndManyEntries) {
  // The first name is in GBK bytes, and the second holds a byte that cannot be decoded and comes
  // back as U+FFFD. Its literal is split because the hex escape would otherwise take the following
  // b as another digit.
  std::vector<MadeEntry> entries = {made_file("\xd6\xd0\xce\xc4.txt", "x"), made_file("a\xff" "b", "y")};
  for (int i = 0; i < 2498; ++i) entries.push_back(made_file("f" + std::to_string(i), "z"));
  const SharedListing listing = archive_listing_ok(made("many.zip", MadeFormat::zip, entries));
  ASSERT_NE(listing, nullptr);
  EXPECT_EQ(listing->entries[0].name, "中文.txt");
  EXPECT_EQ(listing->entries[1].name, "a\xef\xbf\xbd" "b");
  // The list stops at 2000 entries, yet the totals below still count all 2 + 2498 = 2500, and
  // truncated reports the difference.
  EXPECT_EQ(listing->entries.size(), 2000u);
  EXPECT_EQ(listing->total_entries, 2500u);
  EXPECT_EQ(listing->total_size, 2500u);
  EXPECT_TRUE(listing->truncated);
  EXPECT_EQ(listing->entries[1999].index, 1999u);
}

TEST_F(ArchiveListingTest, EncryptedZipsListWithoutAPassword) {
  for (const MadeFormat format : {MadeFormat::zip_zipcrypto, MadeFormat::zip_aes}) {
    const std::string file =
        made(format == MadeFormat::zip_aes ? "aes.zip" : "classic.zip", format, {made_file("secret.txt", "hush")});
    // Zip encryption covers the file data and leaves the names readable, so the listing is ready
    // and just marks the entry as encrypted.
    const SharedListing listing = archive_listing_ok(file);
    ASSERT_NE(listing, nullptr) << file;
    EXPECT_TRUE(listing->entries[0].encrypted) << file;
    // Reading needs the password.
    EXPECT_EQ(read_archive_entry(file, "secret.txt"), std::nullopt) << file;
    remember_archive_password(file, "secret");
    EXPECT_EQ(read_archive_entry(file, "secret.txt"), "hush") << file;
  }
}

TEST_F(ArchiveListingTest, SevenZipWithEncryptedNamesNeedsAPassword) {
  if (::access("/usr/bin/7zz", X_OK) != 0) GTEST_SKIP() << "7zz is not installed";
  const auto src = tmp_.path() / "src";
  tmp_.write("src/inside.txt", "data");
  const std::string headers = (tmp_.path() / "headers.7z").string();
  const std::string content = (tmp_.path() / "content.7z").string();
  // Changing into src first stores the entry as plain inside.txt. Both archives use the same
  // password, but -mhe=on also encrypts the header that holds the names, which is the difference
  // the checks below depend on.
  ASSERT_EQ(std::system(("cd '" + src.string() + "' && /usr/bin/7zz a -bd -psecret -mhe=on '" + headers +
                         "' inside.txt >/dev/null && /usr/bin/7zz a -bd -psecret '" + content +
                         "' inside.txt >/dev/null").c_str()),
            0);
  EXPECT_EQ(archive_listing(headers).kind, Kind::NeedsPassword);
  EXPECT_TRUE(archive_listing_locked(headers));
  // The file itself is unchanged, so the lock is remembered from the last listing attempt, and
  // forgetting the listing clears it without a password.
  forget_archive_listing(headers);
  EXPECT_FALSE(archive_listing_locked(headers));

  const SharedListing listing = archive_listing_ok(content);
  ASSERT_NE(listing, nullptr);
  EXPECT_TRUE(listing->entries[0].encrypted);
}

// The built-in reader cannot read encrypted 7z names at all: once the
// password is known, the password lister lists the archive, and its answer
// is cached like any other.
TEST_F(ArchiveListingTest, SevenZipWithEncryptedNamesIsListedByThePasswordListerOnceThePasswordIsKnown) {
  if (::access("/usr/bin/7zz", X_OK) != 0) GTEST_SKIP() << "7zz is not installed";
  tmp_.write("src/inside.txt", "data");
  const std::string headers = (tmp_.path() / "headers.7z").string();
  ASSERT_EQ(std::system(("cd '" + (tmp_.path() / "src").string() + "' && /usr/bin/7zz a -bd -psecret -mhe=on '" +
                         headers + "' inside.txt >/dev/null").c_str()),
            0);
  std::vector<std::string> asked;
  bool accept = true;
  // Captures by reference: asked collects the calls, and flipping accept later changes the answer
  // without installing a new lister.
  set_sealed_archive_lister([&](std::string_view archive, const std::string& password) {
    asked.push_back(std::string(archive) + ":" + password);
    if (!accept) return ListingState::needs_password();
    auto listing = std::make_shared<ArchiveListing>();
    ArchiveEntry inside;
    inside.name = "inside.txt";
    inside.size = 4;
    inside.encrypted = true;
    listing->entries = {inside};
    listing->total_entries = 1;
    return ListingState::ready(std::move(listing));
  });

  EXPECT_EQ(archive_listing(headers).kind, Kind::NeedsPassword);  // no password: not asked
  EXPECT_TRUE(asked.empty());

  remember_archive_password(headers, "secret");
  const SharedListing listing = archive_listing_ok(headers);
  ASSERT_NE(listing, nullptr);
  EXPECT_EQ(names_of(listing), std::vector<std::string>{"inside.txt"});
  EXPECT_EQ(archive_listing(headers).kind, Kind::Ready);  // from the cache
  // Two listings but one recorded call: the second answer came from the cache.
  EXPECT_EQ(asked, std::vector<std::string>{headers + ":secret"});

  // A password the lister refuses leaves the archive locked.
  accept = false;
  // A ready listing is cached at this point, yet the next answer is NeedsPassword, so remembering
  // another password makes the archive be listed again.
  remember_archive_password(headers, "stale");
  EXPECT_EQ(archive_listing(headers).kind, Kind::NeedsPassword);
  EXPECT_TRUE(archive_listing_locked(headers));
}

TEST_F(ArchiveListingTest, TarDataPastTheCapIsTruncated) {
  std::vector<MadeEntry> entries;
  for (int i = 0; i < 8; ++i) entries.push_back(made_file("part" + std::to_string(i), std::string(4096, 'a')));
  const std::string file = made("big.tar.gz", MadeFormat::tar_gz, entries);
  const auto source = open_archive_source(file);
  ASSERT_TRUE(source);
  // Calls the reader directly instead of the cached entry point, because the caps can be passed in
  // here.
  const ListingState state =
      read_archive_listing(*archive_kind(file), *source, file, ListingCaps{.entries = 2000, .decoded_bytes = 12000});
  ASSERT_EQ(state.kind, Kind::Ready);
  EXPECT_TRUE(state.listing->truncated);
  // A plain tar entry is a 512-byte header plus 4096 bytes of data, 4608 in all. Two end at 9216,
  // inside the cap of 12000, and a third would end at 13824, so at least two are listed but not
  // all eight.
  EXPECT_GE(state.listing->entries.size(), 2u);
  EXPECT_LT(state.listing->entries.size(), 8u);
}

TEST_F(ArchiveListingTest, SingleCompressedFiles) {
  const auto named = tmp_.path() / "named.gz";
  quorin::testing::make_gzip(named, "hello", "dir/report.txt", 1650000000);
  SharedListing listing = archive_listing_ok(named.string());
  ASSERT_NE(listing, nullptr);
  EXPECT_EQ(listing->entries[0].name, "report.txt");
  EXPECT_EQ(listing->entries[0].size, 5u);
  EXPECT_EQ(listing->entries[0].modified, 1650000000);

  const auto plain = tmp_.path() / "notes.txt.gz";
  quorin::testing::make_gzip(plain, "hello", std::nullopt);
  listing = archive_listing_ok(plain.string());
  ASSERT_NE(listing, nullptr);
  // With no name in the gzip header, the archive's own file name without .gz is used, and reading
  // the entry below accepts that name too.
  EXPECT_EQ(listing->entries[0].name, "notes.txt");
  EXPECT_EQ(listing->entries[0].modified, std::nullopt);
  EXPECT_EQ(read_archive_entry(plain.string(), "notes.txt"), "hello");

  // Not gzip data at all.
  tmp_.write("fake.gz", "plain text");
  EXPECT_EQ(archive_listing((tmp_.path() / "fake.gz").string()).kind, Kind::Unavailable);
}

TEST_F(ArchiveListingTest, EntryReadsAreCappedAndReachNestedArchives) {
  const std::string inner = made("inner.zip", MadeFormat::zip, {made_file("deep.txt", "nested")});
  std::string inner_bytes = quorin::testing::read_file(inner);
  // 40 MiB of zeros compress to little on disk but are past the read cap once unpacked. Standing
  // first, big.bin also has to be passed over to reach in/inner.zip.
  const std::string outer = made("outer.tar.gz", MadeFormat::tar_gz,
                                 {made_file("big.bin", std::string(40 * 1024 * 1024, '\0')),
                                  made_file("in/inner.zip", inner_bytes)});
  EXPECT_EQ(read_archive_entry(outer, "big.bin"), std::nullopt);
  EXPECT_EQ(read_archive_entry(outer, "in/inner.zip"), inner_bytes);
  EXPECT_EQ(read_archive_entry(outer, "missing"), std::nullopt);
  // Joins the outer archive and the entry into one location, which the listing and reading
  // functions take like an ordinary file path.
  const std::string nested = *archive_location(outer, "in/inner.zip");
  const SharedListing listing = archive_listing_ok(nested);
  ASSERT_NE(listing, nullptr);
  EXPECT_EQ(listing->entries[0].name, "deep.txt");
  EXPECT_EQ(read_archive_entry(nested, "deep.txt"), "nested");
}

}  // namespace
}  // namespace quorin::fs
