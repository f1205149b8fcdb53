#pragma once
// Reading and writing the JSON text of content files (scenes, scripted steps, dumps).
//
// Reading is bounded: a text over kMaxJsonBytes or nested deeper than kMaxJsonDepth is
// refused while parsing, before any value is built, so no input can exhaust the stack.
// Every error names the file, and the line and column where one applies. A key given twice
// in one object is an error (content would otherwise lose one of the two silently).
//
// JSON may escape a lone UTF-16 surrogate ("\ud800"), which the engine's UTF-16 text must
// keep. The parser carries each one through its UTF-8 strings as the noncharacter U+FDEF
// followed by U+E000 + (surrogate - 0xD800), and a real U+FDEF as U+FDEF U+FDEF;
// textFromJson() decodes that form, textToJson() produces it, and writeJson() turns it back
// into "\udXXX" escapes. Code reading text from parsed content uses textFromJson(); a message
// that quotes parsed content text shows it through readableText().
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/result.h"

namespace adv {

inline constexpr size_t kMaxJsonBytes = size_t{64} << 20;  // 64 MiB
inline constexpr int kMaxJsonDepth = 200;                  // nested arrays and objects

class JsonPositions;

// Parses JSON text; errors read "FILE:LINE:COLUMN: what" (or "FILE: what"). With
// `positions`, also notes where each value starts (json_positions.h).
Result<nlohmann::json> parseJson(std::string_view text, std::string_view fileName,
                                 JsonPositions* positions = nullptr);
// Reads and parses a file, refusing files over kMaxJsonBytes.
Result<nlohmann::json> readJsonFile(const std::string& path, JsonPositions* positions = nullptr);

// The UTF-16 text of a JSON string produced by parseJson (or textToJson).
std::u16string textFromJson(std::string_view utf8);
// A JSON string for UTF-16 text, lossless through writeJson and parseJson.
std::string textToJson(std::u16string_view text);
// Parsed content text (or a message holding some) as a reader sees it: each lone surrogate
// as its "\udXXX" escape, everything else as written. Apply it once to a message.
std::string readableText(std::string_view parsed);

// Serialises JSON, indented (arrays of plain values on one line) or, with indent < 0, on
// one line; lone surrogates are written as "\udXXX" escapes.
std::string writeJson(const nlohmann::json& json, int indent = 2);
std::string writeJson(const nlohmann::ordered_json& json, int indent = 2);

// The JSON kind of a value for messages: "null", "bool", "int", "float", "string",
// "array", "object".
std::string_view jsonKindName(const nlohmann::json& json);

}  // namespace adv
