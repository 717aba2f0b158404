#pragma once

namespace quorin::bench {

struct TurnTimes {
  double ours = 0;
  double anchor = 0;
};

// Runs our work and the anchor's once each, in the order `ours_first` says,
// and flips it for the next call: whichever runs first after the other's
// output was removed is slower, so the two take turns at going first.
template <typename Ours, typename Anchor>
TurnTimes time_in_turns(bool& ours_first, Ours&& ours, Anchor&& anchor) {
  TurnTimes times;
  if (ours_first) {
    times.ours = ours();
    times.anchor = anchor();
  } else {
    times.anchor = anchor();
    times.ours = ours();
  }
  ours_first = !ours_first;
  return times;
}

}  // namespace quorin::bench
