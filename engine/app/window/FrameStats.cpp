/*
 * Times drawn frames on a steady clock and reduces them to a table of mean, median and 95th
 * percentile. BeginFrame sets the time point that each Mark and Skip measures from and then moves
 * on, and EndFrame closes the frame and hands its figures to AddFrame, which keeps them for
 * Report. Until Start is called these timing calls return at once, so the frame loop can make them
 * on every pass.
 */
#include "engine/app/window/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace veska {

namespace {
double Milliseconds(FrameStats::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The processor time of every thread of the process so far.
double ProcessorMilliseconds() {
    // Only differences of this figure are used. With several threads at work it can grow faster
    // than the wall clock.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
}  // namespace

const char* FrameStageName(FrameStage stage) {
    switch (stage) {
        case FrameStage::Game: return "game (steps and paint)";
        case FrameStage::Screens: return "in-world screens";
        case FrameStage::Scene: return "scene list";
        case FrameStage::World: return "world draw";
        case FrameStage::Viewport: return "HUD and widgets";
        case FrameStage::Present: return "present and swap";
        case FrameStage::Count: break;
    }
    return "?";
}

void FrameStats::BeginFrame() {
    // A frame begun again (no engine step was due yet) is the same frame.
    if (!running_ || begun_) return;
    begun_ = true;
    const Clock::time_point now = Clock::now();
    lastMark_ = now;
    // The first frame counts from its own start; each later one from the end of the one before,
    // so that what lies between frames (the event loop) is in it.
    if (!started_) {
        lastEnd_ = now;
        lastProcessor_ = ProcessorMilliseconds();
        started_ = true;
    }
    current_.fill(0.0);
}

void FrameStats::Mark(FrameStage stage) {
    if (!running_) return;
    const Clock::time_point now = Clock::now();
    // A stage marked twice in a frame adds up. The mark below moves on even when stages are not
    // recorded, because Skip measures from it and would otherwise count this stage's work as
    // skipped.
    if (split_) current_[static_cast<size_t>(stage)] += Milliseconds(now - lastMark_);
    lastMark_ = now;
}

// The time is gathered here and taken off the frame once, in EndFrame; moving the mark keeps it
// out of the next stage as well.
void FrameStats::Skip() {
    if (!running_) return;
    const Clock::time_point now = Clock::now();
    skipped_ += Milliseconds(now - lastMark_);
    lastMark_ = now;
}

void FrameStats::EndFrame() {
    if (!running_) return;
    const Clock::time_point now = Clock::now();
    const double processor = ProcessorMilliseconds();
    AddFrame(Milliseconds(now - lastEnd_) - skipped_, processor - lastProcessor_, current_);
    // The readings from the top of this method become the next frame's start, so no time is lost
    // between two frames.
    lastEnd_ = now;
    lastProcessor_ = processor;
    skipped_ = 0.0;
    begun_ = false;
}

void FrameStats::AddFrame(double wall, double processor, const std::array<double, kStages>& stages) {
    whole_.push_back(wall);
    processor_.push_back(processor);
    if (split_)
        for (size_t i = 0; i < kStages; ++i) stages_[i].push_back(stages[i]);
}

double FrameStats::Mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double v : values) sum += v;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

double FrameStats::Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    // The rank counts from 1 and is rounded up: 10 values at 0.95 give 9.5, so rank 10 and index
    // 9, the largest; 4 values at 0.5 give index 1, the lower of the middle two. A fraction of 0
    // is raised to rank 1, the smallest.
    const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size()));
    const size_t index = static_cast<size_t>(std::max(rank, 1.0)) - 1;
    // This reorders the values, which is why the parameter is a copy: the recorded frames keep
    // their order.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

std::string FrameStats::Report(const std::string& title) const {
    std::string out = title + ", " + std::to_string(Frames()) + (split_ ? " split frames" : " frames") + ", milliseconds:\n";
    char line[160];
    std::snprintf(line, sizeof line, "  %-26s %9s %9s %9s\n", "", "mean", "median", "p95");
    out += line;
    auto row = [&](const char* name, const std::vector<double>& values) {
        std::snprintf(line, sizeof line, "  %-26s %9.2f %9.2f %9.2f\n", name, Mean(values), Percentile(values, 0.5), Percentile(values, 0.95));
        out += line;
    };
    if (split_)
        for (size_t i = 0; i < kStages; ++i) row(FrameStageName(static_cast<FrameStage>(i)), stages_[i]);
    row("frame", whole_);
    row("processor, all threads", processor_);
    return out;
}

}  // namespace veska
