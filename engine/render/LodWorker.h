#pragma once
#include "engine/core/Component.h"

namespace engine {

// Makes the scene's waiting coarser versions (LodQueue) from the frame after its first (the first frame is
// the one a player waits for after a scene change): one model a frame, and more within `budgetMs` of real
// time (each takes up to about 8 ms on a slow phone's core, most well under 1 ms).
class LodWorker : public Component {
public:
    explicit LodWorker(double budgetMs = 2.0) : budgetMs_(budgetMs) {}
    void Update() override;

private:
    double budgetMs_;
    bool firstFrameDone_ = false;
};

} // namespace engine
