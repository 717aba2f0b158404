/*
 * Runs transfer_items over whole batches and checks the tally, the records and the files on disk.
 * Each test wraps a job in a TransferContext, which carries the policy for name clashes and
 * whether this is a move, and hands it over with the items and the target folder. The first tests
 * stay in one tree and look at clashing names and failing items. Those under AcrossVolumes write
 * to a small tmpfs, where a move cannot be a plain rename and space can run out.
 */
#include "ops/transfer/transfer_batch.h"

#include <gtest/gtest.h>

#include "ops/ops_fixture.h"

namespace quorin::ops {
namespace {

using TransferBatch = OpsTest;

TEST_F(TransferBatch, TwoCutItemsOfOneNameBothArrive) {
  write("x/a.txt", "first");
  write("y/a.txt", "second");
  mkdir("dst");
  const FileJobRef j = job(FileJobKind::Move);
  TransferContext context(*j, 1, true);  // always replace
  const sfs::path items[] = {at("x/a.txt"), at("y/a.txt")};
  const TransferOutcome outcome = transfer_items(context, items, at("dst"), buffer_);
  EXPECT_EQ(outcome.succeeded, 2u);
  EXPECT_EQ(read_file(at("dst/a.txt")), "first");
  // Always replace does not reach names placed earlier in the same batch. Otherwise the second
  // item would overwrite the first, and as this is a move, "first" would be lost for good.
  EXPECT_EQ(read_file(at("dst/a (2).txt")), "second");
  EXPECT_EQ(j->done_items.load(), 2u);
  // transfer_items leaves the job running; the end state is not set by it.
  EXPECT_EQ(j->state(), FileJobState::Running);
}

TEST_F(TransferBatch, CopyIntoItsOwnFolderUnderAlwaysReplaceDuplicates) {
  write("d/a.txt", "data");
  mkdir("d/f");
  write("d/f/in.txt", "inner");
  const FileJobRef j = job();
  TransferContext context(*j, 1);
  // Each item clashes with itself here, so replacing would destroy the source. Both get a numbered
  // sibling instead, in spite of policy 1.
  const sfs::path items[] = {at("d/a.txt"), at("d/f")};
  const TransferOutcome outcome = transfer_items(context, items, at("d"), buffer_);
  EXPECT_EQ(outcome.succeeded, 2u);
  EXPECT_EQ(read_file(at("d/a.txt")), "data");
  EXPECT_EQ(read_file(at("d/a (2).txt")), "data");
  EXPECT_EQ(read_file(at("d/f/in.txt")), "inner");
  EXPECT_EQ(read_file(at("d/f (2)/in.txt")), "inner");
}

TEST_F(TransferBatch, FailuresKeepTheFirstReasonAndTheRestGoesOn) {
  write("src/ok.txt", "fine");
  mkdir("dst");
  const FileJobRef j = job();
  TransferContext context(*j, 0);
  // The missing item comes first, so a batch that stopped at a failure would never reach ok.txt.
  const sfs::path items[] = {at("src/missing.txt"), at("src/ok.txt")};
  const TransferOutcome outcome = transfer_items(context, items, at("dst"), buffer_);
  EXPECT_EQ(outcome.succeeded, 1u);
  EXPECT_EQ(outcome.failed, 1u);
  ASSERT_TRUE(outcome.first_failure);
  EXPECT_EQ(outcome.first_failure->code, FailureCode::gone);
}

// A second file system: a small tmpfs mounted only for this test's thread.
class AcrossVolumes : public OpsTest {
 protected:
  // Mounts a tmpfs of the given size on a folder of the test's tree and calls body with it, so
  // checks on the volume's content belong inside body. Where mounting is not possible the test is
  // marked as skipped instead of failed.
  void run(const std::string& size, const std::function<void(const sfs::path&)>& body) {
    const sfs::path volume = mkdir("volume");
    if (!with_private_tmpfs(volume, size, [&] { body(volume); })) {
      GTEST_SKIP() << "cannot mount a tmpfs here";
    }
  }
};

TEST_F(AcrossVolumes, ACopyOntoAFullDiskFailsAsDiskFullAndKeepsTheSource) {
  // 6 MiB against a volume of 2 MiB, so the copy has to break off partway.
  const std::string data(6u << 20, 'd');
  const sfs::path source = write("src/big.bin", data);
  run("2m", [&](const sfs::path& volume) {
    const FileJobRef j = job();
    TransferContext context(*j, 0);
    const sfs::path items[] = {source};
    const TransferOutcome outcome = transfer_items(context, items, volume, buffer_);
    EXPECT_EQ(outcome.failed, 1u);
    ASSERT_TRUE(outcome.first_failure);
    EXPECT_EQ(outcome.first_failure->code, FailureCode::full);
    // Covers the half-written file as well, under whatever name it had.
    EXPECT_TRUE(sfs::is_empty(volume));
  });
  EXPECT_EQ(read_file(source), data);
}

// The files of a folder are written on several threads; one of them
// failing still fails that folder alone, with its reason, leaving nothing of
// it, and the next item is copied whole.
TEST_F(AcrossVolumes, AFolderOfManyFilesThatDoesNotFitFailsAloneAsDiskFull) {
  // The big folder needs 80 times 8192 bytes, which is 640 KiB against a volume of 256 KiB. tmpfs
  // stores files in whole pages, so with 4 KiB pages the 20 tiny files take 80 KiB and depend on
  // the space of the failed folder being given back.
  for (int i = 0; i < 80; ++i) {
    write("src/big/f" + std::to_string(i) + ".txt", std::string(8192, 'b'));
    if (i < 20) write("src/small/f" + std::to_string(i) + ".txt", "s" + std::to_string(i));
  }
  run("256k", [&](const sfs::path& volume) {
    const FileJobRef j = job();
    TransferContext context(*j, 0);
    const sfs::path items[] = {at("src/big"), at("src/small")};
    const TransferOutcome outcome = transfer_items(context, items, volume, buffer_);
    EXPECT_EQ(outcome.failed, 1u);
    EXPECT_EQ(outcome.succeeded, 1u);
    ASSERT_TRUE(outcome.first_failure);
    EXPECT_EQ(outcome.first_failure->code, FailureCode::full);
    // Only the folder that arrived is recorded; the failed one leaves no entry that an undo could
    // act on.
    EXPECT_EQ(outcome.records, (TransferRecords{{at("src/small"), volume / "small", std::nullopt, false, false}}));
    std::vector<std::string> placed;
    for (const auto& entry : sfs::directory_iterator(volume)) placed.push_back(entry.path().filename().string());
    // Lists the raw entries, so a leftover temporary would show up here too.
    EXPECT_EQ(placed, std::vector<std::string>{"small"});
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(read_file(volume / ("small/f" + std::to_string(i) + ".txt")), "s" + std::to_string(i));
    }
  });
}

TEST_F(AcrossVolumes, AMoveThatDoesNotFitLeavesTheSourceWhole) {
  write("src/tree/small.txt", "s");
  // small.txt fits into 1 MiB and big.bin does not. A move that deleted each file as soon as it
  // was copied would lose small.txt from the source.
  write("src/tree/big.bin", std::string(3u << 20, 'b'));
  run("1m", [&](const sfs::path& volume) {
    const FileJobRef j = job(FileJobKind::Move);
    TransferContext context(*j, 0, true);
    const sfs::path items[] = {at("src/tree")};
    const TransferOutcome outcome = transfer_items(context, items, volume, buffer_);
    EXPECT_EQ(outcome.failed, 1u);
    EXPECT_TRUE(outcome.records.empty());
    EXPECT_TRUE(sfs::is_empty(volume));
  });
  EXPECT_EQ(read_file(at("src/tree/small.txt")), "s");
  EXPECT_EQ(sfs::file_size(at("src/tree/big.bin")), 3u << 20);
}

TEST_F(AcrossVolumes, AMoveCopiesThenDeletesTheSource) {
  write("src/tree/a.txt", "a");
  write("src/tree/sub/b.txt", "b");
  run("4m", [&](const sfs::path& volume) {
    const FileJobRef j = job(FileJobKind::Move);
    TransferContext context(*j, 0, true);
    const sfs::path items[] = {at("src/tree")};
    const TransferOutcome outcome = transfer_items(context, items, volume, buffer_);
    EXPECT_EQ(outcome.succeeded, 1u);
    // The fourth field follows the kind of job: true for this move, false for the copied folder
    // above.
    EXPECT_EQ(outcome.records, (TransferRecords{{at("src/tree"), volume / "tree", std::nullopt, true, false}}));
    EXPECT_EQ(read_file(volume / "tree/sub/b.txt"), "b");
  });
  // A rename cannot cross file systems, so the tree can only be gone because it was deleted after
  // the copy.
  EXPECT_FALSE(sfs::exists(at("src/tree")));
}

}  // namespace
}  // namespace quorin::ops
