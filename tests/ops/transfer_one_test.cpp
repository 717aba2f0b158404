/*
 * Tests the decision taken for a single item: transfer_one_checked gets the item and the target
 * folder and answers with a place, a skip, a refusal or a cancellation. The context keeps the
 * policy, the answers given for all and the names already handed out, so calls on one context
 * influence the next. Under policy 0 a clash posts a question on the job and blocks the calling
 * thread, which is why those tests answer or cancel from a second thread. The helpers for free
 * names and item facts are tested on their own as well.
 */
#include "ops/transfer/transfer_one.h"

#include <thread>

#include <gtest/gtest.h>

#include "ops/jobs/failure_reason.h"
#include "ops/naming/sibling_name.h"
#include "ops/ops_fixture.h"

namespace quorin::ops {
namespace {

using TransferOne = OpsTest;

// With replace set, the place holds an item that is to be overwritten; without it the name is
// expected to be free.
TransferTarget place(const sfs::path& target, bool replace) { return TransferTarget::place(target, replace); }

// Answers every question the job posts with the next choice of the script,
// from another thread as the UI would.
class Answerer {
 public:
  Answerer(FileJob& job, std::vector<ConflictAnswer> script)
      : thread_([&job, script = std::move(script), this] {
          for (ConflictAnswer answer : script) {
            std::optional<std::pair<std::uint64_t, ConflictQuestion>> question;
            // If no question comes in time the thread just ends, so a missing question shows up as
            // a short list and not as a hang.
            if (!eventually([&] { return (question = job_pending_question(job)).has_value(); })) return;
            questions_.push_back(question->second);
            // The script cannot know the id beforehand, so it is taken from the question; an
            // answer with a different id is not applied.
            answer.question_id = question->first;
            answer_job_question(job, answer);
            // Waits until the job has taken the answer. Without this the next round could find the
            // same question still pending and spend its answer on it.
            eventually([&] { return !job.awaiting_answer.load(); });
          }
        }) {}
  ~Answerer() {
    // A std::thread destroyed while joinable terminates the program, and this one also uses
    // members of the object.
    if (thread_.joinable()) thread_.join();
  }
  // The questions seen, once the script has run out.
  std::vector<ConflictQuestion> questions() {
    // Joining first means the list can be read without a lock, since the thread that fills it has
    // ended.
    if (thread_.joinable()) thread_.join();
    return questions_;
  }

 private:
  std::vector<ConflictQuestion> questions_;
  // Has to stay the last member: members are built in the order they are declared, and the thread
  // may use questions_ as soon as it starts.
  std::thread thread_;
};

TEST_F(TransferOne, RefusesPastesIntoThemselvesAndSkipsMovesInPlace) {
  const FileJobRef j = job();
  const sfs::path folder = mkdir("a");
  mkdir("a/sub");
  const sfs::path file = write("a/f.txt", "x");
  TransferContext copying(*j, 1);
  const TransferTarget refused = TransferTarget::refused(refusal_error(JobRefusal::inside_source));
  EXPECT_EQ(transfer_one_checked(copying, folder, folder, false), refused);
  EXPECT_EQ(transfer_one_checked(copying, folder, folder / "sub", false), refused);
  // Through links: to the folder, and to a folder below it.
  sfs::create_directory_symlink(folder, at("to_a"));
  sfs::create_directory_symlink(folder / "sub", at("to_sub"));
  EXPECT_EQ(transfer_one_checked(copying, folder, at("to_a"), false), refused);
  EXPECT_EQ(transfer_one_checked(copying, folder, at("to_sub"), false), refused);
  // A link to the folder is copied as a link, so it may go inside.
  EXPECT_EQ(transfer_one_checked(copying, at("to_a"), folder, false), place(at("a/to_a"), false));
  TransferContext moving(*j, 1, true);
  // The file already lies in the target folder, so a move has nothing to do.
  EXPECT_EQ(transfer_one_checked(moving, file, folder, false), TransferTarget::skip());
  // A sibling whose name merely starts the same is not inside.
  EXPECT_EQ(transfer_one_checked(copying, folder, mkdir("ab"), false), place(at("ab/a"), false));
}

TEST_F(TransferOne, ItemFactsDoNotFollowLinks) {
  mkdir("folder");
  write("file.txt", "12345");
  sfs::create_symlink(at("folder"), at("link"));
  EXPECT_EQ(conflict_info_of_path(at("missing").string()), ConflictItemInfo{});
  const ConflictItemInfo folder = conflict_info_of_path(at("folder").string());
  EXPECT_TRUE(folder.is_folder && folder.size == 0 && folder.modified);
  EXPECT_EQ(conflict_info_of_path(at("file.txt").string()).size, 5u);
  const ConflictItemInfo link = conflict_info_of_path(at("link").string());
  EXPECT_FALSE(link.is_folder);
  // The size of a symbolic link is the length of the path it holds, so this value shows that the
  // link itself was examined.
  EXPECT_EQ(link.size, at("folder").string().size());
}

TEST_F(TransferOne, FreeSiblingNames) {
  write("d/report.txt", "");
  write("d/report (2).txt", "");
  write("d/report (3).txt", "");
  mkdir("d/photos");
  // Numbers 2 and 3 are taken, so the search goes on to 4. The number goes before the extension,
  // or at the end where there is none, as with photos.
  EXPECT_EQ(free_sibling_name(at("d"), "report.txt"), at("d/report (4).txt"));
  EXPECT_EQ(free_sibling_name(at("d"), "photos"), at("d/photos (2)"));
  EXPECT_EQ(free_sibling_name(at("d"), "new.txt"), at("d/new.txt"));
  const TakenNames taken = {at("d/new.txt")};
  // A name in the set counts as used although nothing of that name is on disk.
  EXPECT_EQ(free_sibling_name(at("d"), "new.txt", &taken), at("d/new (2).txt"));
  // A dangling link takes its name too.
  sfs::create_symlink(at("nowhere"), at("d/link"));
  // A check that follows links would find nothing behind this one and offer its name as free.
  EXPECT_EQ(free_sibling_name(at("d"), "link"), at("d/link (2)"));
}

TEST_F(TransferOne, PoliciesDecideWithoutAsking) {
  const sfs::path src = write("src/a.txt", "new");
  write("dst/a.txt", "old");
  const FileJobRef j = job();
  const std::pair<ConflictPolicy, TransferTarget> cases[] = {
      {1, place(at("dst/a.txt"), true)},
      {2, TransferTarget::skip()},
      {3, place(at("dst/a (2).txt"), false)},
      {7, TransferTarget::cancelled()},  // read as "ask": the job is cancelled, so asking ends at once
  };
  // Cancelling before the calls shows that policies 1 to 3 decide without waiting: they still give
  // their own result, and only the one that asks ends as cancelled.
  j->cancel();
  for (const auto& [policy, expected] : cases) {
    TransferContext context(*j, policy);
    EXPECT_EQ(transfer_one_checked(context, src, at("dst"), false), expected) << int(policy);
  }
}

TEST_F(TransferOne, ReplaceForAllIsPerClashKindAndSkipForAllAnswersEverything) {
  write("src/f1", "1");
  write("src/f2", "2");
  mkdir("src/d1");
  mkdir("src/d2");
  for (const char* name : {"dst/f1", "dst/f2"}) write(name, "old");
  for (const char* name : {"dst/d1", "dst/d2"}) mkdir(name);
  const FileJobRef j = job();
  TransferContext context(*j, 0);
  // Two answers settle four clashes. Replace for f1 also covers f2, as both are files over files,
  // but not the folder d1, which is asked about anew; Skip given there covers d2.
  Answerer answerer(*j, {{.apply_to_all = true, .choice = ConflictChoice::Replace},
                         {.apply_to_all = true, .choice = ConflictChoice::Skip}});
  EXPECT_EQ(transfer_one_checked(context, at("src/f1"), at("dst"), true), place(at("dst/f1"), true));
  EXPECT_EQ(transfer_one_checked(context, at("src/f2"), at("dst"), true), place(at("dst/f2"), true));
  EXPECT_EQ(transfer_one_checked(context, at("src/d1"), at("dst"), true), TransferTarget::skip());
  EXPECT_EQ(transfer_one_checked(context, at("src/d2"), at("dst"), false), TransferTarget::skip());
  const std::vector<ConflictQuestion> asked = answerer.questions();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].target, at("dst/f1").string());
  EXPECT_EQ(asked[0].suggested_name, "f1 (2)");
  EXPECT_EQ(asked[0].source_size, 1u);
  EXPECT_EQ(asked[0].existing_size, 3u);
  // Matches the last argument of transfer_one_checked, which was true in the call for f1.
  EXPECT_TRUE(asked[0].more_follow);
  EXPECT_TRUE(asked[1].source_is_folder && asked[1].existing_is_folder);
  EXPECT_FALSE(job_pending_question(*j));
  EXPECT_FALSE(j->awaiting_answer);
}

TEST_F(TransferOne, CancelWhileAskingEndsTheWaitAndDropsTheQuestion) {
  write("src/a", "1");
  write("dst/a", "2");
  const FileJobRef j = job();
  TransferContext context(*j, 0);
  std::thread canceller([&] {
    // Waits for the question first, so that the cancel meets a thread that is already waiting for
    // an answer.
    eventually([&] { return job_pending_question(*j).has_value(); });
    // A stale answer to another question is never applied.
    answer_job_question(*j, {.question_id = 77, .apply_to_all = false, .choice = ConflictChoice::Replace});
    j->cancel();
  });
  // Blocks until the cancel arrives, so the other thread has to be started before this call.
  EXPECT_EQ(transfer_one_checked(context, at("src/a"), at("dst"), false), TransferTarget::cancelled());
  canceller.join();
  EXPECT_FALSE(job_pending_question(*j));
  EXPECT_EQ(read_file(at("dst/a")), "2");
}

TEST_F(TransferOne, ReplaceAcrossKindsTrashesFirstOrSkips) {
  write("src/x", "file");
  mkdir("dst/x");
  const FileJobRef j = job();
  // This context has no function for trashing, so a file does not replace a folder: the item is
  // skipped and the folder stays.
  TransferContext refusing(*j, 1);
  EXPECT_EQ(transfer_one_checked(refusing, at("src/x"), at("dst"), false), TransferTarget::skip());
  EXPECT_TRUE(sfs::is_directory(at("dst/x")));

  std::vector<sfs::path> trashed;
  const TrashItems trash = [&](std::span<const sfs::path> items) {
    std::vector<std::pair<sfs::path, sfs::path>> moved;
    for (const sfs::path& item : items) {
      // Moving the item aside is enough to free its name. The returned pairs give the old and the
      // new place of each item.
      sfs::rename(item, at("trash-x"));
      trashed.push_back(item);
      moved.emplace_back(item, at("trash-x"));
    }
    return moved;
  };
  TransferContext trashing(*j, 1, false, trash);
  // replace is false because the folder has left the name by then and nothing remains to be
  // overwritten.
  EXPECT_EQ(transfer_one_checked(trashing, at("src/x"), at("dst"), false), place(at("dst/x"), false));
  EXPECT_EQ(trashed, std::vector<sfs::path>{at("dst/x")});
}

TEST_F(TransferOne, ReplacingAnItemByItselfNeverTruncatesIt) {
  const sfs::path file = write("d/a.txt", "keep me");
  const FileJobRef j = job();
  TransferContext copying(*j, 1);
  // The target is the source itself, and opening it for replacement would empty the file still to
  // be read. Policy 1 therefore gives way to a numbered name.
  EXPECT_EQ(transfer_one_checked(copying, file, at("d"), false), place(at("d/a (2).txt"), false));
  // The same file reached through a hard link is the same item too.
  sfs::create_hard_link(file, at("e-link"));
  mkdir("e");
  sfs::rename(at("e-link"), at("e/a.txt"));
  TransferContext moving(*j, 1, true);
  EXPECT_EQ(transfer_one_checked(moving, file, at("e"), false), TransferTarget::skip());
  EXPECT_EQ(read_file(file), "keep me");
}

TEST_F(TransferOne, NamesTakenEarlierInTheBatchAreNeverReplaced) {
  write("x/a.txt", "first");
  write("y/a.txt", "second");
  const FileJobRef j = job();
  TransferContext context(*j, 1, true);
  mkdir("dst");
  // Nothing is copied in this test, so dst/a.txt is not on disk when the second call runs. The
  // clash is known only from the name the context remembers.
  EXPECT_EQ(transfer_one_checked(context, at("x/a.txt"), at("dst"), true), place(at("dst/a.txt"), false));
  EXPECT_EQ(transfer_one_checked(context, at("y/a.txt"), at("dst"), false), place(at("dst/a (2).txt"), false));
}

}  // namespace
}  // namespace quorin::ops
