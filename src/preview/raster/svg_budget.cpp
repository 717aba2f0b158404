#include "preview/raster/svg_budget.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "preview/sheets/sheet_xml_scanner.h"

namespace quorin::preview {

namespace {

// An element with an id (or the document): the elements under it that
// have no id of their own, the elements with an id directly inside it, and
// the ids its elements refer to.
struct Part {
  std::uint64_t own = 0;
  std::vector<std::uint32_t> inside;
  std::vector<std::string> references;
};

bool entities_carry_markup(std::string_view xml) {
  for (std::size_t at = xml.find("<!ENTITY"); at != std::string_view::npos; at = xml.find("<!ENTITY", at + 1)) {
    const std::size_t quote = xml.find_first_of("\"'>", at);
    if (quote == std::string_view::npos || xml[quote] == '>') continue;
    const std::size_t close = xml.find(xml[quote], quote + 1);
    if (close == std::string_view::npos) return true;
    if (xml.substr(quote + 1, close - quote - 1).find('<') != std::string_view::npos) return true;
  }
  return false;
}

// Every "#id" an attribute text points at: a whole href value, or url(#id)
// anywhere in it (style attributes too).
void collect_references(std::string_view attributes, std::vector<std::string>& out) {
  const std::string href = xml_attribute(attributes, "href");  // xlink:href too
  if (href.size() > 1 && href[0] == '#') out.push_back(href.substr(1));
  for (std::size_t at = attributes.find("url("); at != std::string_view::npos;
       at = attributes.find("url(", at + 4)) {
    std::size_t from = at + 4;
    while (from < attributes.size() && (attributes[from] == ' ' || attributes[from] == '\'' ||
                                        attributes[from] == '"' || attributes[from] == '#')) {
      ++from;
    }
    std::size_t end = from;
    while (end < attributes.size() && attributes[end] != ')' && attributes[end] != '\'' && attributes[end] != '"' &&
           attributes[end] != ' ') {
      ++end;
    }
    if (end > from) out.emplace_back(attributes.substr(from, end - from));
  }
}

class Budget {
 public:
  explicit Budget(std::vector<Part> parts, std::unordered_map<std::string, std::uint32_t> ids)
      : parts_(std::move(parts)), ids_(std::move(ids)), cost_(parts_.size(), kUnknown), depth_(parts_.size(), 0) {}

  // The document's cost and its deepest chain of references, walking the
  // parts without recursion; false past a budget.
  bool fits() {
    struct Visit {
      std::uint32_t part;
      bool by_reference = false;  // how the part above reached it
      std::size_t next = 0;       // the next edge: inside first, then references
      std::uint64_t sum = 0;
      std::uint32_t depth = 0;  // references one inside the other below it
    };
    // Takes a finished part's figures into the part above; false past a
    // budget.
    const auto add = [](Visit& above, std::uint64_t cost, std::uint32_t depth, bool by_reference) {
      above.sum += cost;
      above.depth = std::max(above.depth, depth + (by_reference ? 1 : 0));
      return above.sum <= kSvgInstanceBudget && above.depth <= kSvgReferenceDepth;
    };
    std::vector<Visit> stack{{0}};
    cost_[0] = kOpen;
    while (!stack.empty()) {
      Visit& visit = stack.back();
      const Part& part = parts_[visit.part];
      if (visit.next < part.inside.size() + part.references.size()) {
        const bool reference = visit.next >= part.inside.size();
        std::uint32_t child = 0;
        if (reference) {
          const auto found = ids_.find(part.references[visit.next - part.inside.size()]);
          ++visit.next;
          if (found == ids_.end()) continue;
          child = found->second;
        } else {
          child = part.inside[visit.next++];
        }
        if (cost_[child] == kOpen) continue;  // a cycle draws nothing more
        if (cost_[child] != kUnknown) {
          if (!add(visit, cost_[child], depth_[child], reference)) return false;
          continue;
        }
        cost_[child] = kOpen;
        stack.push_back({child, reference});
        continue;
      }
      const Visit done = visit;
      stack.pop_back();
      cost_[done.part] = done.sum + part.own;
      depth_[done.part] = done.depth;
      if (cost_[done.part] > kSvgInstanceBudget) return false;
      if (!stack.empty() && !add(stack.back(), cost_[done.part], done.depth, done.by_reference)) return false;
    }
    return true;
  }

 private:
  static constexpr std::uint64_t kUnknown = ~std::uint64_t{0};
  static constexpr std::uint64_t kOpen = kUnknown - 1;
  std::vector<Part> parts_;
  std::unordered_map<std::string, std::uint32_t> ids_;
  std::vector<std::uint64_t> cost_;
  std::vector<std::uint32_t> depth_;
};

}  // namespace

bool svg_within_budget(std::string_view xml) {
  if (entities_carry_markup(xml)) return false;
  std::vector<Part> parts(1);
  std::unordered_map<std::string, std::uint32_t> ids;
  std::vector<std::uint32_t> owners{0};  // the part of each open element
  std::uint64_t elements = 0;
  XmlScanner scanner(xml);
  for (;;) {
    const XmlScanner::Event event = scanner.next();
    if (event.kind == XmlScanner::Kind::Error) return false;
    if (event.kind == XmlScanner::Kind::Done) break;
    if (event.kind == XmlScanner::Kind::End) {
      if (owners.size() > 1) owners.pop_back();
      continue;
    }
    if (event.kind != XmlScanner::Kind::Start) continue;
    if (++elements > kSvgInstanceBudget) return false;
    std::uint32_t owner = owners.back();
    const std::string id = xml_attribute(event.attributes, "id");
    if (!id.empty()) {
      const auto part = static_cast<std::uint32_t>(parts.size());
      parts[owner].inside.push_back(part);
      parts.emplace_back();
      ids.try_emplace(id, part);  // the first element of an id is the one referred to
      owner = part;
    }
    ++parts[owner].own;
    collect_references(event.attributes, parts[owner].references);
    owners.push_back(owner);
  }
  return Budget(std::move(parts), std::move(ids)).fits();
}

}  // namespace quorin::preview
