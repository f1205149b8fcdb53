#include "platform/scene_files/json_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/wording.h"
#include "platform/log/outside_text.h"
#include "platform/scene_files/json_positions.h"
#include "platform/core/files_read.h"
#include "platform/text/utf.h"

namespace adv {
namespace {

using nlohmann::json;

constexpr char16_t kMarker = 0xFDEF;       // introduces an escaped lone surrogate
constexpr char16_t kPayloadBase = 0xE000;  // U+E000 + (surrogate - 0xD800)
constexpr std::string_view kMarkerUtf8 = "\xEF\xB7\xAF";

bool isHigh(unsigned u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(unsigned u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// Reads the 4 hex digits of a \u escape starting at `at` (just after "\u").
bool readHex4(std::string_view s, size_t at, unsigned& out) {
  if (at + 4 > s.size()) return false;
  out = 0;
  for (size_t k = at; k < at + 4; ++k) {
    char c = s[k];
    unsigned d;
    if (c >= '0' && c <= '9')
      d = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      d = static_cast<unsigned>(c - 'A' + 10);
    else
      return false;
    out = out * 16 + d;
  }
  return true;
}

void appendEscape(std::string& out, unsigned unit) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04x", unit);
  out += buf;
}

std::string location(std::string_view text, std::string_view fileName, size_t offset) {
  if (offset > text.size()) offset = text.size();
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') ++line, lineStart = i + 1;
  return std::string(fileName) + ":" + std::to_string(line) + ":" +
         std::to_string(offset - lineStart + 1);
}

// The text nlohmann-json parses: lone-surrogate escapes and real U+FDEF rewritten to the
// marker form, nesting depth checked. `shifts` maps offsets of the result back to the
// source: (offset in the result after which `added` more bytes precede, added).
struct Prepared {
  std::string text;
  std::vector<std::pair<size_t, size_t>> shifts;
  // The first NUL byte outside a string: the parser takes it for the end of the text, which
  // would let a document cut short by zeros load as if it were whole.
  std::optional<size_t> nul;   // its offset in `text`
  size_t nulSourceOffset = 0;  // and in the source
  size_t sourceOffset(size_t offset) const {
    size_t added = 0;
    for (auto& [at, total] : shifts) {
      if (at > offset) break;
      added = total;
    }
    return offset >= added ? offset - added : 0;
  }
};

Result<Prepared> prepare(std::string_view src, std::string_view fileName) {
  Prepared p;
  p.text.reserve(src.size());
  size_t added = 0;
  auto rewrote = [&](size_t sourceBytes, size_t start) {
    added += p.text.size() - start - sourceBytes;
    p.shifts.emplace_back(p.text.size(), added);
  };
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < src.size();) {
    char c = src[i];
    if (!inString) {
      if (c == '"') {
        inString = true;
      } else if (c == '[' || c == '{') {
        if (++depth > kMaxJsonDepth)
          return fail(location(src, fileName, i) + ": nesting deeper than " +
                      std::to_string(kMaxJsonDepth) + " levels");
      } else if ((c == ']' || c == '}') && depth > 0) {
        --depth;
      } else if (c == '\0' && !p.nul) {
        p.nul = p.text.size();
        p.nulSourceOffset = i;
      }
      p.text += c;
      ++i;
      continue;
    }
    if (c == '"') {
      inString = false;
      p.text += c;
      ++i;
    } else if (c == '\\') {
      unsigned u, v;
      if (i + 1 < src.size() && src[i + 1] == 'u' && readHex4(src, i + 2, u)) {
        size_t start = p.text.size();
        if (isHigh(u) && i + 8 < src.size() && src[i + 6] == '\\' && src[i + 7] == 'u' &&
            readHex4(src, i + 8, v) && isLow(v)) {
          p.text.append(src.substr(i, 12));  // a well-formed pair
          i += 12;
        } else if (isHigh(u) || isLow(u)) {
          appendEscape(p.text, kMarker);
          appendEscape(p.text, kPayloadBase + (u - 0xD800));
          rewrote(6, start);
          i += 6;
        } else if (u == kMarker) {
          appendEscape(p.text, kMarker);
          appendEscape(p.text, kMarker);
          rewrote(6, start);
          i += 6;
        } else {
          p.text.append(src.substr(i, 6));
          i += 6;
        }
      } else {
        // Other escapes (and malformed ones, which the parser reports) pass unchanged.
        size_t n = i + 1 < src.size() ? 2 : 1;
        p.text.append(src.substr(i, n));
        i += n;
      }
    } else if (src.substr(i, 3) == kMarkerUtf8) {
      size_t start = p.text.size();
      p.text += kMarkerUtf8;
      p.text += kMarkerUtf8;
      rewrote(3, start);
      i += 3;
    } else {
      p.text += c;
      ++i;
    }
  }
  return p;
}

// An iterator over the parsed text that leaves its place where the parser's events can read
// it, so that they know how far the parser has read.
class CountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;
  CountingIterator() = default;
  CountingIterator(const char* p, const char** place) : p_(p), place_(place) {}
  reference operator*() const { return *p_; }
  CountingIterator& operator++() {
    ++p_;
    if (place_) *place_ = p_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator old = *this;
    ++*this;
    return old;
  }
  bool operator==(const CountingIterator& o) const { return p_ == o.p_; }
  bool operator!=(const CountingIterator& o) const { return p_ != o.p_; }

 private:
  const char* p_ = nullptr;
  const char** place_ = nullptr;
};

// Builds the document from parser events; a duplicate key stops the parse. With positions,
// also notes where each value and key starts.
class DomBuilder {
 public:
  DomBuilder(JsonPositions* positions, const char* text) : positions_(positions), text_(text) {}

  bool null() { return put(nullptr); }
  bool boolean(bool v) { return put(v); }
  bool number_integer(json::number_integer_t v) { return put(v); }
  bool number_unsigned(json::number_unsigned_t v) { return put(v); }
  bool number_float(json::number_float_t v, const std::string&) { return put(v); }
  bool string(std::string& v) { return put(std::move(v)); }
  bool binary(json::binary_t& v) { return put(std::move(v)); }
  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& k) {
    Level& top = stack_.back();
    if (top.node->contains(k)) {
      error = "key " + inQuotes(k) + " is given twice in " + pointer();
      return false;
    }
    top.key = k;
    slot_ = &(*top.node)[k];
    if (positions_) positions_->keys.emplace_back(slot_, tokenStart());
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const json::exception& ex) {
    // The parser counts the characters it has read: the last one is where it stopped.
    errorPosition = position > 0 ? position - 1 : 0;
    numberTooLarge = ex.id == 406;
    error = ex.what();
    parserError = true;
    return false;
  }

  json root;
  std::string error;
  size_t errorPosition = 0;
  bool parserError = false;
  bool numberTooLarge = false;
  const char* read = nullptr;  // how far the parser has read (with positions)

 private:
  struct Level {
    json* node;
    std::string key;   // last key read (objects)
    size_t count = 0;  // elements so far (arrays)
    // Scalars of an array and where they start: their places are final once it closes.
    std::vector<std::pair<size_t, uint32_t>> scalars;
  };

  // Where the token of the event being handled starts: after what the last event had read,
  // past the blanks and separators between them.
  uint32_t tokenStart() {
    const char* p = last_ ? last_ : text_;
    while (p < read && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ',' ||
                        *p == ':'))
      ++p;
    last_ = read;
    return static_cast<uint32_t>(p - text_);
  }

  json* place(json&& v) {
    if (stack_.empty()) {
      root = std::move(v);
      return &root;
    }
    Level& top = stack_.back();
    if (top.node->is_array()) {
      ++top.count;
      top.node->push_back(std::move(v));
      return &top.node->back();
    }
    *slot_ = std::move(v);
    return slot_;
  }
  bool put(json&& v) {
    if (!positions_) {
      place(std::move(v));
      return true;
    }
    uint32_t at = tokenStart();
    json* node = place(std::move(v));
    if (!stack_.empty() && stack_.back().node->is_array())
      stack_.back().scalars.emplace_back(stack_.back().count - 1, at);
    else
      positions_->values.emplace_back(node, at);
    return true;
  }
  bool open(json&& v) {
    uint32_t at = positions_ ? tokenStart() : 0;
    json* node = place(std::move(v));
    if (positions_) positions_->values.emplace_back(jsonNodeKey(*node), at);
    stack_.push_back({node, {}, 0, {}});
    return true;
  }
  bool close() {
    if (positions_) {
      Level& top = stack_.back();
      for (auto& [i, at] : top.scalars) positions_->values.emplace_back(&(*top.node)[i], at);
      last_ = read;
    }
    stack_.pop_back();
    return true;
  }
  // Where the current object sits, as a JSON pointer ("/objects/0/components/1").
  std::string pointer() const {
    std::string out;
    for (size_t i = 0; i + 1 < stack_.size(); ++i) {
      const Level& l = stack_[i];
      out += "/" + (l.node->is_array() ? std::to_string(l.count - 1) : l.key);
    }
    return out.empty() ? "the top-level object" : "the object at " + out;
  }

  std::vector<Level> stack_;
  json* slot_ = nullptr;
  JsonPositions* positions_;
  const char* text_;
  const char* last_ = nullptr;
};

// nlohmann-json messages: "[json.exception.parse_error.101] parse error at line 1,
// column 9: syntax error while parsing value - invalid literal; last read: 'x'".
std::string parserMessage(std::string_view what) {
  if (auto close = what.find("] "); what.substr(0, 1) == "[" && close != std::string_view::npos)
    what.remove_prefix(close + 2);
  if (what.substr(0, 15) == "parse error at ") {
    if (auto colon = what.find(": "); colon != std::string_view::npos)
      what.remove_prefix(colon + 2);
  }
  return std::string(what);
}

// Parser messages quote the text they read: spell the rewritten escapes as the source did.
std::string undoRewrites(std::string message) {
  std::string out;
  out.reserve(message.size());
  for (size_t i = 0; i < message.size();) {
    unsigned payload;
    if (i + 12 <= message.size() && message.compare(i, 6, "\\ufdef") == 0 &&
        message.compare(i + 6, 2, "\\u") == 0 && readHex4(message, i + 8, payload)) {
      if (payload == kMarker) {
        out += "\\ufdef";
        i += 12;
        continue;
      }
      if (payload >= kPayloadBase && payload < kPayloadBase + 0x800u) {
        appendEscape(out, 0xD800 + (payload - kPayloadBase));
        i += 12;
        continue;
      }
    }
    if (message.compare(i, 6, std::string(kMarkerUtf8) + std::string(kMarkerUtf8)) == 0) {
      out += kMarkerUtf8;
      i += 6;
      continue;
    }
    out += message[i++];
  }
  return out;
}

template <class J>
std::string scalarText(const J& j) {
  return j.dump(-1, ' ', false, J::error_handler_t::replace);
}

// Indented JSON, except that an array of plain values stays on one line ("[2, 0, 3]"), the
// way vectors and colours read best.
template <class J>
void writeIndented(const J& j, int indent, int level, std::string& out) {
  auto newline = [&](int l) {
    out += '\n';
    out.append(static_cast<size_t>(indent * l), ' ');
  };
  if (j.is_object() && !j.empty()) {
    out += '{';
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!first) out += ',';
      first = false;
      newline(level + 1);
      out += scalarText(J(it.key()));
      out += ": ";
      writeIndented(it.value(), indent, level + 1, out);
    }
    newline(level);
    out += '}';
  } else if (j.is_array() && !j.empty()) {
    bool flat = std::none_of(j.begin(), j.end(), [](const J& e) { return e.is_structured(); });
    out += '[';
    for (size_t i = 0; i < j.size(); ++i) {
      if (i) out += flat ? ", " : ",";
      if (!flat) newline(level + 1);
      writeIndented(j[i], indent, level + 1, out);
    }
    if (!flat) newline(level);
    out += ']';
  } else {
    out += scalarText(j);
  }
}

template <class J>
std::string write(const J& j, int indent) {
  std::string s;
  if (indent < 0)
    s = scalarText(j);
  else
    writeIndented(j, indent, 0, s);
  return readableText(s);
}

}  // namespace

Result<json> parseJson(std::string_view text, std::string_view fileName,
                       JsonPositions* positions) {
  if (text.size() > kMaxJsonBytes)
    return fail(std::string(fileName) + ": larger than the limit of " +
                std::to_string(kMaxJsonBytes >> 20) + " MiB");
  auto prepared = prepare(text, fileName);
  if (!prepared) return fail(prepared.error());
  const std::string& parsed = prepared->text;
  DomBuilder builder(positions, parsed.data());
  bool ok = false;
  try {
    if (positions) {
      *positions = JsonPositions{};
      positions->shifts = prepared->shifts;
      positions->lineStarts.push_back(0);
      for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') positions->lineStarts.push_back(i + 1);
      builder.read = parsed.data();
      ok = json::sax_parse(CountingIterator(parsed.data(), &builder.read),
                           CountingIterator(parsed.data() + parsed.size(), nullptr), &builder);
    } else {
      ok = json::sax_parse(parsed, &builder);
    }
  } catch (const std::exception& e) {
    return fail(std::string(fileName) + ": " + outsideText(parserMessage(e.what())));
  }
  // Parsing stops at a NUL outside a string as if the text ended there; unless the text is
  // wrong before it, the NUL itself is the error.
  const bool stoppedAtNul =
      prepared->nul && (ok || (builder.parserError && builder.errorPosition >= *prepared->nul));
  if (stoppedAtNul)
    return fail(location(text, fileName, prepared->nulSourceOffset) +
                ": syntax error: a NUL byte outside a string");
  if (ok) return std::move(builder.root);
  if (!builder.parserError) return fail(std::string(fileName) + ": " + readableText(builder.error));
  size_t at = builder.errorPosition;
  if (builder.numberTooLarge)  // point at the number's first character, not its last
    while (at > 0 && std::string_view("0123456789+-.eE").find(prepared->text[at - 1]) !=
                         std::string_view::npos)
      --at;
  // The parser quotes what it last read, which may hold bytes that are not UTF-8 (and so
  // may the file's name): the message is made well-formed text.
  return fail(outsideText(location(text, fileName, prepared->sourceOffset(at)) + ": " +
                          undoRewrites(parserMessage(builder.error))));
}

Result<json> readJsonFile(const std::string& path, JsonPositions* positions) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return fail(path + ": is a directory");
  noteFileRead(path);  // a broken file too: mending it is a change to watch for
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(path + ": cannot open: " + std::strerror(errno));
  std::string text;
  char buf[1 << 16];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxJsonBytes)
      return fail(path + ": larger than the limit of " + std::to_string(kMaxJsonBytes >> 20) +
                  " MiB");
  }
  if (in.bad()) return fail(path + ": read error");
  return parseJson(text, path, positions);
}

std::u16string textFromJson(std::string_view utf8) {
  std::u16string s = utf8ToUtf16(utf8);
  if (utf8.find(kMarkerUtf8) == std::string_view::npos) return s;
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == kMarker && i + 1 < s.size()) {
      char16_t next = s[i + 1];
      if (next == kMarker) {
        out += kMarker;
        ++i;
        continue;
      }
      if (next >= kPayloadBase && next < kPayloadBase + 0x800) {
        out += static_cast<char16_t>(0xD800 + (next - kPayloadBase));
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

std::string textToJson(std::u16string_view text) {
  bool plain = true;
  for (size_t i = 0; i < text.size() && plain; ++i) {
    char16_t c = text[i];
    if (c == kMarker || isLow(c))
      plain = false;
    else if (isHigh(c)) {
      if (i + 1 < text.size() && isLow(text[i + 1]))
        ++i;
      else
        plain = false;
    }
  }
  if (plain) return utf16ToUtf8(text);
  std::u16string marked;
  marked.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (isHigh(c) && i + 1 < text.size() && isLow(text[i + 1])) {
      marked += c;
      marked += text[++i];
    } else if (isHigh(c) || isLow(c)) {
      marked += kMarker;
      marked += static_cast<char16_t>(kPayloadBase + (c - 0xD800));
    } else if (c == kMarker) {
      marked += kMarker;
      marked += kMarker;
    } else {
      marked += c;
    }
  }
  return utf16ToUtf8(marked);
}

std::string readableText(std::string_view s) {
  if (s.find(kMarkerUtf8) == std::string_view::npos) return std::string(s);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    if (s.compare(i, 3, kMarkerUtf8) != 0) {
      out += s[i++];
      continue;
    }
    if (s.compare(i + 3, 3, kMarkerUtf8) == 0) {
      out += kMarkerUtf8;
      i += 6;
      continue;
    }
    auto b = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    // U+E000..U+E7FF is EE 80 80 .. EE 9F BF.
    if (b(i + 3) == 0xEE && b(i + 4) >= 0x80 && b(i + 4) <= 0x9F && b(i + 5) >= 0x80 &&
        b(i + 5) <= 0xBF) {
      unsigned cp = ((b(i + 4) & 0x3Fu) << 6) | (b(i + 5) & 0x3Fu);  // offset from U+E000
      appendEscape(out, 0xD800 + cp);
      i += 6;
      continue;
    }
    out += kMarkerUtf8;
    i += 3;
  }
  return out;
}

std::string writeJson(const json& j, int indent) {
  return write(j, indent);
}
std::string writeJson(const nlohmann::ordered_json& j, int indent) {
  return write(j, indent);
}

std::string_view jsonKindName(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "bool";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "int";
    case json::value_t::number_float:
      return "float";
    case json::value_t::string:
      return "string";
    case json::value_t::array:
      return "array";
    case json::value_t::object:
      return "object";
    default:
      return "binary";
  }
}

}  // namespace adv
