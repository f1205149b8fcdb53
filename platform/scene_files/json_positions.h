#pragma once
// Where the values of a parsed JSON document start in its text, so that an error about a
// value, an object or a key can say "room.json:12:5:". parseJson (json_text.h) fills one when
// asked; a node is found by its address in the parsed document, so the document must be the
// one parsed (a copy has no positions).
//
// Code that reads content and fails on a node puts a mark of the node into its message
// (markJson); whoever holds the positions turns the innermost mark into the position after
// the file name and drops the others (placeMarks). Marks of discarded errors go with them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace adv {

struct TextPosition {
  size_t line = 0;    // from 1
  size_t column = 0;  // from 1, in bytes
};

class JsonPositions {
 public:
  // Where a value starts: an object's "{", an array's "[", a scalar's first character.
  std::optional<TextPosition> of(const nlohmann::json& value) const;
  // Where the key of an object member starts, given the member's value; else the value's.
  std::optional<TextPosition> keyOf(const nlohmann::json& memberValue) const;
  // The same by the addresses marks hold: jsonNodeKey(value), and a member's own address.
  std::optional<TextPosition> ofKey(const void* valueKey) const;
  std::optional<TextPosition> ofMember(const void* member) const;

  // Filled while parsing (json_text.cpp).
  using Entry = std::pair<const void*, uint32_t>;  // node, offset in the parsed text
  std::vector<Entry> values, keys;
  std::vector<std::pair<size_t, size_t>> shifts;  // parsed text to source (see json_text.cpp)
  std::vector<size_t> lineStarts;                 // source offsets

 private:
  std::optional<TextPosition> find(const std::vector<Entry>& list, const void* node) const;
  void sort() const;
  TextPosition positionOf(size_t parsedOffset) const;
  mutable bool sorted_ = false;
};

// The address by which positions know a node: a structured value's content, else the node.
const void* jsonNodeKey(const nlohmann::json& node);

// A mark of a node (or of the key of the member whose value it is, falling back on the
// value) for a message.
std::string markJson(const nlohmann::json& node);
std::string markJsonKey(const nlohmann::json& memberValue);

// The message with its marks placed: "FILE: rest" becomes "FILE:LINE:COLUMN: rest" for the
// innermost (last) mark that `positions` knows, and every mark is dropped. With no
// positions, or a message that does not start with the file's name, the marks are dropped.
std::string placeMarks(std::string_view message, const JsonPositions* positions,
                       std::string_view fileName);

// "FILE:LINE:COLUMN: rest" read back: the position of a message that starts with one.
std::optional<TextPosition> messagePosition(std::string_view message, std::string_view fileName);

}  // namespace adv
