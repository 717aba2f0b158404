/*
 * Splits XML text into events without copying it and turns raw character data into UTF-8. Each
 * call of next() resumes at at_, and open_ holds the names of the open elements, against which end
 * tags are checked. The names, attributes and texts in events are views into the scanned buffer,
 * which must outlive them. References are left raw in events, so callers pass attributes through
 * xml_attribute and text through append_event_text to get the real characters.
 */
#include "preview/sheets/sheet_xml_scanner.h"

#include <charconv>

#include "base/utf8_iter.h"
#include "preview/sheets/sheet_xml.h"

namespace quorin::preview {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Stopping at "/" as well lets a self-closing tag without a space, such as c/, yield the name c.
std::size_t name_end(std::string_view xml, std::size_t from) {
  while (from < xml.size() && !is_space(xml[from]) && xml[from] != '>' && xml[from] != '/') ++from;
  return from;
}

}  // namespace

// The flag makes the error stick, so a caller cannot resume in the middle of bad markup.
XmlScanner::Event XmlScanner::fail() {
  failed_ = true;
  return Event{.kind = Kind::Error};
}

XmlScanner::Event XmlScanner::next() {
  if (failed_) return Event{.kind = Kind::Error};
  // A self-closing tag was pushed onto open_ like any other; its end event is sent here before
  // scanning goes on, so callers see the same pair of events as for an empty element.
  if (pending_end_) {
    pending_end_ = false;
    const std::string_view name = open_.back();
    open_.pop_back();
    return Event{.kind = Kind::End, .name = name};
  }
  while (at_ < xml_.size()) {
    if (xml_[at_] != '<') {
      const std::size_t open = xml_.find('<', at_);
      const std::size_t end = open == std::string_view::npos ? xml_.size() : open;
      const std::string_view text = xml_.substr(at_, end - at_);
      at_ = end;
      if (open_.empty()) continue;  // white space around the root
      return Event{.kind = Kind::Text, .text = text};
    }
    const std::string_view rest = xml_.substr(at_);
    // The longer openings are tested first, since comments and CDATA sections also begin with
    // "<!".
    if (rest.starts_with("<!--")) {
      const std::size_t close = xml_.find("-->", at_ + 4);
      if (close == std::string_view::npos) return fail();
      at_ = close + 3;
    } else if (rest.starts_with("<![CDATA[")) {
      const std::size_t close = xml_.find("]]>", at_ + 9);
      // Character data needs an enclosing element, so a CDATA section outside the root is an
      // error.
      if (close == std::string_view::npos || open_.empty()) return fail();
      const std::string_view text = xml_.substr(at_ + 9, close - at_ - 9);
      at_ = close + 3;
      return Event{.kind = Kind::Text, .text = text, .cdata = true};
    } else if (rest.starts_with("<?")) {
      const std::size_t close = xml_.find("?>", at_ + 2);
      if (close == std::string_view::npos) return fail();
      at_ = close + 2;
    } else if (rest.starts_with("<!")) {
      // A document type declaration, skipped whole with any internal subset.
      std::size_t depth = 0;
      // Brackets are counted so that a ">" inside the internal subset does not end the
      // declaration: in <!DOCTYPE a [<!ENTITY b "c">]> the first ">" is met at depth 1 and passed
      // over.
      std::size_t i = at_ + 2;
      for (; i < xml_.size(); ++i) {
        if (xml_[i] == '[') ++depth;
        if (xml_[i] == ']' && depth > 0) --depth;
        if (xml_[i] == '>' && depth == 0) break;
      }
      if (i >= xml_.size()) return fail();
      at_ = i + 1;
    } else if (rest.starts_with("</")) {
      const std::size_t end = name_end(xml_, at_ + 2);
      const std::size_t close = xml_.find('>', end);
      if (close == std::string_view::npos || open_.empty()) return fail();
      const std::string_view name = xml::local_name(xml_.substr(at_ + 2, end - at_ - 2));
      if (name != open_.back()) return fail();
      open_.pop_back();
      at_ = close + 1;
      return Event{.kind = Kind::End, .name = name};
    } else {
      const std::size_t end = name_end(xml_, at_ + 1);
      // An empty name, as in "< a", is malformed.
      if (end == at_ + 1) return fail();
      // The tag ends at the first ">" outside a quoted attribute value.
      char quote = 0;
      std::size_t i = end;
      for (; i < xml_.size(); ++i) {
        const char c = xml_[i];
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
      }
      if (i >= xml_.size()) return fail();
      // The slash belongs to neither name nor attributes. For <c r="A1"/> the attributes are
      // r="A1" with its leading space. For <c/> the name ends at the slash, so the length is 3 - 2
      // - 1 = 0 and cannot go below zero.
      const bool self_closing = xml_[i - 1] == '/';
      const std::string_view name = xml::local_name(xml_.substr(at_ + 1, end - at_ - 1));
      const std::string_view attributes = xml_.substr(end, i - end - (self_closing ? 1 : 0));
      at_ = i + 1;
      open_.push_back(name);
      pending_end_ = self_closing;
      return Event{.kind = Kind::Start, .name = name, .attributes = attributes};
    }
  }
  // Text that runs out with elements still open was cut short, which is an error and not Done.
  if (!open_.empty()) return fail();
  return Event{.kind = Kind::Done};
}

// Walks the name and value pairs in order and returns the first match. Text that breaks the
// pattern ends the search with an empty result, so callers cannot tell it from an absent
// attribute.
std::string xml_attribute(std::string_view attributes, std::string_view local) {
  std::size_t i = 0;
  while (i < attributes.size()) {
    while (i < attributes.size() && is_space(attributes[i])) ++i;
    const std::size_t name_start = i;
    while (i < attributes.size() && attributes[i] != '=' && !is_space(attributes[i])) ++i;
    const std::string_view name = attributes.substr(name_start, i - name_start);
    while (i < attributes.size() && (is_space(attributes[i]) || attributes[i] == '=')) ++i;
    if (i >= attributes.size() || (attributes[i] != '"' && attributes[i] != '\'')) return {};
    const char quote = attributes[i];
    // Only the same kind of quote closes the value; the other kind may stand inside it.
    const std::size_t close = attributes.find(quote, i + 1);
    if (close == std::string_view::npos) return {};
    if (xml::local_name(name) == local) {
      std::string value;
      append_xml_text(value, attributes.substr(i + 1, close - i - 1));
      return value;
    }
    i = close + 1;
  }
  return {};
}

void append_event_text(std::string& out, const XmlScanner::Event& event) {
  if (event.cdata) {
    out.append(event.text);
  } else {
    append_xml_text(out, event.text);
  }
}

void append_xml_text(std::string& out, std::string_view raw) {
  std::size_t i = 0;
  while (i < raw.size()) {
    const std::size_t amp = raw.find('&', i);
    if (amp == std::string_view::npos) {
      out.append(raw.substr(i));
      return;
    }
    out.append(raw.substr(i, amp - i));
    // Without a semicolon the entity stays empty, matches no case below and leaves the "&" as
    // plain text.
    const std::size_t semi = raw.find(';', amp);
    const std::string_view entity =
        semi == std::string_view::npos ? std::string_view{} : raw.substr(amp + 1, semi - amp - 1);
    char32_t code = 0;
    bool known = true;
    if (entity == "amp") {
      code = '&';
    } else if (entity == "lt") {
      code = '<';
    } else if (entity == "gt") {
      code = '>';
    } else if (entity == "quot") {
      code = '"';
    } else if (entity == "apos") {
      code = '\'';
    } else if (entity.size() > 1 && entity[0] == '#') {
      const bool hex = entity[1] == 'x' || entity[1] == 'X';
      const std::string_view digits = entity.substr(hex ? 2 : 1);
      std::uint32_t value = 0;
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
      // Refuses digits followed by other characters, values beyond Unicode and surrogates, which
      // have no UTF-8 form. "#x41" passes as 65, the letter A.
      known = ec == std::errc{} && end == digits.data() + digits.size() && !digits.empty() && value <= 0x10FFFF &&
              !(value >= 0xD800 && value <= 0xDFFF);
      code = value;
    } else {
      known = false;
    }
    if (!known) {
      // Only the "&" is written; the characters after it are scanned again as ordinary text, where
      // a valid reference may still begin.
      out.push_back('&');
      i = amp + 1;
      continue;
    }
    base::append_utf8(out, code);
    // Continuing after the semicolon means output is not decoded twice: "&amp;lt;" becomes "&lt;",
    // not "<".
    i = semi + 1;
  }
}

}  // namespace quorin::preview
