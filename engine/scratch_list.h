// scratch_list.h: reusable lists for the engine's re-entrant walks (activation, contact delivery),
// so that a steady frame allocates nothing.
//
//   ScratchList<Ref<Component>> list;   // a list of its own at this nesting depth
//   list->push_back(...);                // cleared when `list` goes out of scope
//
// - Each nesting depth of the same element type gets its own list; a walk that runs inside another
//   (a handler that activates an object during an activation) takes the next one, so no walk sees
//   another's entries.
// - The lists keep their capacity: after warming up, taking one costs no allocation.
// - Lists are taken and given back in nesting order: never keep one across a routine's wait.
// - Main thread only in practice; the stack is per thread anyway.
#pragma once

#include <memory>
#include <vector>

namespace Engine {

template <class T> class ScratchList {
public:
    ScratchList()
    {
        Stack& stack = GetStack();
        if (stack.depth == stack.lists.size()) stack.lists.push_back(std::make_unique<std::vector<T>>());
        list = stack.lists[stack.depth++].get();
    }
    ~ScratchList()
    {
        list->clear();
        --GetStack().depth;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() const { return *list; }
    std::vector<T>* operator->() const { return list; }

private:
    struct Stack {
        // Owned one by one, so a list stays where it is while deeper ones are added.
        std::vector<std::unique_ptr<std::vector<T>>> lists;
        size_t depth = 0;
    };
    static Stack& GetStack()
    {
        thread_local Stack stack;
        return stack;
    }

    std::vector<T>* list;
};

} // namespace Engine
