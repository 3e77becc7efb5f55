// A child process saves records in a loop and is killed with SIGKILL at random moments; every file
// must then hold the record of its last committed save, or of the save that was under way.
#include "core/serialization/binary_serializer.h"
#include "engine/application.h"
#include "engine/log.h"
#include "services/save/file_save_service.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "support/kill_harness.h"
#include "support/save_records.h"
#include "support/temp_folder.h"

using namespace Keelhart::Modules::Saving::Runtime;

namespace {

constexpr long Keys = 5;
constexpr long StepsPerChild = 4000;

std::string KeyOf(long step)
{
    return "Run." + std::to_string(step % Keys);
}

RunRecord ValueOf(long step)
{
    RunRecord run;
    run._wave = static_cast<int>(step);
    run._name.assign(static_cast<size_t>((step * 7919) % 20000), static_cast<char>('a' + step % 26));
    run._towers.assign(static_cast<size_t>(step % 16), TowerSlot{static_cast<int>(step), 1, 2});
    return run;
}

} // namespace

TEST(FileSaveServiceCrash, EveryKeyHoldsItsOldOrItsNewValueAfterAKill)
{
    RegisterSaveRecords();
    TempFolder folder;
    Engine::Application::SetPersistentDataPath(folder.path);
    auto serializer = std::make_shared<Keelhart::Modules::Utils::Serialization::Serializers::BinarySerializer>();
    Engine::LogCapture log;
    std::mt19937 random(31337);
    std::uniform_int_distribution<int> killAfter(1, 80);

    long next = 0;
    for (int round = 0; round < 20; ++round) {
        long last = RunAndKill(next, killAfter(random), [&](long first, const KillReport& report) {
            Services::FileSaveService service(serializer);
            for (long step = first; step < first + StepsPerChild; ++step) {
                if (!service.Save(KeyOf(step), ValueOf(step))) ::_exit(6);
                report(step);
            }
        });

        Services::FileSaveService service(serializer);
        RunRecord missing;
        missing._name = "missing";
        for (long slot = 0; slot < Keys; ++slot) {
            long newest = last - ((last - slot) % Keys + Keys) % Keys; // last step <= `last` on this key
            RunRecord old = newest >= 0 ? ValueOf(newest) : missing;
            RunRecord value = service.Load(KeyOf(slot), missing);
            bool isNew = KeyOf(last + 1) == KeyOf(slot) && value == ValueOf(last + 1);
            EXPECT_TRUE(value == old || isNew) << "round " << round << ", key " << KeyOf(slot) << " after step " << last
                                               << " holds wave " << value._wave;
        }
        next = last + 1;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_GT(next, 20) << "the children made no progress";
    Engine::Application::SetPersistentDataPath({});
}
