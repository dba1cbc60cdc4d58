#pragma once
// Frame-time statistics of the window (`veska --window --frame-stats SECONDS [--split-stages]`):
// the frames drawn from that game time on are timed, and the run ends with one table of the
// mean, the median and the 95th percentile of each figure. The mean frame is the frame rate's:
// the swap may return before the picture is out, so that a frame's wait can fall in the next. A frame is timed from the end of the one before
// to the end of its swap: the frame time, and the processor time of the whole process (every
// thread, the software rasteriser's too), which on a machine shared with other work says what a
// frame costs. Split, each stage's GL work is finished before its time is taken, so that the GPU's
// time (Mesa's software rasteriser: the CPU's) falls in the stage that caused it; the waits keep
// one stage's rasterising from overlapping the next one's work, so split frames run a little
// longer than frames as they are.
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace veska {

enum class FrameStage : unsigned char {
    Game,      // input, engine steps (world tick, widget tick, paint into draw lists)
    Screens,   // the in-world screens' draw lists into their textures
    Scene,     // the scene list built from the world
    World,     // the world drawn from the camera
    Viewport,  // the HUD and the viewport's widgets over it
    Present,   // the frame shown in the window and swapped
    Count
};

const char* FrameStageName(FrameStage stage);

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kStages = static_cast<size_t>(FrameStage::Count);

    explicit FrameStats(bool split = false) : split_(split) {}
    // Measures from the next frame on; frames before it are not counted.
    void Start() { running_ = true; }
    bool Running() const { return running_; }
    // Whether each stage is to be finished and timed.
    bool Splits() const { return running_ && split_; }
    // At the start of a frame.
    void BeginFrame();
    // The time since the last mark (or the frame's start) is this stage's (recorded when split).
    void Mark(FrameStage stage);
    // Leaves the time since the last mark out of the frame (a screenshot's read-back).
    void Skip();
    // At the end of the frame (after its swap).
    void EndFrame();
    size_t Frames() const { return whole_.size(); }
    // The table, milliseconds.
    std::string Report(const std::string& title) const;

    static double Mean(const std::vector<double>& values);
    // The value below which `fraction` of the values lie (nearest rank); 0 for none.
    static double Percentile(std::vector<double> values, double fraction);

    // For tests: records a frame of these times (the stages' only when split).
    void AddFrame(double wall, double processor, const std::array<double, kStages>& stages = {});

private:
    bool split_, running_ = false, started_ = false, begun_ = false;
    Clock::time_point lastEnd_, lastMark_;
    double lastProcessor_ = 0.0, skipped_ = 0.0;
    std::array<double, kStages> current_{};
    std::array<std::vector<double>, kStages> stages_;
    std::vector<double> whole_, processor_;
};

}  // namespace veska
