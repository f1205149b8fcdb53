/*
 * Fills a label and an image from the saved-game record whose slot name matches. Each update
 * compares the SavedGames revision with the last one shown and refreshes on a mismatch; a language
 * change takes the same path by resetting the remembered revision. The texture is kept between
 * refreshes and made again only when the picture's size differs.
 */
#include "platform/saves/internal/save_slot_view.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/graphics/texture_store.h"
#include "platform/localization/localization.h"
#include "platform/reflect/type_registry.h"
#include "platform/saves/saved_games.h"
#include "platform/text/utf.h"

namespace adv {

void SaveSlotView::reflect(TypeBuilder<SaveSlotView>& type) {
  type.summary("Shows a saved-game slot: its picture, play time, room and when it was saved.")
      .field("slot", &SaveSlotView::slot)
      .field("label", &SaveSlotView::label)
      .field("picture", &SaveSlotView::picture)
      .field("format", &SaveSlotView::format)
      .field("emptyText", &SaveSlotView::emptyText)
      .op("refresh", &SaveSlotView::refresh);
}

std::string playTimeText(double seconds) {
  // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
  if (!(seconds > 0)) seconds = 0;
  // The cap keeps huge or infinite values within int64_t for the cast. 3725.9 floors to 3725,
  // giving 1 hour, 62 % 60 = 2 minutes and 5 seconds: "1:02:05".
  auto s = static_cast<int64_t>(std::floor(std::min(seconds, 1e12)));
  return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

void SaveSlotView::onStart() {
  // A language chosen later shows the room names in it (refreshed at the next update).
  languageSubscription_ =
      scene().service<Localization>().subscribe([this] { shownRevision_ = ~uint64_t{0}; });
  refresh();
}

void SaveSlotView::onDestroy() {
  // The callback captures this, so it must be removed before the component goes; 0 means onStart
  // never subscribed.
  if (languageSubscription_)
    if (auto* loc = scene().findService<Localization>()) loc->unsubscribe(languageSubscription_);
}

void SaveSlotView::onUpdate() {
  if (SavedGames::of(scene()).revision() != shownRevision_) refresh();
}

void SaveSlotView::refresh() {
  SavedGames& saves = SavedGames::of(scene());
  // Stored before the early returns below, so a view without a picture does not refresh again on
  // every update.
  shownRevision_ = saves.revision();
  std::string name = u8(slot);
  const SlotRecord* found = nullptr;
  // `found` points to a record reached through `all`, so `all` must stay in scope until the pixels
  // are copied.
  auto all = saves.slots();
  for (auto& r : all)
    if (r.slot == name) found = &r;
  if (Text* t = label.get()) {
    if (!found) {
      t->setText(emptyText);
    } else {
      std::string line = u8(format);
      auto replace = [&](std::string_view key, const std::string& value) {
        for (size_t at; (at = line.find(key)) != std::string::npos;)
          line.replace(at, key.size(), value);
      };
      replace("{scene}", found->scene);
      Localization& loc = scene().service<Localization>();
      std::string room = "Rooms/" + found->scene;
      replace("{room}", loc.hasTerm(room) ? u8(loc.translate(room)) : found->scene);
      replace("{playTime}", playTimeText(found->playTime));
      replace("{savedAt}", found->savedAt);
      t->setText(utf8ToUtf16(line));
    }
  }
  RawImage* image = picture.get();
  if (!image) return;
  // An empty slot shows no picture at all (not the image's plain rectangle).
  const bool shown = found && found->pictureWidth > 0 && found->pictureHeight > 0;
  image->setEnabled(shown);
  if (!shown) {
    image->texture = nullptr;
    return;
  }
  Texture2D* tex = texture_.get();
  // A 320x180 texture is reused for another 320x180 picture; a new size needs a new one.
  if (!tex || tex->width() != found->pictureWidth || tex->height() != found->pictureHeight) {
    auto made = scene().service<TextureStore>().create(found->pictureWidth, found->pictureHeight,
                                                       TextureFormat::RGBA32, false);
    if (!made) return;
    tex = *made;
    tex->setName("saved game slot " + name);
    texture_ = tex;
  }
  // Four bytes make one pixel in R, G, B, A order: 16 bytes give 4 pixels.
  std::vector<Color32> pixels(found->picture.size() / 4);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = {found->picture[i * 4], found->picture[i * 4 + 1], found->picture[i * 4 + 2],
                 found->picture[i * 4 + 3]};
  (void)tex->setPixels32({0, 0, found->pictureWidth, found->pictureHeight}, pixels);
  tex->upload();
  image->texture = tex;
}

}  // namespace adv
