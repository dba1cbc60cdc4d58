/*
 * Gives the window tests a hidden GL context, a ready renderer with a test material, a picture
 * comparison and a folder for their files. Open reports a missing display or context through its
 * text, which the fixture turns into a skip, while a renderer that fails to start is a failure.
 * Tests then draw and hand two pixel arrays to Compare, whose result describes itself for the
 * failure message.
 */
#include "WindowTestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/object/Class.h"
#include "engine/render/Material.h"

namespace veska::windowtest {

// A variable that is set but empty counts as no display; either of the two is enough.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

GlContext::~GlContext() {
    // The context goes before the window it was made for, and the video subsystem last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlContext::Open(std::string& why) {
    if (!HasDisplay()) {
        why = "no display (DISPLAY or WAYLAND_DISPLAY): the GL tests need one, e.g. xvfb-run -a";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when the window and context are created, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window_ = SDL_CreateWindow("veska test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Creating the context also makes it current on this thread. If the window failed, context_
    // stays null, so the one check below covers both failures.
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        why = std::string("no GL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    return true;
}

void DrawListFixture::SetUp() {
    ProcessDeferredRegistrations();
    std::string why;
    if (!context.Open(why)) GTEST_SKIP() << why;
    ASSERT_TRUE(renderer.Init(why)) << why;
    // Named after the suite, so tests of one suite in the same process share a package.
    outer = FindOrCreatePackage(std::string("/Temp/") + ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
    ring = NewObject<Material>(outer);
    ring->StandInFillParameter = "Decimal";
    ring->SetScalarParameterDefault("Decimal", 0.62f);
}

std::string PictureDifference::Describe() const {
    return "largest channel difference " + std::to_string(largest) + ", " + std::to_string(fractionOver * 100.0) + "% of pixels over the tolerance";
}

PictureDifference Compare(const std::vector<Color>& a, const std::vector<Color>& b, int tolerance) {
    PictureDifference d;
    // Unequal or empty pictures count as entirely different, so an unread picture cannot pass;
    // this also keeps the division below from a zero size.
    if (a.size() != b.size() || a.empty()) return {255, 1.0};
    size_t over = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // A pixel's difference is its worst colour channel; alpha is left out. (10, 20, 30)
        // against (12, 20, 27) gives 3, which is over a tolerance of 2 but not of 3.
        const int diff = std::max({std::abs(a[i].R - b[i].R), std::abs(a[i].G - b[i].G), std::abs(a[i].B - b[i].B)});
        d.largest = std::max(d.largest, diff);
        if (diff > tolerance) ++over;
    }
    d.fractionOver = static_cast<double>(over) / static_cast<double>(a.size());
    return d;
}

std::string OwnFolder(const std::string& name) {
    // The process id keeps test programs running at the same time apart. The same name within one
    // process gives the same folder again, with its files.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("veska-window-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace veska::windowtest
