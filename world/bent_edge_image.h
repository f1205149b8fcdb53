#pragma once
// BentEdgeImage: an image whose right-hand edge is free. After the image's own mesh is built,
// its vertices 2 and 3 (top-right and bottom-right of a simple image) move to the points of
// the MeshValues on the same object; colours and picture coordinates stay, so the picture
// stretches over the quadrilateral. The numbers are read whenever the mesh is built. Without
// MeshValues, or with a number that is not finite, the image draws unbent.
#include "platform/ui/image.h"
#include "platform/ui/ui_mesh.h"

namespace adv {

class MeshValues;

class BentEdgeImage : public Image, public MeshModifier {
  ADV_COMPONENT(BentEdgeImage, "testmesh")
 public:
  void onCreate() override;
  void modifyMesh(UiMesh& mesh) override;

  static void reflect(TypeBuilder<BentEdgeImage>& type);

 private:
  Ref<MeshValues> mv_;
};

}  // namespace adv
