// engine.h: the whole engine layer in one include.
#pragma once

#include "engine/application.h"
#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/engine_system.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/world.h"
