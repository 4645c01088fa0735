/*
 * Turns scenario text into checked lines and plays them against a headless runner. Load reads a
 * file and hands it to Parse, which splits each line, looks up its command and applies that
 * command's check, so a malformed line is reported before any line has played. Play then calls the
 * run function of each line's command in file order, until a failure, a stop request or the game
 * quitting. Run functions index and reparse arguments on the strength of the checks, so a change
 * to what a check accepts has to be matched in its run function.
 */
#include "engine/runtime/Scenario.h"

#include "engine/core/World.h"
#include "engine/runtime/HeadlessRunner.h"
#include "engine/runtime/ScenarioCommands.h"
#include "engine/store/KeyValueStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {

namespace {

// The whole word must be a number that fits: 2147483648 is refused, not wrapped.
bool ParseInt32(const std::string& s, int32_t* out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size();
}
// from_chars reads "inf" and "nan" as numbers, so they are refused separately; a NaN would make
// every later comparison false.
bool ParseDouble(const std::string& s, double* out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(*out);
}
bool ParseFloat(const std::string& s, float* out, bool nonFinite = false) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size() && (nonFinite || std::isfinite(*out));
}

// A value to store may also be nan, inf or -inf: scenarios play damaged saves with them.
bool ParseStoredFloat(const std::string& s, float* out) { return ParseFloat(s, out, true); }

// Nine significant digits tell any two floats apart, so a failure message identifies the exact
// stored value: the float nearest 0.1 prints as 0.100000001.
std::string FormatFloat(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// The key's stored value, or nothing when the key is missing.
std::optional<KeyValueStore::Value> Lookup(const KeyValueStore& s, std::string_view key) {
    if (!s.HasKey(key)) return std::nullopt;
    for (auto& [k, v] : s.Entries())
        if (k == key) return std::move(v);
    return std::nullopt;
}

// Names the type along with the value, so that an int 3 and a text "3" look different in a failure
// message.
std::string Describe(const std::optional<KeyValueStore::Value>& value) {
    if (!value) return "no such key";
    switch (KeyValueStore::TypeOf(*value)) {
    case KeyValueStore::Type::Int: return "int " + std::to_string(std::get<int32_t>(*value));
    case KeyValueStore::Type::Float: return "float " + FormatFloat(std::get<float>(*value));
    case KeyValueStore::Type::Text: return "text \"" + std::get<std::string>(*value) + "\"";
    }
    return {};
}

// A check returns the phrase that Parse puts after "expected", or an empty string when the line is
// well formed.
std::string NoArgs(const ScenarioLine& l) { return l.args.empty() ? "" : "no arguments"; }
// Several words are accepted because names may contain spaces; the commands then use the line's
// whole text as one name.
std::string OneNameOrMore(const ScenarioLine& l) { return l.args.empty() ? "a name" : ""; }

// Parses into a long long, the type std::stoll returns, so a count accepted here cannot overflow
// when `frames` converts it again.
std::string CheckCount(const ScenarioLine& l) {
    long long n = 0;
    if (l.args.size() != 1) return "a number of frames";
    auto [p, ec] = std::from_chars(l.args[0].data(), l.args[0].data() + l.args[0].size(), n);
    if (ec != std::errc() || p != l.args[0].data() + l.args[0].size() || n < 0)
        return "a whole number of frames, 0 or more";
    return {};
}

std::string CheckSeconds(const ScenarioLine& l) {
    double s = 0;
    if (l.args.size() != 1 || !ParseDouble(l.args[0], &s) || s < 0) return "a number of seconds, 0 or more";
    return {};
}

// Only text may have no value or several words: `set-key name text` stores an empty string. An int
// or a float takes exactly one word.
std::string CheckSetKey(const ScenarioLine& l) {
    if (l.args.size() < 2) return "KEY int|float|text VALUE";
    const std::string& type = l.args[1];
    if (type == "text") return {};
    if (l.args.size() != 3) return "KEY " + type + " VALUE (one word)";
    if (type == "int") {
        int32_t v;
        return ParseInt32(l.args[2], &v) ? "" : "a 32-bit integer value";
    }
    if (type == "float") {
        float v;
        return ParseStoredFloat(l.args[2], &v) ? "" : "a number value";
    }
    return "a type of int, float or text after the key";
}

std::string CheckExpectKey(const ScenarioLine& l) {
    if (l.args.size() < 2) return "KEY == VALUE or KEY ~= VALUE TOLERANCE";
    // The value's form is not checked here, since the type it must match is that of the stored
    // value, known only when the line plays.
    if (l.args[1] == "==") return {}; // an empty VALUE compares with empty text
    if (l.args[1] == "~=") {
        double v, t;
        if (l.args.size() != 4 || !ParseDouble(l.args[2], &v) || !ParseDouble(l.args[3], &t) || t < 0)
            return "KEY ~= VALUE TOLERANCE with two numbers";
        return {};
    }
    return "== or ~= after the key";
}

// With "==" the stored value's type decides how the wanted text is read. With "~=" the numbers
// were already checked by CheckExpectKey, so the parse results are not tested again.
std::string RunExpectKey(ScenarioContext&, const ScenarioLine& l) {
    const std::optional<KeyValueStore::Value> value = Lookup(Prefs(), l.args[0]);
    if (!value) return "saw no such key";
    const KeyValueStore::Type type = KeyValueStore::TypeOf(*value);
    if (l.args[1] == "~=") {
        double want = 0, tol = 0;
        ParseDouble(l.args[2], &want);
        ParseDouble(l.args[3], &tol);
        double have;
        if (type == KeyValueStore::Type::Int)
            have = std::get<int32_t>(*value);
        else if (type == KeyValueStore::Type::Float)
            have = std::get<float>(*value);
        else
            return "saw " + Describe(value);
        // The tolerance is inclusive. A stored float 0.1 is about 1.5e-9 away from the double 0.1,
        // so it passes with a tolerance of 0.000001. A stored NaN fails whatever the tolerance.
        if (std::fabs(have - want) <= tol) return {};
        return "saw " + Describe(value);
    }
    std::string want = l.RestAfter(2);
    switch (type) {
    case KeyValueStore::Type::Int: {
        double v;
        // Compared as doubles, which hold every 32-bit integer exactly: "3.0" matches a stored 3
        // and "3.5" does not.
        if (ParseDouble(want, &v) && v == double(std::get<int32_t>(*value))) return {};
        break;
    }
    case KeyValueStore::Type::Float: {
        float v;
        // The text is parsed as a float so that it rounds as `set-key` rounded it; "0.1" read as a
        // double would not equal the stored float. Non-finite text is refused here, so a stored
        // inf or nan does not match.
        if (ParseFloat(want, &v) && v == std::get<float>(*value)) return {};
        break;
    }
    case KeyValueStore::Type::Text:
        if (std::get<std::string>(*value) == want) return {};
        break;
    }
    return "saw " + Describe(value);
}

} // namespace

// Adds up the amounts in milliseconds and applies the sign to the sum: "+1h30m" is 3600000 +
// 1800000 = 5400000, and "-1m30s" is -90000.
std::optional<int64_t> ParseSignedDuration(std::string_view text) {
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const double sign = text[0] == '-' ? -1.0 : 1.0;
    std::string_view rest = text.substr(1);
    double total = 0;
    while (!rest.empty()) {
        double amount = 0;
        auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), amount);
        // from_chars accepts a minus sign of its own, so an inner one, as in "+1h-5m", is refused
        // here.
        if (ec != std::errc() || amount < 0) return std::nullopt;
        rest.remove_prefix(std::size_t(p - rest.data()));
        double unit;
        // "ms" is tried before the single letters; otherwise "5ms" would be taken as 5 minutes
        // with a stray "s" left over.
        if (rest.rfind("ms", 0) == 0) {
            unit = 1;
            rest.remove_prefix(2);
        } else if (!rest.empty() && (rest[0] == 's' || rest[0] == 'm' || rest[0] == 'h' || rest[0] == 'd')) {
            unit = rest[0] == 's' ? 1e3 : rest[0] == 'm' ? 60e3 : rest[0] == 'h' ? 3600e3 : 86400e3;
            rest.remove_prefix(1);
        } else {
            return std::nullopt;
        }
        total += amount * unit;
    }
    // The bound keeps the sum well inside int64_t before it is rounded, and the finite test
    // catches "inf" and "nan" amounts.
    if (!std::isfinite(total) || total > 1e15) return std::nullopt;
    return int64_t(std::llround(sign * total));
}

void Scenario::RegisterBuiltins() {
    // Registering a name again replaces its command. Running the body once lets a replacement made
    // after the first call survive later calls; one made before it is overwritten.
    static bool done = false;
    if (done) return;
    done = true;
    using C = ScenarioContext;
    using L = ScenarioLine;

    // The command takes a frame itself, so `scene NAME` followed by `frames 9` plays ten. An
    // unknown name does not fail this line; `expect-scene` can verify the result.
    ScenarioCommands::Register("scene", "scene NAME", OneNameOrMore, [](C& c, const L& l) -> std::string {
        c.world().LoadScene(l.text); // an unknown name is logged and the scene stays
        c.PlayFrames(1);
        return {};
    });
    ScenarioCommands::Register("frames", "frames N", CheckCount, [](C& c, const L& l) -> std::string {
        c.PlayFrames(std::stoll(l.args[0]));
        return {};
    });
    ScenarioCommands::Register("seconds", "seconds S", CheckSeconds, [](C& c, const L& l) -> std::string {
        double s = 0;
        ParseDouble(l.args[0], &s);
        // Rounds up to whole frames: 0.51 s at 60 fps is 30.6, so 31 frames. The small subtraction
        // absorbs floating-point error: 0.07 s at 100 fps comes out just above 7 and would
        // otherwise play 8. Zero seconds plays no frames.
        c.PlayFrames((long long)std::ceil(s * c.runner().options().fps - 1e-9));
        return {};
    });
    ScenarioCommands::Register(
        "wall", "wall +DURATION | wall -DURATION",
        [](const L& l) -> std::string {
            return l.args.size() == 1 && ParseSignedDuration(l.args[0])
                       ? ""
                       : "+DURATION or -DURATION, e.g. +3h, -5m, +1500ms";
        },
        [](C& c, const L& l) -> std::string {
            // The optional can be dereferenced because the check above has parsed the same word
            // successfully.
            c.runner().JumpWall(*ParseSignedDuration(l.args[0]));
            return {};
        });
    // The pause lasts until `resume`; frames and seconds played in between move only the clocks.
    ScenarioCommands::Register("pause", "pause", NoArgs, [](C& c, const L&) -> std::string {
        c.world().SetApplicationPaused(true);
        return {};
    });
    ScenarioCommands::Register("resume", "resume", NoArgs, [](C& c, const L&) -> std::string {
        c.world().SetApplicationPaused(false);
        return {};
    });
    // Stop makes Play leave right after this line, so the remaining lines are dropped without the
    // message it prints when the game quits by itself.
    ScenarioCommands::Register("quit", "quit", NoArgs, [](C& c, const L&) -> std::string {
        c.world().Quit();
        c.Stop();
        return {};
    });
    ScenarioCommands::Register("set-key", "set-key KEY int|float|text VALUE", CheckSetKey,
                               [](C&, const L& l) -> std::string {
                                   KeyValueStore& s = Prefs();
                                   const std::string& key = l.args[0];
                                   if (l.args[1] == "int") {
                                       int32_t v = 0;
                                       ParseInt32(l.args[2], &v);
                                       s.SetInt(key, v);
                                   } else if (l.args[1] == "float") {
                                       float v = 0;
                                       ParseStoredFloat(l.args[2], &v);
                                       s.SetFloat(key, v);
                                   } else {
                                       // Takes the raw text after the key and the type, so spaces
                                       // inside the value are kept as written; those at either end
                                       // are trimmed.
                                       s.SetString(key, l.RestAfter(2));
                                   }
                                   s.Flush();
                                   return {};
                               });
    ScenarioCommands::Register("expect-key", "expect-key KEY == VALUE | expect-key KEY ~= VALUE TOLERANCE",
                               CheckExpectKey, RunExpectKey);
    ScenarioCommands::Register("expect-scene", "expect-scene NAME", OneNameOrMore, [](C& c, const L& l) -> std::string {
        if (c.world().sceneName() == l.text) return {};
        return "the scene is \"" + c.world().sceneName() + "\"";
    });
    ScenarioCommands::Register(
        "expect-object", "expect-object NAME", OneNameOrMore, [](C& c, const L& l) -> std::string {
            if (c.world().Find(l.text)) return {};
            // The expectation has failed by now; the second search only chooses the message,
            // telling an inactive object from a missing one.
            return c.world().Find(l.text, true) ? "it exists but is inactive" : "no active object of that name";
        });
    // An object that exists but is inactive satisfies this command.
    ScenarioCommands::Register("expect-no-object", "expect-no-object NAME", OneNameOrMore,
                               [](C& c, const L& l) -> std::string {
                                   return c.world().Find(l.text) ? "an active object of that name exists" : "";
                               });
    // With no check, any text passes, even none. The flush keeps the output in order with failures
    // printed to stderr.
    ScenarioCommands::Register("log", "log TEXT", nullptr, [](C&, const L& l) -> std::string {
        std::printf("%s: %s\n", l.Where().c_str(), l.text.c_str());
        std::fflush(stdout);
        return {};
    });
}

// Stops at the first bad line, leaving the lines before it in *lines, so the result is meant for
// use only when this returns true. Commands added by other code must be registered before this
// call, or their lines are reported as unknown.
bool Scenario::Parse(std::string_view text, const std::string& file, std::vector<ScenarioLine>* lines,
                     std::string* error) {
    RegisterBuiltins();
    lines->clear();
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        // getline removes only the newline; a file with CRLF line ends would otherwise leave a
        // carriage return on the last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::size_t start = raw.find_first_not_of(" \t");
        // A # starts a comment only as the first character after any indentation; further on it
        // belongs to the arguments.
        if (start == std::string::npos || raw[start] == '#') continue;
        ScenarioLine l;
        l.file = file;
        l.number = number;
        std::istringstream words(raw.substr(start));
        words >> l.command;
        for (std::string w; words >> w;) l.args.push_back(w);
        std::size_t after = raw.find_first_of(" \t", start);
        l.text = after == std::string::npos ? "" : raw.substr(after);
        // RestAfter reads l.text itself, so the raw tail is stored first and then replaced by its
        // trimmed form.
        l.text = l.RestAfter(0);
        const ScenarioCommands::Command* cmd = ScenarioCommands::Find(l.command);
        if (!cmd) {
            std::string known;
            for (auto& n : ScenarioCommands::Names()) known += (known.empty() ? "" : ", ") + n;
            *error = l.Where() + ": unknown command \"" + l.command + "\" (expected one of: " + known + ")";
            return false;
        }
        if (cmd->check) {
            std::string why = cmd->check(l);
            if (!why.empty()) {
                *error = l.Where() + ": " + l.command + ": expected " + why + " (usage: " + cmd->usage + "; saw \"" +
                         raw.substr(start) + "\")";
                return false;
            }
        }
        lines->push_back(std::move(l));
    }
    return true;
}

// An empty file gives no lines and succeeds. Only a failure to open is reported without a line
// number.
bool Scenario::Load(const std::string& path, std::vector<ScenarioLine>* lines, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot read the scenario file";
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return Parse(buf.str(), path, lines, error);
}

int Scenario::Play(HeadlessRunner& runner, const std::vector<ScenarioLine>& lines) {
    ScenarioContext ctx(runner);
    for (const ScenarioLine& l : lines) {
        // Tested before each line, so a game that quits during the last line ends quietly. With
        // lines left over a note is printed, but the result is still kOk.
        if (runner.quit()) {
            std::fprintf(stderr, "%s: the game has quit; the rest of the scenario is not played\n", l.Where().c_str());
            break;
        }
        const ScenarioCommands::Command* cmd = ScenarioCommands::Find(l.command);
        // The lines must come from Parse: it has found each command, and commands are never
        // removed, so the lookup is not tested for null.
        std::string failure = cmd->run(ctx, l);
        if (!failure.empty()) {
            std::fprintf(stderr, "%s: %s %s failed: %s\n", l.Where().c_str(), l.command.c_str(), l.text.c_str(),
                         failure.c_str());
            return exit_code::kFailed;
        }
        if (ctx.stopped()) break;
    }
    return exit_code::kOk;
}

} // namespace engine
