/*
 * Reads the analytics file back as JSON, one record a line, and checks which calls leave a record
 * and in what order. Most checks go through Column, which parses the whole file, so a broken line
 * fails the test whichever field was asked for.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "ServicesTest.h"
#include "services/AnalyticsMgr.h"
#include "services/analytics/LocalAnalytics.h"

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    std::filesystem::path File() { return device().files.StorageFolder() / LocalAnalytics::kFile; }

    /// That field of every line.
    std::vector<std::string> Column(const char* field) {
        // A record without the field gives an empty string, and a missing file gives an empty
        // list.
        std::vector<std::string> values;
        std::istringstream lines(platform::ReadFile(File()).value_or(""));
        for (std::string line; std::getline(lines, line);)
            values.push_back(nlohmann::json::parse(line).value(field, ""));
        return values;
    }
};

TEST_F(AnalyticsTest, SessionsFollowTheGameAndEveryLineHasTheSameIdAcrossRuns) {
    game.Start();
    AnalyticsMgr::instance().FirstTimeExperience("prologue_complete");
    AnalyticsMgr::instance().ShowNoticePopup("town");
    // The repeated notice adds no line, so one "notice" is expected below.
    AnalyticsMgr::instance().ShowNoticePopup("town");
    game.Step();
    // A minute away closes the session and opens another; the stop and start that follow do so
    // once more.
    game.Away(60);
    game.Stop();
    game.Start();
    // The quotes, the line break and a byte that is not valid UTF-8 must neither split the record
    // nor make it unreadable.
    AnalyticsMgr::instance().Retention("a \"name\"\n\xff", "7");
    game.Step();

    EXPECT_THAT(Column("kind"), testing::ElementsAre("session_start", "first_time", "notice", "session_end",
                                                     "session_start", "session_end", "session_start", "retention"));
    EXPECT_EQ(Column("parameter").back(), "7");
    EXPECT_THAT(Column("user"), testing::Each(testing::AllOf(testing::SizeIs(32), Column("user").front())));
    EXPECT_THAT(device().http.requests, testing::IsEmpty());
}

TEST_F(AnalyticsTest, NothingFromBeforeTheConsentIsRecorded) {
    device().store.Delete(kConsentFlag);
    game.Start();
    AnalyticsMgr::instance().Retention("before");
    game.Step();
    EXPECT_FALSE(std::filesystem::exists(File()));

    device().store.SetString(kConsentFlag, "bConfirm");
    AnalyticsMgr::instance().Retention("after");
    // One line in all: neither "before" nor the start of the session is made up for once consent
    // is there.
    EXPECT_THAT(Column("name"), testing::ElementsAre("after"));
}

TEST_F(AnalyticsTest, AFullFileKeepsItsNewestWholeLines) {
    LocalAnalytics analytics(device().device());
    analytics.SetUserId("id");
    // Comes to more than 600,000 bytes, so old lines have to go.
    for (int i = 0; i < 600; ++i) analytics.Retention(std::to_string(i), std::string(1000, 'x'));
    EXPECT_LE(std::filesystem::file_size(File()), LocalAnalytics::kMaxBytes);
    EXPECT_GT(Column("name").size(), 100u);
    EXPECT_EQ(Column("name").back(), "599");
}

}  // namespace
