#pragma once
#include "engine/render/Model.h"

#include <memory>

namespace tolvane {

// The runner's procedural pieces, coloured by their vertices: track tiles 15 units long with their
// verges, the long scenery beside them, the four kinds of obstacle and the runner's coin.
class RunnerModels {
public:
    using ModelPtr = std::shared_ptr<const engine::Model>;
    // The paved three-lane track with grass verges, z from 0 to 15; `variant` changes the side props.
    static ModelPtr Tile(int variant);
    // 500 units of hills, woods and far mountains beside the track, z from 0 to 500.
    static ModelPtr Terrain();
    // A stone pillar filling one lane (go round it).
    static ModelPtr Pillar();
    // A loaded wagon across two lanes (go round it).
    static ModelPtr Wagon();
    // A striped beam across the track at head height (slide under it).
    static ModelPtr HighBar();
    // A low striped hurdle across the track (fly over it).
    static ModelPtr Hurdle();
    // The runner's gold coin with its star.
    static ModelPtr Coin();
    // A log and a rock, the materials lying on the track.
    static ModelPtr Log();
    static ModelPtr Rock();
};

} // namespace tolvane
