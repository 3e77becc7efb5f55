// ui_taps.h: scripted taps for scenario tests, through the player's input as the window's would be.
#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TestTaps {

/// Plays one tap at (x, y) screen pixels on the world's next frame; it reaches the UI pointer too.
inline ::testing::AssertionResult ScheduleTap(Engine::World& world, int x, int y)
{
    auto script = std::make_unique<Engine::ScriptedInput>();
    std::string error;
    if (!script->Parse("@" + std::to_string(world.GetTime().frameCount + 1) + " tap " + std::to_string(x) + " " +
                           std::to_string(y) + "\n",
                       error))
        return ::testing::AssertionFailure() << error;
    Engine::InputSystem& input = Engine::EnsureInput(world);
    input.SetSource(std::move(script));
    input.SetDrivesUiPointer(true);
    return ::testing::AssertionSuccess();
}

/// Plays one tap at the centre of a UI object's rect on the world's next frame.
inline ::testing::AssertionResult ScheduleTap(Engine::World& world, const Engine::SceneObject& object)
{
    Engine::Vector3 corners[4];
    object.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    return ScheduleTap(world, static_cast<int>((corners[0].x + corners[2].x) / 2),
                       static_cast<int>((corners[0].y + corners[2].y) / 2));
}

} // namespace TestTaps
