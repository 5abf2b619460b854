// The busy overlay during an export: the range of its bar for each case and
// how far the bar gets, the bar kept within its range, and the clock text.
#include "export_fixture.h"

namespace {

struct RangeCase {
    const char* name;
    int c;        // ExportTest::Case, or -1: sheet 2 not required
    int max;      // the bar's range
    int highest;  // the furthest the bar gets
};

// A pattern-B build has more steps than its range and ends on a full bar; a
// 12-pulse build in pattern A ends one step short of full.
const RangeCase kRangeCases[] = {
    {"SheetOneOnly", -1, 356, 356}, {"HvL1C1", 0, 497, 497},   {"HvL2C2", 1, 505, 505},      {"HvL1C2", 2, 501, 501},
    {"LvL1C1", 3, 501, 501},        {"PatternB", 4, 497, 497}, {"TwelvePulse", 5, 495, 494},
};

}  // namespace

class ProgressRangeTest : public ExportTest, public ::testing::WithParamInterface<int> {};

TEST_P(ProgressRangeTest, BarRangeFollowsTheCaseAndTheBarNeverPassesIt) {
    const RangeCase& row = kRangeCases[GetParam()];
    if (row.c < 0)
        fillProject();
    else
        prepare(static_cast<Case>(row.c));
    exportBook();

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Form1->ProgressBar1->maximum(), row.max);
    EXPECT_EQ(highestPosition(), row.highest);
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.front(), 1);
    EXPECT_EQ(positions.back(), 0);  // reset when the build ends
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressRangeTest, ::testing::Range(0, int(std::size(kRangeCases))),
                         [](const auto& info) { return std::string(kRangeCases[info.param].name); });

TEST_F(ExportTest, BarKeepsItsRangeWhenNoConfigurationIsChecked) {
    prepare(Case::HvL2C2);
    exportBook();
    ASSERT_EQ(Form1->ProgressBar1->maximum(), 505);

    // Pattern B (its steps are the same whatever is checked) with every
    // configuration unchecked.
    Form1->Button18Click();
    uncheckConfigurations();
    exportBook();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(Form1->ProgressBar1->maximum(), 505);
    EXPECT_EQ(highestPosition(), 505);
}

TEST_F(ExportTest, ClockTextShowsTheHourAndMinutesWithoutLeadingZeros) {
    struct Row {
        QTime time;
        const char* text;
        const char* stamp;
    };
    const Row rows[] = {
        {QTime(9, 5, 7), "現在の時刻は【9時5分】です", "20240401_090507"},
        {QTime(0, 0, 0), "現在の時刻は【0時0分】です", "20240401_000000"},
        {QTime(23, 59, 59), "現在の時刻は【23時59分】です", "20240401_235959"},
        {QTime(10, 30, 0), "現在の時刻は【10時30分】です", "20240401_103000"},
    };
    fillProject();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        platform::setClockForTesting(QDateTime(QDate(2024, 4, 1), row.time));
        opened.clear();
        exportBook();
        EXPECT_EQ(Form1->Label166->text(), QString::fromUtf8(row.text));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].endsWith(QStringLiteral("_%1.xlsx").arg(QLatin1String(row.stamp))));
    }
}
