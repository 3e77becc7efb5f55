// engine_test.h: a fresh engine per test, stepped by hand.
//
//   class MyTest : public EngineTest {};
//   TEST_F(MyTest, Works) { auto& o = Engine::SceneObject::Create("x"); Step(); ... }
// - `world` is current for the test's whole life; `log` captures every message; the shared
//   random stream is seeded the same way for every test; a test clock set with
//   DateTime::SetClockForTests is cleared afterwards.
// - Step(n, dt) runs n frames of dt seconds (1/60 by default); StepSeconds runs frames until the
//   scaled clock has advanced by the given amount.
// - Preferences go to a fresh in-memory store, never to the player's file.
#pragma once

#include "engine/engine.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    EngineTest()
    {
        Engine::Random::InitState(20261226);
        Engine::Prefs::SetStore(std::make_unique<Engine::MemoryPrefsStore>());
    }
    ~EngineTest() override
    {
        Engine::DateTime::ClearClockForTests();
        Engine::Prefs::SetStore(std::make_unique<Engine::MemoryPrefsStore>());
    }

    Engine::LogCapture log;
    Engine::World world;

    void Step(int frames = 1, float dt = Dt)
    {
        for (int i = 0; i < frames; ++i)
            world.Frame(dt);
    }

    void StepSeconds(double seconds, float dt = Dt)
    {
        double end = world.GetTime().time + seconds - 1e-9;
        int guard = 0;
        while (world.GetTime().time < end && guard++ < 10'000'000)
            world.Frame(dt);
    }

    int Errors() const { return log.Count(Engine::LogLevel::Error); }
};
