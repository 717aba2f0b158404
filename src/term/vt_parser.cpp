/*
 * Builds the table that drives the parser and stores the payload bytes of OSC strings. For each
 * state and byte the table gives an action and the next state; advance() looks the entry up, runs
 * perform() while the old state is still set, then takes the next one. A later write to the same
 * cell wins, so broad ranges are written first and exceptions after them. The buffer filled by
 * osc_put() is cut into parameters by dispatch_osc().
 */
#include "term/vt_parser.h"

namespace quorin::term {

namespace {

using State = VtParser::State;
using Action = VtParser::Action;

// Holds the table as pairs because Entry is private to VtParser and cannot be named from this
// namespace.
struct Builder {
  std::array<std::array<std::pair<Action, State>, 256>, static_cast<std::size_t>(State::Count)> t{};

  void set(State s, int lo, int hi, Action a, State next) {
    for (int b = lo; b <= hi; ++b) t[static_cast<std::size_t>(s)][static_cast<std::size_t>(b)] = {a, next};
  }
  // C0 controls other than CAN, SUB and ESC.
  void c0(State s, Action a) {
    set(s, 0x00, 0x17, a, s);
    set(s, 0x19, 0x19, a, s);
    set(s, 0x1C, 0x1F, a, s);
  }
};

}  // namespace

const VtParser::Table& VtParser::table() {
  // Built once, on the first call, and shared by all parsers.
  static const Table kTable = [] {
    Builder b;
    for (std::size_t s = 0; s < static_cast<std::size_t>(State::Count); ++s) {
      const auto st = static_cast<State>(s);
      // Anything not listed is dropped without leaving the state.
      b.set(st, 0x00, 0xFF, Action::None, st);
    }
    b.c0(State::Ground, Action::Execute);
    b.set(State::Ground, 0x20, 0x7E, Action::None, State::Ground);  // printed by the fast path

    b.c0(State::Escape, Action::Execute);
    b.set(State::Escape, 0x20, 0x2F, Action::Collect, State::EscapeIntermediate);
    // Covers the whole range of final bytes first; the five lines below then replace the bytes
    // that open longer sequences.
    b.set(State::Escape, 0x30, 0x7E, Action::EscDispatch, State::Ground);
    b.set(State::Escape, 'P', 'P', Action::Clear, State::DcsEntry);
    b.set(State::Escape, 'X', 'X', Action::None, State::SosPmApcString);
    b.set(State::Escape, '^', '_', Action::None, State::SosPmApcString);
    b.set(State::Escape, '[', '[', Action::Clear, State::CsiEntry);
    b.set(State::Escape, ']', ']', Action::OscStart, State::OscString);

    b.c0(State::EscapeIntermediate, Action::Execute);
    b.set(State::EscapeIntermediate, 0x20, 0x2F, Action::Collect, State::EscapeIntermediate);
    b.set(State::EscapeIntermediate, 0x30, 0x7E, Action::EscDispatch, State::Ground);

    b.c0(State::CsiEntry, Action::Execute);
    b.set(State::CsiEntry, 0x20, 0x2F, Action::Collect, State::CsiIntermediate);
    b.set(State::CsiEntry, '0', '9', Action::Param, State::CsiParam);
    b.set(State::CsiEntry, ':', ':', Action::SubSep, State::CsiParam);
    b.set(State::CsiEntry, ';', ';', Action::ParamSep, State::CsiParam);
    // A private marker is collected like an intermediate: ESC [ ? 2 5 h reaches the handler as
    // intermediates "?", parameter 25 and final h. After a digit the same bytes lead to CsiIgnore
    // instead.
    b.set(State::CsiEntry, 0x3C, 0x3F, Action::Collect, State::CsiParam);
    b.set(State::CsiEntry, 0x40, 0x7E, Action::CsiDispatch, State::Ground);

    b.c0(State::CsiParam, Action::Execute);
    b.set(State::CsiParam, '0', '9', Action::Param, State::CsiParam);
    b.set(State::CsiParam, ':', ':', Action::SubSep, State::CsiParam);
    b.set(State::CsiParam, ';', ';', Action::ParamSep, State::CsiParam);
    b.set(State::CsiParam, 0x3C, 0x3F, Action::None, State::CsiIgnore);
    b.set(State::CsiParam, 0x20, 0x2F, Action::Collect, State::CsiIntermediate);
    b.set(State::CsiParam, 0x40, 0x7E, Action::CsiDispatch, State::Ground);

    b.c0(State::CsiIntermediate, Action::Execute);
    b.set(State::CsiIntermediate, 0x20, 0x2F, Action::Collect, State::CsiIntermediate);
    b.set(State::CsiIntermediate, 0x30, 0x3F, Action::None, State::CsiIgnore);
    b.set(State::CsiIntermediate, 0x40, 0x7E, Action::CsiDispatch, State::Ground);

    // A malformed sequence is read up to its final byte without a dispatch, so its tail is not
    // printed as text.
    b.c0(State::CsiIgnore, Action::Execute);
    b.set(State::CsiIgnore, 0x40, 0x7E, Action::None, State::Ground);

    // The DCS states have no c0() row: controls inside the string are dropped, and the passthrough
    // ends only at CAN, SUB or ESC.
    b.set(State::DcsEntry, 0x20, 0x2F, Action::None, State::DcsIntermediate);
    b.set(State::DcsEntry, 0x30, 0x3B, Action::None, State::DcsParam);
    b.set(State::DcsEntry, 0x3C, 0x3F, Action::None, State::DcsParam);
    b.set(State::DcsEntry, 0x40, 0x7E, Action::None, State::DcsPassthrough);
    b.set(State::DcsParam, 0x20, 0x2F, Action::None, State::DcsIntermediate);
    b.set(State::DcsParam, 0x3C, 0x3F, Action::None, State::DcsIgnore);
    b.set(State::DcsParam, 0x40, 0x7E, Action::None, State::DcsPassthrough);
    b.set(State::DcsIntermediate, 0x30, 0x3F, Action::None, State::DcsIgnore);
    b.set(State::DcsIntermediate, 0x40, 0x7E, Action::None, State::DcsPassthrough);

    b.set(State::OscString, 0x07, 0x07, Action::OscEnd, State::Ground);
    b.set(State::OscString, 0x20, 0xFF, Action::OscPut, State::OscString);

    // From anywhere: CAN and SUB abandon the sequence, ESC starts a new one.
    for (std::size_t s = 0; s < static_cast<std::size_t>(State::Count); ++s) {
      const auto st = static_cast<State>(s);
      // These writes must follow the default fill, which covers the same three bytes in every
      // state.
      b.set(st, 0x18, 0x18, Action::Abandon, State::Ground);
      b.set(st, 0x1A, 0x1A, Action::Abandon, State::Ground);
      b.set(st, 0x1B, 0x1B, Action::Clear, State::Escape);
    }

    Table out{};
    for (std::size_t s = 0; s < out.size(); ++s) {
      for (std::size_t c = 0; c < 256; ++c) out[s][c] = Entry{b.t[s][c].first, b.t[s][c].second};
    }
    return out;
  }();
  return kTable;
}

void VtParser::osc_put(std::uint8_t b) {
  // Payloads stop at a fixed size; the rest of the string is dropped.
  if (osc_.size() >= kMaxOscBytes) return;
  osc_.push_back(static_cast<char>(b));
  // Records where the next parameter starts, just after the separator: "0;ab" gives start 2, hence
  // the parts "0" and "ab". Once there are 16 parameters, further semicolons stay in the last one
  // as text.
  if (b == ';' && osc_nparams_ + 1 < kMaxOscParams) osc_starts_[++osc_nparams_] = osc_.size();
}

}  // namespace quorin::term
