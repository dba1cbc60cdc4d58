#include "engine/content/ContentError.h"

#include <filesystem>

namespace veska {
namespace {
std::string& Dir() {
#ifdef VESKA_DEFAULT_CONTENT_DIR
    static std::string dir = VESKA_DEFAULT_CONTENT_DIR;
#else
    static std::string dir = "content";
#endif
    return dir;
}
}  // namespace

void SetContentDir(const std::string& dir) { Dir() = dir; }
const std::string& ContentDir() { return Dir(); }

std::string DisplayPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path content = fs::weakly_canonical(fs::path(Dir()), ec);
    const fs::path file = fs::weakly_canonical(fs::path(path), ec);
    if (ec) return path;
    const fs::path relative = file.lexically_relative(content);
    if (relative.empty() || *relative.begin() == "..") return path;
    return (content.filename() / relative).generic_string();
}

}  // namespace veska
