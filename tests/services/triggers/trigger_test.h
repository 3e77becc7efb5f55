// trigger_test.h: a fixture for the trigger and action tests, with an action that records its fires.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "services/triggers/action_base.h"

#include <string>
#include <vector>

#include "support/game_test.h"

/// Appends its object's name to a shared list each time it fires.
class RecordingAction final : public Utils::Triggers::Actions::ActionBase {
    ENG_OBJECT(RecordingAction, Utils::Triggers::Actions::ActionBase)
public:
    std::vector<std::string>* fired = nullptr;
    int count = 0;
    void Fire() override
    {
        ++count;
        if (fired) fired->push_back(GetName());
    }
};

class TriggerTest : public GameTest {
protected:
    std::vector<std::string> fired;

    RecordingAction& Recorder(const std::string& name)
    {
        auto& action = Engine::SceneObject::Create(name).AddComponent<RecordingAction>();
        action.fired = &fired;
        return action;
    }

    /// A component of type T built in a batch, so its fields are set before it wakes.
    template <class T, class Setup> T& Make(const std::string& name, Setup setup)
    {
        Engine::WorldBatch batch(world);
        T& component = Engine::SceneObject::Create(name).AddComponent<T>();
        setup(component);
        return component;
    }
};
