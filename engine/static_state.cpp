/*
 * Keeps named reset callbacks in one list shared by registration, lookup and the run of all
 * resets; names are compared one by one.
 */
#include "engine/static_state.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

std::vector<Entry>& Entries()
{
    // Built on the first call, so a Register made while another file's statics are initializing
    // finds a live list.
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void StaticState::Register(const std::string& name, std::function<void()> reset)
{
    for (Entry& entry : Entries())
        if (entry.name == name) {
            entry.reset = std::move(reset);
            return;
        }
    Entries().push_back({name, std::move(reset)});
}

void StaticState::ResetAll()
{
    // A copy: a reset may register (a layer's registration run again).
    std::vector<Entry> entries = Entries();
    for (const Entry& entry : entries)
        if (entry.reset) entry.reset();
}

bool StaticState::IsRegistered(const std::string& name)
{
    for (const Entry& entry : Entries())
        if (entry.name == name) return true;
    return false;
}

} // namespace Engine
