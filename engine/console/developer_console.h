// developer_console.h: the console object a development build puts into the scene.
//
// - While a console is alive and enabled, the front ends (the window's overlay, the runner's
//   standard input) run their lines through it; without one they refuse them.
// - One console at a time: a second one destroys its own object when it is created.
// - Execute logs the line as "> line", then the printed result (info) or the error (error), so
//   every log sink sees the whole session.
// Sections: DeveloperConsole
#pragma once

#include "engine/component.h"
#include "engine/console/command_registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine::Console {

class DeveloperConsole final : public Behaviour {
    ENG_OBJECT(DeveloperConsole, Behaviour)
public:
    /// The enabled console; null when there is none.
    static DeveloperConsole* Current() { return current.Get(); }

    /// Runs one line through CommandRegistry::Main() and logs it with its outcome.
    CommandResult Execute(std::string_view line);
    /// Lines run in this process, oldest first (the overlay browses them).
    static const std::vector<std::string>& GetHistory() { return history; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static inline Ref<DeveloperConsole> current;
    static inline std::vector<std::string> history;
    bool duplicate = false;
};

} // namespace Engine::Console
