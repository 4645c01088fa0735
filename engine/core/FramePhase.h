#pragma once

namespace engine {

// Points in the frame where the platform layer and engine services plug in their
// own work (World::AddFrameHook). A frame runs, in this order:
//   Input -> pending Starts -> fixed steps (FixedUpdate, then AfterFixedStep, per step)
//   -> Update -> AfterUpdate -> invocations and routines -> LateUpdate -> AfterLateUpdate
//   -> end of frame (destruction, then a scene change) -> Render.
enum class FramePhase {
    Input, // read devices and deliver taps, keys and gestures
    AfterFixedStep, // after each step's FixedUpdate: the physics step
    AfterUpdate, // after Update: animation and tweens
    AfterLateUpdate, // after LateUpdate, before destruction: cameras settled
    Render, // after the end of frame: draw and present
};

} // namespace engine
