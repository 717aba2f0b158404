#pragma once

#include <cstdint>
#include <string_view>

#include <pugixml.hpp>

// Small pugixml helpers of the zip+XML workbook readers, which meet the
// same elements with and without namespace prefixes.
namespace quorin::preview::xml {

// The name without its "prefix:".
inline std::string_view local_name(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}
inline bool is(const pugi::xml_node& node, std::string_view local) { return local_name(node.name()) == local; }

// The first child element with that local name.
inline pugi::xml_node child(const pugi::xml_node& node, std::string_view local) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element && is(c, local)) return c;
  }
  return {};
}

// The attribute with that local name, whatever its prefix.
inline pugi::xml_attribute attribute(const pugi::xml_node& node, std::string_view local) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (local_name(a.name()) == local) return a;
  }
  return {};
}

// Parses a part in place (the buffer must outlive the document); false on
// malformed XML.
inline bool parse(pugi::xml_document& document, std::string& part) {
  return document.load_buffer_inplace(part.data(), part.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                                      pugi::encoding_utf8);
}

}  // namespace quorin::preview::xml
