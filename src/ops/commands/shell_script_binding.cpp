/*
 * Rewrites a shell script so that its placeholders become references to positional parameters,
 * while the values themselves are collected outside the script text. A single pass from left to
 * right keeps a stack of open quotes and substitutions. Its top frame picks the handler for the
 * next character and the quoting put around a reference. Placeholders are tested before those
 * handlers run, and equal values share one parameter.
 */
#include "ops/commands/shell_script_binding.h"

#include <algorithm>
#include <cstdint>

#include "ops/commands/command_placeholders.h"

namespace quorin::ops {

namespace {

// Where the scanner stands in the script's quoting.
enum class Quoted : std::uint8_t {
  no = 0,             // outside quotes
  double_quotes = 1,  // "…"
  single_quotes = 2,  // '…'
  ansi_c = 3,         // $'…'
  backquotes = 4,     // `…`, a script of its own
  substitution = 5,   // $( … ) or fish's ( … ), a script of its own
};

// The count keeps an inner ")" from ending the substitution: in "$(a (b) c)" it goes to 1 and back
// to 0, and only the last ")" pops the frame. For fish it stays 0, since each "(" outside quotes
// pushes a frame of its own.
struct Frame {
  Quoted quoted = Quoted::no;
  std::size_t parens = 0;  // "(" open inside a substitution
};

// Characters after which a new word begins. "=" is not one, so the placeholder in "--x=%N" does
// not count as a word start.
bool is_word_break(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case ';':
    case '&':
    case '|':
    case '<':
    case '>':
    case '(':
    case ')': return true;
    default: return false;
  }
}

// Characters a backslash escapes inside double quotes.
bool escaped_in_double_quotes(char c) { return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n'; }

// Works for one run only, since run() moves the output away. It keeps references to the parameters
// and the value callback, and a view of the script, so these must outlive it.
class ScriptBinder {
 public:
  ScriptBinder(std::string_view script, ShellQuoting quoting, ScriptParameters& parameters,
               const ScriptValues& values)
      : text_(script), quoting_(quoting), parameters_(parameters), values_(values) {}

  std::string run() {
    while (i_ < text_.size()) {
      // A "%" at the very end has no partner and goes on to the handlers as an ordinary character.
      if (text_[i_] == '%' && i_ + 1 < text_.size()) {
        percent();
        continue;
      }
      // An escaped backslash was taken as a pair, so this one is bare.
      if (text_[i_] == '\\' && placeholder_at(i_ + 1)) {
        backslash_before_placeholder();
        continue;
      }
      switch (stack_.back().quoted) {
        case Quoted::no:
        case Quoted::backquotes:
        case Quoted::substitution: unquoted(); break;
        case Quoted::double_quotes: double_quoted(); break;
        case Quoted::single_quotes: single_quoted(); break;
        case Quoted::ansi_c: ansi_c_quoted(); break;
      }
    }
    return std::move(out_);
  }

 private:
  bool fish() const { return quoting_ == ShellQuoting::fish; }
  Quoted top() const { return stack_.back().quoted; }
  // Gives '\0' past the end, so lookahead needs no bounds check of its own.
  char at(std::size_t k) const { return k < text_.size() ? text_[k] : '\0'; }
  bool placeholder_at(std::size_t k) const { return at(k) == '%' && is_placeholder_letter(at(k + 1)); }

  void copy(std::size_t n) {
    out_.append(text_.substr(i_, n));
    i_ += n;
  }
  void literal(std::size_t n) {
    copy(n);
    word_start_ = false;
  }
  // A substitution begins a fresh word, but an opening quote leaves the flag as it was, so the
  // placeholder in "%N" with its quotes can still begin a word.
  void push(Quoted quoted, std::size_t n) {
    copy(n);
    stack_.push_back({quoted});
    if (quoted == Quoted::backquotes || quoted == Quoted::substitution) word_start_ = true;
  }
  void pop(std::size_t n) {
    copy(n);
    // The bottom frame stays, because the handlers read stack_.back() without checking.
    if (stack_.size() > 1) stack_.pop_back();
  }

  void percent() {
    const char next = text_[i_ + 1];
    if (next == '%') {
      out_ += '%';
      i_ += 2;
      word_start_ = false;
    } else if (is_placeholder_letter(next)) {
      refer(values_({.letter = next, .word_start = word_start_}));
      i_ += 2;
      word_start_ = false;
    } else {
      // Only the "%" is taken, so that a quote right after it is still seen as a quote by the next
      // step.
      literal(1);
    }
  }

  // A backslash right before a placeholder. Outside quotes it escaped the
  // value's first character, which needs none: it goes. Inside quotes it
  // stood for itself, and stays one backslash that cannot escape what is
  // put after it.
  void backslash_before_placeholder() {
    ++i_;
    switch (top()) {
      case Quoted::no:
      case Quoted::backquotes:
      case Quoted::substitution: return;
      case Quoted::single_quotes:
        // Outside fish, a backslash in single quotes escapes nothing, so one is enough. In the
        // other cases two are read as one.
        if (!fish()) {
          out_ += '\\';
          break;
        }
        [[fallthrough]];
      case Quoted::double_quotes:
      case Quoted::ansi_c: out_ += "\\\\"; break;
    }
    word_start_ = false;
  }

  void unquoted() {
    const char c = text_[i_];
    if (c == '\\') {
      // The pair is copied together so that an escaped quote opens nothing.
      literal(i_ + 1 < text_.size() ? 2 : 1);
    } else if (c == '\'') {
      push(Quoted::single_quotes, 1);
    } else if (c == '"') {
      push(Quoted::double_quotes, 1);
    } else if (c == '$' && at(i_ + 1) == '\'' && quoting_ == ShellQuoting::ansi_c) {
      push(Quoted::ansi_c, 2);
    } else if (c == '$' && at(i_ + 1) == '(' && !fish()) {
      push(Quoted::substitution, 2);
    } else if (c == '`' && !fish()) {
      if (top() == Quoted::backquotes) {
        pop(1);
        word_start_ = false;
      } else {
        push(Quoted::backquotes, 1);
      }
    } else if (c == '(' && (fish() || top() == Quoted::substitution)) {
      if (fish()) {
        push(Quoted::substitution, 1);
      } else {
        // Also covers arithmetic: in "$((1+2))" the second "(" is counted here, the first ")"
        // brings the count back to 0 and the second one pops.
        ++stack_.back().parens;
        copy(1);
        word_start_ = true;
      }
    } else if (c == ')' && top() == Quoted::substitution) {
      if (stack_.back().parens > 0) {
        --stack_.back().parens;
        copy(1);
      } else {
        pop(1);
      }
      // Text right after the ")" can continue the same word, so a placeholder there does not begin
      // one.
      word_start_ = false;
    } else if (c == '#' && word_start_) {
      // The comment is copied whole, so a quote or ")" in it changes no state and a placeholder in
      // it is not replaced. The newline is left for the next step, which begins a new word.
      const std::size_t end = text_.find('\n', i_);
      copy((end == std::string_view::npos ? text_.size() : end) - i_);
    } else if (is_word_break(c)) {
      copy(1);
      word_start_ = true;
    } else {
      literal(1);
    }
  }

  void double_quoted() {
    const char c = text_[i_];
    if (c == '"') {
      pop(1);
    } else if (c == '\\') {
      literal(escaped_in_double_quotes(at(i_ + 1)) ? 2 : 1);
    } else if (c == '$' && at(i_ + 1) == '(') {
      // The new frame has quoting of its own, so for sh "$(cat %N)" inside double quotes becomes
      // "$(cat "${1}")" with a fully quoted reference.
      push(Quoted::substitution, 2);
    } else if (c == '`' && !fish()) {
      push(Quoted::backquotes, 1);
    } else {
      literal(1);
    }
  }

  void single_quoted() {
    const char c = text_[i_];
    if (c == '\'') {
      pop(1);
    } else if (c == '\\' && fish() && (at(i_ + 1) == '\'' || at(i_ + 1) == '\\')) {
      literal(2);
    } else {
      literal(1);
    }
  }

  void ansi_c_quoted() {
    const char c = text_[i_];
    if (c == '\'') {
      pop(1);
    } else {
      // Taking the pair keeps an escaped quote from closing the string.
      literal(c == '\\' && i_ + 1 < text_.size() ? 2 : 1);
    }
  }

  // With `first` 1 and "a" already known, "a" gives 1 again, while a new "b" is appended and gives
  // 1 + 2 - 1 = 2. The list belongs to the caller, so numbers carry over from one script to the
  // next.
  std::size_t number_of(const std::string& value) {
    auto& known = parameters_.values;
    const auto found = std::ranges::find(known, value);
    if (found != known.end()) return parameters_.first + static_cast<std::size_t>(found - known.begin());
    known.push_back(value);
    return parameters_.first + known.size() - 1;
  }

  // The references to `values`, one shell word each where words are split.
  void refer(const std::vector<std::string>& values) {
    if (values.empty()) return;
    std::string words;
    for (const std::string& value : values) {
      if (!words.empty()) words += ' ';
      const std::string n = std::to_string(number_of(value));
      if (fish()) {
        // Outside quotes a quoted word; inside double quotes the same bytes
        // close them around the variable, which fish never splits.
        words += "\"$argv[" + n + "]\"";
      } else if (top() == Quoted::double_quotes) {
        // The braces end the number, so "%N5" becomes "${1}5" and not a reference to parameter 15.
        // Several values stay in one word here, with spaces between them.
        words += "${" + n + "}";
      } else {
        words += "\"${" + n + "}\"";
      }
    }
    switch (top()) {
      // Closes the quote, places the reference and opens the quote again, so the frame on the
      // stack still holds. For sh, 'a%N' becomes 'a'"${1}"''.
      case Quoted::single_quotes: out_ += "'" + words + "'"; break;
      case Quoted::ansi_c: out_ += "'" + words + "$'"; break;
      default: out_ += words; break;
    }
  }

  std::string_view text_;
  ShellQuoting quoting_;
  ScriptParameters& parameters_;
  const ScriptValues& values_;
  std::vector<Frame> stack_{Frame{}};
  std::string out_{};
  std::size_t i_ = 0;
  bool word_start_ = true;
};

}  // namespace

std::string bind_script_placeholders(std::string_view script, ShellQuoting quoting, ScriptParameters& parameters,
                                     const ScriptValues& values) {
  return ScriptBinder(script, quoting, parameters, values).run();
}

}  // namespace quorin::ops
