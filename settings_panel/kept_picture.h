#pragma once
// Shows a kept picture (see CaptureFrame's keepAs) in the raw image on its object: every
// frame, the texture kept under `pictureName` becomes the image's texture once there is one,
// so a painting made in a mini-game hangs in the room the player comes back to.
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/raw_image.h"

namespace adv {

template <class T>
class TypeBuilder;

class KeptPicture : public Component {
  ADV_COMPONENT(KeptPicture, "KeptPicture")
 public:
  std::string pictureName;

  void onCreate() override { image_ = getComponent<RawImage>(); }
  void onStart() override { show(); }
  void onUpdate() override { show(); }
  static void reflect(TypeBuilder<KeptPicture>& type);

 private:
  void show();
  Ref<RawImage> image_;
};

}  // namespace adv
