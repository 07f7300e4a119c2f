/*
 * Builds a small scene from JSON in which two renderers name the same material object, then checks
 * that edits to it reach a renderer that shares it, until one renderer asks for a material of its
 * own.
 */
#include <gtest/gtest.h>

#include "engine/assets/ObjectReader.h"
#include "engine/core/Runtime.h"
#include "engine/media/Renderer.h"

namespace pw::test {
namespace {

TEST(Materials, AreSharedUntilARendererTakesItsOwn) {
    Runtime rt;
    ObjectReader(rt, "level.json").buildScene(Json::parse(R"({"objects": [
        {"name": "Ground", "components": [{"type": "Material", "color": [1, 1, 1, 1],
            "textures": [{"name": "_MainTex", "texture": "grass0"}]}]},
        {"name": "Block1", "components": [{"type": "MeshRenderer", "mesh": "block", "sharedMaterial": "Ground"}]},
        {"name": "Block2", "components": [{"type": "SkinnedMeshRenderer", "sharedMaterial": "Ground"}]}]})"));
    auto* ground = rt.find("Ground")->getComponent<Material>();
    auto* first = rt.find("Block1")->getComponent<Renderer>();
    auto* second = rt.find("Block2")->getComponent<Renderer>();
    EXPECT_EQ(first->mesh.name, "block");
    ground->setTexture("_EmissionMap", {"grass1"});
    // _MainTex exists already and is replaced, while _EmissionMap above was added, which leaves
    // two textures.
    ground->setTexture("_MainTex", {"grass1"});
    EXPECT_EQ(second->sharedMaterial->texture("_MainTex").name, "grass1");
    // The first call to material() gives this renderer a copy, textures included, and its
    // sharedMaterial then refers to that copy, so red shows there while Ground stays white.
    first->material().color = {1, 0, 0, 1};
    EXPECT_EQ(first->material().texture("_EmissionMap").name, "grass1");
    EXPECT_EQ(first->sharedMaterial->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(ground->color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(ground->textures.size(), 2u);
}

}  // namespace
}  // namespace pw::test
