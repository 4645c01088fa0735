#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded or synthesised sound: mono float samples at their own rate.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float LengthSeconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
