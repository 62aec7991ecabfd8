/*
 * Builds the animation clips of four-legged and winged bodies from formulas instead of recorded
 * data. Each motion is a function of the clip's phase, 0 at the start and 1 at the end, giving a
 * bone's turn in degrees or its shift relative to rest. Make creates a short-lived sketcher over
 * the rig, shape and name prefix, and its All fills a set keyed by the player animator's states. A
 * clip method opens a sketch, adds curves and named events, gives the rider a matching motion and
 * returns the built clip. Shifts are mostly scaled by the shape's measures, so one formula serves
 * bodies of different sizes.
 */
#include "content/bodies/BodyClips.h"

#include <algorithm>

#include "content/bodies/ClipSketch.h"

namespace fp::content {

namespace {

using PA = PlayerAnimator;
using wave::Cos;
using wave::Hold;
using wave::Ramp;
using wave::Sin;

constexpr float kBeforeStep = 0.07f;  // phase between a "...Before" event and its step
// Phase of "EatComplete" in the eating and drinking clips of both body kinds. It lies just inside
// the loop, so a 1.2 second clip reports its mouthful at 1.14 seconds.
constexpr float kMouthful = 0.95f;

// Joins prefix and state with a slash, "a" and "b" giving "a/b"; an empty prefix leaves the bare
// state name, without a leading slash.
std::string ClipName(const std::string& prefix, const char* state) {
    return prefix.empty() ? std::string(state) : prefix + "/" + state;
}

// 1 while the foot is in the air swinging forward, 0 on the ground.
float Lift(float phase, float contact) { return std::max(0.0f, -Sin(phase - contact)); }

// `front` matters twice: Stepping bends hind knees less, and the quadruped's Die stretches fore
// and hind legs in opposite directions.
struct Leg {
    const char* upper;
    const char* lower;
    bool front;
};
// The order is fore left, fore right, hind left, hind right. The contact arrays in Walk, Run and
// Swim are matched to it by index, so reordering this table would scramble the gaits.
constexpr Leg kLegs[] = {{bones::kLegFL, bones::kLowerFL, true},
                         {bones::kLegFR, bones::kLowerFR, true},
                         {bones::kLegBL, bones::kLowerBL, false},
                         {bones::kLegBR, bones::kLowerBR, false}};

// A leg reaches forward (negative pitch) most at its contact, then pushes back and lifts its
// foot on the way forward again. `contacts` are per leg in kLegs order.
void Stepping(ClipSketch& clip, const float (&contacts)[4], float swing, float bend, float reach = 0) {
    for (int i = 0; i < 4; ++i) {
        const float contact = contacts[i];
        const Leg& leg = kLegs[i];
        // Hind knees fold to 70% of the fore ones: a bend of 50 gives 50 in front and 35 behind.
        const float knee = leg.front ? bend : bend * 0.7f;
        // `reach` moves the middle of the swing forward without widening it. With swing 35 and
        // reach 10, the leg goes from -45 at contact to 25 half a cycle later.
        clip.Turn(leg.upper, [=](float p) { return Vector3{-swing * Cos(p - contact) - reach, 0, 0}; });
        // The knee stays straight for half a cycle after contact and folds during the other half,
        // most as the leg passes its middle. A foot landing at 0.25 is lifted from 0.75 until 0.25
        // of the next cycle.
        clip.Turn(leg.lower, [=](float p) { return Vector3{knee * Lift(p, contact), 0, 0}; });
    }
}

void Step(ClipSketch& clip, const char* before, const char* step, float phase) {
    // The clamp keeps an early step's warning inside the clip instead of at a negative phase. A
    // step at 0.25 is announced at 0.18; one at 0.05 would be announced at 0.
    clip.Event(before, std::max(0.0f, phase - kBeforeStep));
    clip.Event(step, phase);
}

// --- The rider's part in each clip -----------------------------------------------------------

enum class RiderAction { kSit, kSalute, kWalk, kGallop, kLeap, kThrust, kOverhead, kFlinch, kSlump };

// Adds the rider's curves to a clip that already has its animal's. Both run on the same phase, so
// the windows here are chosen to meet those of the calling clips, and changing one side means
// checking the other. The callers leave the rider's bones alone; clips that pose the rider
// themselves do not call this.
void Ride(ClipSketch& clip, RiderAction action) {
    using R = RiderAction;
    switch (action) {
    case R::kSit:
        clip.Turn(bones::kRider, [](float p) { return Vector3{2 * Sin(p), 0, 0}; });
        clip.Turn(bones::kRiderHead, [](float p) { return Vector3{0, 20 * Sin(p), 0}; });
        break;
    case R::kSalute:
        clip.Turn(bones::kRiderArmR, [](float p) { return Vector3{-120 * Hold(p, 0.1f, 0.3f, 0.7f, 0.9f), 0, 0}; });
        clip.Turn(bones::kRiderHead, [](float p) { return Vector3{-15 * Hold(p, 0.1f, 0.3f, 0.7f, 0.9f), 0, 0}; });
        break;
    case R::kWalk:
        // A steady lean of 4 with a nod of 2 on top, so the pitch stays between 2 and 6. The nod
        // comes twice per cycle, once for each fore step, while the sideways sway comes once.
        clip.Turn(bones::kRider, [](float p) { return Vector3{4 + 2 * Cos(2 * p), 0, 1.5f * Sin(p)}; });
        break;
    case R::kGallop:
        // Leans between 13 and 23, deepest at phase 0.15, where the running quadruped's first fore
        // foot lands and its back pitches furthest.
        clip.Turn(bones::kRider, [](float p) { return Vector3{18 + 5 * Cos(p - 0.15f), 0, 0}; });
        clip.Turn(bones::kRiderArmL, [](float p) { return Vector3{-10 + 5 * Cos(p), 0, 0}; });
        clip.Turn(bones::kRiderArmR, [](float p) { return Vector3{-10 + 5 * Cos(p), 0, 0}; });
        break;
    case R::kLeap:
        // A ramp does not come back, so the rider is still leaning 25 when the clip ends. The
        // quadruped's InAir holds that same angle, and the two clips join without a jump.
        clip.Turn(bones::kRider, [](float p) { return Vector3{25 * Ramp(p, 0.1f, 0.35f), 0, 0}; });
        break;
    case R::kThrust:
        clip.Turn(bones::kRider, [](float p) {
            // Two overlapping windows make one movement: back by 6 at phase 0.3, then forward to
            // 14 by 0.45 as the first window fades out. The quadruped's Bite winds up and lunges
            // around the same phases.
            return Vector3{-6 * Hold(p, 0.05f, 0.3f, 0.3f, 0.45f) + 14 * Hold(p, 0.3f, 0.45f, 0.6f, 0.9f), 0, 0};
        });
        clip.Turn(bones::kRiderArmR, [](float p) {
            // The arm draws back to 45 at phase 0.3 and thrusts to -75 at 0.45. The wind-up is
            // gone by 0.42, slightly earlier than the torso's, so nothing of it weakens the full
            // thrust.
            return Vector3{45 * Hold(p, 0.05f, 0.3f, 0.3f, 0.42f) - 75 * Hold(p, 0.3f, 0.45f, 0.6f, 0.9f), 0, 0};
        });
        break;
    case R::kOverhead:
        clip.Turn(bones::kRiderArmR, [](float p) {
            // The second term catches the arm on its way down: raised to -150 around phase 0.3, it
            // drops to -40 at 0.5 and stays there until 0.6 instead of falling back to rest at
            // once.
            return Vector3{-150 * Hold(p, 0.05f, 0.3f, 0.32f, 0.48f) - 40 * Hold(p, 0.4f, 0.5f, 0.6f, 0.9f), 0, 0};
        });
        clip.Turn(bones::kRider, [](float p) { return Vector3{-8 * Hold(p, 0.05f, 0.3f, 0.6f, 0.9f), 0, 0}; });
        break;
    case R::kFlinch:
        // The same window as in both GotHit clips, so rider and animal jolt and recover together
        // and are back at rest exactly at the end.
        clip.Turn(bones::kRider, [](float p) { return Vector3{-15 * Hold(p, 0, 0.15f, 0.3f, 1), 0, 8 * Hold(p, 0, 0.15f, 0.3f, 1)}; });
        clip.Turn(bones::kRiderArmL, [](float p) { return Vector3{-50 * Hold(p, 0, 0.15f, 0.3f, 1), 0, 0}; });
        break;
    case R::kSlump:
        // Ramps keep the final pose, so the rider stays slumped on the last frame. Arms and head
        // start later than the torso and follow it down.
        clip.Turn(bones::kRider, [](float p) { return Vector3{40 * Ramp(p, 0.2f, 0.8f), 0, 0}; });
        clip.Turn(bones::kRiderArmL, [](float p) { return Vector3{35 * Ramp(p, 0.3f, 0.9f), 0, 0}; });
        clip.Turn(bones::kRiderArmR, [](float p) { return Vector3{35 * Ramp(p, 0.3f, 0.9f), 0, 0}; });
        clip.Turn(bones::kRiderHead, [](float p) { return Vector3{30 * Ramp(p, 0.3f, 0.9f), 0, 0}; });
        break;
    }
}

// --- Four legs ------------------------------------------------------------------------------

class QuadrupedSketches {
public:
    QuadrupedSketches(const Rig& rig, const QuadrupedShape& shape, const std::string& prefix)
        : rig_(rig), s_(shape), prefix_(prefix) {}

    // The key of each entry is the same constant its method passes on as the clip's state name, so
    // key and name have to be changed together.
    ClipSet All() const {
        ClipSet clips;
        clips[PA::kIdle] = Idle();
        clips[PA::kStart] = Start();
        clips[PA::kWalk] = Walk();
        clips[PA::kRun] = Run();
        clips[PA::kSwim] = Swim();
        clips[PA::kJump] = Jump();
        clips[PA::kInAir] = InAir();
        clips[PA::kAttack] = Bite();
        clips[PA::kAttack2] = Swipe();
        clips[PA::kGotHit] = GotHit();
        clips[PA::kEat] = Eat();
        clips[PA::kDrink] = Drink();
        clips[PA::kDie] = Die();
        return clips;
    }

private:
    ClipSketch Sketch(const char* state, float length, bool looping) const {
        return ClipSketch(rig_, ClipName(prefix_, state), length, looping);
    }

    std::shared_ptr<AnimationClip> Idle() const {
        ClipSketch c = Sketch(PA::kIdle, 3.0f, true);
        const float breath = 0.01f * s_.legLength;
        c.Shift(bones::kBody, [=](float p) { return Vector3{0, breath * Sin(p), 0}; });
        // The loops use whole multiples of the phase, so each curve ends where it began and the
        // repeat shows no seam. Here the neck looks to each side once per loop while nodding
        // twice.
        c.Turn(bones::kNeck, [](float p) { return Vector3{2 * Sin(2 * p), 10 * Sin(p), 0}; });
        c.Turn(bones::kHead, [](float p) { return Vector3{3 * Sin(2 * p + 0.25f), 0, 2 * Sin(p)}; });
        c.Turn(bones::kTail, [](float p) { return Vector3{5 * Sin(p), 8 * Sin(2 * p), 0}; });
        Ride(c, RiderAction::kSit);
        return c.Build();
    }

    // The opening: head thrown back, mouth open (a howl, a roar).
    std::shared_ptr<AnimationClip> Start() const {
        ClipSketch c = Sketch(PA::kStart, 2.0f, false);
        // The window rises from 0 to 1 between the first two phases, holds to the third and is
        // back at 0 by the fourth. In this 2 second clip the head is fully back from 0.6 to 1.5
        // seconds, and the body is at rest again at 1.9.
        auto a = [](float p) { return Hold(p, 0.1f, 0.3f, 0.75f, 0.95f); };
        c.Turn(bones::kBody, [=](float p) { return Vector3{-6 * a(p), 0, 0}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{-35 * a(p), 0, 0}; });
        // Multiplying the tremble by the envelope fades it in and out with the pose. At full
        // strength the head quivers by 3 around -15, eight times over the clip.
        c.Turn(bones::kHead, [=](float p) { return Vector3{-15 * a(p) + 3 * a(p) * Sin(8 * p), 0, 0}; });
        c.Turn(bones::kJaw, [=](float p) { return Vector3{25 * a(p), 0, 0}; });
        c.Turn(bones::kTail, [=](float p) { return Vector3{-10 * a(p), 0, 0}; });
        Ride(c, RiderAction::kSalute);
        return c.Build();
    }

    // Lateral walk: left hind, left fore, right hind, right fore; the fore paws' contacts step.
    std::shared_ptr<AnimationClip> Walk() const {
        ClipSketch c = Sketch(PA::kWalk, s_.walkCycle, true);
        // By kLegs index, the left hind lands at 0, left fore at 0.25, right hind at 0.5 and right
        // fore at 0.75, a quarter cycle apart. The Step calls below repeat the two fore values and
        // must move with them.
        const float contacts[4] = {0.25f, 0.75f, 0.0f, 0.5f};
        Stepping(c, contacts, s_.stride, s_.stride * 1.4f);
        const float bob = 0.02f * s_.legLength;
        // Twice per cycle: the body is lowest at 0.25 and 0.75, as a fore paw lands, and highest
        // midway between.
        c.Shift(bones::kBody, [=](float p) { return Vector3{0, bob * Cos(2 * p), 0}; });
        c.Turn(bones::kBody, [](float p) { return Vector3{1.5f * Sin(2 * p), 0, 2 * Sin(p)}; });
        c.Turn(bones::kNeck, [](float p) { return Vector3{4 * Cos(2 * p), 3 * Sin(p), 0}; });
        c.Turn(bones::kTail, [](float p) { return Vector3{8, 12 * Sin(p), 0}; });
        Step(c, "WalkBefore", "Walk", 0.25f);
        Step(c, "WalkBefore", "Walk", 0.75f);
        Ride(c, RiderAction::kWalk);
        return c.Build();
    }

    // Gallop: the fore pair lands, then the hind pair, with the back rocking between.
    std::shared_ptr<AnimationClip> Run() const {
        ClipSketch c = Sketch(PA::kRun, s_.runCycle, true);
        // Within each pair the feet land 0.08 apart, so the gallop does not look like a hop. Only
        // the first foot of each pair raises a step event below, which gives two per cycle rather
        // than four.
        const float contacts[4] = {0.15f, 0.23f, 0.6f, 0.68f};
        Stepping(c, contacts, s_.gallop, s_.gallop * 1.5f);
        const float bob = 0.05f * s_.legLength;
        // Highest at phase 0.9, after the hind pair has pushed off and before the fore pair lands
        // at 0.15; lowest half a cycle away, at 0.4.
        c.Shift(bones::kBody, [=](float p) { return Vector3{0, bob * Cos(p - 0.9f), 0}; });
        c.Turn(bones::kBody, [](float p) { return Vector3{7 * Cos(p - 0.15f), 0, 0}; });
        // Turns against the back in the same phase, -5 to its 7, which steadies the head while the
        // body rocks.
        c.Turn(bones::kNeck, [](float p) { return Vector3{-5 * Cos(p - 0.15f), 0, 0}; });
        c.Turn(bones::kTail, [](float p) { return Vector3{15 + 5 * Sin(p), 0, 0}; });
        Step(c, "RunBefore", "Run", 0.15f);
        Step(c, "RunBefore", "Run", 0.6f);
        Ride(c, RiderAction::kGallop);
        return c.Build();
    }

    // Paddling with the head held up; each fore stroke splashes like a step.
    std::shared_ptr<AnimationClip> Swim() const {
        ClipSketch c = Sketch(PA::kSwim, s_.walkCycle * 1.2f, true);
        // Diagonal legs stroke together: fore left with hind right at 0.1, the other two at 0.6.
        // The step events below follow the fore legs, and reuse the walk's event names.
        const float contacts[4] = {0.1f, 0.6f, 0.6f, 0.1f};
        Stepping(c, contacts, 35, 60, 10);
        c.Turn(bones::kBody, [](float p) { return Vector3{-10, 0, 2 * Sin(p)}; });
        c.Shift(bones::kBody, [](float p) { return Vector3{0, 0.01f * Sin(2 * p), 0}; });
        c.Turn(bones::kNeck, [](float p) { return Vector3{-25, 5 * Sin(p), 0}; });
        c.Turn(bones::kHead, [](float) { return Vector3{-5, 0, 0}; });
        c.Turn(bones::kTail, [](float p) { return Vector3{0, 10 * Sin(p), 0}; });
        Step(c, "WalkBefore", "Walk", 0.1f);
        Step(c, "WalkBefore", "Walk", 0.6f);
        Ride(c, RiderAction::kSit);
        return c.Build();
    }

    // Fore legs reaching, hind legs stretched back: the pose of a leap in flight.
    static void AirPose(ClipSketch& c, std::function<float(float)> amount) {
        // `amount` scales the whole pose, so Jump can fade it in and InAir can hold it at 1, and
        // both meet in the same position. Body and hind knees are left out on purpose of the clip
        // using it: Jump drives them itself.
        c.Turn(bones::kLegFL, [=](float p) { return Vector3{-45 * amount(p), 0, 0}; });
        c.Turn(bones::kLegFR, [=](float p) { return Vector3{-40 * amount(p), 0, 0}; });
        c.Turn(bones::kLowerFL, [=](float p) { return Vector3{30 * amount(p), 0, 0}; });
        c.Turn(bones::kLowerFR, [=](float p) { return Vector3{35 * amount(p), 0, 0}; });
        c.Turn(bones::kLegBL, [=](float p) { return Vector3{40 * amount(p), 0, 0}; });
        c.Turn(bones::kLegBR, [=](float p) { return Vector3{35 * amount(p), 0, 0}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{-8 * amount(p), 0, 0}; });
        c.Turn(bones::kTail, [=](float p) { return Vector3{20 * amount(p), 0, 0}; });
    }

    std::shared_ptr<AnimationClip> Jump() const {
        ClipSketch c = Sketch(PA::kJump, 0.9f, false);
        // Down by phase 0.18 and released by 0.32. The leap pose starts at 0.2, so the legs begin
        // to reach while the body is still coming up, and it then stays at full strength to the
        // end.
        auto crouch = [](float p) { return Hold(p, 0, 0.18f, 0.22f, 0.32f); };
        AirPose(c, [](float p) { return Ramp(p, 0.2f, 0.38f); });
        // The crouch bends the knees before the legs reach out.
        c.Turn(bones::kLowerBL, [=](float p) { return Vector3{-30 * crouch(p), 0, 0}; });
        c.Turn(bones::kLowerBR, [=](float p) { return Vector3{-30 * crouch(p), 0, 0}; });
        const float dip = 0.12f * s_.legLength;
        c.Shift(bones::kBody, [=](float p) { return Vector3{0, -dip * crouch(p), 0}; });
        // The nose-up tilt is over by 0.85, since InAir does not turn the body: a tilt left at the
        // end would snap away when that clip takes over.
        c.Turn(bones::kBody, [](float p) { return Vector3{-12 * Hold(p, 0.18f, 0.3f, 0.55f, 0.85f), 0, 0}; });
        c.Event("JumpComplete", 1.0f);
        Ride(c, RiderAction::kLeap);
        return c.Build();
    }

    // Held still, so restarting it while the body keeps falling shows no jerk.
    std::shared_ptr<AnimationClip> InAir() const {
        ClipSketch c = Sketch(PA::kInAir, 1.0f, true);
        AirPose(c, [](float) { return 1.0f; });
        // Matches the angle at which the rider's leap ends in Jump.
        c.Turn(bones::kRider, [](float) { return Vector3{25, 0, 0}; });
        return c.Build();
    }

    // Wind up, lunge and snap the jaws shut.
    std::shared_ptr<AnimationClip> Bite() const {
        ClipSketch c = Sketch(PA::kAttack, s_.attackSeconds, false);
        // `w` is the wind-up and `s` the strike; the strike starts at 0.3, exactly where the
        // wind-up peaks. For a body length of 1 the body slides back to -0.06, then shoots forward
        // to 0.15 once the wind-up has faded at 0.45.
        auto w = [](float p) { return Hold(p, 0.05f, 0.3f, 0.3f, 0.45f); };
        auto s = [](float p) { return Hold(p, 0.3f, 0.42f, 0.55f, 0.9f); };
        const float dip = 0.03f * s_.legLength, lunge = 0.15f * s_.bodyLength, back = 0.06f * s_.bodyLength;
        c.Shift(bones::kBody, [=](float p) { return Vector3{0, -dip * w(p), -back * w(p) + lunge * s(p)}; });
        c.Turn(bones::kBody, [=](float p) { return Vector3{-8 * w(p) + 6 * s(p), 0, 0}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{-20 * w(p) + 25 * s(p), 0, 0}; });
        c.Turn(bones::kHead, [=](float p) { return Vector3{-10 * w(p) + 10 * s(p), 0, 0}; });
        // The jaw has its own, shorter window: wide open from 0.32 to 0.36 and shut by 0.45, just
        // after the lunge reaches full length at 0.42.
        c.Turn(bones::kJaw, [](float p) { return Vector3{30 * Hold(p, 0.1f, 0.32f, 0.36f, 0.45f), 0, 0}; });
        c.Turn(bones::kLegFL, [=](float p) { return Vector3{-15 * s(p), 0, 0}; });
        c.Turn(bones::kLegFR, [=](float p) { return Vector3{-15 * s(p), 0, 0}; });
        c.Turn(bones::kLegBL, [=](float p) { return Vector3{10 * w(p), 0, 0}; });
        c.Turn(bones::kLegBR, [=](float p) { return Vector3{10 * w(p), 0, 0}; });
        c.Turn(bones::kTail, [=](float p) { return Vector3{15 * w(p), 0, 0}; });
        // The event phases come from the player animator and are shared by the attack clips of
        // both body kinds. The poses do not read them, so shifting a strike's window does not move
        // its event, or the other way round.
        c.Event("Throw", PA::kThrowPhase);
        c.Event("AttackComplete", PA::kAttackCompletePhase);
        Ride(c, RiderAction::kThrust);
        return c.Build();
    }

    // Rear up on the hind legs and rake down with the right fore paw.
    std::shared_ptr<AnimationClip> Swipe() const {
        // Ten percent longer than the bite. Events are placed by phase, so the throw also comes
        // ten percent later in seconds.
        ClipSketch c = Sketch(PA::kAttack2, s_.attackSeconds * 1.1f, false);
        // Three windows share the work: `rear` carries the whole body, `raised` lifts the paw
        // until 0.35, and `down` takes over from 0.38. The right fore leg thus goes from -90 to 25
        // by phase 0.5, while the body stays up until 0.6.
        auto rear = [](float p) { return Hold(p, 0.05f, 0.32f, 0.6f, 0.9f); };
        auto raised = [](float p) { return Hold(p, 0.1f, 0.35f, 0.35f, 0.5f); };
        auto down = [](float p) { return Hold(p, 0.38f, 0.5f, 0.6f, 0.9f); };
        const float lift = 0.12f * s_.legLength, forward = 0.05f * s_.bodyLength;
        c.Shift(bones::kBody, [=](float p) { return Vector3{0, lift * rear(p), forward * rear(p)}; });
        c.Turn(bones::kBody, [=](float p) { return Vector3{-22 * rear(p), 0, 6 * down(p)}; });
        c.Turn(bones::kLegFR, [=](float p) { return Vector3{-90 * raised(p) + 25 * down(p), 0, 0}; });
        c.Turn(bones::kLowerFR, [=](float p) { return Vector3{40 * raised(p), 0, 0}; });
        c.Turn(bones::kLegFL, [=](float p) { return Vector3{-30 * rear(p), 0, 0}; });
        c.Turn(bones::kLowerFL, [=](float p) { return Vector3{40 * rear(p), 0, 0}; });
        // The hind legs turn against the body's upward pitch, so they lean less as it rears over
        // them.
        c.Turn(bones::kLegBL, [=](float p) { return Vector3{15 * rear(p), 0, 0}; });
        c.Turn(bones::kLegBR, [=](float p) { return Vector3{15 * rear(p), 0, 0}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{-10 * rear(p) + 15 * down(p), 0, -10 * rear(p)}; });
        c.Turn(bones::kJaw, [](float p) { return Vector3{20 * Hold(p, 0.3f, 0.4f, 0.5f, 0.6f), 0, 0}; });
        c.Event("Throw", PA::kThrowPhase);
        c.Event("AttackComplete", PA::kAttackCompletePhase);
        Ride(c, RiderAction::kOverhead);
        return c.Build();
    }

    std::shared_ptr<AnimationClip> GotHit() const {
        ClipSketch c = Sketch(PA::kGotHit, 0.5f, false);
        // Quick in, slow out: full recoil after 0.075 of the 0.5 seconds, held until 0.15, then
        // easing back to rest over what remains.
        auto h = [](float p) { return Hold(p, 0, 0.15f, 0.3f, 1); };
        const float sink = 0.02f * s_.legLength, back = 0.06f * s_.bodyLength;
        c.Shift(bones::kBody, [=](float p) { return Vector3{0, -sink * h(p), -back * h(p)}; });
        c.Turn(bones::kBody, [=](float p) { return Vector3{-6 * h(p), 0, 8 * h(p)}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{-20 * h(p), 15 * h(p), 0}; });
        c.Turn(bones::kJaw, [=](float p) { return Vector3{15 * h(p), 0, 0}; });
        c.Turn(bones::kTail, [=](float p) { return Vector3{-20 * h(p), 0, 0}; });
        c.Turn(bones::kLegFL, [=](float p) { return Vector3{-10 * h(p), 0, 0}; });
        c.Turn(bones::kLegFR, [=](float p) { return Vector3{-10 * h(p), 0, 0}; });
        Ride(c, RiderAction::kFlinch);
        return c.Build();
    }

    // Head down at the ground; `chew` gives the jaw's opening over a mouthful.
    std::shared_ptr<AnimationClip> HeadDown(const char* state, float length, float neck, float head,
                                            std::function<float(float)> chew) const {
        ClipSketch c = Sketch(state, length, true);
        const float crouch = 0.08f * s_.legLength;
        // The posture is constant, with no lead-in, so the first frame already has the head down
        // and the loop can repeat without the animal rising. Only head, jaw, tail and rider move.
        c.Turn(bones::kBody, [](float) { return Vector3{10, 0, 0}; });
        c.Shift(bones::kBody, [=](float) { return Vector3{0, -crouch, 0}; });
        c.Turn(bones::kLegFL, [](float) { return Vector3{-12, 0, 0}; });
        c.Turn(bones::kLegFR, [](float) { return Vector3{-12, 0, 0}; });
        c.Turn(bones::kLowerFL, [](float) { return Vector3{15, 0, 0}; });
        c.Turn(bones::kLowerFR, [](float) { return Vector3{15, 0, 0}; });
        c.Turn(bones::kNeck, [=](float) { return Vector3{neck, 0, 0}; });
        c.Turn(bones::kHead, [=](float p) { return Vector3{head + 4 * Sin(2 * p), 0, 0}; });
        c.Turn(bones::kJaw, [=](float p) { return Vector3{chew(p), 0, 0}; });
        c.Turn(bones::kTail, [](float p) { return Vector3{0, 6 * Sin(p), 0}; });
        // Eating and drinking both come through here, so a finished drink is reported under the
        // same event name as a finished bite.
        c.Event("EatComplete", kMouthful);
        Ride(c, RiderAction::kSit);
        return c.Build();
    }

    std::shared_ptr<AnimationClip> Eat() const {
        // The negative half of the wave is cut off, so the jaw opens twice per loop, to 12 at
        // most, and rests closed in between instead of turning past shut.
        return HeadDown(PA::kEat, 1.2f, 50, 25, [](float p) { return 12 * std::max(0.0f, Sin(2 * p)); });
    }
    // Four smaller openings in a shorter loop make this lapping rather than chewing.
    std::shared_ptr<AnimationClip> Drink() const {
        return HeadDown(PA::kDrink, 1.0f, 55, 30, [](float p) { return 8 * std::max(0.0f, Sin(4 * p)); });
    }

    // The legs buckle and the body rolls onto its left side.
    std::shared_ptr<AnimationClip> Die() const {
        ClipSketch c = Sketch(PA::kDie, 1.6f, false);
        auto buckle = [](float p) { return Ramp(p, 0, 0.35f); };
        auto fall = [](float p) { return Ramp(p, 0.25f, 0.75f); };
        // The drop leaves the body a little over one radius above the ground, counting from a body
        // standing at leg height. With legs of 0.5 and a radius of 0.1 it sinks 0.395 and ends at
        // 0.105.
        const float drop = s_.legLength - s_.bodyRadius * 1.05f, sag = 0.1f * s_.legLength;
        c.Shift(bones::kBody, [=](float p) {
            // The sag of the buckling legs fades out as the fall takes over, so the two never add
            // up at the end. At phase 1 the shift is exactly the drop; without the last factor the
            // body would sink into the ground.
            return Vector3{0, -drop * fall(p) - sag * buckle(p) * (1 - fall(p)), 0};
        });
        c.Turn(bones::kBody, [=](float p) { return Vector3{0, 0, 85 * fall(p)}; });
        for (const Leg& leg : kLegs) {
            // Fore legs stretch forward and hind legs back as the body goes over, while all four
            // knees keep the bend they buckled into.
            const float reach = leg.front ? -20.0f : 20.0f;
            c.Turn(leg.upper, [=](float p) { return Vector3{reach * fall(p), 0, 0}; });
            c.Turn(leg.lower, [=](float p) { return Vector3{30 * buckle(p), 0, 0}; });
        }
        c.Turn(bones::kNeck, [=](float p) { return Vector3{25 * fall(p), 0, 0}; });
        c.Turn(bones::kHead, [=](float p) { return Vector3{10 * fall(p), 0, 20 * fall(p)}; });
        c.Turn(bones::kJaw, [=](float p) { return Vector3{10 * fall(p), 0, 0}; });
        c.Turn(bones::kTail, [=](float p) { return Vector3{-15 * fall(p), 0, 0}; });
        // Placed at the very end, when the ramps have long settled and the body is lying still.
        c.Event("DeathComplete", 1.0f);
        Ride(c, RiderAction::kSlump);
        return c.Build();
    }

    // These are references, not copies, so rig, shape and prefix must outlive the sketcher. Make
    // meets this by using it as a temporary within a single expression.
    const Rig& rig_;
    const QuadrupedShape& s_;
    const std::string& prefix_;
};

// --- Wings ----------------------------------------------------------------------------------

class BirdSketches {
public:
    BirdSketches(const Rig& rig, const BirdShape& shape, const std::string& prefix)
        : rig_(rig), s_(shape), prefix_(prefix) {}

    ClipSet All() const {
        ClipSet clips;
        clips[PA::kIdle] = Idle();
        clips[PA::kStart] = Start();
        // One clip object is stored under two keys, and its own name remains that of the walk
        // state. Anything changed in it changes for both.
        auto slow = Fly(PA::kWalk, s_.flapCycle, 35, 25, 0);
        clips[PA::kWalk] = slow;
        clips[PA::kSwim] = slow;  // the bird keeps flying over water
        clips[PA::kRun] = Fly(PA::kRun, s_.fastFlapCycle, 45, 35, 8);
        clips[PA::kJump] = TakeOff();
        clips[PA::kInAir] = Glide();
        clips[PA::kAttack] = Talons();
        clips[PA::kAttack2] = Peck();
        clips[PA::kGotHit] = GotHit();
        clips[PA::kEat] = Eat();
        clips[PA::kDrink] = Drink();
        clips[PA::kDie] = Die();
        return clips;
    }

private:
    using Amount = std::function<float(float)>;

    ClipSketch Sketch(const char* state, float length, bool looping) const {
        return ClipSketch(rig_, ClipName(prefix_, state), length, looping);
    }

    // Opens the wings by `open` (0 folded, 1 spread) to a beat angle `flap` (tips up when
    // positive), the hands by `tipFlap`, swept forward by `sweep`.
    void Wings(ClipSketch& c, Amount open, Amount flap, Amount tipFlap, Amount sweep = [](float) { return 0.0f; }) const {
        for (float side : {-1.0f, 1.0f}) {
            // A side needs both its bones: if either is missing from the rig, that whole wing is
            // skipped and the other is still animated.
            const Bone* wing = rig_.Find(side < 0 ? bones::kWingL : bones::kWingR);
            const Bone* tip = rig_.Find(side < 0 ? bones::kWingTipL : bones::kWingTipR);
            if (!wing || !tip) continue;
            const Vector3 wingRest = wing->restEuler, tipRest = tip->restEuler;
            // Spread angles are absolute; the sketch adds the folded rest, so take it away.
            c.Turn(wing->path, [=](float p) {
                // `side` mirrors the yaw and roll, so one set of positive values raises or sweeps
                // both wings alike.
                const Vector3 spread{0, -side * sweep(p), side * flap(p)};
                // Blends from folded to spread. With a folded roll of 70 on the right and a flap
                // of 40, fully open gives -30, which on top of the rest makes 40; half open gives
                // -15 and so 55. At `open` 0 the flap has no effect at all.
                return (spread - wingRest) * open(p);
            });
            c.Turn(tip->path, [=](float p) {
                const Vector3 spread{0, 0, side * tipFlap(p)};
                return (spread - tipRest) * open(p);
            });
        }
    }
    void Legs(ClipSketch& c, Amount pitch) const {
        // Positive pitch folds the legs back, as the 75 used in flight; negative swings them
        // forward, as when Talons strikes.
        c.Turn(bones::kLegL, [=](float p) { return Vector3{pitch(p), 0, 0}; });
        c.Turn(bones::kLegR, [=](float p) { return Vector3{pitch(p), 0, 0}; });
    }
    static Amount Constant(float value) {
        return [value](float) { return value; };
    }

    std::shared_ptr<AnimationClip> Idle() const {
        ClipSketch c = Sketch(PA::kIdle, 3.0f, true);
        c.Shift(bones::kBody, [](float p) { return Vector3{0, 0.01f * Sin(p), 0}; });
        // Sharp looks aside, as birds of prey do.
        c.Turn(bones::kNeck, [](float p) {
            // Two windows of opposite sign: the head is turned 30 one way from 0.15 to 0.4,
            // straight around the middle, and 30 the other way from 0.6 to 0.85. Each turn takes
            // 0.05 of the loop, or 0.15 seconds, which makes it look abrupt.
            return Vector3{2 * Sin(2 * p), 30 * (Hold(p, 0.1f, 0.15f, 0.4f, 0.45f) - Hold(p, 0.55f, 0.6f, 0.85f, 0.9f)), 0};
        });
        c.Turn(bones::kTail, [](float p) { return Vector3{0, 0, 3 * Sin(p)}; });
        Ride(c, RiderAction::kSit);
        return c.Build();
    }

    std::shared_ptr<AnimationClip> Start() const {
        ClipSketch c = Sketch(PA::kStart, 2.0f, false);
        auto a = [](float p) { return Hold(p, 0.05f, 0.3f, 0.7f, 0.95f); };
        // The opening amount is the pose's own envelope, so the wings spread with the lifted head
        // and are folded again when it ends.
        Wings(c, a, Constant(40), Constant(20));
        c.Turn(bones::kBody, [=](float p) { return Vector3{-10 * a(p), 0, 0}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{-25 * a(p), 0, 0}; });
        c.Turn(bones::kHead, [=](float p) { return Vector3{-10 * a(p), 0, 0}; });
        Ride(c, RiderAction::kSalute);
        return c.Build();
    }

    // A wing beat; the body rises on the downstroke and the hands trail the arms.
    std::shared_ptr<AnimationClip> Fly(const char* state, float cycle, float beat, float tipBeat, float dive) const {
        ClipSketch c = Sketch(state, cycle, true);
        // The added 5 raises the middle of the beat: a beat of 35 swings between 40 and -30. The
        // tips follow 0.08 of a cycle later, so the wing appears to bend.
        Wings(c, Constant(1), [=](float p) { return beat * Cos(p) + 5; },
              [=](float p) { return tipBeat * Cos(p - 0.08f); }, [](float p) { return 5 * Sin(p); });
        // Opposite in sign to the beat: the body is lowest with the wings up at phase 0 and
        // highest with them down at 0.5.
        c.Shift(bones::kBody, [](float p) { return Vector3{0, -0.05f * Cos(p), 0}; });
        c.Turn(bones::kBody, [=](float p) { return Vector3{dive + 2 * Sin(p), 0, 0}; });
        c.Turn(bones::kNeck, [](float p) { return Vector3{-5 + 3 * Cos(p), 0, 0}; });
        Legs(c, Constant(75));
        // The dive angle doubles as the choice of rider motion: only the fast flight passes one
        // above 0, and its rider leans as in a gallop.
        Ride(c, dive > 0 ? RiderAction::kGallop : RiderAction::kWalk);
        return c.Build();
    }

    std::shared_ptr<AnimationClip> TakeOff() const {
        ClipSketch c = Sketch(PA::kJump, 0.8f, false);
        Wings(c, [](float p) { return Ramp(p, 0, 0.2f); },
              [](float p) {
                  // Wings go up to 60 by phase 0.25, beat down to -30 at 0.5, then settle at 8.
                  // That is the angle Glide holds, and the legs below likewise end at Glide's 75,
                  // so the two clips join.
                  return 60 * Hold(p, 0, 0.25f, 0.3f, 0.5f) - 30 * Hold(p, 0.3f, 0.5f, 0.5f, 0.8f) + 8 * Ramp(p, 0.5f, 1);
              },
              [](float p) { return 30 * Hold(p, 0, 0.25f, 0.35f, 0.55f); });
        // The dip falls within the upstroke and is over by 0.35, so the body is already rising as
        // the wings beat down.
        c.Shift(bones::kBody, [](float p) { return Vector3{0, -0.1f * Hold(p, 0, 0.2f, 0.25f, 0.35f), 0}; });
        Legs(c, [](float p) { return 75 * Ramp(p, 0.35f, 0.7f); });
        c.Event("JumpComplete", 1.0f);
        Ride(c, RiderAction::kLeap);
        return c.Build();
    }

    std::shared_ptr<AnimationClip> Glide() const {
        ClipSketch c = Sketch(PA::kInAir, 1.0f, true);
        Wings(c, Constant(1), Constant(8), Constant(4));
        c.Turn(bones::kBody, [](float) { return Vector3{3, 0, 0}; });
        Legs(c, Constant(75));
        c.Turn(bones::kRider, [](float) { return Vector3{10, 0, 0}; });
        return c.Build();
    }

    // Rear back with wings flared and strike forward with the talons.
    std::shared_ptr<AnimationClip> Talons() const {
        ClipSketch c = Sketch(PA::kAttack, s_.attackSeconds, false);
        auto rear = [](float p) { return Hold(p, 0.1f, 0.3f, 0.6f, 0.9f); };
        // The wings are open by 0.25, before the strike. Their angle drops from 50 to -10 at 0.45,
        // together with the talons reaching forward, then rises again while they fold.
        Wings(c, [](float p) { return Hold(p, 0.05f, 0.25f, 0.7f, 0.95f); },
              [](float p) { return 50 - 60 * Hold(p, 0.35f, 0.45f, 0.55f, 0.75f); }, Constant(20));
        c.Turn(bones::kBody, [=](float p) { return Vector3{-35 * rear(p), 0, 0}; });
        // Bends against the body's backward lean, so the head does not tip back as far as the
        // body.
        c.Turn(bones::kNeck, [=](float p) { return Vector3{15 * rear(p), 0, 0}; });
        Legs(c, [](float p) { return -80 * Hold(p, 0.25f, 0.45f, 0.55f, 0.85f); });
        c.Event("Throw", PA::kThrowPhase);
        c.Event("AttackComplete", PA::kAttackCompletePhase);
        Ride(c, RiderAction::kThrust);
        return c.Build();
    }

    // Draw the head back and stab with the beak behind a wing buffet.
    std::shared_ptr<AnimationClip> Peck() const {
        ClipSketch c = Sketch(PA::kAttack2, s_.attackSeconds, false);
        // The draw back ends at 0.42, exactly when the stab is at full strength, taking the neck
        // from -20 to 35 in between.
        auto back = [](float p) { return Hold(p, 0.05f, 0.3f, 0.3f, 0.42f); };
        auto stab = [](float p) { return Hold(p, 0.3f, 0.42f, 0.5f, 0.8f); };
        const float lunge = 0.12f * s_.bodyLength;
        c.Shift(bones::kBody, [=](float p) { return Vector3{0, 0, lunge * stab(p)}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{-20 * back(p) + 35 * stab(p), 0, 0}; });
        c.Turn(bones::kHead, [=](float p) { return Vector3{-10 * back(p) + 15 * stab(p), 0, 0}; });
        // The wings open only halfway to their beating angle, so they flutter beside the body
        // while the beak does the work.
        Wings(c, [](float p) { return 0.5f * Hold(p, 0.05f, 0.3f, 0.6f, 0.9f); },
              [](float p) { return 20 * Cos(2 * p); }, Constant(10));
        c.Event("Throw", PA::kThrowPhase);
        c.Event("AttackComplete", PA::kAttackCompletePhase);
        Ride(c, RiderAction::kOverhead);
        return c.Build();
    }

    std::shared_ptr<AnimationClip> GotHit() const {
        ClipSketch c = Sketch(PA::kGotHit, 0.5f, false);
        auto h = [](float p) { return Hold(p, 0, 0.15f, 0.3f, 1); };
        // The factor limits the wings to 60% of the way open even at the height of the recoil, a
        // startled flare rather than a full spread.
        Wings(c, [=](float p) { return 0.6f * h(p); }, Constant(30), Constant(10));
        c.Turn(bones::kBody, [=](float p) { return Vector3{-5 * h(p), 0, 12 * h(p)}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{-20 * h(p), 10 * h(p), 0}; });
        Ride(c, RiderAction::kFlinch);
        return c.Build();
    }

    std::shared_ptr<AnimationClip> Eat() const {
        ClipSketch c = Sketch(PA::kEat, 1.2f, true);
        c.Turn(bones::kBody, [](float) { return Vector3{15, 0, 0}; });
        // The neck stays down between 40 and 65 and jabs twice per loop. Wings are not touched
        // here, so they remain folded as the rig has them.
        c.Turn(bones::kNeck, [](float p) { return Vector3{40 + 25 * std::max(0.0f, Sin(2 * p)), 0, 0}; });
        c.Turn(bones::kHead, [](float) { return Vector3{20, 0, 0}; });
        c.Event("EatComplete", kMouthful);
        Ride(c, RiderAction::kSit);
        return c.Build();
    }

    // Dip the beak, then tip the head back to swallow.
    std::shared_ptr<AnimationClip> Drink() const {
        ClipSketch c = Sketch(PA::kDrink, 1.4f, true);
        // The two windows meet at 0.5 without overlapping: the neck goes down to 55, returns to
        // rest, then tips back to -20. Both are 0 at either end of the loop, and the swallow is
        // finished just as "EatComplete" fires.
        auto dip = [](float p) { return Hold(p, 0, 0.15f, 0.35f, 0.5f); };
        auto tip = [](float p) { return Hold(p, 0.5f, 0.6f, 0.8f, 0.95f); };
        c.Turn(bones::kBody, [=](float p) { return Vector3{15 * dip(p), 0, 0}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{55 * dip(p) - 20 * tip(p), 0, 0}; });
        c.Turn(bones::kHead, [=](float p) { return Vector3{25 * dip(p) - 25 * tip(p), 0, 0}; });
        c.Event("EatComplete", kMouthful);
        Ride(c, RiderAction::kSit);
        return c.Build();
    }

    // Wings sag open and the bird topples onto its side.
    std::shared_ptr<AnimationClip> Die() const {
        ClipSketch c = Sketch(PA::kDie, 1.6f, false);
        auto fall = [](float p) { return Ramp(p, 0.2f, 0.75f); };
        // A ramp instead of a window leaves the wings open on the last frame, with arms and tips
        // hanging below level.
        Wings(c, [](float p) { return Ramp(p, 0, 0.4f); }, Constant(-20), Constant(-10));
        // Counted from a body standing at leg height, this leaves its centre one radius above the
        // ground.
        const float drop = s_.legLength - s_.bodyRadius;
        c.Shift(bones::kBody, [=](float p) { return Vector3{0, -drop * fall(p), 0}; });
        c.Turn(bones::kBody, [=](float p) { return Vector3{0, 0, 70 * fall(p)}; });
        c.Turn(bones::kNeck, [=](float p) { return Vector3{40 * fall(p), 0, 0}; });
        Legs(c, [=](float p) { return 30 * fall(p); });
        c.Event("DeathComplete", 1.0f);
        Ride(c, RiderAction::kSlump);
        return c.Build();
    }

    const Rig& rig_;
    const BirdShape& s_;
    const std::string& prefix_;
};

}  // namespace

ClipSet QuadrupedClips::Make(const Rig& rig, const QuadrupedShape& shape, const std::string& prefix) {
    return QuadrupedSketches(rig, shape, prefix).All();
}

// Runs the quadruped formulas on a rig without bones and with stand-alone measures, for callers
// that need the set's lengths, loops and events rather than its poses. The clips carry bare state
// names because the prefix is empty.
ClipSet QuadrupedClips::Timing() {
    const QuadrupedShape average{0.5f, 0.06f, 0.6f, 0.2f, 0.2f, 0.2f, 30, 0.3f, 0.1f, 0.4f, 0.05f, 30};
    const Rig none;
    return Make(none, average, "");
}

ClipSet BirdClips::Make(const Rig& rig, const BirdShape& shape, const std::string& prefix) {
    return BirdSketches(rig, shape, prefix).All();
}

}  // namespace fp::content
