#pragma once
// The headless front-end: `veska --headless [--level NAME|FILE] [--until SECONDS]
// [--until-level NAME] [--play FILE] [--log FILE] [--window-size WxH] [--screenshot TIME:FILE]
// [--screenshot-widget ACTOR:TIME:FILE] [--account] [--milestones DIR]`. It runs the engine at a fixed step of 1/60 s,
// feeds the play script's inputs at their times and prints the event log (stdout, or the log
// file). Screenshots are PNGs taken at the end of the first frame that reaches their time: the
// viewport (the world from the player's camera, drawn on the CPU, under the HUD and widgets) at the
// window size (default 1920x1080) and its DPI scale, or the in-world screen of the
// actor's first widget component at its draw size. A level that cannot be loaded, or a screenshot
// that cannot be taken, ends the run with a one-line error on stderr and a non-zero exit code.
// A playthrough (`--account`, with a play file that names its ending) prints the readable account
// its play file asks for on stdout in place of the log (which --log still writes in full), writes a
// viewport PNG into --milestones DIR at each milestone (and a named actor's screen beside it), ends at the ending and exits 0 only when
// the ending was met (3 when the run stopped first).
namespace veska {

// argv[0] is the program, argv[1] "--headless". Returns the process exit code.
int RunHeadless(int argc, char** argv);

}  // namespace veska
