/*
 * Finds font files, opens them through SDL_ttf and keeps both results for the life of the process.
 * A request goes through two caches: `resolved_` turns name and folder into a path, then `faces_`
 * turns path, size and style into an open face. Failures are stored in both as well, so the same
 * failing search or open is neither repeated nor logged again. Callers get borrowed pointers,
 * which the library closes itself.
 */
#include "platform/fonts/font_library.h"

#include <algorithm>
#include <filesystem>

#include <SDL_ttf.h>

#include "platform/files/file_search.h"
#include "platform/log/log.h"

namespace adv {

namespace {
const char* const kSystemFontFolders[] = {"/usr/share/fonts/truetype/dejavu",
                                          "/usr/share/fonts/truetype/wqy"};

// The scene's folder first ("" is the working directory, where a scene named without a
// folder lies), then the system's font folders.
FileSearch findFontFile(const std::string& name, const std::string& folder) {
  std::filesystem::path relative(name);
  if (name.empty() || relative.is_absolute()) return {};
  // Any ".." part refuses the name, even in "a/../b.ttf". The empty `tried` list this returns is
  // how face() knows to log a name outside the folder.
  for (auto& part : relative)
    if (part == "..") return {};
  std::vector<std::string> folders = {folder};
  for (const char* system : kSystemFontFolders) folders.emplace_back(system);
  return searchFolders(name, folders);
}
}  // namespace

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ready_) engineLog().errorf("Fonts: cannot start the font engine: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Faces have to be closed before TTF_Quit; null entries are opens that failed.
  for (auto& [key, font] : faces_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

FontFace* FontLibrary::open(const std::string& path, int size, bool bold, bool italic) {
  auto key = std::make_tuple(path, size, bold, italic);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (font) {
    // The style is set on the face itself, which is why bold and italic are part of the key: a
    // shared face would change under its other users.
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
  } else {
    engineLog().errorf("Fonts: cannot open {}: {}", path, TTF_GetError());
  }
  faces_.emplace(key, font);
  return font;
}

FontFace* FontLibrary::face(const std::string& file, const std::string& contentFolder, int size,
                            bool bold, bool italic) {
  if (!ready_) return nullptr;
  // Clamped before the lookup, so sizes 900 and 500 share one face.
  size = std::clamp(size, 1, 500);
  // The newline keeps the pairs "a" + "bc" and "ab" + "c" from making the same key.
  std::string key = file + '\n' + contentFolder;
  auto it = resolved_.find(key);
  if (it == resolved_.end()) {
    FileSearch search = findFontFile(file, contentFolder);
    if (search.found.empty() && file != kDefaultFont)
      engineLog().errorf("Fonts: no font file {} (looked for {}); drawing with {}", file,
                         search.tried.empty() ? std::string("none: a name outside the scene's folder")
                                              : search.triedText(),
                         kDefaultFont);
    it = resolved_.emplace(key, search.found).first;
  }
  FontFace* font = it->second.empty() ? nullptr : open(it->second, size, bold, italic);
  // Recurses one level at most, since the inner call has the default's name and returns whatever
  // it gets.
  if (!font && file != kDefaultFont) return face(kDefaultFont, {}, size, bold, italic);
  return font;
}

FontFace* FontLibrary::faceFor(FontFace* primary, char32_t c, int size, bool bold, bool italic) {
  if (!primary || TTF_GlyphIsProvided32(primary, c)) return primary;
  FontFace* fallback = face(kFallbackFont, {}, size, bold, italic);
  return fallback && TTF_GlyphIsProvided32(fallback, c) ? fallback : primary;
}

}  // namespace adv
