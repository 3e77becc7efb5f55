// static_state.h: one registry of the resets of process-wide (static) state.
//
//   StaticState::Register("Damageable", [] { Damageable::ResetStatics(); });  // a layer's registration
//   StaticState::ResetAll();                                                  // tests, between cases
//
// - Each layer registers the reset of its statics when its types are registered, so a new static
//   is reset by adding one line next to its layer's others, not by editing every test fixture.
// - One reset per name (registering a name again replaces its reset); ResetAll runs them in the
//   order the names were first registered.
// - Main thread only.
#pragma once

#include <functional>
#include <string>

namespace Engine {

class StaticState {
public:
    static void Register(const std::string& name, std::function<void()> reset);
    static void ResetAll();
    static bool IsRegistered(const std::string& name);
};

} // namespace Engine
