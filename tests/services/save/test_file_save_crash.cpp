// A child process saves records in a loop and is killed with SIGKILL at random moments; every file
// must then hold the record of its last committed save, or of the save that was under way. Each
// serializer is run on a continuing save folder and on a fresh one each round.
#include "core/serialization/binary_serializer.h"
#include "core/serialization/json_serializer.h"
#include "core/serialization/xml_serializer.h"
#include "engine/application.h"
#include "engine/log.h"
#include "services/save/file_save_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "support/kill_harness.h"
#include "support/save_records.h"
#include "support/temp_folder.h"

using namespace Keelhart::Modules::Saving::Runtime;

namespace {

// Steps rotate over these keys, so from the sixth save in a folder onward a save replaces a file
// that is already there.
constexpr long Keys = 5;
constexpr long StepsPerChild = 4000;

std::string KeyOf(long step)
{
    return "Run." + std::to_string(step % Keys);
}

// Builds the record from the step number alone, so the parent can work out what the child saved
// without being sent any data. The name length jumps about: steps 1, 2 and 3 give 7919, 15838 and
// 3757 characters, while step 0 gives an empty name and no towers.
RunRecord ValueOf(long step)
{
    RunRecord run;
    run._wave = static_cast<int>(step);
    run._name.assign(static_cast<size_t>((step * 7919) % 20000), static_cast<char>('a' + step % 26));
    run._towers.assign(static_cast<size_t>(step % 16), TowerSlot{static_cast<int>(step), 1, 2});
    return run;
}

} // namespace

using Keelhart::Modules::Utils::Serialization::Serializers::ISerializer;

struct CrashCase {
    const char* name;
    std::function<std::shared_ptr<ISerializer>()> serializer;
    bool fresh; // a new save folder each round
};

// GoogleTest finds this through the argument's namespace and prints the case name in reports in
// place of raw bytes.
void PrintTo(const CrashCase& run, std::ostream* out)
{
    *out << run.name;
}

class FileSaveServiceCrash : public ::testing::TestWithParam<CrashCase> {};

TEST_P(FileSaveServiceCrash, EveryKeyHoldsItsOldOrItsNewValueAfterAKill)
{
    RegisterSaveRecords();
    TempFolder folder;
    std::shared_ptr<ISerializer> serializer = GetParam().serializer();
    const bool fresh = GetParam().fresh;
    Engine::LogCapture log;
    std::mt19937 random(31337);
    std::uniform_int_distribution<int> killAfter(fresh ? 0 : 1, fresh ? 12 : 80);

    long next = 0;
    long progress = 0;
    for (int round = 0; round < 20; ++round) {
        // Set before the child starts, so that both processes use the same folder.
        Engine::Application::SetPersistentDataPath(fresh ? folder.path / std::to_string(round) : folder.path);
        long last = RunAndKill(next, killAfter(random), [&](long first, const KillReport& report) {
            Services::FileSaveService service(serializer);
            for (long step = first; step < first + StepsPerChild; ++step) {
                if (!service.Save(KeyOf(step), ValueOf(step))) ::_exit(6);
                // Reported after Save has returned, so a kill between the two leaves a committed
                // step that `last` does not count.
                report(step);
            }
        });

        Services::FileSaveService service(serializer);
        RunRecord missing;
        missing._name = "missing";
        for (long slot = 0; slot < Keys; ++slot) {
            // With last = 12 and slot = 4 the distance back is 3, which gives step 9. With last =
            // 2 and slot = 4 the remainder is -2; adding Keys and taking the remainder again makes
            // it 3, so `newest` is -1 and the default is expected.
            long newest = last - ((last - slot) % Keys + Keys) % Keys; // last step <= `last` on this key
            RunRecord old = newest >= 0 ? ValueOf(newest) : missing;
            RunRecord value = service.Load(KeyOf(slot), missing);
            // Step last + 1 may have landed unreported, so its key, and no other, may hold the
            // newer record.
            bool isNew = KeyOf(last + 1) == KeyOf(slot) && value == ValueOf(last + 1);
            EXPECT_TRUE(value == old || isNew) << "round " << round << ", key " << KeyOf(slot) << " after step " << last
                                               << " holds wave " << value._wave;
        }
        progress += last + 1 - next;
        // A continuing folder resumes at the step that may already have landed; writing it twice
        // changes nothing because the record is the same.
        next = fresh ? 0 : last + 1;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    // Without this the test would also pass if no child got as far as a save, since the defaults
    // would match.
    EXPECT_GT(progress, 20) << "the children made no progress";
    Engine::Application::SetPersistentDataPath({});
}

namespace Serializers = Keelhart::Modules::Utils::Serialization::Serializers;

template <class S> std::shared_ptr<ISerializer> Make()
{
    return std::make_shared<S>();
}

INSTANTIATE_TEST_SUITE_P(Serializers, FileSaveServiceCrash,
                         ::testing::Values(CrashCase{"Json", &Make<Serializers::JsonSerializer>, false},
                                           CrashCase{"Binary", &Make<Serializers::BinarySerializer>, false},
                                           CrashCase{"Xml", &Make<Serializers::XmlSerializer>, false},
                                           CrashCase{"JsonFresh", &Make<Serializers::JsonSerializer>, true},
                                           CrashCase{"BinaryFresh", &Make<Serializers::BinarySerializer>, true},
                                           CrashCase{"XmlFresh", &Make<Serializers::XmlSerializer>, true}),
                         [](const ::testing::TestParamInfo<CrashCase>& run) { return std::string(run.param.name); });
