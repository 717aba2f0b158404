#include "ops/extract/extract_job.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "fs/archives/archive_extract.h"
#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_passwords.h"
#include "ops/extract/extract_job_sink.h"
#include "ops/jobs/failure_reason.h"
#include "ops/ops_fixture.h"
#include "ops/transfer/remove_path.h"
#include "support/archive_maker.h"
#include "support/env_guard.h"

namespace quorin::ops {
namespace {

using quorin::testing::made_file;
using quorin::testing::made_folder;
using quorin::testing::made_link;
using quorin::testing::made_special;
using quorin::testing::MadeEntry;
using quorin::testing::with_perm;
using quorin::testing::MadeFormat;

class ExtractTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    fs::clear_archive_listing_cache_for_tests();
    fs::clear_archive_passwords_for_tests();
  }

  sfs::path archive(const std::string& name, MadeFormat format, const std::vector<MadeEntry>& entries) {
    const sfs::path file = at(name);
    sfs::create_directories(file.parent_path());
    EXPECT_TRUE(quorin::testing::make_archive(file, format, entries));
    return file;
  }

  ExtractTally extract(const sfs::path& file, ExtractTarget target, ConflictPolicy policy = 0) {
    const FileJobRef j = job(FileJobKind::Extract);
    return run_extract(*j, ExtractRequest{.archive = file, .target = std::move(target), .conflict_policy = policy});
  }

  static std::vector<std::string> names_below(const sfs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : sfs::recursive_directory_iterator(folder)) {
      names.push_back(sfs::relative(e.path(), folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(ExtractFolderStem, NamesTheNewFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"Photos.TAR.GZ", "Photos"}, {"a.b.zip", "a.b"}, {".config.zip", ".config"},
      {"README", "README"},        {".tar.gz", ".tar"}, {"x.tar.zst", "x"},
  };
  for (const auto& [name, stem] : cases) EXPECT_EQ(extract_folder_stem(name), stem) << name;
}

TEST_F(ExtractTest, EveryKindExtractsIntoANewFolderWithImpliedFolders) {
  const std::vector<MadeEntry> entries = {made_file("docs/deep/a.txt", "alpha"), made_file("b.txt", "beta")};
  const std::pair<const char*, MadeFormat> formats[] = {{"in/Set.zip", MadeFormat::zip},
                                                        {"in/Set.7z", MadeFormat::seven_zip},
                                                        {"in/Set.TAR.GZ", MadeFormat::tar_gz},
                                                        {"in/Set.tar.zst", MadeFormat::tar_zst}};
  for (const auto& [name, format] : formats) {
    SCOPED_TRACE(name);
    reset();
    sfs::remove_all(at("in"));
    const sfs::path file = archive(name, format, entries);
    const ExtractTally tally = extract(file, ExtractTarget::new_folder(at("in"), extract_folder_stem(file.filename().string())));
    EXPECT_EQ(tally.ok, 2u);
    EXPECT_EQ(tally.failed, 0u);
    EXPECT_EQ(read_file(at("in/Set/docs/deep/a.txt")), "alpha");
    EXPECT_EQ(read_file(at("in/Set/b.txt")), "beta");
    struct stat st {};
    ASSERT_EQ(::stat(at("in/Set/b.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1700000000);
    const auto entries_now = store::activity_entries();
    ASSERT_EQ(entries_now.size(), 1u);
    EXPECT_EQ(entries_now[0].kind, store::ActivityKind::extract);
    EXPECT_EQ(entries_now[0].folder, at("in/Set").string());
  }
}

// The run keeps the folders it writes into open, a bounded number at a
// time: entries that visit more folders than that in turn, twice over, each
// still land in their own folder.
TEST_F(ExtractTest, EntriesTakingTurnsOverManyFoldersLandInTheirOwn) {
  constexpr int kFolders = 300;
  std::vector<MadeEntry> entries;
  for (int i = 0; i < 2 * kFolders; ++i) {
    const std::string name = "d" + std::to_string(i % kFolders) + "/f" + std::to_string(i);
    entries.push_back(made_file(name, name));
  }
  const sfs::path file = archive("in/Many.zip", MadeFormat::zip, entries);
  const ExtractTally tally = extract(file, ExtractTarget::new_folder(at("in"), "Many"));
  EXPECT_EQ(tally.ok, entries.size());
  EXPECT_EQ(tally.failed, 0u);
  for (int i = 0; i < 2 * kFolders; ++i) {
    const std::string name = "d" + std::to_string(i % kFolders) + "/f" + std::to_string(i);
    ASSERT_EQ(read_file(at("in/Many") / name), name);
  }
  EXPECT_EQ(names_below(at("in/Many")).size(), 3u * kFolders);
}

TEST_F(ExtractTest, UnsafeEntriesAndLinksWriteNothing) {
  const sfs::path file = archive("bad.tar", MadeFormat::tar,
                                 {made_file("../evil.txt", "x"), made_file("dir/../../up.txt", "x"),
                                  made_link("link", "/etc/passwd"), made_file("fine.txt", "ok")});
  mkdir("out");
  const ExtractTally tally = extract(file, ExtractTarget::into(at("out")));
  EXPECT_EQ(tally.ok, 1u);
  EXPECT_EQ(tally.failed, 2u);
  EXPECT_EQ(tally.special, 1u);  // the link
  EXPECT_EQ(names_below(at("out")), std::vector<std::string>{"fine.txt"});
  EXPECT_FALSE(sfs::exists(at("evil.txt")));
  EXPECT_FALSE(sfs::exists(at("up.txt")));
}

// Extract Here writes into the folder the archive is in, asking on clashes:
// the safe entries land there, the ones that climb out are refused.
TEST_F(ExtractTest, ExtractHereLandsSafeEntriesBesideRefusedOnes) {
  const sfs::path file = archive("here/mixed.zip", MadeFormat::zip,
                                 {made_file("../evil.txt", "x"), made_file("..\\win.txt", "x"), made_folder("../up/"),
                                  made_file("safe.txt", "ok"), made_file("sub/../../esc.txt", "x"),
                                  made_file("sub/a.txt", "a")});
  const ExtractTally tally = extract(file, ExtractTarget::into(at("here")), /*ask*/ 0);
  EXPECT_EQ(names_below(root()),
            (std::vector<std::string>{"here", "here/mixed.zip", "here/safe.txt", "here/sub", "here/sub/a.txt"}));
  EXPECT_EQ(read_file(at("here/sub/a.txt")), "a");
  EXPECT_EQ(tally.ok, 2u);
  EXPECT_EQ(tally.failed, 4u);
  ASSERT_EQ(store::activity_entries().size(), 1u);
  EXPECT_EQ(store::activity_entries()[0].succeeded, 2u);
}

// Links, devices, FIFOs and sockets are passed over by every reader (a 7z
// link once became an empty file), counted, and the count reaches the
// activity entry.
TEST_F(ExtractTest, SpecialFilesAreCountedAndNamedInTheResult) {
  struct Case {
    const char* name;
    MadeFormat format;
    std::vector<MadeEntry> specials;
  };
  const Case cases[] = {
      {"s.tar", MadeFormat::tar,
       {made_link("ln", "/etc/passwd"), made_special("fifo", AE_IFIFO), made_special("tty", AE_IFCHR),
        made_special("disk", AE_IFBLK)}},
      {"s.zip", MadeFormat::zip, {made_link("ln", "/etc/passwd")}},
      {"s.7z", MadeFormat::seven_zip, {made_link("ln", "/etc/passwd"), made_link("sub/ln2", "../x")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    sfs::remove_all(at("out"));
    mkdir("out");
    std::vector<MadeEntry> entries = c.specials;
    entries.push_back(made_file("a.txt", "a"));
    const ExtractTally tally = extract(archive(c.name, c.format, entries), ExtractTarget::into(at("out")));
    EXPECT_EQ(tally.ok, 1u);
    EXPECT_EQ(tally.failed, 0u);
    EXPECT_EQ(tally.special, c.specials.size());
    EXPECT_EQ(names_below(at("out")), std::vector<std::string>{"a.txt"});
    ASSERT_EQ(store::activity_entries().size(), 1u);
    EXPECT_EQ(store::activity_entries()[0].extra, c.specials.size());
  }
}

// An archive of nothing but special files is neither silence nor a success:
// the activity entry says what was passed over, and no empty folder stays.
TEST_F(ExtractTest, AnArchiveOfOnlySpecialFilesSaysSo) {
  const sfs::path file =
      archive("links.tar", MadeFormat::tar, {made_link("a", "/etc"), made_special("pipe", AE_IFIFO)});
  const ExtractTally tally = extract(file, ExtractTarget::new_folder(root(), "links"));
  EXPECT_EQ(tally.ok, 0u);
  EXPECT_EQ(tally.special, 2u);
  EXPECT_FALSE(sfs::exists(at("links")));
  const auto entries = store::activity_entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].succeeded, 0u);
  EXPECT_EQ(entries[0].extra, 2u);
}

// Names are judged as Linux judges them: only "..", NUL and "/" matter.
// Tar and 7z keep a backslash inside the name; zip keeps taking it as a
// folder separator, as zip tools on Windows wrote it.
TEST_F(ExtractTest, LinuxNamesExtractAsTheyAre) {
  const std::vector<std::string> names = {"\"q\"",  "a<b>",      "aux.c",    "back\\slash", "con.txt",
                                          "dir/LPT1", "tab\there", "trail.", "what?.txt",   "x:y.log"};
  std::vector<MadeEntry> entries;
  for (const std::string& name : names) entries.push_back(made_file(name, "x"));
  std::vector<std::string> expected = names;
  expected.push_back("dir");
  std::sort(expected.begin(), expected.end());
  const std::pair<const char*, MadeFormat> formats[] = {{"names.tar", MadeFormat::tar}, {"names.7z", MadeFormat::seven_zip}};
  for (const auto& [name, format] : formats) {
    SCOPED_TRACE(name);
    sfs::remove_all(at("out"));
    mkdir("out");
    const ExtractTally tally = extract(archive(name, format, entries), ExtractTarget::into(at("out")));
    EXPECT_EQ(tally.failed, 0u);
    EXPECT_EQ(names_below(at("out")), expected);
  }
  mkdir("zip");
  const sfs::path zip =
      archive("names.zip", MadeFormat::zip, {made_file("win\\dir\\f.txt", "f"), made_file("x:y", "x")});
  extract(zip, ExtractTarget::into(at("zip")));
  EXPECT_EQ(names_below(at("zip")), (std::vector<std::string>{"win", "win/dir", "win/dir/f.txt", "x:y"}));
}

// Sets the process's umask for one test and puts the old one back.
class UmaskGuard {
 public:
  explicit UmaskGuard(mode_t mask) : previous_(::umask(mask)) {}
  ~UmaskGuard() { ::umask(previous_); }
  UmaskGuard(const UmaskGuard&) = delete;
  UmaskGuard& operator=(const UmaskGuard&) = delete;

 private:
  mode_t previous_;
};

// Files and folders take their entries' permission bits under the umask,
// never setuid, setgid or sticky; a folder keeps its owner's access so
// what lies in it can land, and one the archive only implies gets 0755.
TEST_F(ExtractTest, PermissionBitsAreKeptUnderTheUmask) {
  const UmaskGuard mask(027);
  const std::vector<MadeEntry> entries = {
      with_perm(made_file("run.sh", "#!/bin/sh\n"), 04755), with_perm(made_file("notes", "n"), 0604),
      with_perm(made_folder("private/"), 0700),             with_perm(made_folder("open/"), 01777),
      made_file("implied/f", "f"),                          made_file("late/f", "f"),
      with_perm(made_folder("late/"), 0711),                with_perm(made_folder("locked/"), 0555),
      with_perm(made_file("locked/in", "x"), 0444)};
  const std::pair<const char*, unsigned> expected[] = {
      {"run.sh", 0750}, {"notes", 0600},   {"private", 0700}, {"open", 0750},     {"implied", 0750},
      {"late", 0710},   {"locked", 0750}, {"locked/in", 0440}, {"implied/f", 0640}};
  for (const MadeFormat format : {MadeFormat::tar, MadeFormat::zip, MadeFormat::seven_zip}) {
    SCOPED_TRACE(static_cast<int>(format));
    sfs::remove_all(at("out"));
    mkdir("out");
    const char* name = format == MadeFormat::zip ? "m.zip" : format == MadeFormat::tar ? "m.tar" : "m.7z";
    const ExtractTally tally = extract(archive(name, format, entries), ExtractTarget::into(at("out")));
    EXPECT_EQ(tally.failed, 0u);
    for (const auto& [item, mode] : expected) {
      struct stat st {};
      ASSERT_EQ(::stat(at("out/" + std::string(item)).c_str(), &st), 0) << item;
      EXPECT_EQ(st.st_mode & 07777, mode) << item;
    }
  }
}

// A file may lie as deep as file jobs walk, a folder one level less; deeper
// entries fail as too deep, so everything extracted can be removed again.
TEST_F(ExtractTest, EntriesDeeperThanFileJobsWalkAreRefused) {
  std::string folders;
  for (int i = 1; i < kMaxTreeDepth; ++i) folders += "d/";
  const sfs::path file = archive("deep.tar", MadeFormat::tar,
                                 {made_file(folders + "last.txt", "ok"), made_file(folders + "d/deeper.txt", "x"),
                                  made_folder(folders + "folder/")});
  const ExtractTally tally = extract(file, ExtractTarget::new_folder(root(), "deep"));
  EXPECT_EQ(tally.ok, 1u);
  EXPECT_EQ(tally.failed, 2u);
  ASSERT_TRUE(tally.reason);
  EXPECT_EQ(tally.reason->code, store::FailureCode::deep);
  EXPECT_EQ(read_file(at("deep/" + folders + "last.txt")), "ok");
  EXPECT_TRUE(remove_path(at("deep")));
  EXPECT_FALSE(sfs::exists(at("deep")));
}

TEST_F(ExtractTest, LinksAlreadyInTheDestinationAreNeverWrittenThrough) {
  write("outside/victim.txt", "keep");
  mkdir("outside/dir");
  mkdir("out");
  sfs::create_symlink(at("outside/victim.txt"), at("out/a.txt"));
  sfs::create_symlink(at("outside/dir"), at("out/sub"));
  const sfs::path file = archive("x.zip", MadeFormat::zip, {made_file("a.txt", "new"), made_file("sub/b.txt", "b")});
  const ExtractTally tally = extract(file, ExtractTarget::into(at("out")), /*replace*/ 1);
  EXPECT_EQ(read_file(at("outside/victim.txt")), "keep");
  EXPECT_TRUE(sfs::is_empty(at("outside/dir")));
  // The link itself was replaced by the new file; the folder link was refused.
  EXPECT_FALSE(sfs::is_symlink(at("out/a.txt")));
  EXPECT_EQ(read_file(at("out/a.txt")), "new");
  EXPECT_EQ(tally.ok, 1u);
  EXPECT_EQ(tally.failed, 1u);
}

TEST_F(ExtractTest, ANewFolderClashIsAskedFirst) {
  const sfs::path file = archive("Set.zip", MadeFormat::zip, {made_file("a.txt", "new")});
  for (const ConflictChoice choice : {ConflictChoice::Skip, ConflictChoice::Replace}) {
    SCOPED_TRACE(static_cast<int>(choice));
    reset();
    sfs::remove_all(at("Set"));
    write("Set/old.txt", "old");
    const FileJobRef j = job(FileJobKind::Extract);
    std::thread answerer([&] {
      ASSERT_TRUE(eventually([&] { return job_pending_question(*j).has_value(); }));
      const auto question = job_pending_question(*j);
      EXPECT_EQ(question->second.target, at("Set").string());
      answer_job_question(*j, ConflictAnswer{.question_id = question->first, .apply_to_all = false, .choice = choice});
    });
    run_extract(*j, ExtractRequest{.archive = file, .target = ExtractTarget::new_folder(root(), "Set"), .conflict_policy = 0});
    answerer.join();
    if (choice == ConflictChoice::Skip) {
      EXPECT_TRUE(j->cancelled());
      EXPECT_TRUE(store::activity_entries().empty());
      EXPECT_EQ(names_below(at("Set")), std::vector<std::string>{"old.txt"});
    } else {
      // Replace merges into the folder that is there.
      EXPECT_EQ(names_below(at("Set")), (std::vector<std::string>{"a.txt", "old.txt"}));
    }
  }
}

// Small files are written beside the reading: one the file system refuses
// (a name too long to hold) still fails on its own, is reported, and leaves
// neither its temporary nor a file under its name, whether it lies at the
// top or in a folder. The top-level results keep the archive's order across
// small files and a large one written as it is read.
TEST_F(ExtractTest, AFileTheFileSystemRefusesFailsAloneAndLeavesNothing) {
  const std::string too_long(300, 'n');
  const sfs::path file = archive("refused.zip", MadeFormat::zip,
                                 {made_file("a.txt", "alpha"), made_file(too_long, "x"),
                                  made_file("big.bin", std::string(3u << 20, 'b')), made_file("sub/b.txt", "beta"),
                                  made_file("sub/" + too_long, "y"), made_file("c.txt", "gamma")});
  mkdir("out");
  const ExtractTally tally = extract(file, ExtractTarget::into(at("out")));
  EXPECT_EQ(tally.ok, 4u);
  EXPECT_EQ(tally.failed, 2u);
  EXPECT_EQ(tally.results, (std::vector<sfs::path>{at("out/a.txt"), at("out/big.bin"), at("out/c.txt")}));
  EXPECT_EQ(names_below(at("out")), (std::vector<std::string>{"a.txt", "big.bin", "c.txt", "sub", "sub/b.txt"}));
  EXPECT_EQ(read_file(at("out/sub/b.txt")), "beta");
  ASSERT_EQ(store::activity_entries().size(), 1u);
  EXPECT_EQ(store::activity_entries()[0].failed, 2u);
}

// A cancel while files are still being written leaves only whole files:
// those not written yet are dropped, none is cut short or left under a
// temporary name, and the run records nothing.
TEST_F(ExtractTest, CancellingMidwayLeavesOnlyWholeFiles) {
  constexpr int kFiles = 4000;
  const auto body_of = [](int i) {
    return std::string(1500 + i % 700, static_cast<char>('a' + i % 26)) + std::to_string(i);
  };
  std::vector<MadeEntry> entries;
  for (int i = 0; i < kFiles; ++i) {
    entries.push_back(made_file("d" + std::to_string(i % 20) + "/f" + std::to_string(i), body_of(i)));
  }
  const sfs::path file = archive("many.zip", MadeFormat::zip, entries);
  mkdir("out");
  const FileJobRef j = job(FileJobKind::Extract);
  std::thread canceller([&] {
    eventually([&] { return j->done_items.load() >= 100; });
    j->cancel();
  });
  run_extract(*j, ExtractRequest{.archive = file, .target = ExtractTarget::into(at("out")), .conflict_policy = 0});
  canceller.join();
  std::size_t files = 0;
  for (const auto& e : sfs::recursive_directory_iterator(at("out"))) {
    if (e.is_directory()) continue;
    ++files;
    const std::string name = e.path().filename().string();
    ASSERT_TRUE(name.starts_with("f")) << name;
    EXPECT_EQ(read_file(e.path()), body_of(std::stoi(name.substr(1)))) << name;
  }
  EXPECT_GE(files, 100u);
  EXPECT_LT(files, static_cast<std::size_t>(kFiles));
  EXPECT_TRUE(store::activity_entries().empty());
}

TEST_F(ExtractTest, ANewFolderWhereEverythingFailedIsRemoved) {
  const sfs::path file = archive("bad.zip", MadeFormat::zip, {made_file("../evil.txt", "x")});
  const ExtractTally tally = extract(file, ExtractTarget::new_folder(root(), "bad"));
  EXPECT_EQ(tally.failed, 1u);
  EXPECT_FALSE(sfs::exists(at("bad")));
  ASSERT_EQ(store::activity_entries().size(), 1u);
  EXPECT_EQ(store::activity_entries()[0].failed, 1u);
}

TEST_F(ExtractTest, EncryptedZipsNeedTheRightPassword) {
  for (const MadeFormat format : {MadeFormat::zip_zipcrypto, MadeFormat::zip_aes}) {
    SCOPED_TRACE(static_cast<int>(format));
    reset();
    sfs::remove_all(at("out"));
    mkdir("out");
    const sfs::path file = archive("locked.zip", format, {made_file("a.txt", "one"), made_file("b.txt", "two")});
    fs::remember_archive_password(file.string(), "wrong");
    ExtractTally tally = extract(file, ExtractTarget::into(at("out")));
    EXPECT_EQ(tally.ok, 0u);
    EXPECT_TRUE(sfs::is_empty(at("out")));  // no cut-short file stays
    EXPECT_TRUE(fs::archive_needs_password(file.string()));
    EXPECT_FALSE(fs::archive_password_known(file.string()));

    fs::remember_archive_password(file.string(), "secret");
    tally = extract(file, ExtractTarget::into(at("out")));
    EXPECT_EQ(tally.ok, 2u);
    EXPECT_EQ(read_file(at("out/b.txt")), "two");
  }
}

TEST_F(ExtractTest, WritingStopsBeforeTheDiskIsFull) {
  // The sink's own limit: an entry larger than the free space, and a
  // compressed file whose size is unknown until it is decoded, both stop
  // the run with nothing left behind.
  const sfs::path file = archive("big.tar", MadeFormat::tar, {made_file("a.bin", std::string(300000, 'a'))});
  quorin::testing::make_gzip(at("bomb.gz"), std::string(300000, 'z'), std::nullopt);
  for (const sfs::path& source : {file, at("bomb.gz")}) {
    SCOPED_TRACE(source.string());
    sfs::remove_all(at("out"));
    mkdir("out");
    const FileJobRef j = job(FileJobKind::Extract);
    TransferContext context(*j, 0);
    ExtractJobSink sink(context, at("out"), 100000, 022);
    const fs::ExtractReport report = fs::extract_builtin(source.string(), sink);
    EXPECT_EQ(report.outcome, fs::ExtractReport::Outcome::Stopped);
    EXPECT_TRUE(sink.out_of_space);
    EXPECT_EQ(sink.failed, 1u);
    EXPECT_TRUE(sfs::is_empty(at("out")));
  }

  // A zip's listed total is checked before anything is written; a tar
  // stream is stopped by the sink as it outgrows the volume.
  const sfs::path zip = archive("big.zip", MadeFormat::zip, {made_file("a.bin", std::string(300000, 'a'))});
  mkdir("small");
  const bool mounted = with_private_tmpfs(at("small"), "64k", [&] {
    for (const sfs::path& source : {zip, file}) {
      SCOPED_TRACE(source.string());
      const ExtractTally tally = extract(source, ExtractTarget::into(at("small")));
      EXPECT_EQ(tally.failed, 1u);
      ASSERT_TRUE(tally.reason);
      EXPECT_EQ(tally.reason->code, store::FailureCode::full);
      EXPECT_TRUE(sfs::is_empty(at("small")));
    }
  });
  if (!mounted) GTEST_SKIP() << "no private tmpfs here";
}

// External archivers, faked by scripts named like them on the search path.
class ExternalExtractTest : public ExtractTest {
 protected:
  void fake_archiver(const std::string& name, const std::string& body) {
    const sfs::path script = write("bin/" + name, "#!/bin/sh\n" + body);
    ::chmod(script.c_str(), 0755);
    env_.set("PATH", at("bin").string());
  }
  quorin::testing::EnvGuard env_;
};

// A 7-Zip listing of the paths, then an extraction that writes through
// them inside the folder it was given and fails.
std::string hostile_script(const std::string& sentinel) {
  return "case \"$1\" in\n"
         "l) printf -- '----------\\nPath = ..\\nSize = 1\\n\\nPath = .\\n\\nPath = /etc/x\\n\\nPath = a.txt\\n'; exit 0;;\n"
         "x) for a in \"$@\"; do case \"$a\" in -o*) d=\"${a#-o}\";; esac; done\n"
         "   echo hi > \"$d/a.txt\"; /bin/ln -s '" + sentinel + "' \"$d/link\"; echo 'Wrong password' >&2; exit 2;;\n"
         "esac\n";
}

TEST_F(ExternalExtractTest, AFailedRunRemovesOnlyItsWorkingFolder) {
  write("keep/sibling.txt", "sibling");
  write("keep/dest/mine.txt", "mine");
  const sfs::path rar = write("keep/dest/x.rar", "not really");
  fake_archiver("7zz", hostile_script(at("keep/sibling.txt").string()));
  const ExtractTally tally = extract(rar, ExtractTarget::into(at("keep/dest")));
  EXPECT_EQ(tally.ok, 0u);
  EXPECT_EQ(tally.failed, 1u);
  EXPECT_EQ(names_below(at("keep")), (std::vector<std::string>{"dest", "dest/mine.txt", "dest/x.rar", "sibling.txt"}));
  EXPECT_TRUE(fs::archive_needs_password(rar.string()));
}

TEST_F(ExternalExtractTest, ResultsAreCheckedAndMovedFromTheWorkingFolder) {
  write("dest/taken/old.txt", "old");
  const sfs::path rar = write("dest/x.rar", "not really");
  fake_archiver("7zz",
                "case \"$1\" in\n"
                "l) printf -- '----------\\nPath = taken\\nFolder = +\\n\\nPath = taken/new.txt\\nSize = 3\\n\\nPath = "
                "top.txt\\nSize = 2\\n'; exit 0;;\n"
                "x) for a in \"$@\"; do case \"$a\" in -o*) d=\"${a#-o}\";; esac; done\n"
                "   /bin/mkdir -p \"$d/taken\"; echo new > \"$d/taken/new.txt\"; echo t > \"$d/top.txt\";\n"
                "   /bin/ln -s /etc \"$d/taken/etc\"; echo x > \"$d/odd:name\"; exit 0;;\n"
                "esac\n");
  const ExtractTally tally = extract(rar, ExtractTarget::into(at("dest")), /*replace: merge*/ 1);
  EXPECT_EQ(names_below(at("dest")),
            (std::vector<std::string>{"odd:name", "taken", "taken/new.txt", "taken/old.txt", "top.txt", "x.rar"}));
  EXPECT_EQ(tally.ok, 4u) << "skipped " << tally.skipped;  // the merged folder weighs its two listed entries
  EXPECT_EQ(tally.failed, 0u);
  EXPECT_EQ(tally.special, 1u);  // the link
}

// A run with a wrong password, on either road, leaves no new folder behind,
// not even one holding the folders made for entries that then failed.
TEST_F(ExternalExtractTest, AWrongPasswordLeavesNoNewFolder) {
  const sfs::path zip = archive("locked.zip", MadeFormat::zip_aes,
                                {made_folder("docs/"), made_file("docs/a.txt", "one"), made_file("b.txt", "two")});
  fs::remember_archive_password(zip.string(), "wrong");
  const sfs::path rar = write("x.rar", "not really");
  fake_archiver("7zz", hostile_script(at("x.rar").string()));
  for (const sfs::path& file : {zip, rar}) {
    SCOPED_TRACE(file.string());
    reset();
    const std::string folder = extract_folder_stem(file.filename().string());
    const ExtractTally tally = extract(file, ExtractTarget::new_folder(root(), folder));
    EXPECT_EQ(tally.ok, 0u);
    EXPECT_FALSE(sfs::exists(at(folder)));
    EXPECT_TRUE(fs::archive_needs_password(file.string()));
    ASSERT_EQ(store::activity_entries().size(), 1u);
    EXPECT_EQ(store::activity_entries()[0].succeeded, 0u);
  }
}

TEST_F(ExternalExtractTest, CancellingLeavesNoWorkingFolder) {
  const sfs::path rar = write("dest/x.rar", "not really");
  fake_archiver("7zz",
                "case \"$1\" in\n"
                "l) printf -- '----------\\nPath = a.txt\\nSize = 1\\n'; exit 0;;\n"
                "x) for a in \"$@\"; do case \"$a\" in -o*) d=\"${a#-o}\";; esac; done\n"
                "   echo a > \"$d/a.txt\"; exec /bin/sleep 30;;\n"
                "esac\n");
  const FileJobRef j = job(FileJobKind::Extract);
  std::thread canceller([&] {
    eventually([&] {
      for (const auto& e : sfs::directory_iterator(at("dest"))) {
        if (e.path().filename().string().starts_with(".quorin-extract-") && sfs::exists(e.path() / "a.txt")) return true;
      }
      return false;
    });
    j->cancel();
  });
  run_extract(*j, ExtractRequest{.archive = rar, .target = ExtractTarget::into(at("dest")), .conflict_policy = 0});
  canceller.join();
  EXPECT_EQ(names_below(at("dest")), std::vector<std::string>{"x.rar"});
  EXPECT_TRUE(store::activity_entries().empty());
}

TEST_F(ExternalExtractTest, EncryptedSevenZipGoesToTheArchiver) {
  if (::access("/usr/bin/7zz", X_OK) != 0) GTEST_SKIP() << "7zz is not installed";
  write("src/inner/a.txt", "alpha");
  const sfs::path file = at("dest/locked.7z");
  mkdir("dest");
  ASSERT_EQ(std::system(("cd '" + at("src").string() + "' && /usr/bin/7zz a -bd -psecret -mhe=on '" + file.string() +
                         "' inner >/dev/null").c_str()),
            0);
  env_.set("PATH", "/usr/bin");
  fs::remember_archive_password(file.string(), "secret");
  const ExtractTally tally = extract(file, ExtractTarget::new_folder(at("dest"), "locked"));
  EXPECT_EQ(tally.failed, 0u);
  EXPECT_EQ(read_file(at("dest/locked/inner/a.txt")), "alpha");
}

}  // namespace
}  // namespace quorin::ops

