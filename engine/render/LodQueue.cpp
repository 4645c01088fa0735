#include "engine/render/LodQueue.h"

#include "engine/render/MeshSimplifier.h"

#include <chrono>
#include <deque>
#include <functional>

namespace engine {

namespace {
// Each job holds the model it completes, so a model outlives the scene that asked for it until it is done.
std::deque<std::function<void()>>& Jobs() {
    static std::deque<std::function<void()>> jobs;
    return jobs;
}
} // namespace

std::shared_ptr<const Model> LodQueue::WithLods(const Model& model, int levels, float ratio, float pixels) {
    auto out = std::make_shared<Model>(model);
    out->lods.clear();
    Jobs().push_back([out, levels, ratio, pixels] {
        out->lods = MeshSimplifier::WithLods(*out, levels, ratio, pixels)->lods;
    });
    return out;
}

std::shared_ptr<const Model> LodQueue::Build(LodBuilder builder) {
    auto merged = builder.BuildFullDetail();
    Jobs().push_back([merged, builder = std::move(builder)] { builder.AddCoarserVersions(*merged); });
    return merged;
}

std::size_t LodQueue::Pump(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double, std::milli>(budgetMs));
    auto& jobs = Jobs();
    do {
        if (jobs.empty()) break;
        // Taken off first: a job may not run twice, even if it throws.
        auto job = std::move(jobs.front());
        jobs.pop_front();
        job();
    } while (Clock::now() < end);
    return jobs.size();
}

void LodQueue::Finish() { Pump(1e9); }

std::size_t LodQueue::Pending() { return Jobs().size(); }

} // namespace engine
