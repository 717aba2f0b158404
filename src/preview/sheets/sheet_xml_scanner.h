#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin::preview {

// A pull scanner over one XML part, for worksheets too large to hold as a
// document tree: it yields start tags (with their raw attributes), end
// tags and character data, skips comments, processing instructions and
// document type declarations (no entity of its own is ever expanded), and
// reports malformed markup, including end tags that do not match.
class XmlScanner {
 public:
  enum class Kind { Start, End, Text, Done, Error };
  struct Event {
    Kind kind = Kind::Done;
    std::string_view name{};        // local name (prefix removed) of a start or end tag
    std::string_view attributes{};  // raw attribute text of a start tag
    std::string_view text{};        // raw character data (entities not yet replaced)
    bool cdata = false;             // the text is a CDATA section, taken as it is
  };

  explicit XmlScanner(std::string_view xml) : xml_(xml) {}

  // The next event; Done at the end, Error (and from then on) on bad markup.
  Event next();

  // The number of elements open around the last event.
  std::size_t depth() const { return open_.size(); }

 private:
  Event fail();
  std::string_view xml_;
  std::size_t at_ = 0;
  std::vector<std::string_view> open_;
  bool pending_end_ = false;  // a self-closing tag still owes its end event
  bool failed_ = false;
};

// The value of an attribute (by local name) in a start tag's raw attribute
// text, its entities replaced; empty when absent.
std::string xml_attribute(std::string_view attributes, std::string_view local);

// Character data with the five named entities and numeric references
// replaced; unknown or bad references are kept as they stand.
void append_xml_text(std::string& out, std::string_view raw);

// A text event's characters: a CDATA section as it stands, other text with
// its references replaced.
void append_event_text(std::string& out, const XmlScanner::Event& event);

}  // namespace quorin::preview
