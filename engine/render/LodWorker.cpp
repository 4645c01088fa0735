/*
 * Spends a time budget per update on queued model versions, skipping the first update.
 */
#include "engine/render/LodWorker.h"

#include "engine/render/LodQueue.h"

namespace engine {

void LodWorker::Update() {
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        return;
    }
    LodQueue::Pump(budgetMs_);
}

} // namespace engine
