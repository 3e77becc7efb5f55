// guarded_call.h: calls the engine makes into game code (lifecycle, contacts, pointer handlers).
//
// An exception thrown by the call is logged as an error naming the call ("Tower.OnFrame: …") and
// goes no further, so one failing component never stops the frame.
#pragma once

#include "engine/log.h"
#include "engine/object.h"

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

/// Runs `call`; an exception is logged as "<where>: <message>".
template <class F> void GuardedCall(std::string_view where, F&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, where);
    } catch (...) {
        Log::Error(std::string(where) + ": unknown exception");
    }
}

/// Runs `call` on behalf of `target`; an exception is logged as "<Type>.<what>: <message>".
template <class F> void GuardedCall(const Object& target, std::string_view what, F&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, std::string(target.GetTypeName()) + "." + std::string(what));
    } catch (...) {
        Log::Error(std::string(target.GetTypeName()) + "." + std::string(what) + ": unknown exception");
    }
}

} // namespace Engine
