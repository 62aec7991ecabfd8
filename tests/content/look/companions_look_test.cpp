// What a player sees of the companions: a shelter rising from nothing to half built to whole,
// and the rider sitting on a riding body where the wild animal has none. With FROSTPAW_LOOK_DIR
// set, the frames are also saved there as PNGs to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/bodies/Bodies.h"
#include "content/companions/Companions.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/companions/Rider.h"
#include "game/companions/Shelter.h"
#include "tests/engine/render/gl/GlFixture.h"
#include "tests/engine/render/gl/SceneBuilders.h"
#include "engine/platform/PreferenceMemoryStore.h"
#include "engine/platform/Preferences.h"
#include "game/gameflow/MyDataController.h"

namespace fp::gl {
namespace {

// Serves twice: as the camera's background and as the reference that Covered measures against, so
// the two must stay the same colour.
const Color kSky{0.55f, 0.68f, 0.82f, 1};

// Build has to run before Shot and Covered, and again for every new scene, because camera points
// into the scene it was last given.
class CompanionsLookTest : public GlFixture {
protected:
    void Build(Scene& scene, Vector3 eye, Vector3 target) {
        camera = &AddCamera(scene, eye, target, kSky);
        AddSun(scene, {0.3f, -1, 0.4f}, 0.9f);
    }
    CapturedFrame Shot(Scene& scene, const std::string& name) {
        CapturedFrame frame = Draw(scene);
        if (const char* dir = std::getenv("FROSTPAW_LOOK_DIR"))
            SavePng(frame, std::string(dir) + "/" + name + ".png");
        return frame;
    }
    // How far the pixels around a world point are from the empty sky, on average.
    float Covered(const CapturedFrame& frame, Vector3 world, int radius) const {
        // Viewport coordinates run from 0 to 1 across the frame, so scaling by its size gives
        // pixels.
        const Vector3 v = camera->WorldToViewportPoint(world);
        const int x = static_cast<int>(v.x * kWidth), y = static_cast<int>(v.y * kHeight);
        // The upper bounds are exclusive, hence the extra one: radius 2 averages 5 by 5 pixels,
        // radius 30 averages 61 by 61.
        const Color c = frame.Average(x - radius, y - radius, x + radius + 1, y + radius + 1);
        // The sum is 0 for bare sky. An average of grey 0.5 gives 0.05 + 0.18 + 0.32 = 0.55.
        return std::abs(c.r - kSky.r) + std::abs(c.g - kSky.g) + std::abs(c.b - kSky.b);
    }

    Camera* camera = nullptr;
};

TEST_F(CompanionsLookTest, AShelterRisesFromNothingToHalfBuiltToWhole) {
    // The preference store is shared by the whole process, so the current one is set aside and an
    // empty one in memory takes its place for this test.
    auto previous = Preferences::ReleaseShared();
    Preferences::SetShared(std::make_unique<MemoryPreferenceStore>());
    MyDataController::ResetProcessState();
    {
        // The inner block ends the scene's life before the earlier store is put back.
        Scene scene;
        Build(scene, {7, 3.5f, -8}, {0, 1.3f, 0});
        Shelter& shelter = content::BuildShelter(scene, 2, {0, 0, 0}, 0);
        shelter.Init();
        scene.Step(1);
        const Vector3 middle{0, 1.3f, 0};
        const float empty = Covered(Shot(scene, "shelter_empty"), middle, 30);
        shelter.UnlockGroup();
        shelter.UnlockGroup();
        scene.Step(1);
        const float half = Covered(Shot(scene, "shelter_half"), middle, 30);
        while (!shelter.AreAllGroupsUnlocked()) shelter.UnlockGroup();
        scene.Step(1);
        const float whole = Covered(Shot(scene, "shelter_whole"), middle, 30);
        EXPECT_LT(empty, 0.02f) << "nothing stands before the first log";
        // The margins add up: if empty measures 0.01, half must pass 0.06, and a half of 0.30 asks
        // for more than 0.35 from whole.
        EXPECT_GT(half, empty + 0.05f);
        EXPECT_GT(whole, half + 0.05f) << "the roof closes it";
    }
    Preferences::SetShared(std::move(previous));
}

TEST_F(CompanionsLookTest, TheRiderSitsOnTheRidingBodyAndNotOnTheWildOne) {
    Scene scene;
    Build(scene, {6, 2.2f, 0}, {0, 1.6f, 0});
    Entity& riding = scene.Instantiate(content::RidingTemplates()[0]);
    scene.Step(2);
    Rider* rider = riding.GetComponentInChildren<Rider>();
    ASSERT_NE(rider, nullptr);
    // Held by value, so the point outlives the rider and both shots are measured at the same
    // place.
    const Vector3 seat = rider->transform().position() + Vector3{0, 0.35f, 0};
    const float ridden = Covered(Shot(scene, "elk_ridden"), seat, 2);
    // From here on riding and rider must not be used.
    scene.Destroy(riding);
    // Instantiated without a position, just as the riding body was, so the two frames can be
    // compared.
    scene.Instantiate(content::TameableBodies()[0]);
    scene.Step(2);
    const float wild = Covered(Shot(scene, "elk_wild"), seat, 2);
    EXPECT_GT(ridden, 0.3f) << "the rider's body above the seat";
    EXPECT_LT(wild, ridden - 0.2f);
}

}  // namespace
}  // namespace fp::gl
