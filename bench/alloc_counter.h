// alloc_counter.h: counts heap allocations made by this process (global operator new is replaced
// in alloc_counter.cpp for the whole benchmark executable).
#pragma once

#include <cstdint>

namespace Bench {

/// Allocations since the process started.
uint64_t AllocationCount();

/// Counts the allocations made between construction and Count().
class AllocationScope {
public:
    AllocationScope() : start(AllocationCount()) {}
    uint64_t Count() const { return AllocationCount() - start; }

private:
    uint64_t start;
};

} // namespace Bench
