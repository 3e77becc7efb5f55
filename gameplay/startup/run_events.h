// run_events.h: the run-event keys every subsystem raises or hears through the event manager.
// Keys are member names, so these enums share one key space with each other and with text keys
// (MainEvents shares Clear, PreparePlayer, PrepareLevel and PrepareGame with MainEnumEvent).
//
//   MainEnumEvent.PrepareLevel, .PreparePlayer   payload LevelDataBase
//   MainEnumEvent.SetFinishPoint                 payload Transform
//   PopupsEnum.OpenWinPopup                      payload CurrencyReward
//   GenerateEnumEM.SetPlayer                     payload SinglePlayer
#pragma once

#include "engine/types/enum_table.h"

ENG_ENUM(MainEnumEvent, int, NextLevel = 0, Restart = 1, Win = 2, Fail = 3, Pause = 4, Clear = 5, PrepareLevel = 6,
         PreparePlayer = 7, PrepareGame = 8, GeneratePlayer = 9, SetFinishPoint = 10)

ENG_ENUM(GameStatesEM, int, Paused = 0, EndGame = 1, StartGame = 2, OnWin = 3, OnFail = 4)

ENG_ENUM(PopupsEnum, int, OpenStartGame = 0, OpenLosePopup = 1, OpenWinPopup = 2)

ENG_ENUM(GenerateEnumEM, int, Generate = 0, Update = 1, SetPlayer = 2)

ENG_ENUM(CameraEM, int, StopShake = 0, StartShake = 1)

/// Declared only: nothing raises or hears it.
ENG_ENUM(MainEvents, int, Clear = 0, PreparePlayer = 1, PrepareLevel = 2, PrepareGame = 3, GameStarted = 4,
         GameEnded = 5)

namespace Keelhart::Tidewall::Runtime::UI {
ENG_ENUM(UiEvents, int, ShowLevelWinParticles = 0)
}

namespace Keelhart::Tidewall::Runtime::Creative {
ENG_ENUM(CreativeEvents, int, HandClick = 0, HandHold = 1, HandRelease = 2)
}
