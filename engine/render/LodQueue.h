#pragma once
#include "engine/render/LodBuilder.h"
#include "engine/render/Model.h"

#include <cstddef>
#include <memory>

namespace engine {

// Coarser versions only pay off once a scene is up, so a scene need not wait for them: the models it gets from
// here draw at full detail straight away, and their coarser versions are made a few at a time in later frames
// (Pump, driven by LodWorker), oldest first, so a merged model follows the props it is made of.
class LodQueue {
public:
    // A copy of `model` whose coarser versions (MeshSimplifier::WithLods) come later.
    static std::shared_ptr<const Model> WithLods(const Model& model, int levels, float ratio, float pixels);
    // The builder's props merged at full detail; the merged model's coarser versions come later.
    static std::shared_ptr<const Model> Build(LodBuilder builder);

    // Makes the coarser versions of one waiting model, and of more while `budgetMs` of real time has not
    // passed; returns how many models still wait.
    static std::size_t Pump(double budgetMs);
    // Everything still waiting, at once.
    static void Finish();
    static std::size_t Pending();
};

} // namespace engine
