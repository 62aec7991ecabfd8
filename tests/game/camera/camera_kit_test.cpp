/*
 * Runs the follow camera, the zoom camera, camera-relative movement and the animation driver in a
 * small physics world with a floor. Tests place entities, set the virtual stick or move a
 * character directly, step the scene and compare the outcome with worked numbers. Sixty steps make
 * one second. Adding a component outside Build runs its start-up hooks at once, so what a hook
 * looks for, such as a tagged camera or a child animator, must exist first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraFollow.h"
#include "game/camera/CameraRelativeMovement.h"
#include "game/camera/CameraZoom.h"
#include "game/camera/CharacterAnimation.h"
#include "tests/game/camera/KitWorld.h"

namespace fp::test {
namespace {

// --- CameraFollow -------------------------------------------------------------------------------

using CameraFollowTest = KitWorld;

TEST_F(CameraFollowTest, WithoutATargetOrAPlayerItWarnsAndSwitchesOff) {
    // The capture has to exist before the component is added, because the warning is logged during
    // AddComponent.
    LogCapture log;
    auto& follow = scene.CreateEntity("Cam").AddComponent<CameraFollow>();
    EXPECT_FALSE(follow.enabled());
    EXPECT_TRUE(log.Contains("CameraFollow > please assign target for the camera follow"));
}

TEST_F(CameraFollowTest, FollowsThePlayerAtTheMeasuredOffset) {
    Entity& player = scene.CreateEntity("Player");
    player.SetTag("Player");
    player.transform().SetPosition({5, 0, 5});
    Entity& cam = scene.CreateEntity("Cam");
    cam.transform().SetPosition({5, 3, -1});
    auto& follow = cam.AddComponent<CameraFollow>();
    // Setting this after AddComponent is still in time, because the offset is measured in the
    // first step: (5, 3, -1) minus (5, 0, 5) is (0, 3, -6). That offset added to (9, 1, 5) later
    // gives (9, 4, -1), reached in a single step.
    follow.useEditorOffset = true;
    scene.Step(1);
    EXPECT_EQ(follow.cameraOffset, Vector3(0, 3, -6));
    player.transform().SetPosition({9, 1, 5});
    scene.Step(1);
    EXPECT_EQ(cam.transform().position(), Vector3(9, 4, -1));
}

TEST_F(CameraFollowTest, YawRateDependsOnTheSticksDirectionOnly) {
    struct Case {
        float h, v;
        float yawPerSecond;
    };
    // The stick is reduced to its direction, so 0.1 yaws as fast as 1. For (-1, 1) the horizontal
    // part of the unit vector is -0.7071, giving about -35.4 degrees a second. A zero stick has no
    // direction and must give 0.
    const Case cases[] = {{1, 0, 50}, {0.1f, 0, 50}, {0, 0, 0}, {-1, 1, -50 * 0.70710678f}};
    Entity& target = scene.CreateEntity("Target");
    for (const Case& c : cases) {
        Entity* cam = nullptr;
        // Without Build the start-up hook would run before the target is set, and with no tagged
        // player in the scene the follow would switch itself off.
        scene.Build([&] {  // authored before its hooks run, as content is
            cam = &scene.CreateEntity("Cam");
            cam->AddComponent<CameraFollow>().target = target.transform();
        });
        Stick(c.h, c.v);
        scene.Step(60);
        // Degrees, so the small drift of 60 steps of float turning stays below the tolerance.
        const float yaw = math::DeltaAngle(0, cam->transform().eulerAngles().y);
        EXPECT_NEAR(yaw, c.yawPerSecond, 0.1f) << c.h << "," << c.v;
        scene.Destroy(*cam);
    }
}

TEST_F(CameraFollowTest, AStickAtRestOnlyPitchesByThePitchFactor) {
    CameraFollow* follow = nullptr;
    scene.Build([&] {
        follow = &scene.CreateEntity("Cam").AddComponent<CameraFollow>();
        follow->target = scene.CreateEntity("Target").transform();
        follow->rotationSpeed = {50, 2};
    });
    scene.Step(60);
    const Vector3 angles = follow->transform().eulerAngles();
    EXPECT_NEAR(math::DeltaAngle(0, angles.x), 2 * -5, 0.1f);  // per second: cos(0) * 2 * -5
    EXPECT_NEAR(math::DeltaAngle(0, angles.y), 0, 1e-3f);
}

// --- CameraZoom ---------------------------------------------------------------------------------

// A rig at the origin with the camera at local (0, 2, 0) looking along +z, an origin (the
// animal's head) at (0, 2, 5) and a wall across the line between them when asked.
class CameraZoomTest : public KitWorld {
protected:
    CameraZoomTest() {
        Entity& rig = scene.CreateEntity("Rig");
        rig.transform().SetEulerAngles({0, 0, 0});
        Entity& cam = scene.CreateEntity("Cam", &rig.transform());
        cam.transform().SetLocalPosition({0, 2, 0});
        zoom = &cam.AddComponent<CameraZoom>();
        zoom->origin = scene.CreateEntity("Head").transform();
        zoom->origin->SetPosition({0, 2, 5});
    }
    // A thin wall whose face towards the origin is at z = faceZ.
    Entity& Wall(float faceZ) { return Box({0, 2, faceZ - 0.1f}, {4, 4, 0.2f}); }
    float LocalZ() const { return zoom->transform().localPosition().z; }

    CameraZoom* zoom = nullptr;
};

TEST_F(CameraZoomTest, WithNothingInTheWayItSitsAtTheZoomClampedToItsRange) {
    scene.Step(1);
    EXPECT_EQ(zoom->transform().localPosition(), Vector3(0, 2, -2));
    // The field itself is pulled back to -10. The 600 steps, ten seconds, give the eased move time
    // to settle.
    zoom->zoom = -25;
    scene.Step(600);
    EXPECT_FLOAT_EQ(zoom->zoom, -10);
    EXPECT_NEAR(LocalZ(), -10, 0.01f);
}

TEST_F(CameraZoomTest, AnObstacleGivesADistanceThatIsNeverNegativeThenClamped) {
    struct Case {
        float faceZ;
        float target;
    };
    // hit point + forward, measured from the default position: |faceZ + 1|, at most zoomMax.
    const Case cases[] = {{-0.5f, 0.5f}, {-1.5f, 0.5f}, {1.1f, 1.0f}};
    // A face at -0.5 gives 0.5, one at -1.5 gives -0.5 and so 0.5, and one at 1.1 gives 2.1, which
    // is cut to 1. Each pass ends with the camera back near -2, ready for the next.
    for (const Case& c : cases) {
        Entity& wall = Wall(c.faceZ);
        scene.Step(1);
        EXPECT_NEAR(zoom->targetZoom, c.target, 1e-3f) << c.faceZ;
        EXPECT_NEAR(LocalZ(), c.target, 1e-3f) << "moving forward is immediate";
        scene.Destroy(wall);
        scene.Step(1);  // clear: back out towards -2, smoothly
        EXPECT_GT(LocalZ(), -2.0f);
        scene.Step(600);
        EXPECT_NEAR(LocalZ(), -2.0f, 0.01f);
    }
}

TEST_F(CameraZoomTest, SmoothZoomInEasesForwardToo) {
    // The target jumps to 0.5 in the first step, but the camera itself is eased from its resting
    // -2, so one step later it is still short of 0.
    zoom->smoothZoomIn = true;
    Wall(-0.5f);
    scene.Step(1);
    EXPECT_NEAR(zoom->targetZoom, 0.5f, 1e-3f);
    EXPECT_LT(LocalZ(), 0.0f);
    EXPECT_GT(LocalZ(), -2.0f);
}

// --- CameraRelativeMovement and CharacterAnimation ----------------------------------------------

class MovementTest : public KitWorld {
protected:
    MovementTest() {
        Entity& cam = scene.CreateEntity("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        // Yaw 90 makes stick-forward mean +x. The pitch shows whether the view direction is
        // flattened: left tilted, forward would have a horizontal length of only cos 30, about
        // 0.87, and the walk would fall short.
        cam.transform().SetEulerAngles({30, 90, 0});  // looking down along +x
        cameraTransform = &cam.transform();
    }
    Transform* cameraTransform = nullptr;
};

TEST_F(MovementTest, WithoutABodyOrAControllerItWarnsAndSwitchesOff) {
    LogCapture log;
    auto& movement = scene.CreateEntity("Thing").AddComponent<CameraRelativeMovement>();
    EXPECT_FALSE(movement.enabled());
    EXPECT_TRUE(log.Contains(
        "CameraRelativeMovement > character needs either Rigidbody or CharacterController attached"));
}

TEST_F(MovementTest, TheStickWalksTheControllerAwayFromTheCameraAndTurnsItThatWay) {
    CharacterController& character = Character({0, 0.02f, 0});
    auto& movement = character.entity().AddComponent<CameraRelativeMovement>();
    EXPECT_EQ(movement.cameraTransform, cameraTransform);
    Stick(0, 0.5f);
    scene.Advance(2);
    const Vector3 at = character.transform().position();
    EXPECT_NEAR(at.x, 2 * 0.5f * 5, 0.2f);
    EXPECT_NEAR(at.z, 0, 1e-3f);
    EXPECT_TRUE(character.isGrounded());
    EXPECT_NEAR(character.transform().eulerAngles().y, 90, 1);
}

TEST_F(MovementTest, SteeringIsWeakerInTheAir) {
    CharacterController& character = Character({0, 10, 0});
    character.entity().AddComponent<CameraRelativeMovement>();
    Stick(0, 1);
    // Half a second of falling takes about 1.2 units off the height of 10. Steering in the air
    // counts a quarter, so x reaches 0.625 instead of 2.5.
    scene.Advance(0.5f);
    const Vector3 at = character.transform().position();
    EXPECT_LT(at.y, 9.0f);
    EXPECT_NEAR(at.x, 0.5f * 5 * 0.25f, 0.1f);
    EXPECT_FALSE(character.isGrounded());
}

TEST_F(MovementTest, ABodyAloneIsTurnedTowardsItsVelocityButNeverMoved) {
    Entity& thing = scene.CreateEntity("Thing");
    thing.transform().SetPosition({0, 5, 0});
    auto& body = thing.AddComponent<Rigidbody>();
    // With gravity off, the velocity set below is the only cause of motion, so any drift along x
    // would have to come from the stick. Facing -z is yaw 180.
    body.SetUseGravity(false);
    thing.AddComponent<CameraRelativeMovement>();
    scene.Step(1);
    body.SetVelocity({0, 0, -2});
    Stick(0, 1);  // would push along +x
    scene.Advance(1);
    const Vector3 at = thing.transform().position();
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.z, -2, 0.1f);  // physics moved it, the stick did not
    EXPECT_NEAR(math::DeltaAngle(thing.transform().eulerAngles().y, 180), 0, 10);
}

// Declares the two parameters by the names the animation component writes. No states are needed,
// as the test reads only the parameter values.
std::shared_ptr<AnimatorController> LocomotionAnimator() {
    auto controller = std::make_shared<AnimatorController>("Walker");
    controller->AddFloat("Speed");
    controller->AddBool("Moving");
    return controller;
}

TEST_F(MovementTest, AnimationFollowsTheControllersHorizontalSpeed) {
    CharacterController& character = Character({0, 0.02f, 0});
    auto& model = scene.CreateEntity("Model", &character.transform()).AddComponent<Animator>();
    model.SetController(LocomotionAnimator());
    auto& animation = character.entity().AddComponent<CharacterAnimation>();
    EXPECT_EQ(animation.animatorRef.Get(), &model);
    struct Case {
        float speed;
        float expected;
        bool moving;
    };
    // Speed is divided by 5 and capped at 1: 2.5 gives 0.5, and 9 would give 1.8 but gives 1. The
    // constant downward part of each move must not count, or the last case would not read 0.
    for (const Case& c : {Case{2.5f, 0.5f, true}, Case{9, 1, true}, Case{0, 0, false}}) {
        for (int i = 0; i < 3; ++i) {
            character.Move(Vector3{c.speed, -1, 0} * (1.0f / 60));
            scene.Step(1);
        }
        EXPECT_NEAR(model.GetFloat("Speed"), c.expected, 0.02f) << c.speed;
        EXPECT_EQ(model.GetBool("Moving"), c.moving) << c.speed;
    }
}

TEST_F(MovementTest, HitsPushLooseBodiesSidewaysAndBreakBreakables) {
    Entity& walker = scene.CreateEntity("Walker");
    auto& animation = walker.AddComponent<CharacterAnimation>();
    struct Case {
        bool kinematic;
        Vector3 direction;
        Vector3 expected;
    };
    // The push is ten times the direction with its y dropped, so (0.8, -0.3, 0.1) becomes (8, 0,
    // 1). A y below -0.3 counts as standing on the body and gives nothing, and a kinematic body is
    // left alone.
    const Case cases[] = {
        {false, {1, 0, 0}, {10, 0, 0}},
        {false, {0.8f, -0.3f, 0.1f}, {8, 0, 1}},  // not below -0.3: pushed, flat
        {false, {0.6f, -0.8f, 0}, {0, 0, 0}},     // standing on it
        {true, {1, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Entity& crate = Box({0, 20, 0}, {1, 1, 1});
        auto& body = crate.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetIsKinematic(c.kinematic);
        ControllerHit hit;
        hit.collider = crate.GetComponent<BoxCollider>();
        hit.entity = crate;
        hit.moveDirection = c.direction;
        animation.OnControllerColliderHit(hit);
        EXPECT_EQ(body.velocity(), c.expected) << c.direction.y << " kinematic " << c.kinematic;
        scene.Destroy(crate);
        scene.Step(1);
    }

    int breaks = 0;
    Entity& vase = Box({0, 30, 0}, {1, 1, 1});
    auto& breakable = vase.AddComponent<Animator>();  // any component, named as the content does
    breakable.SetName("BreakableObject");
    breakable.SetMessageHandler("triggerBreak", [&breaks] { ++breaks; });
    Entity& rock = Box({0, 40, 0}, {1, 1, 1});
    // The rock has the same handler but not the name, and it adds 100, so a total of 1 means the
    // vase broke once and the rock did not. Neither has a Rigidbody, so the hit must cope without
    // one to push.
    rock.AddComponent<Animator>().SetMessageHandler("triggerBreak", [&breaks] { breaks += 100; });
    for (Entity* e : {&vase, &rock}) {
        ControllerHit hit;
        hit.collider = e->GetComponent<BoxCollider>();
        hit.entity = *e;
        hit.moveDirection = {1, 0, 0};
        animation.OnControllerColliderHit(hit);
    }
    EXPECT_EQ(breaks, 1);
}

TEST_F(MovementTest, WalkingIntoACrateShovesIt) {
    CharacterController& character = Character({0, 0.02f, 0});
    character.entity().AddComponent<CharacterAnimation>();
    Entity& crate = Box({2, 0.5f, 0}, {1, 1, 1});
    auto& body = crate.AddComponent<Rigidbody>();
    // Thirty steps at 3 units a second cover 1.5 units, enough to bring the capsule up against the
    // crate's near face at x = 1.5. A crate faster than 5 has outrun the walker, so it was shoved
    // and not merely carried along.
    for (int i = 0; i < 30 && body.velocity().x < 5; ++i) {
        character.Move(Vector3{3, -1, 0} * (1.0f / 60));
        scene.Step(1);
    }
    EXPECT_GT(body.velocity().x, 5.0f);
}

}  // namespace
}  // namespace fp::test
