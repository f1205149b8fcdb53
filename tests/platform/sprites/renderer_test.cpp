// Renderer bounds, sorting layers and the sprites a scene file declares.
#include <gtest/gtest.h>

#include "platform/scene_files/content_context.h"
#include "platform/scene_files/json_text.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/geometry/mesh_filter.h"
#include "platform/physics/box_collider.h"
#include "platform/graphics/texture_store.h"
#include "platform/physics/mesh_collider.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/sprites/mesh_renderer.h"
#include "platform/sprites/particle_system.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"
#include "tests/platform/graphics/picture_kit.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

// Checks the world-space boxes that renderers report, then how sprites, sorting layers and
// materials declared in scene JSON reach the components that draw. The bounds tests build a bare
// Scene in code, with no files, and compare boxes through this helper, which copies the vectors
// into arrays so that one loop can name the failing axis. The SpriteContent tests first write
// small pictures into a temporary folder and register the platform types, then load JSON text as
// if it lay in that folder and look at the resulting components or at the error text. The last
// test adds a sprite to a scene's library without any scene file.
void expectBounds(const Bounds& b, Vector3 min, Vector3 max, const char* what) {
  for (int axis = 0; axis < 3; ++axis) {
    float lo[] = {b.min().x, b.min().y, b.min().z}, hi[] = {b.max().x, b.max().y, b.max().z};
    float wantLo[] = {min.x, min.y, min.z}, wantHi[] = {max.x, max.y, max.z};
    EXPECT_NEAR(lo[axis], wantLo[axis], 1e-5f) << what << " axis " << axis;
    EXPECT_NEAR(hi[axis], wantHi[axis], 1e-5f) << what << " axis " << axis;
  }
}

TEST(SpriteRenderer, BoundsFollowPivotScaleFlipAndTurn) {
  // A 200 x 100 pixel picture at 100 pixels per unit: 2 x 1 units.
  struct Case {
    const char* what;
    Vector2 pivot;
    Vector3 scale;
    bool flipX, flipY;
    float turn;        // degrees about z
    Vector3 min, max;  // relative to the object at (10, 20, 5)
  };
  // The box follows from size and pivot: an x pivot of 1.5 on a 2-unit width puts the left edge at
  // -1.5 * 2 = -3 and the right edge at -1. Turning by 90 degrees sends the corner (2, 1) to (-1,
  // 2), so the box becomes 1 wide and 2 high, reaching left of the object.
  const Case cases[] = {
      {"centre pivot", {0.5f, 0.5f}, {1, 1, 1}, false, false, 0, {-1, -0.5f, 0}, {1, 0.5f, 0}},
      {"bottom-left pivot", {0, 0}, {1, 1, 1}, false, false, 0, {0, 0, 0}, {2, 1, 0}},
      {"scaled", {0, 0}, {2, 3, 1}, false, false, 0, {0, 0, 0}, {4, 3, 0}},
      {"flipped about the pivot", {0, 0}, {1, 1, 1}, true, true, 0, {-2, -1, 0}, {0, 0, 0}},
      {"flipped, centre pivot",
       {0.5f, 0.5f},
       {1, 1, 1},
       true,
       false,
       0,
       {-1, -0.5f, 0},
       {1, 0.5f, 0}},
      {"pivot outside", {1.5f, 0}, {1, 1, 1}, false, false, 0, {-3, 0, 0}, {-1, 1, 0}},
      {"turned a quarter", {0, 0}, {1, 1, 1}, false, false, 90, {-1, 0, 0}, {0, 2, 0}},
      {"mirrored by scale", {0, 0}, {-1, 1, 1}, false, false, 0, {-2, 0, 0}, {0, 1, 0}},
  };
  // A new scene per case keeps the scale, turn and flips of one case out of the next.
  for (const Case& c : cases) {
    Scene scene;
    SceneObject* o = scene.createObject("Sprite");
    o->transform().setPosition({10, 20, 5});
    o->transform().setLocalScale(c.scale);
    o->transform().setLocalEulerAngles({0, 0, c.turn});
    auto* r = o->addComponent<SpriteRenderer>();
    // The sprite has neither a texture nor an explicit pixelsPerUnit, so the expected 2 x 1 units
    // rest on the default of 100 and on bounds() needing only the rectangle and the pivot.
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 200, 100};
    sprite->pivot = c.pivot;
    r->setSprite(sprite);
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    Vector3 at{10, 20, 5};
    expectBounds(r->bounds(), at + c.min, at + c.max, c.what);
  }
}

TEST(SpriteRenderer, WithoutASpriteTheBoundsAreAnEmptyBoxAtTheObject) {
  Scene scene;
  SceneObject* o = scene.createObject("Empty");
  o->transform().setPosition({1, 2, 3});
  EXPECT_EQ(o->addComponent<SpriteRenderer>()->bounds(), Bounds({1, 2, 3}, {}));
  EXPECT_EQ(o->addComponent<MeshRenderer>()->bounds(), Bounds({1, 2, 3}, {}));
}

// The same renderer is asked again after each component is added, so bounds() has to look up its
// source at the time of the call; a box remembered from the first call would fail the later
// checks.
TEST(MeshRenderer, BoundsOfTheMeshFilterElseOfTheMeshColliderElseOfTheBoxCollider) {
  Scene scene;
  SceneObject* ground = scene.createObject("Ground");
  ground->transform().setPosition({0, -1, 0});
  ground->transform().setLocalScale({2, 1, 2});
  auto* renderer = ground->addComponent<MeshRenderer>();
  auto* box = ground->addComponent<BoxCollider>();
  box->size = {1, 2, 3};
  box->center = {1, 0, 0};
  // Centre and size are both scaled by (2, 1, 2) before the position is added. On x the centre 1
  // becomes 2 and the size 1 becomes 2, giving 1 to 3; on y the size 2 around -1 gives -2 to 0.
  expectBounds(renderer->bounds(), {1, -2, -3}, {3, 0, 3}, "box collider");
  // The mesh collider wins though the box collider comes first.
  ground->addComponent<MeshCollider>()->setBox({10, 0.5f, 6});
  // setBox takes full sizes, not half sizes: 10 * 2 = 20 across x, hence -10 to 10, and 0.5 high
  // around y = -1.
  expectBounds(renderer->bounds(), {-10, -1.25f, -6}, {10, -0.75f, 6}, "collider box");
  auto* filter = ground->addComponent<MeshFilter>();
  filter->mesh.vertices = {{-1, 0, -1}, {3, 0, 2}, {0, 1, 0}};
  filter->mesh.triangles = {0, 1, 2};
  // The filter was added last and still takes precedence. Its vertices span x from -1 to 3, which
  // the scale of 2 turns into -2 to 6.
  expectBounds(renderer->bounds(), {-2, -1, -2}, {6, 0, 4}, "mesh filter");
}

// Shared set-up for the tests that load content. The pictures have known sizes because the sprite
// rectangles are checked against them, and broken.png exists but holds no picture, which separates
// an unreadable file from an absent one.
class SpriteContent : public ::testing::Test {
 protected:
  SpriteContent() {
    registerPlatformTypes(types);
    writePicture(folder, "door.png", 64, 128);
    writePicture(folder, "items.png", 96, 32);
    writePicture(folder, "t.png", 4, 4);
    folder.write("broken.png", "not a picture");
  }
  // Nothing here writes sprites.json: the path only tells the loader where the text belongs, so
  // that picture names are found in the temporary folder.
  Result<std::unique_ptr<Scene>> load(const std::string& text) {
    return loadSceneText(text, folder.file("sprites.json"), types);
  }
  testing::TempDir folder;
  TypeRegistry types;
};

TEST_F(SpriteContent, RenderersNameSpritesAndSortingLayersOfTheScene) {
  auto scene = load(R"({
    "sortingLayers": ["Default", "g0", "g1"],
    "sprites": {"door": {"texture": "door.png", "rect": {"x": 0, "y": 0, "width": 64, "height": 128}, "pivot": [0.5, 0]},
                "key": {"texture": "items.png", "rect": {"x": 64, "y": 0, "width": 32, "height": 32}, "pixelsPerUnit": 32}},
    "objects": [
      {"name": "Door", "components": [
        {"type": "SpriteRenderer", "sprite": "door", "sortingLayerName": "g1", "sortingOrder": 3,
         "color": [1, 0.5, 0.5, 1], "flipX": true}]},
      {"name": "Smoke", "components": [
        {"type": "ParticleSystem", "loop": false, "duration": 0.5},
        {"type": "ParticleSystemRenderer", "sortingLayerName": "g7"}]}]})");
  // The assertion must come before the dereference below, since a failed load holds an error and
  // no scene.
  ASSERT_TRUE(scene) << scene.error();
  Scene& s = **scene;
  auto* door = s.find("Door")->getComponent<SpriteRenderer>();
  ASSERT_TRUE(door->sprite());
  EXPECT_EQ(door->sprite()->name, "door");
  // The door declares no pixelsPerUnit, so the default of 100 turns 64 x 128 pixels into 0.64 x
  // 1.28 units.
  EXPECT_EQ(door->sprite()->size(), (Vector2{0.64f, 1.28f}));
  EXPECT_EQ(door->sortingLayerName(), "g1");
  // The index is the zero-based place in the scene's sortingLayers list, where "g1" comes third.
  EXPECT_EQ(door->sortingLayerIndex(), 2);
  EXPECT_EQ(door->sortingOrder, 3);
  EXPECT_TRUE(door->flipX);

  // An undeclared layer name is kept as given; it has no drawing order.
  auto* smoke = s.find("Smoke")->getComponent<ParticleSystem>();
  ASSERT_TRUE(smoke->renderer());
  EXPECT_EQ(smoke->renderer()->sortingLayerName(), "g7");
  EXPECT_EQ(smoke->renderer()->sortingLayerIndex(), std::nullopt);

  // Content swaps sprites by name, clears them with none and reads them back by name.
  ASSERT_TRUE(types.setField(*door, "sprite", Value::text("key")));
  EXPECT_EQ(door->sprite()->pixelsPerUnit, 32);
  EXPECT_EQ(*types.getField(*door, "sprite"), Value::text("key"));
  // A refused name must leave the current sprite in place, which the next line confirms.
  EXPECT_FALSE(types.setField(*door, "sprite", Value::text("window")));
  EXPECT_EQ(door->sprite()->name, "key");
  ASSERT_TRUE(types.setField(*door, "sprite", Value()));
  EXPECT_FALSE(door->sprite());

  // A particle system that does not loop plays through its duration once.
  EXPECT_FALSE(smoke->isPlaying());
  // Ten frames of 1/60 second cover about 0.17 of the 0.5 second duration, so the system is still
  // playing. The second loop carries on the frame numbers and times up to 40 frames, about 0.67
  // seconds, which is past the end.
  for (int f = 0; f < 10; ++f) s.runFrame(f, f / 60.0, 1 / 60.0);
  EXPECT_TRUE(smoke->isPlaying());
  for (int f = 10; f < 40; ++f) s.runFrame(f, f / 60.0, 1 / 60.0);
  EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(SpriteContent, BadSpritesFailTheLoad) {
  struct Case {
    const char* sprites;
    const char* renderer;
    const char* reason;
  };
  // Where the fault lies in the sprite itself the renderer names no sprite, so the error can only
  // come from the declaration. The "b" case is the reverse: a valid sprite "a" and a renderer
  // asking for another name. In the last case the rectangle spans x from 2 to 6 in a picture 4
  // pixels wide.
  const Case cases[] = {
      {R"({"a": {"texture": "t.png", "rect": {"x": 0, "y": 0, "width": -4, "height": 4}}})", "null",
       "negative"},
      {R"({"a": {"texture": "t.png", "rect": {"x": 0, "y": 0, "width": 4, "height": 4}, "pixelsPerUnit": 0}})",
       "null", "pixelsPerUnit"},
      {R"({"a": {"rect": {"x": 0, "y": 0, "width": 4, "height": 4}}})", "null",
       "texture is missing"},
      {R"({"a": {"texture": "t.png", "rect": {"x": 0, "y": 0, "width": 4, "height": 4}, "tint": 1}})",
       "null",
       "sprites.a: unknown field \"tint\" (fields: texture, rect, pivot, pixelsPerUnit, border)"},
      {R"({"a": {"texture": "t.png", "rect": {"x": 0, "y": 0, "width": 4, "height": 4}}})",
       R"("b")", "no sprite named \"b\""},
      // The picture file must exist, be a picture, and hold the sprite's rectangle.
      {R"({"a": {"texture": "none.png", "rect": {"x": 0, "y": 0, "width": 4, "height": 4}}})",
       "null", "no such file"},
      {R"({"a": {"texture": "broken.png", "rect": {"x": 0, "y": 0, "width": 4, "height": 4}}})",
       "null", "cannot read"},
      {R"({"a": {"texture": "../t.png", "rect": {"x": 0, "y": 0, "width": 4, "height": 4}}})",
       "null", "inside the content folder"},
      {R"({"a": {"texture": "t.png", "rect": {"x": 2, "y": 0, "width": 4, "height": 4}}})", "null",
       "outside its 4x4 texture"},
  };
  for (const Case& c : cases) {
    auto scene = load(std::string(R"({"sprites": )") + c.sprites +
                      R"(, "objects": [{"name": "S", "components": [
                           {"type": "SpriteRenderer", "sprite": )" +
                      c.renderer + "}]}]}");
    ASSERT_FALSE(scene) << c.sprites;
    EXPECT_NE(scene.error().find(c.reason), std::string::npos) << scene.error();
  }
}

// The material field of renderers and interface graphics: its content forms, what it reads
// back as, and that only the scene file sets it (a shader name would lose the textures).
TEST_F(SpriteContent, MaterialsAreReadFromTheirContentForms) {
  struct Case {
    const char* material;
    const char* readsBack;  // the dump's value, or the error when the load fails
  };
  // A material with textures reads back as its shader name alone, so the read-back value is not
  // enough to rebuild it.
  const Case cases[] = {
      {"null", "null"},
      {R"("Masked")", R"("Masked")"},
      {R"({"shader": "Masked", "textures": {"_RendTex": "t.png"}})", R"("Masked")"},
      {R"({"shader": "Masked", "texture": {}})",
       R"(material: unknown field "texture" (did you mean textures? fields: shader, textures))"},
      {R"("Glow")", R"(no shader named "Glow" (Default, Masked))"},
      {R"({"textures": {}})", "a material needs a shader name"},
      {"3", "expected a material"},
  };
  // Both component types run through the same table, which holds them to the same forms and the
  // same error texts.
  for (const char* type : {"SpriteRenderer", "Image"}) {
    for (const Case& c : cases) {
      auto scene = load(std::string(R"({"objects": [{"name": "S", "components": [{"type": ")") +
                        type + R"(", "material": )" + c.material + "}]}]}");
      if (!scene) {
        // On a failed load readsBack is matched as a part of the error; otherwise it must equal
        // the dumped JSON exactly.
        EXPECT_NE(scene.error().find(c.readsBack), std::string::npos) << scene.error();
        continue;
      }
      // The object declares a single component, so it is the last in the list, whatever the object
      // already had.
      Component* drawn = (*scene)->find("S")->components().back().get();
      EXPECT_EQ(writeJson(valueToJson(*types.getField(*drawn, "material")), -1), c.readsBack)
          << type << " " << c.material;
      // "Default" is a known shader, as the "Glow" error shows, so the refusal concerns setting
      // the field at all and not the name.
      EXPECT_FALSE(types.setField(*drawn, "material", Value::text("Default"))) << type;
    }
  }
}

TEST(SpriteLibrary, SpritesMadeAtRunTimeJoinTheScenesSprites) {
  Scene scene;
  auto& library = scene.service<SpriteLibrary>();
  Texture2D* screen = *scene.service<TextureStore>().create(320, 180);
  auto made = library.add({"capture", screen, {0, 0, 320, 180}, {0, 0}, 100});
  ASSERT_TRUE(made) << made.error();
  EXPECT_EQ(library.find("capture"), *made);
  // The small rectangle fits the 320 x 180 texture, here and in the next call, so only the name
  // can be the reason for refusal: first a duplicate, then an empty one.
  EXPECT_FALSE(library.add({"capture", screen, {0, 0, 1, 1}, {0, 0}, 100}));
  EXPECT_FALSE(library.add({"", screen, {0, 0, 1, 1}, {0, 0}, 100}));
  // Refused sprites leave no entry behind.
  EXPECT_EQ(library.size(), 1u);
}

}  // namespace
}  // namespace adv
