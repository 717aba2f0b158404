/*
 * Settles a name clash for a job's worker, which blocks here until there is a choice or the job is
 * cancelled. Remembered choices are looked up and a new question is posted in one mailbox access,
 * then the generation is raised and the waker called outside it. The answer comes back through the
 * same mailbox, matched by question id.
 */
#include "ops/jobs/job_question.h"

#include "ops/jobs/file_job_list.h"

namespace quorin::ops {
namespace {

constexpr std::chrono::milliseconds kAnswerPollInterval{30};

struct Posted {
  std::optional<ConflictChoice> remembered;
  std::uint64_t id = 0;
  Waker waker;
};

}  // namespace

std::optional<ConflictChoice> ask_conflict(FileJob& job, const ConflictQuestion& question, ClashKind kind) {
  const auto kind_index = static_cast<std::size_t>(kind);
  Posted posted = job.with_mailbox([&](JobMailbox& mailbox) {
    Posted result;
    // A choice for all clashes wins over a Replace remembered for this kind alone.
    if (mailbox.choice_for_all) {
      result.remembered = mailbox.choice_for_all;
    } else if (mailbox.replace_remembered[kind_index]) {
      result.remembered = ConflictChoice::Replace;
    } else {
      result.id = mailbox.next_question_id++;
      // Drops an answer left from an earlier question before the new one is shown.
      mailbox.answer.reset();
      mailbox.pending_question.emplace(result.id, question);
      job.awaiting_answer.store(true);
      result.waker = mailbox.waker;
    }
    return result;
  });
  if (posted.remembered) return posted.remembered;

  bump_file_job_generation();
  if (posted.waker) posted.waker();

  std::optional<ConflictAnswer> answer;
  while (!job.cancelled() && !answer) {
    answer = job.wait_mailbox(kAnswerPollInterval, [&](JobMailbox& mailbox) -> std::optional<ConflictAnswer> {
      if (!mailbox.answer) return std::nullopt;
      const ConflictAnswer given = *mailbox.answer;
      mailbox.answer.reset();  // taken, or stale (an older question's)
      if (given.question_id != posted.id) return std::nullopt;
      return given;
    });
  }

  job.with_mailbox([&](JobMailbox& mailbox) {
    mailbox.pending_question.reset();
    job.awaiting_answer.store(false);
    if (!answer || !answer->apply_to_all) return;
    // Replace is remembered for this kind of clash alone, so another kind still asks; the other
    // choices hold for every kind.
    if (answer->choice == ConflictChoice::Replace) {
      mailbox.replace_remembered[kind_index] = true;
    } else {
      mailbox.choice_for_all = answer->choice;
    }
  });
  bump_file_job_generation();
  // Cancelling wins even when an answer arrived in the same moment.
  if (job.cancelled() || !answer) return std::nullopt;
  return answer->choice;
}

}  // namespace quorin::ops
