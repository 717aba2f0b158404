#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorin::term {

// The parameters of one CSI sequence: up to 32 parameters, each a list of
// values (":" separates sub-parameters), every value saturating at 65535.
class CsiParams {
 public:
  static constexpr std::size_t kMaxParams = 32;
  static constexpr std::size_t kMaxValues = 64;

  std::size_t size() const { return count_; }
  // The values of parameter i (at least one).
  std::span<const std::uint16_t> param(std::size_t i) const {
    return {values_.data() + starts_[i], static_cast<std::size_t>(starts_[i + 1] - starts_[i])};
  }
  // Every value of every parameter, sub-parameters flattened.
  std::span<const std::uint16_t> all_values() const { return {values_.data(), nvalues_}; }

  // Building, for the parser (and tests).
  void clear() {
    count_ = 0;
    nvalues_ = 0;
    current_ = 0;
    open_ = false;
    starts_[0] = 0;
  }
  void digit(std::uint8_t d) {
    open_ = true;
    const std::uint32_t next = current_ * 10U + d;
    current_ = next > 65535U ? 65535U : next;
  }
  void end_value() {
    if (count_ < kMaxParams && nvalues_ < kMaxValues) values_[nvalues_++] = static_cast<std::uint16_t>(current_);
    current_ = 0;
    open_ = true;
  }
  void end_param() {
    end_value();
    if (count_ < kMaxParams && starts_[count_] < nvalues_) {
      ++count_;
      starts_[count_] = static_cast<std::uint8_t>(nvalues_);
    }
    open_ = false;
  }
  void finish() {
    if (open_) end_param();
  }

 private:
  std::array<std::uint16_t, kMaxValues> values_{};
  std::array<std::uint8_t, kMaxParams + 1> starts_{};
  std::size_t count_ = 0;
  std::size_t nvalues_ = 0;
  std::uint32_t current_ = 0;
  bool open_ = false;
};

// A table-driven parser of the DEC/xterm kind: it splits a byte stream into
// printable characters (UTF-8, U+FFFD for anything ill-formed), C0
// controls, ESC, CSI and OSC sequences and device-control strings, and only
// tells a handler what it found. Sequences and characters may be split
// across calls. A handler provides:
//   print(char32_t), print_ascii(std::string_view) for runs of 0x20-0x7E,
//   execute(std::uint8_t),
//   csi_dispatch(const CsiParams&, std::string_view intermediates, std::uint8_t final),
//   esc_dispatch(std::string_view intermediates, std::uint8_t final),
//   osc_dispatch(std::span<const std::string_view> params).
// DCS, SOS, PM and APC strings are consumed and dropped.
class VtParser {
 public:
  enum class State : std::uint8_t {
    Ground,
    Escape,
    EscapeIntermediate,
    CsiEntry,
    CsiParam,
    CsiIntermediate,
    CsiIgnore,
    DcsEntry,
    DcsParam,
    DcsIntermediate,
    DcsPassthrough,
    DcsIgnore,
    OscString,
    SosPmApcString,
    Count
  };
  enum class Action : std::uint8_t {
    None,
    Execute,
    Clear,      // entering ESC: forget intermediates and parameters
    Collect,    // an intermediate byte
    Param,      // a parameter digit
    ParamSep,   // ";"
    SubSep,     // ":"
    EscDispatch,
    CsiDispatch,
    OscStart,
    OscPut,
    OscEnd,
    OscAbandon,
    Abandon,    // CAN or SUB: the sequence is dropped
  };

  static constexpr std::size_t kMaxIntermediates = 2;
  static constexpr std::size_t kMaxOscParams = 16;
  static constexpr std::size_t kMaxOscBytes = 4096;

  State state() const { return state_; }

  template <class Handler>
  void advance(std::string_view bytes, Handler& h);

 private:
  struct Entry {
    Action action;
    State next;
  };
  using Table = std::array<std::array<Entry, 256>, static_cast<std::size_t>(State::Count)>;
  static const Table& table();

  template <class Handler>
  void ground_utf8(std::uint8_t b, Handler& h);
  template <class Handler>
  void perform(Action a, std::uint8_t b, Handler& h);
  template <class Handler>
  void dispatch_osc(Handler& h);
  void osc_put(std::uint8_t b);

  State state_ = State::Ground;
  // UTF-8 in the ground state.
  char32_t utf8_cp_ = 0;
  std::uint8_t utf8_need_ = 0;
  std::uint8_t utf8_lo_ = 0x80;  // allowed range of the next continuation byte
  std::uint8_t utf8_hi_ = 0xBF;
  // Escape and CSI.
  std::array<char, kMaxIntermediates> inter_{};
  std::uint8_t ninter_ = 0;
  bool ignore_ = false;  // too many intermediates: the sequence is dropped
  CsiParams params_;
  // OSC.
  std::string osc_;
  std::array<std::size_t, kMaxOscParams + 1> osc_starts_{};
  std::size_t osc_nparams_ = 0;
};

template <class Handler>
void VtParser::advance(std::string_view bytes, Handler& h) {
  const Table& t = table();
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    if (state_ == State::Ground) {
      // Fast path: a run of printable ASCII goes to the handler at once.
      if (utf8_need_ == 0) {
        std::size_t j = i;
        while (j < n && static_cast<std::uint8_t>(bytes[j]) >= 0x20 && static_cast<std::uint8_t>(bytes[j]) < 0x7F) ++j;
        if (j > i) {
          h.print_ascii(bytes.substr(i, j - i));
          i = j;
          continue;
        }
      }
      const auto b = static_cast<std::uint8_t>(bytes[i]);
      if (b >= 0x80 || utf8_need_ != 0) {
        ground_utf8(b, h);
        ++i;
        continue;
      }
    }
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    const Entry e = t[static_cast<std::size_t>(state_)][b];
    perform(e.action, b, h);
    state_ = e.next;
    ++i;
  }
}

template <class Handler>
void VtParser::ground_utf8(std::uint8_t b, Handler& h) {
  if (utf8_need_ != 0) {
    if (b >= utf8_lo_ && b <= utf8_hi_) {
      utf8_cp_ = (utf8_cp_ << 6) | (b & 0x3FU);
      utf8_lo_ = 0x80;
      utf8_hi_ = 0xBF;
      if (--utf8_need_ == 0) h.print(utf8_cp_);
      return;
    }
    // The character was cut short: mark it, then read this byte afresh.
    utf8_need_ = 0;
    h.print(U'\uFFFD');
    if (b < 0x80) {
      const Entry e = table()[static_cast<std::size_t>(State::Ground)][b];
      if (b >= 0x20 && b < 0x7F) {
        h.print(static_cast<char32_t>(b));
      } else {
        perform(e.action, b, h);
        state_ = e.next;
      }
      return;
    }
  }
  utf8_lo_ = 0x80;
  utf8_hi_ = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    utf8_cp_ = b & 0x1FU;
    utf8_need_ = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    utf8_cp_ = b & 0x0FU;
    utf8_need_ = 2;
    if (b == 0xE0) utf8_lo_ = 0xA0;
    if (b == 0xED) utf8_hi_ = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    utf8_cp_ = b & 0x07U;
    utf8_need_ = 3;
    if (b == 0xF0) utf8_lo_ = 0x90;
    if (b == 0xF4) utf8_hi_ = 0x8F;
  } else {
    h.print(U'\uFFFD');
  }
}

template <class Handler>
void VtParser::perform(Action a, std::uint8_t b, Handler& h) {
  switch (a) {
    case Action::None: break;
    case Action::Execute: h.execute(b); break;
    case Action::Abandon:
      if (state_ == State::OscString) osc_.clear();
      h.execute(b);
      break;
    case Action::Clear:
      // ESC ends an OSC string (ESC \ is the string terminator).
      if (state_ == State::OscString) dispatch_osc(h);
      ninter_ = 0;
      ignore_ = false;
      params_.clear();
      break;
    case Action::Collect:
      if (ninter_ < kMaxIntermediates) {
        inter_[ninter_++] = static_cast<char>(b);
      } else {
        ignore_ = true;
      }
      break;
    case Action::Param: params_.digit(static_cast<std::uint8_t>(b - '0')); break;
    case Action::ParamSep: params_.end_param(); break;
    case Action::SubSep: params_.end_value(); break;
    case Action::EscDispatch:
      if (!ignore_) h.esc_dispatch(std::string_view(inter_.data(), ninter_), b);
      break;
    case Action::CsiDispatch:
      params_.finish();
      if (!ignore_) h.csi_dispatch(params_, std::string_view(inter_.data(), ninter_), b);
      break;
    case Action::OscStart:
      osc_.clear();
      osc_nparams_ = 0;
      osc_starts_[0] = 0;
      break;
    case Action::OscPut: osc_put(b); break;
    case Action::OscEnd: dispatch_osc(h); break;
    case Action::OscAbandon: osc_.clear(); break;
  }
}

template <class Handler>
void VtParser::dispatch_osc(Handler& h) {
  std::array<std::string_view, kMaxOscParams> parts{};
  std::size_t count = 0;
  std::size_t start = 0;
  for (std::size_t k = 0; k < osc_nparams_ && count < kMaxOscParams; ++k) {
    parts[count++] = std::string_view(osc_).substr(start, osc_starts_[k + 1] - 1 - start);
    start = osc_starts_[k + 1];
  }
  if (count < kMaxOscParams) parts[count++] = std::string_view(osc_).substr(start);
  h.osc_dispatch(std::span<const std::string_view>(parts.data(), count));
  osc_.clear();
  osc_nparams_ = 0;
}

}  // namespace quorin::term
