// What a player sees of the spells: each drawn in flight and exploding over dark ground, told
// apart by colour where it is on screen. With FROSTPAW_LOOK_DIR set, the frames are also saved
// there as PNGs to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "content/effects/ArcBolt.h"
#include "content/effects/EffectTemplates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "game/effects/ActionEffectHandler.h"
#include "game/effects/MagicBall.h"
#include "game/effects/Projectile.h"
#include "game/effects/Propeller.h"
#include "tests/engine/render/gl/GlFixture.h"
#include "tests/engine/render/gl/SceneBuilders.h"

namespace fp::gl {
namespace {

namespace fx = content::effects;

// Build must run for each new scene before anything else here is used, since camera, thrower and
// throwPoint all point into that scene. The camera stands off to one side at x = -10 and looks
// along x, so whatever the caster throws along z crosses the picture instead of flying away from
// it.
class EffectsLookTest : public GlFixture {
protected:
    void Build(Scene& scene) {
        // The tests instantiate effects by name, so the templates are registered before anything
        // else is set up.
        fx::RegisterEffectTemplates(scene.resources());
        camera = &AddCamera(scene, {-10, 3.5f, 7}, {0, 2.2f, 7}, {0.08f, 0.1f, 0.14f, 1});
        AddSun(scene, {0.3f, -1, 0.4f}, 0.6f);
        Entity& ground = scene.CreateEntity("Ground");
        // The box is 1 thick and centred at -0.5, which puts its top at height 0. The collider
        // gives thrown things something to hit, and the mesh gives the glow a dark surface to show
        // against.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>(Vector3(200, 1, 200));
        ground.AddComponent<MeshFilter>().mesh = Mesh::Box({200, 1, 200});
        ground.AddComponent<MeshRenderer>().SetSharedMaterial(
            MakeMaterial({0.16f, 0.22f, 0.14f, 1}));
        Entity& caster = scene.CreateEntity("Caster");
        thrower = &caster.transform();
        Entity& point = scene.CreateEntity("Throw", thrower);
        // With the caster at the origin, this puts the hand at height 1.2 and 0.6 forward along z.
        point.transform().SetLocalPosition({0, 1.2f, 0.6f});
        throwPoint = &point.transform();
    }
    // The frame, saved when asked for.
    CapturedFrame Shot(Scene& scene, const std::string& name) {
        CapturedFrame frame = Draw(scene);
        if (const char* dir = std::getenv("FROSTPAW_LOOK_DIR"))
            SavePng(frame, std::string(dir) + "/" + name + ".png");
        return frame;
    }
    // The average colour within a few pixels of a world point.
    Color Around(const CapturedFrame& frame, Vector3 world, int radius = 4) const {
        // Viewport coordinates from 0 to 1 become pixels. The upper bounds below are exclusive, so
        // the default radius 4 averages 9 by 9 pixels; a small radius isolates a thin feature, a
        // large one takes in the glow around it.
        const Vector3 v = camera->WorldToViewportPoint(world);
        const int x = static_cast<int>(v.x * kWidth), y = static_cast<int>(v.y * kHeight);
        return frame.Average(x - radius, y - radius, x + radius + 1, y + radius + 1);
    }

    Camera* camera = nullptr;
    Transform* thrower = nullptr;
    Transform* throwPoint = nullptr;
};

TEST_F(EffectsLookTest, FireballBurnsWarmAndIceBallGlowsColdInFlightAndBothFlashOnExploding) {
    struct Case {
        const char* name;
        bool warm;
    };
    // Each ball gets a scene of its own, so no light or trail from the first can colour the
    // second.
    for (const Case& c : {Case{fx::kFireball, true}, Case{fx::kIceBall, false}}) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Build(scene);
        auto& ball = *scene.Instantiate(c.name, throwPoint)->GetComponent<MagicBall>();
        ball.Throw(*thrower, 10, 1.0f, 0, 1000);
        scene.Advance(0.45f, 0.02f);
        const CapturedFrame flight = Shot(scene, std::string(c.name) + "_flight");
        const Color at = Around(flight, ball.transform().position());
        EXPECT_GT(Luma(at), 0.45f) << "it glows";
        if (c.warm)
            EXPECT_GT(at.r, at.b + 0.25f);
        else
            EXPECT_GT(at.b, at.r);
        // The trail: warm or cold too, a little behind and below the ball along its path.
        const Vector3 behind = ball.transform().position() - ball.myRigidbody->velocity() * 0.08f;
        // The sample point lies 0.08 seconds of travel back along the current velocity: at 10
        // units a second that is 0.8 units. The small radius keeps the background from washing out
        // the trail.
        const Color trail = Around(flight, behind, 2);
        if (c.warm)
            EXPECT_GT(trail.r, trail.b);
        else
            EXPECT_GE(trail.b, trail.r);

        // Waits at most 200 steps of 0.02, or 4 seconds, and stops at the step in which the ball
        // explodes. The assertion after the loop tells an explosion from a wait that ran out.
        for (int i = 0; i < 200 && !ball.hasExploded; ++i) scene.Advance(0.02f, 0.02f);
        ASSERT_TRUE(ball.hasExploded);
        // The camera and both brightness samples use this one point, so the two readings differ by
        // the effect and not by the view.
        const Vector3 blastAt = ball.transform().position();
        // Follow it there, as the player's camera would, and see the ground there unlit first.
        ball.explosionEffect->SetActive(false);
        camera->transform().SetPosition(blastAt + Vector3{-8, 3, 0});
        camera->transform().LookAt(blastAt + Vector3{0, 0.8f, 0});
        // Drawn with Draw and not Shot, so this reference frame is never saved.
        const Color groundBefore = Around(Draw(scene), blastAt, 10);
        ball.explosionEffect->SetActive(true);
        scene.Advance(0.12f, 0.02f);
        const CapturedFrame explosion = Shot(scene, std::string(c.name) + "_explosion");
        // Compared with the unlit ground, not with a fixed level: ground at 0.2 asks for more than
        // 0.4 from the explosion.
        EXPECT_GT(Luma(Around(explosion, blastAt, 10)), Luma(groundBefore) + 0.2f) << "it flashes";
    }
}

TEST_F(EffectsLookTest, TheArcIsABrightBlueCrackleAndTheMushroomIsRed) {
    Scene scene;
    Build(scene);
    Entity& arc = *scene.Instantiate(fx::kElectricity);
    // Unlike the mushroom, the arc is created without a parent, so it is moved to the hand before
    // Init.
    arc.transform().SetPosition(throwPoint->position());
    arc.GetComponent<Propeller>()->Init(*thrower);
    auto& mushroom =
        *scene.Instantiate(fx::kTamingMushroom, throwPoint)->GetComponent<Projectile>();
    mushroom.Throw(*thrower, 1000);
    // One moment has to suit both effects, since the arc and the mushroom are judged from the same
    // frame.
    scene.Advance(0.25f, 0.02f);
    const CapturedFrame frame = Shot(scene, "electricity_and_mushroom");
    // The arc: a white-hot line from the caster's hand forward, with a blue glow, ending in a
    // bright spot where it strikes.
    const auto& bolt = *arc.GetComponent<content::ArcBolt>();
    EXPECT_NEAR(bolt.start().z, throwPoint->position().z, 0.01f) << "it leaves from the hand";
    // Forward is z here. With the hand at 0.6, the strike must land beyond about 4.6.
    EXPECT_GT(bolt.finish().z, bolt.start().z + 4);
    const Color spot = Around(frame, bolt.finish(), 2);
    EXPECT_GE(spot.b, spot.r);  // white-hot or blue, never warm
    EXPECT_GT(Luma(spot), 0.6f);
    // Halfway along the bolt, a radius of 10 averages 21 by 21 pixels. That takes in the glow and
    // much dark background beside the thin line, so the brightness asked for is 0.2, against 0.6
    // at the strike.
    const Color along = Around(frame, (bolt.start() + bolt.finish()) * 0.5f, 10);
    EXPECT_GT(along.b, along.r + 0.05f);
    EXPECT_GT(Luma(along), 0.2f);
    // Only 3 by 3 pixels, to stay on the mushroom itself.
    const Color cap = Around(frame, mushroom.transform().position(), 1);
    EXPECT_GT(cap.r, cap.g + 0.15f);
}

TEST_F(EffectsLookTest, CharacterEffectsShowInTheirOwnColours) {
    // One effect to check: play starts it on the character, after is how long to let it run, and
    // looksRight judges the average colour found at the place play returned.
    struct Case {
        const char* what;
        std::function<Vector3(Scene&, Transform&)> play;  // returns where to look
        std::function<bool(Color)> looksRight;
        float after;  // seconds
    };
    const Case cases[] = {
        {"golden aura",
         [](Scene& scene, Transform& at) {
             scene.Instantiate(fx::kInvincibilityAura, &at);
             return at.position() + Vector3{0, 1.6f, 0};
         },
         [](Color c) { return c.r > c.b + 0.15f && c.g > c.b + 0.1f && Luma(c) > 0.3f; }, 1.0f},
        {"teleport column",
         [](Scene& scene, Transform& at) {
             // Kept on the character and turned on for a port, as the player does.
             Entity& column = *scene.Instantiate(fx::kTeleport, &at);
             column.SetActive(false);
             column.SetActive(true);
             return at.position() + Vector3{0, 1.5f, 0};
         },
         [](Color c) { return c.b > c.g && Luma(c) > 0.25f; }, 0.3f},
        {"hit sparks",
         [](Scene&, Transform& at) {
             // The handler is added to the character's own entity and needs Init before it can be
             // asked to play an effect.
             auto& handler = fx::AddActionEffects(at.entity());
             handler.Init(at, 1);
             handler.PlayTakeDamageEffect();
             return at.position() + Vector3{0, 0.3f, 0.2f};
         },
         [](Color c) { return c.r > c.b && Luma(c) > 0.25f; }, 0.08f},
        {"death smoke and motes",
         [](Scene&, Transform& at) {
             auto& handler = fx::AddActionEffects(at.entity());
             handler.Init(at, 1);
             handler.PlayDeathEffect(&at);
             return at.position() + Vector3{0, 0.2f, 0};
         },
         [](Color c) { return Luma(c) > 0.12f; }, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Build(scene);
        Entity& character = scene.CreateEntity("Character");
        // The camera looks at z = 7, so the character stands in the middle of the frame.
        character.transform().SetPosition({0, 0, 7});
        // The place to look is known only once play has run, so the whole frame is kept and
        // sampled afterwards.
        const CapturedFrame without = Draw(scene);  // the same spot before the effect
        const Vector3 look = c.play(scene, character.transform());
        const Color before = Around(without, look, 6);
        scene.Advance(c.after, 0.02f);
        std::string file = c.what;
        // The case's name doubles as its file name, with spaces replaced: golden aura is saved as
        // golden_aura.png.
        for (char& ch : file) ch = ch == ' ' ? '_' : ch;
        const Color seen = Around(Shot(scene, file), look, 6);
        EXPECT_TRUE(c.looksRight(seen)) << seen.r << " " << seen.g << " " << seen.b;
        // The colour test alone could be met by the background, so the spot must also have grown
        // brighter than it was before the effect.
        EXPECT_GT(Luma(seen), Luma(before) + 0.05f);
    }
}

}  // namespace
}  // namespace fp::gl
