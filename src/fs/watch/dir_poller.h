#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/channel.h"
#include "base/clock.h"
#include "fs/listing/hidden_rules.h"
#include "fs/watch/rescan_rule.h"
#include "fs/watch/watch_record.h"

namespace quorin::fs {

using WakeHook = std::shared_ptr<const std::function<void()>>;
using WatchRequestChannel = base::ChannelPtr<WatchRecords>;
using WatchReportChannel = base::ChannelPtr<WatchReport>;

// A newer request replaces an older one still queued; a folder prompted
// in the older one stays prompted.
WatchRecords coalesce_watch_requests(const WatchRecords& older, WatchRecords newer);

// The "dir-watch" poller: decides per shown folder whether its listing or
// its previewed file changed and reports the tabs that are out of date.
class DirPoller {
 public:
  using RulesFor = std::function<HiddenRules(const std::string& folder)>;

  DirPoller(const base::Clock& clock, RulesFor rules_for) : clock_(clock), rules_for_(std::move(rules_for)) {}

  // One pass over one request: the reports to send.
  std::vector<WatchReport> run_pass(const WatchRecords& records);

  const std::unordered_map<std::string, RootPollState>& states() const { return states_; }

 private:
  const base::Clock& clock_;
  RulesFor rules_for_;
  std::unordered_map<std::string, RootPollState> states_;
};

// The thread body: waits for requests, coalesces what queued up, runs a
// pass and sends its reports, waking the window once per pass that sent
// any. Returns when the request channel is closed.
void dir_watch_main(const WatchRequestChannel& requests, const WatchReportChannel& reports, const WakeHook& wake,
                    const base::Clock& clock, const DirPoller::RulesFor& rules_for);

}  // namespace quorin::fs
