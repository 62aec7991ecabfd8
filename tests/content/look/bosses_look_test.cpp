// What a player sees of the bosses: each one stands in a frame of its own, and its super boss,
// seen from the same place, fills more of it. With FROSTPAW_LOOK_DIR set, the frames are saved
// there as PNGs to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "content/creatures/Bosses.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/render/gl/GlFixture.h"
#include "tests/engine/render/gl/SceneBuilders.h"

namespace fp::gl {
namespace {

const Color kSky{0.55f, 0.68f, 0.82f, 1};

class BossesLookTest : public GlFixture {
protected:
    // The share of the frame the boss covers, seen from 10 units away and a little above.
    float Shot(const Template& recipe) {
        Scene scene;
        Layers& layers = scene.layers();
        layers.SetName(4, "Water");
        layers.SetName(8, "Terrain");
        layers.SetName(10, "Enemy");
        layers.SetName(11, "EnemyDead");
        // Ground to stand on, felt but not drawn, so the sky around the boss stays clear.
        Entity& ground = scene.CreateEntity("Land");
        ground.SetTag("Terrain");
        ground.SetLayer(8);
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vector3{100, 1, 100});
        AddCamera(scene, {6, 3.5f, -8}, {0, 1.6f, 0}, kSky);  // on the sunny side
        AddSun(scene, {0.3f, -1, 0.4f}, 0.9f);
        Entity& boss = scene.Instantiate(recipe, {0, 0, 0}, Quaternion::Identity());
        // Sideways to the camera, as a player first meets it.
        boss.transform().SetEulerAngles({0, 120, 0});
        scene.Step(150);  // dropped onto the ground from above, as every creature is
        const CapturedFrame frame = Draw(scene);
        if (const char* dir = std::getenv("FROSTPAW_LOOK_DIR"))
            SavePng(frame, std::string(dir) + "/" + recipe.name + ".png");
        int covered = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Color c = frame.Average(x, y, x + 1, y + 1);
                if (std::abs(c.r - kSky.r) + std::abs(c.g - kSky.g) + std::abs(c.b - kSky.b) > 0.1f)
                    ++covered;
            }
        }
        return static_cast<float>(covered) / static_cast<float>(frame.width * frame.height);
    }
};

TEST_F(BossesLookTest, EachBossFillsItsFrameAndItsSuperBossMore) {
    const std::vector<Template> templates = content::BuildBossTemplates();
    const std::vector<content::BossRecipe>& recipes = content::BossRecipes();
    ASSERT_EQ(templates.size(), recipes.size());
    std::vector<float> shares;
    for (const Template& recipe : templates) shares.push_back(Shot(recipe));
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        EXPECT_GT(shares[i], 0.03f) << recipes[i].body.name;
        if (!recipes[i].isSuper) continue;
        for (std::size_t j = 0; j < recipes.size(); ++j) {
            if (recipes[j].type == recipes[i].type && !recipes[j].isSuper) {
                EXPECT_GT(shares[i], shares[j] * 1.2f) << recipes[i].body.name;
            }
        }
    }
}

}  // namespace
}  // namespace fp::gl
