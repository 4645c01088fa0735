#pragma once

namespace tolvane {

// Scenario lines for the runner: a course without obstacles to place pieces on, pieces placed
// ahead of the runner, and checks of its lane, lives and power-ups.
class RunnerScenarioCommands {
public:
    static void Register();
    // Taken by the next course built: true gives a plain track (set by "runner test-course").
    static bool TakeTestCourse();
};

} // namespace tolvane
