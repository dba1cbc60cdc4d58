#pragma once
// The headless front-end: `veska --headless [--level NAME|FILE] [--until SECONDS]
// [--until-level NAME] [--play FILE] [--log FILE]`. It runs the engine at a fixed step of 1/60 s,
// feeds the play script's inputs at their times and prints the event log (stdout, or the log
// file). A level that cannot be loaded ends the run with its one-line error on stderr and a
// non-zero exit code.
namespace veska {

// argv[0] is the program, argv[1] "--headless". Returns the process exit code.
int RunHeadless(int argc, char** argv);

}  // namespace veska
