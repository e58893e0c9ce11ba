// Random fault schedules against the simulated unit (see faultcampaign.h):
// 200 per run in eight shards that ctest may run side by side. Each run draws
// new schedules; a failure names the seed that replays it.
#include <gtest/gtest.h>

#include "faultcampaign.h"

namespace {

constexpr int Shards = 8;

class FaultCampaign : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { s_seed = CampaignSeed(); }
    static std::uint64_t s_seed;
};
std::uint64_t FaultCampaign::s_seed = 0;

TEST_P(FaultCampaign, InvariantsHoldUnderRandomFaults)
{
    const int runs = CampaignRuns(200);
    const int shard = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int successes = 0;
    for (int i = shard * runs / Shards; i < (shard + 1) * runs / Shards; ++i) {
        const FAULTSCHEDULE schedule = DrawSchedule(s_seed + std::uint64_t(i));
        const CAMPAIGNRESULT result = RunSchedule(schedule, dir);
        successes += int(result.readOk) + int(result.writeOk);
        for (const std::string& what : result.broken) {
            ADD_FAILURE() << what << "\n  schedule: " << schedule.description
                          << "\n  replay: TOLVARIN_CAMPAIGN_SEED=" << schedule.seed << " TOLVARIN_CAMPAIGN_RUNS=1";
        }
    }
    RecordProperty("seed", std::to_string(s_seed));
    RecordProperty("successes", successes);
}

INSTANTIATE_TEST_SUITE_P(Shard, FaultCampaign, ::testing::Range(0, Shards));

}  // namespace
