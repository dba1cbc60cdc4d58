// veska: the game executable. Inspection commands print the reflection data; --headless runs the game
// without a display, --window in a window (when the build has one).
#include <iostream>
#include <string>

#include "engine/app/Headless.h"
#include "engine/app/Inspect.h"
#include "engine/app/Soak.h"
#if VESKA_HAS_WINDOW
#include "engine/app/window/Window.h"
#endif
#include "engine/object/Class.h"
#include "game/module/NativizedAssets.h"

namespace {
// Picks one command from argv[1] and turns its outcome into the process exit code. Commands are
// compared in order and the first match returns, so nothing after it runs. The runs (headless,
// soak, window) receive the whole argument list and their result becomes the exit code. A missing
// or unmatched command ends here, with the text on stderr and code 2, which keeps it apart from
// the 1 of a failed dump.
int Usage() {
    std::cerr << "usage: veska --list-classes | --list-types | --dump-class PATH | --dump-widget-tree CLASSPATH | --dump-asset-table\n"
                 "       veska --headless [--level NAME|FILE] [--until SECONDS] [--until-level NAME] [--play FILE] [--log FILE]\n"
                 "                        [--window-size WxH] [--screenshot TIME:FILE] [--screenshot-widget ACTOR:TIME:FILE]\n"
                 "                        [--account] [--milestones DIR]\n"
                 "       veska --window [the options of --headless] [--lockstep] [--silent]\n"
                 "       veska --has-window                 (exit code 0 when this build has the window)\n"
                 "       veska --soak [--seed N] [--frames N] [--level NAME|FILE] [--travel NAME,...] [--play FILE]\n"
                 "                    [--replay-out FILE] [--report-every N] [--log FILE]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    // Comes before the argument check and every command, because listing and dumping read what
    // registration fills in.
    veska::ProcessDeferredRegistrations();
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "--list-classes") {
        veska::ListClasses(std::cout);
        return 0;
    }
    if (command == "--list-types") {
        veska::ListTypes(std::cout);
        return 0;
    }
    // The count is part of the match: without a path, or with an extra argument, this falls
    // through to the usage text and code 2.
    if (command == "--dump-class" && argc == 3) return veska::DumpType(argv[2], std::cout) ? 0 : 1;
    if (command == "--dump-widget-tree" && argc == 3) return veska::DumpWidgetTree(argv[2], std::cout) ? 0 : 1;
    if (command == "--dump-asset-table") {
        veska::game::DumpAssetTable(std::cout);
        return 0;
    }
    if (command == "--headless") return veska::RunHeadless(argc, argv);
    if (command == "--soak") return veska::RunSoakCommand(argc, argv);
    if (command == "--has-window") {
#if VESKA_HAS_WINDOW
        return 0;
#else
        return 1;
#endif
    }
    if (command == "--window") {
#if VESKA_HAS_WINDOW
        return veska::RunWindow(argc, argv);
#else
        // The command stays known in such a build, so the user gets the reason and code 1, not the
        // usage text.
        std::cerr << "veska --window: this build has no window (install libsdl2-dev and libepoxy-dev, then rebuild)\n";
        return 1;
#endif
    }
    return Usage();
}
