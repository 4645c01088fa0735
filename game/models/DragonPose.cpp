/*
 * Turns a state name and a time into joint values for the dragon. Evaluate finds the state's
 * function in a table and calls it with the seconds t, which drive steady oscillations, and the
 * pass position n, which shapes moves with a beginning and an end. Many functions start from a
 * shared base pose and overwrite just the joints they move, so the base must come first. Nothing
 * is remembered between calls: the same input gives the same pose.
 */
#include "game/models/DragonPose.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace tolvane {

namespace {

constexpr float kTau = 6.2831853f;

// A sine that starts at 0 and repeats every `period` seconds: with a period of 3.2 it reaches 1 at
// t = 0.8 and -1 at t = 2.4.
float Wave(float t, float period) { return std::sin(t * kTau / period); }
// 0 -> 1 -> 0 over the pass, smooth at both ends.
float Bell(float n) { return std::sin(std::clamp(n, 0.0f, 1.0f) * 3.14159265f); }
// Eases from 0 to 1 with no slope at either end, and holds the end values outside that range.
// Smooth(0.25) is 0.0625 * 2.5, about 0.156.
float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}
// Rises over [a, b] of the pass.
float Ramp(float n, float a, float b) { return Smooth((n - a) / (b - a)); }
// A bounce: the height of a hop that lasts `span` of the pass starting at `from`.
float Hop(float n, float from, float span) {
    // A parabola that peaks at 1 halfway through the span and is 0 outside it. With from = 0.2 and
    // span = 0.55 the top is at n = 0.475 and the landing at n = 0.75.
    const float x = (n - from) / span;
    return x <= 0.0f || x >= 1.0f ? 0.0f : 4.0f * x * (1.0f - x);
}
float Blink(float t) {
    // A quick blink every 3.7 seconds.
    const float phase = std::fmod(t, 3.7f);
    // The lids are fully shut 0.08 seconds into the cycle and open again at 0.16. The blink sits
    // at the start of each cycle, so t = 0 itself still gives open eyes.
    return phase < 0.16f ? 1.0f - Bell(phase / 0.16f) : 1.0f;
}

// The resting dragon: breathing, a lazy tail and the odd blink.
// Lying curled up: legs tucked, the head laid down and turned back towards the tail, which wraps round.
DragonPose Curled() {
    // A fixed pose without time, so fallAsleep and wakeUp can blend to and from it, and sleep adds
    // its own breathing.
    DragonPose p;
    p.crouch = 0.34f;
    p.legTuck = 1.0f;
    p.bodyRoll = 6.0f;
    p.neckPitch = 38.0f;
    p.headPitch = 24.0f;
    p.headYaw = 42.0f;
    p.headRoll = 10.0f;
    p.tailCurl = 1.3f;
    p.eyeOpen = 0.0f;
    return p;
}

// Breath, nod, tail lift and wings share one period and move together, while the head turn and
// tail sway run on periods of their own, which keeps the whole from repeating too obviously.
DragonPose Idle(float t) {
    DragonPose p;
    p.breathe = Wave(t, 3.2f);
    p.headPitch = 2.0f * Wave(t, 3.2f);
    p.headYaw = 6.0f * Wave(t, 7.1f);
    p.tailYaw = 12.0f * Wave(t, 4.0f);
    p.tailPitch = 3.0f * Wave(t, 3.2f);
    p.eyeOpen = Blink(t);
    p.wingFlap = 2.0f * Wave(t, 3.2f);
    return p;
}

// The absolute value lifts the body twice per stride, once at each end of the leg swing. Head and
// wings use half the stride's period to keep to that same double beat.
DragonPose Walk(float t) {
    DragonPose p;
    const float stride = Wave(t, 0.8f);
    p.legSwing = 26.0f * stride;
    p.lift = 0.05f * std::abs(Wave(t, 0.8f));
    p.bodyRoll = 3.0f * stride;
    p.headPitch = 4.0f * Wave(t, 0.4f);
    p.tailYaw = 18.0f * Wave(t, 0.8f);
    p.wingFlap = 4.0f * Wave(t, 0.4f);
    p.eyeOpen = Blink(t);
    return p;
}

using PoseFn = DragonPose (*)(float t, float n);

// Built on the first call and kept for the rest of the run. The lambdas capture nothing, which is
// what lets them convert to plain function pointers, so an entry can depend on t and n alone.
const std::unordered_map<std::string, PoseFn>& Table() {
    static const std::unordered_map<std::string, PoseFn> table = {
        {"idle", [](float t, float) { return Idle(t); }},
        {"walk", [](float t, float) { return Walk(t); }},
        // Looks around, left then right.
        {"idle2",
         [](float t, float n) {
             DragonPose p = Idle(t);
             // The sine is positive in the first half of the pass and negative in the second, and
             // the bell fades both ends. Together they reach about 35 degrees, not the full 45.
             p.headYaw = 45.0f * std::sin(n * kTau) * Bell(n);
             p.neckPitch = -6.0f * Bell(n);
             return p;
         }},
        // A big stretch and a yawn.
        {"idle3",
         [](float t, float n) {
             DragonPose p = Idle(t);
             const float s = Bell(n);
             p.wingSpread = s;
             p.wingFlap = 25.0f * s;
             p.bodyPitch = -6.0f * s;
             p.headPitch = -25.0f * s;
             // The ramp stretches one open-and-close over the middle of the pass: the jaw is shut
             // up to n = 0.2, widest at 0.5 and shut again from 0.8.
             p.jaw = 32.0f * Bell(Ramp(n, 0.2f, 0.8f));
             p.eyeOpen = 1.0f - 0.9f * s;
             return p;
         }},
        // Sits down and wags its tail.
        {"idle4",
         [](float t, float n) {
             DragonPose p = Idle(t);
             const float s = Bell(n);
             p.crouch = 0.18f * s;
             p.bodyPitch = 14.0f * s;
             p.headRoll = 14.0f * s;
             p.tailYaw = 30.0f * Wave(t, 0.45f) * s;
             return p;
         }},
        // Happy reactions to a tap.
        {"happy1",
         [](float t, float n) { // a joyful jump
             DragonPose p = Idle(t);
             p.lift = 0.8f * Hop(n, 0.2f, 0.55f);
             // Half the ramp uses just the rising side of the bell, so the crouch deepens until
             // take-off: at n = 0.1 it is 0.12 * 0.707, about 0.085. From n = 0.2 the last factor
             // drops it and the hop takes over.
             p.crouch = 0.12f * (Bell(Ramp(n, 0.0f, 0.2f) * 0.5f + 0.0f) * (n < 0.2f ? 1.0f : 0.0f));
             p.wingSpread = Bell(n);
             p.wingFlap = 30.0f * Bell(n);
             p.legTuck = 0.5f * Hop(n, 0.2f, 0.55f);
             p.jaw = 18.0f * Bell(n);
             return p;
         }},
        {"happy2",
         [](float t, float n) { // flutters its wings
             DragonPose p = Idle(t);
             p.wingSpread = Bell(n);
             p.wingFlap = 35.0f * Wave(t, 0.25f) * Bell(n);
             p.lift = 0.15f * Bell(n);
             p.headPitch = -12.0f * Bell(n);
             return p;
         }},
        {"happy3",
         [](float t, float n) { // spins round once
             DragonPose p = Walk(t);
             // The turn ends at 360 degrees, which looks the same as 0, so the dragon finishes
             // facing the way it began.
             p.bodyYaw = 360.0f * Smooth(n);
             p.jaw = 14.0f * Bell(n);
             p.tailYaw = 35.0f * Bell(n);
             return p;
         }},
        {"happy4",
         [](float t, float n) { // nods eagerly
             DragonPose p = Idle(t);
             // The absolute value makes the head dip from level and never rise above it, with a
             // nod every 0.25 seconds.
             p.headPitch = 22.0f * std::abs(Wave(t, 0.5f)) * Bell(n);
             p.jaw = 10.0f * Bell(n);
             return p;
         }},
        {"happy5",
         [](float t, float n) { // a proud little roar
             DragonPose p = Idle(t);
             const float s = Bell(n);
             p.bodyPitch = -12.0f * s;
             p.headPitch = -30.0f * s;
             p.jaw = 45.0f * Bell(Ramp(n, 0.15f, 0.85f));
             p.wingSpread = s;
             p.wingFlap = 20.0f * s;
             p.eyeOpen = 1.0f - 0.6f * s;
             return p;
         }},
        {"happy6",
         [](float t, float n) { // angry: head low, snapping jaw, lashing tail
             // Starts from the plain default pose rather than Idle, so no lazy sway or blink mixes
             // with the anger.
             DragonPose p;
             const float s = Bell(n);
             p.crouch = 0.12f * s;
             p.bodyPitch = 8.0f * s;
             p.headPitch = 18.0f * s;
             p.jaw = 22.0f * std::abs(Wave(t, 0.3f)) * s;
             p.eyeOpen = 1.0f - 0.55f * s;
             p.tailYaw = 40.0f * Wave(t, 0.35f) * s;
             p.tailPitch = 20.0f * s;
             p.wingSpread = 0.6f * s;
             p.wingFlap = 10.0f * s;
             p.breathe = Wave(t, 0.5f);
             return p;
         }},
        {"happy7",
         [](float t, float n) { // wags and bounces
             DragonPose p = Idle(t);
             p.tailYaw = 40.0f * Wave(t, 0.3f) * Bell(n);
             p.tailPitch = 18.0f * Bell(n);
             p.lift = 0.12f * std::abs(Wave(t, 0.6f)) * Bell(n);
             p.headRoll = 10.0f * Wave(t, 0.6f) * Bell(n);
             return p;
         }},
        {"happy8",
         [](float t, float n) { // wiggles side to side
             DragonPose p = Idle(t);
             p.bodyRoll = 14.0f * Wave(t, 0.5f) * Bell(n);
             // The head rolls against the body, which cancels the body's tilt and slightly more,
             // so the head stays nearly level.
             p.headRoll = -18.0f * Wave(t, 0.5f) * Bell(n);
             p.tailYaw = 30.0f * Wave(t, 0.5f) * Bell(n);
             p.eyeOpen = 1.0f - 0.8f * Bell(n);
             return p;
         }},
        {"happy9",
         [](float t, float n) { // stands up on its hind legs
             DragonPose p = Idle(t);
             const float s = Bell(n);
             p.bodyPitch = -32.0f * s;
             p.frontLegsRaise = s;
             p.headPitch = 20.0f * s;
             p.wingSpread = 0.5f * s;
             p.tailPitch = -10.0f * s;
             p.jaw = 15.0f * s;
             return p;
         }},
        {"happy10",
         [](float t, float n) { // two little hops
             DragonPose p = Idle(t);
             // The hops cover n = 0.05 to 0.45 and 0.5 to 0.9. They don't overlap, so the sum
             // never exceeds one hop's height; wings and legs below use the same two windows to
             // stay in time.
             p.lift = 0.45f * (Hop(n, 0.05f, 0.4f) + Hop(n, 0.5f, 0.4f));
             p.wingFlap = 25.0f * (Hop(n, 0.05f, 0.4f) + Hop(n, 0.5f, 0.4f));
             p.wingSpread = 0.7f * Bell(n);
             p.legTuck = 0.3f * (Hop(n, 0.05f, 0.4f) + Hop(n, 0.5f, 0.4f));
             return p;
         }},
        {"happy11",
         [](float t, float n) { // shakes its head in delight, eyes squeezed shut
             DragonPose p = Idle(t);
             p.headYaw = 25.0f * Wave(t, 0.25f) * Bell(n);
             p.eyeOpen = 1.0f - Bell(n);
             p.jaw = 20.0f * Bell(n);
             p.wingFlap = 10.0f * Bell(n);
             return p;
         }},
        // Refuses: a slow shake of the head and a step back.
        {"negation",
         [](float t, float n) {
             DragonPose p = Idle(t);
             // Two full left-right shakes per pass. They follow n instead of seconds, so the count
             // stays the same however long the pass lasts.
             p.headYaw = 30.0f * std::sin(n * kTau * 2.0f) * Bell(n);
             p.headPitch = 8.0f * Bell(n);
             p.bodyPitch = 5.0f * Bell(n);
             p.eyeOpen = 1.0f - 0.35f * Bell(n);
             p.tailPitch = -10.0f * Bell(n);
             return p;
         }},
        // Snaps at something in front of it (grabbing a ball).
        {"eat",
         [](float t, float n) {
             DragonPose p = Idle(t);
             // Neck and head dip over a longer window than the jaw, so the mouth has closed at n =
             // 0.45 while the neck is still bent about 16 degrees: the bite shuts before the head
             // comes up.
             p.neckPitch = 35.0f * Bell(Ramp(n, 0.0f, 0.6f));
             p.headPitch = 25.0f * Bell(Ramp(n, 0.0f, 0.6f));
             p.jaw = 40.0f * Bell(Ramp(n, 0.0f, 0.45f));
             p.bodyPitch = 8.0f * Bell(n);
             return p;
         }},
        // Bends down to the cauldron or the water...
        {"startEating",
         [](float t, float n) {
             DragonPose p = Idle(t);
             // Smooth instead of Bell, because the dragon must stay down at the end. Its final
             // neck, head and body values, 38, 30 and 8, are the ones eating is built around, so
             // change them together.
             const float s = Smooth(n);
             p.neckPitch = 38.0f * s;
             p.headPitch = 30.0f * s;
             p.bodyPitch = 8.0f * s;
             p.jaw = 15.0f * s;
             return p;
         }},
        // ...and munches.
        {"eating",
         [](float t, float) {
             DragonPose p = Idle(t);
             p.neckPitch = 38.0f + 4.0f * Wave(t, 0.5f);
             p.headPitch = 30.0f;
             p.bodyPitch = 8.0f;
             // Chews between 8 and 22 degrees, four times a second, and never quite shuts the
             // mouth.
             p.jaw = 8.0f + 14.0f * std::abs(Wave(t, 0.5f));
             p.tailYaw = 20.0f * Wave(t, 1.0f);
             p.eyeOpen = 0.6f;
             return p;
         }},
        // Lies down, eyes growing heavy.
        {"fallAsleep",
         [](float t, float n) {
             // At n = 1 this is Curled itself, the base that sleep continues from. The jaw is set
             // after the blend, which would otherwise overwrite the yawn.
             DragonPose p = DragonPose::Lerp(Idle(t), Curled(), Smooth(n));
             p.jaw = 25.0f * Bell(Ramp(n, 0.0f, 0.4f)); // a yawn on the way down
             return p;
         }},
        // Curled up, breathing slowly.
        {"sleep",
         [](float t, float) {
             DragonPose p = Curled();
             // Deeper and slower than the idle breath. The wings follow the same period, so they
             // rise and sink with the chest.
             p.breathe = 1.6f * Wave(t, 4.0f);
             p.wingFlap = -6.0f + 3.0f * Wave(t, 4.0f);
             return p;
         }},
        // Gets up and stretches.
        {"wakeUp",
         [](float t, float n) {
             // The dragon is up by n = 0.6, but the stretch begins at 0.45, so the two moves
             // overlap and run into each other.
             DragonPose p = DragonPose::Lerp(Curled(), Idle(t), Smooth(Ramp(n, 0.0f, 0.6f)));
             p.wingSpread = Bell(Ramp(n, 0.45f, 1.0f));
             p.wingFlap = 25.0f * Bell(Ramp(n, 0.45f, 1.0f));
             // Subtracted rather than assigned, because the blend is still raising the head from
             // its curled angle when the stretch begins; assigning would make it jump.
             p.headPitch -= 20.0f * Bell(Ramp(n, 0.45f, 1.0f));
             p.jaw = 28.0f * Bell(Ramp(n, 0.5f, 0.95f));
             return p;
         }},
        // Flight: up, flapping, and down again.
        {"flyUp",
         [](float t, float n) {
             DragonPose p;
             // The climb ends at 3.2, the height fly hovers around and landing starts from. All
             // three must agree or the dragon jumps between states.
             p.lift = 3.2f * Smooth(n);
             // Starts low and straightens as the climb begins: 0.15 at n = 0, 0.075 at n = 0.125
             // and nothing from n = 0.25.
             p.crouch = 0.15f * (1.0f - Ramp(n, 0.0f, 0.25f)) * (n < 0.25f ? 1.0f : 0.0f);
             p.wingSpread = Ramp(n, 0.0f, 0.3f);
             p.wingFlap = 40.0f * Wave(t, 0.3f) * Ramp(n, 0.0f, 0.3f);
             p.legTuck = 0.8f * Ramp(n, 0.3f, 1.0f);
             p.bodyPitch = -10.0f * Bell(n);
             p.tailPitch = -10.0f * Smooth(n);
             return p;
         }},
        {"fly",
         [](float t, float) {
             DragonPose p;
             // Bobs between 2.95 and 3.45 on the same period as the wing beat below, so the body
             // is highest when the wings are.
             p.lift = 3.2f + 0.25f * Wave(t, 0.7f);
             p.wingSpread = 1.0f;
             p.wingFlap = 40.0f * Wave(t, 0.7f);
             p.legTuck = 0.8f;
             p.bodyPitch = 6.0f;
             p.tailYaw = 10.0f * Wave(t, 1.4f);
             p.tailPitch = -12.0f;
             p.headPitch = -8.0f;
             p.eyeOpen = Blink(t);
             return p;
         }},
        {"landing",
         [](float t, float n) {
             DragonPose p;
             // The feet reach the ground at n = 0.8. By 0.7, where the crouch below starts to
             // absorb the touchdown, less than 0.02 units of height are left.
             p.lift = 3.2f * (1.0f - Smooth(Ramp(n, 0.0f, 0.8f)));
             p.crouch = 0.16f * Bell(Ramp(n, 0.7f, 1.0f));
             p.wingSpread = 1.0f - Ramp(n, 0.6f, 1.0f);
             p.wingFlap = 30.0f * Wave(t, 0.35f) * (1.0f - Ramp(n, 0.6f, 1.0f));
             p.legTuck = 0.8f * (1.0f - Ramp(n, 0.3f, 0.75f));
             p.bodyPitch = -12.0f * Bell(n);
             return p;
         }},
        // The arena: ready to fight, a bite with wings spread, braced behind its wings, and beaten.
        {"battle_idle",
         [](float t, float) {
             // The stance is a set of constant offsets over Idle and ignores n, so it can run for
             // any length of time without a seam.
             DragonPose p = Idle(t);
             p.crouch = 0.05f;
             p.headPitch = -8.0f;
             p.jaw = 6.0f;
             p.wingSpread = 0.35f;
             p.tailPitch = 10.0f;
             return p;
         }},
        {"battle_attack",
         [](float t, float n) {
             DragonPose p = Idle(t);
             // A pass position of 0 stands for the full move, so a still taken there shows the
             // bite at its widest, with the jaw at 28. Above 0 the bell swells and fades it as
             // usual.
             const float b = n > 0.0f ? Bell(n) : 1.0f;
             p.bodyPitch = -8.0f * b;
             p.neckPitch = 22.0f * b;
             p.headPitch = -10.0f * b;
             p.jaw = 28.0f * b;
             p.wingSpread = 0.9f * b;
             p.wingFlap = 20.0f * b;
             p.tailPitch = 20.0f * b;
             p.frontLegsRaise = 0.3f * b;
             return p;
         }},
        {"defense",
         [](float t, float n) {
             DragonPose p = Idle(t);
             // As in the attack, 0 gives the fully braced pose for stills.
             const float b = n > 0.0f ? Bell(n) : 1.0f;
             p.crouch = 0.18f * b;
             p.neckPitch = -10.0f * b;
             p.headPitch = 20.0f * b;
             p.eyeOpen = 1.0f - 0.8f * b;
             p.wingSpread = 0.7f * b;
             p.wingFlap = 30.0f * b;
             p.bodyRoll = -6.0f * b;
             return p;
         }},
        {"death",
         [](float, float n) {
             DragonPose p = Curled();
             // The fall is complete at n = 0.6 and then holds, as a ramp doesn't come back down; 0
             // again gives the finished pose. Of Curled, just the closed eyes and the head's roll
             // remain, since the lines below replace the rest.
             const float b = n > 0.0f ? Ramp(n, 0.0f, 0.6f) : 1.0f;
             p.headYaw = 0.0f;
             p.tailCurl = 0.3f * b;
             p.bodyRoll = 70.0f * b;
             p.neckPitch = 30.0f * b;
             p.headPitch = 30.0f * b;
             p.crouch = 0.3f * b;
             p.legTuck = 0.8f * b;
             p.wingSpread = 0.2f * b;
             return p;
         }},
        // Feeding moves: eager lean towards the cauldron, then sniffing at the food.
        {"toCauldron",
         [](float t, float n) {
             // Based on Walk so the legs keep stepping while the lean comes and goes.
             DragonPose p = Walk(t);
             p.bodyPitch = 10.0f * Bell(n);
             p.neckPitch = 15.0f * Bell(n);
             p.tailYaw = 35.0f * Wave(t, 0.3f) * Bell(n);
             p.jaw = 12.0f * Bell(n);
             return p;
         }},
        {"toFood",
         [](float t, float n) {
             DragonPose p = Idle(t);
             p.neckPitch = 30.0f * Bell(n);
             p.headPitch = 20.0f * Bell(n);
             p.headYaw = 12.0f * Wave(t, 0.4f) * Bell(n);
             // A fixed value replaces the idle blink, so the eyes stay on the food.
             p.eyeOpen = 0.8f;
             return p;
         }},
    };
    return table;
}

} // namespace

// Each joint is blended by hand, so a field added to DragonPose must be added here too, or blended
// poses will show its default. t isn't clamped: values outside 0..1 overshoot the two poses.
DragonPose DragonPose::Lerp(const DragonPose& a, const DragonPose& b, float t) {
    // Angles blend as plain numbers, without taking the shorter way round: halfway between 350 and
    // 10 is 180.
    auto m = [t](float x, float y) { return x + (y - x) * t; };
    DragonPose p;
    p.lift = m(a.lift, b.lift);
    p.crouch = m(a.crouch, b.crouch);
    p.bodyPitch = m(a.bodyPitch, b.bodyPitch);
    p.bodyRoll = m(a.bodyRoll, b.bodyRoll);
    p.bodyYaw = m(a.bodyYaw, b.bodyYaw);
    p.breathe = m(a.breathe, b.breathe);
    p.neckPitch = m(a.neckPitch, b.neckPitch);
    p.headPitch = m(a.headPitch, b.headPitch);
    p.headYaw = m(a.headYaw, b.headYaw);
    p.headRoll = m(a.headRoll, b.headRoll);
    p.jaw = m(a.jaw, b.jaw);
    p.eyeOpen = m(a.eyeOpen, b.eyeOpen);
    p.tailYaw = m(a.tailYaw, b.tailYaw);
    p.tailPitch = m(a.tailPitch, b.tailPitch);
    p.tailCurl = m(a.tailCurl, b.tailCurl);
    p.wingSpread = m(a.wingSpread, b.wingSpread);
    p.wingFlap = m(a.wingFlap, b.wingFlap);
    p.legSwing = m(a.legSwing, b.legSwing);
    p.legTuck = m(a.legTuck, b.legTuck);
    p.frontLegsRaise = m(a.frontLegsRaise, b.frontLegsRaise);
    return p;
}

// The pass position is clamped, not wrapped, so a looping state's caller has to wrap it; past 1 a
// move holds its last pose. The seconds go through unchanged.
DragonPose DragonPoses::Evaluate(std::string_view state, float seconds, float normalized) {
    const auto& table = Table();
    const auto it = table.find(std::string(state));
    const float n = std::clamp(normalized, 0.0f, 1.0f);
    if (it == table.end()) return Idle(seconds);
    return it->second(seconds, n);
}

// Also true for "idle", which has an entry of its own.
bool DragonPoses::Knows(std::string_view state) { return Table().count(std::string(state)) > 0; }

} // namespace tolvane
