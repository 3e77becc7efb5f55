// states.h: the start node and the states that test a condition or wait.
// Sections: StartupSceneNode, ConditionState, WaitTime
#pragma once

#include "engine/routine.h"
#include "ui/graph/conditions.h"
#include "ui/graph/state_machine_graph.h"

#include <memory>

namespace Core::UI::Popups::Graph::States {

/// Where RunFromStart enters; passes on at once.
class StartupSceneNode final : public State {
    ENG_OBJECT(StartupSceneNode, State)
public:
    StartupSceneNode() { AddOutput("Output"); }
    void Run() override { Complete("Output"); }
};

/// Leaves through "True" or "False" as its condition checks.
class ConditionState final : public State {
    ENG_OBJECT(ConditionState, State)
public:
    ConditionState()
    {
        AddInput("Input");
        AddOutput("True");
        AddOutput("False");
    }
    std::shared_ptr<Conditions::ICondition> Condition;

    /// Throws when the node has no condition (a setup fault of the graph).
    void Run() override;
    static void Bind(::Engine::TypeBuilder<ConditionState>& type);
};

/// Leaves through "OnTimeout" after `Second` seconds of real time, counted by a routine on the
/// persistent dispatcher, so neither the time scale nor a scene load stops it.
class WaitTime final : public State {
    ENG_OBJECT(WaitTime, State)
public:
    WaitTime()
    {
        AddInput("StartTimer");
        AddOutput("OnTimeout");
    }
    float Second = 1.0f;

    void Run() override;
    static void Bind(::Engine::TypeBuilder<WaitTime>& type);

private:
    static ::Engine::Routine Wait(::Engine::Ref<WaitTime> node, float seconds);
};

} // namespace Core::UI::Popups::Graph::States
