/*
 * Compares the helpers that turn times, numbers, paths, vectors and angles into text or other
 * values with fixed results, chosen largely around rounding, zero and malformed input. The cases
 * need no world: a virtual clock supplies the time and a virtual system the locale. Where a helper
 * has a counterpart that reads its text, the two are run one after the other.
 */
#include <gtest/gtest.h>

#include "core/GLog.h"
#include "core/flow/VornaCommon.h"
#include "core/helpers/Numbers.h"
#include "core/helpers/Texts.h"
#include "core/helpers/ValueTexts.h"
#include "platform/virtual/VirtualClock.h"
#include "platform/virtual/VirtualSystem.h"

namespace {

using namespace GUtil;

// A failure is reported at the line below and not at the case, so the two texts are what
// identifies it.
void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [made, wanted] : cases) EXPECT_EQ(made, wanted);
}

TEST(ValueHelpers, WriteTimes) {
    platform::VirtualClock clock;
    clock.Advance(7.259);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours and minutes may grow past two
    // digits, and the log time cuts 7.259 to 07.25 instead of rounding it.
    ExpectTexts({
        {GetTimeStringHHMMSS(3725), "01:02:05"},
        {GetTimeStringHHMMSS(360000), "100:00:00"},
        {GetTimeStringMMSS(6000), "100:00"},
        {DateTimeToString(clock.WallNow()), "20270303100007"},
        {DateTimeToString2(clock.WallNow()), "2027/03/03"},
        {DateTimeToString3(clock.WallNow()), "2027/03/03 10:00:07"},
        {GLog::Get_YearMonthDayStr(clock), "2027_03_03"},
        {GLog::Get_FullTimeStr(clock), "2027/03/03 10:00::07.25"},
    });
}

TEST(ValueHelpers, WriteNumbers) {
    // The text helpers round halves away from zero, also for 0.35f, which is stored slightly below
    // 0.35, and they drop a trailing zero and the sign of a rounded zero. StatToValue rounds down
    // instead, so -0.5 becomes -1.
    ExpectTexts({
        {Money_To_Cent(1234), "12.34"},
        {NumberToCommaText(1234567), "1,234,567"},
        {NumberToCommaText(-123456), "-123,456"},
        {NumberToCommaText(0), "0"},
        {NumberToCommaTextF1(1200.04f), "1,200"},
        {NumberToCommaTextF3(1234.25f), "1,234.25"},
        {NumberToTextF1(1234.25f), "1234.3"},
        {NumberToTextF1(0.35f), "0.4"},
        {NumberToTextF1(-0.01f), "0"},
        {StatToValue(1999.9f), "1,999"},
        {StatToValue(-0.5f), "-1"},
    });
}

TEST(ValueHelpers, RatiosAndLevelsAtTheirEdges) {
    // The overloads differ: by zero the integer one gives 0 and the float one 1, and only the
    // float one is capped at 1.
    EXPECT_EQ(CalcRate(5, 0), 0);
    EXPECT_EQ(CalcRate(5.0f, 0.0f), 1);
    EXPECT_EQ(CalcRate(6, 3), 2);
    EXPECT_EQ(CalcRate(6.0f, 3.0f), 1);
    EXPECT_EQ(CalcPercent(2, 3), 66);
    // A rank spans a hundred levels and includes its upper end: 200 is still level 100 of rank 2,
    // and 250 is level 50 of rank 3.
    for (const auto [level, rank, shown] : {std::array{0, 0, 100}, {200, 2, 100}, {250, 3, 50}}) {
        EXPECT_EQ(GetShowRank(level), rank);
        EXPECT_EQ(GetShowLevel(level), shown);
    }
}

TEST(ValueHelpers, TrimTextsAndPaths) {
    // Two separators tell first from last: the name starts after the last, the head ends at the
    // first, and the tail starts at the last. Only one line end is removed, and \r\n counts as
    // one.
    ExpectTexts({
        {StringNameOnly("a::b::c", "::"), "c"},
        {StringRemoveHead("a::b::c", "::"), "b::c"},
        {StringRemoveTail("a::b::c", "::"), "a::b"},
        {StringNameOnly("abc", "") + StringRemoveTail("abc", "") + StringRemoveHead("abc", "x"), "abcabcabc"},
        {StringRemoveLastLF("a\r\nb"), "a\r\nb"},
        {StringRemoveLastLF("a\r\n\r\n"), "a\r\n"},
        {ExtractionNumberString("Mon_102_3") + ExtractionNumberString("none"), "102"},
        {AssetPathNameOnly("a.b/c.d.png"), "c.d"},
        {PathNormalize("a\\\\b///c"), "a/b//c"},
        {GetResourcesLoadPath("Game/Resources/Sprite\\egg.png"), "Sprite/egg"},
        {SafeString(std::optional<int>()) + SafeString(std::optional(4)) + SafeString("x") + SafeString(nullptr), "4x"},
    });
}

TEST(ValueHelpers, ReadWhatTheyWrite) {
    const std::vector<Vector3> points = {{1, -2.5f, 3}, {0, 0, 7}};
    EXPECT_EQ(Vector3ListToString(points), "1.0, -2.5, 3.0|0.0, 0.0, 7.0");
    EXPECT_EQ(StringToVector3List(Vector3ListToString(points)), points);
    EXPECT_EQ(GetVec3StrInt(points[0]), "1,-3,3");
    EXPECT_EQ(StringToVector3("1|-2.5|3"), points[0]);
    EXPECT_EQ(StringToVector2("(1.5, 2)"), engine::Vec2(1.5f, 2));
    // Without a comma the text is no vector, and the result is zero, not an error.
    EXPECT_EQ(StringToVector2("1 2"), engine::Vec2());
    EXPECT_EQ(StringToQuaternion(""), (Quaternion{0, 0, 0, 0}));
    // Blanks around a number are accepted, but a number with a letter behind it counts as 0.
    EXPECT_EQ(StringToList(" 1, -2 ,3x"), (std::vector{1, -2, 0}));
    // An empty list does not survive the round trip: it reads back as no list at all.
    EXPECT_EQ(StringToList(ListToString({})), std::nullopt);

    engine::Rect rect;
    EXPECT_TRUE(Format_RectFromString(rect, "1,2,30,40"));
    EXPECT_EQ(Format_RectToString(rect), "1,2,30,40");
    // A failed read overwrites the earlier rectangle with 0,0,100,100.
    EXPECT_FALSE(Format_RectFromString(rect, "1,2,3"));
    EXPECT_EQ(Format_RectToString(rect), "0,0,100,100");
}

TEST(ValueHelpers, BearingsGoRoundAndBack) {
    for (const float bearing : {0.0f, 45.0f, 170.0f, 200.0f, 300.0f}) {
        const Vector3 direction = GetWorldVector3_ByDegree(bearing);
        EXPECT_NEAR(GetWorldDegree_ByPos(direction), bearing, 0.001);
        // The second helper answers between -180 and 180, so 200 becomes -160 and 300 becomes -60.
        EXPECT_NEAR(GetWorldDegree_ByPos2(direction), bearing > 180 ? bearing - 360 : bearing, 0.001);
    }
    EXPECT_NEAR(GetWorldVector3_ByDegree(90).x, 1, 1e-6);
    // The way from 350 to 10 leads across zero, which makes 20 and not 340.
    EXPECT_FLOAT_EQ(CalcAngle(350, 10), 20);
    EXPECT_NEAR(LerpSin12(0.5f), 1, 1e-6);
    EXPECT_NEAR(LerpSin43(0.25f), 0.5, 1e-6);
}

TEST(VornaCommon, AnswersFromTheUsersLocale) {
    platform::VirtualSystem system;
    EXPECT_FALSE(VornaCommon::IsEU(system));
    system.locale = {"pl", "PL", "PLN", "zł"};
    EXPECT_TRUE(VornaCommon::IsEU(system));
    EXPECT_EQ(VornaCommon::GetProperCountry(system), "PL");
    // The user's own currency takes its symbol from the locale, the won has one without it, and a
    // currency with neither is shown by its code.
    ExpectTexts({{VornaCommon::GetCurrencySymbol(system, "PLN"), "zł"},
                 {VornaCommon::GetCurrencySymbol(system, "KRW"), "₩"},
                 {VornaCommon::GetCurrencySymbol(system, "CHF"), "CHF"}});
}

}  // namespace
