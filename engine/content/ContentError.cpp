#include "engine/content/ContentError.h"

#include <filesystem>

namespace veska {

const std::string& ContentDir() {
#ifdef VESKA_DEFAULT_CONTENT_DIR
    static const std::string dir = VESKA_DEFAULT_CONTENT_DIR;
#else
    static const std::string dir = "content";
#endif
    return dir;
}

std::string DisplayPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(fs::path(path), ec);
    if (ec) return path;
    for (fs::path folder = file.parent_path(); !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (folder.filename() == "content") return file.lexically_relative(folder.parent_path()).generic_string();
    return path;
}

}  // namespace veska
