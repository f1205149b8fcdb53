/*
 * Looks the texture up by name on each call of show(), so a picture kept later, or replaced under
 * the same name, is picked up by the next update.
 */
#include "settings_panel/kept_picture.h"

#include "platform/graphics/texture_store.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"

namespace adv {

void KeptPicture::reflect(TypeBuilder<KeptPicture>& type) {
  type.summary("Shows the picture kept under a name in the raw image on its object.")
      .needs<RawImage>()
      .field("pictureName", &KeptPicture::pictureName);
}

void KeptPicture::show() {
  RawImage* image = image_.get();
  if (!image) return;
  Texture2D* kept = scene().service<TextureStore>().kept(pictureName);
  // With nothing kept the image stays as it is; the comparison avoids assigning the same texture
  // every frame.
  if (kept && image->texture.get() != kept) image->texture = kept;
}

}  // namespace adv
