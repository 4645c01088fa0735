/*
 * Turns a JSON description of animation state machines into an AnimatorController whose names are
 * resolved to indices. Load reads the file and passes its text to FromJson, which fills
 * parameters, layers, states and transitions and then calls Resolve. Text that can't be read gives
 * no controller at all, while a name that leads nowhere costs only the transition that uses it.
 * Resolve has to run after everything is read, since transitions may name states and parameters
 * from anywhere in their layer or the controller.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

// Kind and name must both match, so a bool and a trigger may share a name and still be told apart.
// Among equal entries the first one wins.
int AnimatorController::FindParameter(AnimatorParameterKind kind, std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].kind == kind && parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view stateName) const {
    // A layer number out of range gives the same -1 as an unknown state name.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

bool AnimatorController::Resolve() {
    bool clean = true;
    for (int li = 0; li < static_cast<int>(layers.size()); ++li) {
        Layer& layer = layers[static_cast<size_t>(li)];
        if (layer.states.empty()) {
            LogWarning("animator '" + name + "': layer '" + layer.name + "' has no states");
            clean = false;
            // The empty layer stays in the list, so the numbers of the layers after it don't
            // shift.
            continue;
        }
        // Without a named default the first state is used. An unknown name also falls back to
        // index 0, but with a warning and a false result.
        layer.defaultIndex = layer.defaultState.empty() ? 0 : FindState(li, layer.defaultState);
        if (layer.defaultIndex < 0) {
            LogWarning("animator '" + name + "': unknown default state '" + layer.defaultState + "'");
            layer.defaultIndex = 0;
            clean = false;
        }
        for (State& s : layer.states) {
            // Written as a negated test so that NaN is replaced as well as zero and negative
            // lengths. This correction doesn't make the result false.
            if (!(s.length > 0.0f)) s.length = 1.0f / 30.0f; // an empty clip still needs time to pass
        }
        std::vector<Transition> kept;
        for (Transition& t : layer.transitions) {
            // A fromIndex of -1 means any state when from is empty, and a failed search otherwise.
            // The check below therefore looks at the name as well as the index.
            t.fromIndex = t.from.empty() ? -1 : FindState(li, t.from);
            t.toIndex = FindState(li, t.to);
            bool ok = t.toIndex >= 0 && (t.from.empty() || t.fromIndex >= 0);
            for (Condition& c : t.conditions) {
                // A condition that gives the wrong kind for an existing parameter is not found
                // either, and one such condition drops the whole transition.
                c.index = FindParameter(c.kind, c.parameter);
                if (c.index < 0) ok = false;
            }
            // A transition with neither conditions nor exit time would fire every frame.
            if (!t.hasExitTime && t.conditions.empty()) ok = false;
            if (ok) {
                kept.push_back(std::move(t));
            } else {
                // The names are still intact here, because only a kept transition has been moved
                // from.
                LogWarning("animator '" + name + "': dropped transition '" + t.from + "' -> '" + t.to + "'");
                clean = false;
            }
        }
        // Kept transitions stay in file order: if the second of three is dropped, the first and
        // third remain in that order.
        layer.transitions = std::move(kept);
    }
    return clean;
}

namespace {

// Words must match exactly, case included. FromJson turns an empty result into an exception that
// rejects the whole text.
std::optional<AnimatorParameterKind> KindFromName(const std::string& s) {
    if (s == "float") return AnimatorParameterKind::Float;
    if (s == "int") return AnimatorParameterKind::Int;
    if (s == "bool") return AnimatorParameterKind::Bool;
    if (s == "trigger") return AnimatorParameterKind::Trigger;
    return std::nullopt;
}

std::optional<AnimatorController::ConditionMode> ModeFromName(const std::string& s) {
    using M = AnimatorController::ConditionMode;
    if (s == "if") return M::If;
    if (s == "ifNot") return M::IfNot;
    if (s == "greater") return M::Greater;
    if (s == "less") return M::Less;
    if (s == "equals") return M::Equals;
    if (s == "notEqual") return M::NotEqual;
    return std::nullopt;
}

} // namespace

std::optional<AnimatorController> AnimatorController::FromJson(std::string_view text) {
    using nlohmann::json;
    AnimatorController c;
    try {
        const json j = json::parse(text);
        c.name = j.value("name", std::string());
        // Parameters may be left out, whereas a missing "layers" key throws and ends the read.
        for (const json& p : j.value("parameters", json::array())) {
            Parameter par;
            par.name = p.at("name").get<std::string>();
            const auto kind = KindFromName(p.at("kind").get<std::string>());
            if (!kind) throw std::runtime_error("unknown parameter kind for " + par.name);
            par.kind = *kind;
            if (p.contains("default")) {
                const json& d = p.at("default");
                // Every default is held as a float: true becomes 1, false 0, and an integer such
                // as 3 becomes 3.0.
                par.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
            }
            c.parameters.push_back(std::move(par));
        }
        for (const json& l : j.at("layers")) {
            Layer layer;
            layer.name = l.value("name", std::string("Base Layer"));
            layer.defaultState = l.value("default", std::string());
            layer.weight = l.value("weight", 1.0f);
            for (const json& s : l.at("states")) {
                State st;
                st.name = s.at("name").get<std::string>();
                st.length = s.value("length", 1.0f);
                st.loop = s.value("loop", false);
                st.speed = s.value("speed", 1.0f);
                for (const json& e : s.value("events", json::array())) {
                    st.events.push_back({e.at("time").get<float>(), e.at("function").get<std::string>()});
                }
                layer.states.push_back(std::move(st));
            }
            for (const json& t : l.value("transitions", json::array())) {
                Transition tr;
                tr.from = t.value("from", std::string());
                // A "*" and a missing "from" both end up as the empty name that stands for any
                // state.
                if (tr.from == "*") tr.from.clear();
                tr.to = t.at("to").get<std::string>();
                // The key's presence alone switches exit time on, so an exitTime of 0 still counts
                // and lets a transition do without conditions.
                if (t.contains("exitTime")) {
                    tr.hasExitTime = true;
                    tr.exitTime = t.at("exitTime").get<float>();
                }
                tr.duration = t.value("duration", 0.0f);
                tr.offset = t.value("offset", 0.0f);
                tr.canTransitionToSelf = t.value("toSelf", false);
                for (const json& cj : t.value("conditions", json::array())) {
                    Condition cond;
                    cond.parameter = cj.at("parameter").get<std::string>();
                    const auto kind = KindFromName(cj.at("kind").get<std::string>());
                    // The mode may be omitted and then means "if", but the kind is required.
                    const auto mode = ModeFromName(cj.value("mode", std::string("if")));
                    // An unknown kind or mode word rejects the whole controller, unlike an unknown
                    // parameter name, which Resolve answers by dropping one transition.
                    if (!kind || !mode) throw std::runtime_error("bad condition on " + cond.parameter);
                    cond.kind = *kind;
                    cond.mode = *mode;
                    cond.threshold = cj.value("threshold", 0.0f);
                    tr.conditions.push_back(std::move(cond));
                }
                layer.transitions.push_back(std::move(tr));
            }
            c.layers.push_back(std::move(layer));
        }
    } catch (const std::exception& e) {
        LogWarning(std::string("animator controller not read: ") + e.what());
        return std::nullopt;
    }
    // The result is ignored on purpose of the contract: a controller that lost some transitions is
    // still returned, and the warnings tell what went.
    c.Resolve();
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogWarning("animator controller missing: " + path);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto c = FromJson(ss.str());
    // FromJson has already logged the reason, so callers just get null, as they do for a missing
    // file.
    if (!c) return nullptr;
    return std::make_shared<const AnimatorController>(std::move(*c));
}

} // namespace engine
