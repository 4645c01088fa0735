#pragma once
#include "engine/anim/AnimatorParameterKind.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One model's animation state machines as data: parameters, layers, states and the transitions between them.
// Many animators share one controller; each keeps its own parameter values and state.
class AnimatorController {
public:
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        AnimatorParameterKind kind = AnimatorParameterKind::Bool;
        std::string name;
        float defaultValue = 0.0f; // floats, integers and flags (0/1)
    };
    struct Condition {
        AnimatorParameterKind kind = AnimatorParameterKind::Trigger;
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
        int index = -1; // resolved parameter
    };
    struct Event {
        float normalizedTime = 0.0f; // within one pass of the state, 0..1
        std::string function; // the handler called on the animated object
    };
    struct State {
        std::string name;
        float length = 1.0f; // seconds at speed 1
        bool loop = false;
        float speed = 1.0f;
        std::vector<Event> events;
    };
    struct Transition {
        std::string from; // a state name, or "" for a transition from any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f; // normalised time of the source state
        float duration = 0.0f; // cross-fade length in seconds
        float offset = 0.0f; // normalised start time of the destination
        bool canTransitionToSelf = false; // only for transitions from any state
        int fromIndex = -1;
        int toIndex = -1;
    };
    struct Layer {
        std::string name;
        std::string defaultState;
        float weight = 1.0f;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int defaultIndex = 0;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    // Resolves names to indices. Transitions naming unknown states or parameters are dropped with a warning,
    // so a faulty content file degrades instead of crashing. Returns false if anything was dropped.
    bool Resolve();

    int FindParameter(AnimatorParameterKind kind, std::string_view parameterName) const;
    int FindState(int layer, std::string_view stateName) const;

    // Reads a controller from JSON text (the content format in assets/); nullopt with a warning on bad text.
    static std::optional<AnimatorController> FromJson(std::string_view text);
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
};

} // namespace engine
