// input_readers.h: taps, double taps, swipes and keys turned into commands.
//
// - TouchInputReader: while a run is started, a press within _doubleClickTime of the previous one
//   (time since the level loaded) executes PauseResumeCommand.
// - SwipeInputReader: also, while the pointer is held, a pointer that stays within _tapMaxDistance
//   pixels executes PauseResumeCommand once per press (the press is the unit, not the frame); a
//   move mostly along the configured swipe axis past _swipeMinDistance executes RotateLeftCommand
//   or RotateRightCommand; the release executes StopRotateCommand.
// - KeyInputReader: each key that went down this frame executes the command of its position
//   (start, pause-resume, rotate left, rotate right); the fifth key, quick land, has none.
// Commands are set in code (none by default); a missing command is skipped.
// Sections: IInputReader, TouchInputReader, SwipeInputReader, KeyInputReader, KeyListener
#pragma once

#include "engine/component.h"
#include "engine/input/input.h"
#include "engine/math.h"
#include "engine/types/bound_event.h"
#include "gameplay/input/commands.h"

#include <memory>
#include <vector>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Core::Input::Readers {

using CommandPtr = std::shared_ptr<Commands::ICommand>;
using RotateCommandPtr = std::shared_ptr<Commands::RotateCommand>;

class IInputReader {
public:
    virtual ~IInputReader() = default;
    virtual CommandPtr GetStartGameCommand() const = 0;
    virtual void SetStartGameCommand(CommandPtr command) = 0;
    virtual CommandPtr GetPauseResumeCommand() const = 0;
    virtual void SetPauseResumeCommand(CommandPtr command) = 0;
};

class TouchInputReader : public ::Engine::Behaviour, public IInputReader {
    ENG_OBJECT(TouchInputReader, ::Engine::Behaviour)
public:
    CommandPtr GetStartGameCommand() const override { return StartGameCommand; }
    void SetStartGameCommand(CommandPtr command) override { StartGameCommand = std::move(command); }
    CommandPtr GetPauseResumeCommand() const override { return PauseResumeCommand; }
    void SetPauseResumeCommand(CommandPtr command) override { PauseResumeCommand = std::move(command); }

    /// Whether a press now would be a double tap.
    bool IsDoubleClick() const;
    void SendStartOrPauseCommand();

    static void Bind(::Engine::TypeBuilder<TouchInputReader>& type);

    float _tapMaxDistance = 0.1f;
    float _doubleClickTime = 0.2f;
    CommandPtr StartGameCommand;
    CommandPtr PauseResumeCommand;
    ::Engine::Vector2 LastPosition{0.0f, 0.0f};

protected:
    void OnFrame() override { Tick(); }
    virtual void Tick();
    virtual void OnPointerDown();

private:
    float _lastClickTime = 0.0f;
};

class SwipeInputReader final : public TouchInputReader {
    ENG_OBJECT(SwipeInputReader, TouchInputReader)
public:
    bool IsNeedToRotate(float xDiff, float yDiff) const;
    void SendRotateCommand(float deltaX);
    void SendStopRotateCommand();
    void OnPointerUp() { SendStopRotateCommand(); }

    static void Bind(::Engine::TypeBuilder<SwipeInputReader>& type);

    float _swipeMinDistance = 12.0f;
    RotateCommandPtr RotateLeftCommand;
    RotateCommandPtr RotateRightCommand;
    CommandPtr StopRotateCommand;

protected:
    void Tick() override;

private:
    void OnPointerClamped();
    bool _stillPressSent = false;
};

class KeyInputReader final : public ::Engine::Behaviour, public IInputReader {
    ENG_OBJECT(KeyInputReader, ::Engine::Behaviour)
public:
    CommandPtr GetStartGameCommand() const override { return StartGameCommand; }
    void SetStartGameCommand(CommandPtr command) override { StartGameCommand = std::move(command); }
    CommandPtr GetPauseResumeCommand() const override { return PauseResumeCommand; }
    void SetPauseResumeCommand(CommandPtr command) override { PauseResumeCommand = std::move(command); }

    static void Bind(::Engine::TypeBuilder<KeyInputReader>& type);

    ::Engine::KeyCode _startGameKey = ::Engine::KeyCode::Return;
    ::Engine::KeyCode _pauseResumeKey = ::Engine::KeyCode::Space;
    ::Engine::KeyCode _rotateLeftKey = ::Engine::KeyCode::LeftArrow;
    ::Engine::KeyCode _rotateRightKey = ::Engine::KeyCode::RightArrow;
    ::Engine::KeyCode _quickLandKey = ::Engine::KeyCode::DownArrow;
    CommandPtr StartGameCommand;
    CommandPtr PauseResumeCommand;
    RotateCommandPtr RotateLeftCommand;
    RotateCommandPtr RotateRightCommand;
    CommandPtr StopRotateCommand;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<::Engine::KeyCode> _keys;
    std::vector<CommandPtr> _commands;
};

} // namespace Core::Input::Readers

namespace Utils {

/// A key and a designer event; it does nothing by itself.
class KeyListener final : public ::Engine::Behaviour {
    ENG_OBJECT(KeyListener, ::Engine::Behaviour)
public:
    ::Engine::KeyCode _key = ::Engine::KeyCode::None;
    ::Engine::BoundEvent<> _onPressed;

    static void Bind(::Engine::TypeBuilder<KeyListener>& type);
};

} // namespace Utils
