// The window's frame statistics: means and percentiles by nearest rank, which frames count, and the table
// they end in.
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <thread>

#include "engine/app/window/FrameStats.h"

using namespace veska;

namespace {

// Checks the frame statistics from the bare arithmetic up to the printed table. The static mean
// and percentile are tested on plain lists, then the Start, BeginFrame, Mark, Skip and EndFrame
// calls on real time, and last the report on frames handed in through AddFrame, where the numbers
// are exact. The tests on real time run with and without the split into stages.
TEST(FrameStatsTest, MeansAndPercentilesByNearestRank) {
    std::vector<double> hundred(100);
    std::iota(hundred.begin(), hundred.end(), 1.0);
    // Descending input shows that Percentile does not count on sorted values. Nearest rank picks
    // an existing value: for 3, 1, 2, 9 at 0.5 the rank is 2 of 4, which is 2 once sorted. An
    // empty list gives 0, and fraction 0 gives the smallest value.
    std::reverse(hundred.begin(), hundred.end());
    const struct {
        std::vector<double> values;
        double fraction, expected;
    } cases[] = {
        {{}, 0.5, 0.0},      {{7.0}, 0.5, 7.0},   {{7.0}, 0.95, 7.0},  {hundred, 0.5, 50.0},
        {hundred, 0.95, 95.0}, {hundred, 1.0, 100.0}, {hundred, 0.0, 1.0}, {{3.0, 1.0, 2.0, 9.0}, 0.5, 2.0},
    };
    for (const auto& c : cases) EXPECT_EQ(FrameStats::Percentile(c.values, c.fraction), c.expected) << c.values.size() << " values at " << c.fraction;
    EXPECT_EQ(FrameStats::Mean(hundred), 50.5);
    EXPECT_EQ(FrameStats::Mean({}), 0.0);
}

TEST(FrameStatsTest, FramesCountOnceStartedAndABegunFrameBegunAgainIsOneFrame) {
    for (const bool split : {false, true}) {
        FrameStats stats(split);
        stats.BeginFrame();
        stats.Mark(FrameStage::Game);
        stats.EndFrame();
        // The split asked for in the constructor takes effect only with Start, and the frame
        // completed before it is not counted.
        EXPECT_FALSE(stats.Splits());
        EXPECT_EQ(stats.Frames(), 0u) << "before Start";
        stats.Start();
        EXPECT_EQ(stats.Splits(), split);
        for (int frame = 0; frame < 3; ++frame) {
            stats.BeginFrame();
            // No step was due: the window loops and begins the frame again.
            stats.BeginFrame();
            stats.Mark(FrameStage::Game);
            stats.EndFrame();
        }
        // Six begins but three ends: a second BeginFrame replaces the first and does not add a
        // frame.
        EXPECT_EQ(stats.Frames(), 3u);
        const std::string report = stats.Report("frames");
        EXPECT_EQ(report.find("world draw") != std::string::npos, split) << report;
    }
}

TEST(FrameStatsTest, ASkipLeavesOutOnlyWhatCameAfterTheLastStage) {
    for (const bool split : {false, true}) {
        FrameStats stats(split);
        stats.Start();
        stats.BeginFrame();
        // The sleep lies before the mark, so it belongs to the Game stage and must survive the
        // skip. If Skip dropped the whole frame so far, the time would come out far below 20.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stats.Mark(FrameStage::Game);
        stats.Skip();  // a screenshot's read-back, taken at once
        stats.EndFrame();
        const std::string report = stats.Report("frames");
        const size_t at = report.find("  frame ");
        ASSERT_NE(at, std::string::npos) << report;
        // The label "  frame " is 8 characters long, and stod passes over the padding to read the
        // first column, the mean. With a single frame that is the frame's own time.
        EXPECT_GE(std::stod(report.substr(at + 8)), 20.0) << (split ? "split: " : "") << report;
    }
}

TEST(FrameStatsTest, TheTableGivesMediansAndTheNinetyFifthPercentile) {
    FrameStats stats(true);
    for (int i = 1; i <= 20; ++i) {
        std::array<double, FrameStats::kStages> stages{};
        stages[static_cast<size_t>(FrameStage::World)] = i;
        stages[static_cast<size_t>(FrameStage::Present)] = 1.0;
        // Frame times run from 11 to 30, so the mean is 20.5, the median is the 10th value, 20,
        // and the 95th percentile the 19th, 29. Processor times are the same shifted by 30, and
        // the world stage runs from 1 to 20.
        stats.AddFrame(10.0 + i, 40.0 + i, stages);
    }
    const std::string report = stats.Report("frames");
    auto line = [&](const std::string& name) {
        // Returns the text from the label to the end of its line, or an empty string if the label
        // is absent, which then fails the search for the numbers. The two spaces in "frame  " keep
        // it from matching the word "frames".
        const size_t at = report.find(name);
        return at == std::string::npos ? std::string() : report.substr(at, report.find('\n', at) - at);
    };
    EXPECT_NE(report.find("20 split frames"), std::string::npos) << report;
    EXPECT_NE(line("frame  ").find("20.50     20.00     29.00"), std::string::npos) << report;
    EXPECT_NE(line("processor, all threads").find("50.50     50.00     59.00"), std::string::npos) << report;
    EXPECT_NE(line("world draw").find("10.50     10.00     19.00"), std::string::npos) << report;
    EXPECT_NE(line("present and swap").find("1.00      1.00      1.00"), std::string::npos) << report;
}

}  // namespace
