#pragma once
// Frame-time statistics of the window (`veska --window --frame-stats SECONDS`): every frame drawn
// from that game time on is timed whole (from the end of the frame before to the end of its
// present) and in stages, and the run ends with one table of the median and the 95th percentile
// of each. The renderer finishes the GL work of each stage before the stage's time is taken, so
// that the GPU's time (Mesa's software rasteriser: the CPU's) falls in the stage that caused it.
// The processor time of the whole process (every thread: the rasteriser's too) is given beside the
// wall time: on a machine shared with other work it says what the frame costs.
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

    // Measures from the next frame on; frames before it are not counted.
    void Start() { running_ = true, started_ = false; }
    bool Running() const { return running_; }
    // At the start of a frame's first stage.
    void BeginFrame();
    // The time since the last mark (or the frame's start) is this stage's.
    void Mark(FrameStage stage);
    // Leaves the time since the last mark out of every stage (a screenshot's read-back).
    void Skip();
    // At the end of the frame (after its present).
    void EndFrame();
    size_t Frames() const { return whole_.size(); }
    // The table: a line per stage and the whole frame, milliseconds.
    std::string Report(const std::string& title) const;

    // The value below which `fraction` of the values lie (nearest rank); 0 for none.
    static double Percentile(std::vector<double> values, double fraction);

    // For tests: records one frame of known stage times, whole time and processor time (milliseconds).
    void AddFrame(const std::array<double, kStages>& stages, double whole, double processor);

private:
    bool running_ = false, started_ = false;
    Clock::time_point frameStart_, lastMark_, lastEnd_;
    std::array<double, kStages> current_{};
    double skipped_ = 0.0;
    std::array<std::vector<double>, kStages> stages_;
    std::vector<double> whole_, processor_;
    double processorStart_ = 0.0, lastProcessor_ = 0.0;
};

}  // namespace veska
