#pragma once
// The window front-end: `veska --window [the options of --headless] [--lockstep] [--silent]`. An SDL2 window
// with an OpenGL 3.3 core context and vsync; the engine steps at its fixed 1/60 s as real time
// passes (up to 8 steps a frame) and each frame draws the latest state. --lockstep takes exactly
// one step per drawn frame without vsync, so that a run is repeatable (tests, benchmarks).
// The window opens at --window-size, else at the game user settings' resolution, and follows
// their later applications (a size of 0 or less is ignored; the window mode too). Play-script
// pointer inputs ("mouse", "click") are posted as SDL events, so they come in as a player's would.
// Screenshots are the GL pictures: --screenshot the whole frame, --screenshot-widget the in-world
// screen's texture. The event log prints as in a headless run. Without a display: exit code 1.
// Sounds play through the system's default output device (OpenAL) unless --silent; without one
// the run goes on silent, after a one-line warning. --frame-stats SECONDS times every frame drawn
// from that game time on and prints the median and 95th percentile on stderr at the end;
// --split-stages splits each frame into its stages (see FrameStats).
namespace veska {

int RunWindow(int argc, char** argv);

}  // namespace veska
