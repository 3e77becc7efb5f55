// commands.h: what the input readers execute.
//
// - PauseResumeCommand raises MainEnumEvent.Pause (the game loop flips its pause flag).
// - RotateCommand and MoveCommand carry their value and do nothing: levels that steer something
//   derive from them.
// Sections: ICommand, PauseResumeCommand, RotateCommand, MoveCommand
#pragma once

#include "engine/math.h"

namespace Core::Input::Commands {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

class PauseResumeCommand : public ICommand {
public:
    void Execute() override;
};

class RotateCommand : public ICommand {
public:
    explicit RotateCommand(float angle) : _angle(angle) {}
    void Execute() override {}
    virtual void Execute(float) {}
    float GetAngle() const { return _angle; }

private:
    float _angle = 0.0f;
};

class MoveCommand : public ICommand {
public:
    explicit MoveCommand(::Engine::Vector3 movement) : _movement(movement) {}
    void Execute() override {}
    ::Engine::Vector3 GetMovement() const { return _movement; }

private:
    ::Engine::Vector3 _movement{0.0f};
};

} // namespace Core::Input::Commands
