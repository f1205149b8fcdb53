#pragma once
// The scene's main camera.
namespace adv {

class Camera;
class Scene;

// The first enabled camera, in depth-first scene order, on an object that is active in the
// hierarchy and tagged "MainCamera"; nullptr when there is none.
Camera* mainCamera(Scene& scene);

}  // namespace adv
