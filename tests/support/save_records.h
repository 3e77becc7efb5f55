// save_records.h: small registered records for the serializer and save tests.
#pragma once

#include "engine/math.h"
#include "engine/types/type_registry.h"

#include <string>
#include <vector>

// The defaulted comparison covers all members, so a round trip that drops or swaps one makes two
// slots unequal.
struct TowerSlot {
    int _level = 0;
    int _indexX = 0;
    int _indexY = 0;
    bool operator==(const TowerSlot&) const = default;
};

struct TowersLayout {
    std::vector<TowerSlot> _towers;
    bool operator==(const TowersLayout&) const = default;
};

// Equality here is exact, floats included: a distance or checkpoint that comes back one bit off
// fails the comparison.
struct RunRecord {
    std::string _name;
    int _wave = 0;
    float _distance = 0.0f;
    bool _won = false;
    Engine::Vector3 _checkpoint{0, 0, 0};
    std::vector<TowerSlot> _towers;
    bool operator==(const RunRecord&) const = default;
};

/// Registers the records into the main registry (again is fine).
inline void RegisterSaveRecords()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Main();
    registry.Class<TowerSlot>("Keelhart.Tests.TowerSlot")
        .Field("_level", &TowerSlot::_level)
        .Field("_indexX", &TowerSlot::_indexX)
        .Field("_indexY", &TowerSlot::_indexY);
    registry.Class<TowersLayout>("Keelhart.Tests.TowersLayout").Field("_towers", &TowersLayout::_towers);
    registry.Class<RunRecord>("Keelhart.Tests.RunRecord")
        .Field("_name", &RunRecord::_name)
        .Field("_wave", &RunRecord::_wave)
        .Field("_distance", &RunRecord::_distance)
        .Field("_won", &RunRecord::_won)
        .Field("_checkpoint", &RunRecord::_checkpoint)
        .Field("_towers", &RunRecord::_towers);
}

inline RunRecord SampleRun()
{
    RunRecord run;
    run._name = "Прилив <1> & \"quotes\"";
    // Non-ASCII letters, angle brackets, an ampersand and quotes put both the text encoding and
    // the escaping to work.
    run._wave = 12;
    // 0.1 has no exact binary form, so the written text needs enough digits to give back the same
    // float.
    run._distance = 0.1f;
    run._won = true;
    run._checkpoint = {1.5f, -2.0f, 16.0f};
    // Braces fill level, indexX, indexY in that order: the first slot is level 2 at (0, 3). Vector
    // equality depends on element order too.
    run._towers = {{2, 0, 3}, {1, 1, 0}};
    return run;
}
