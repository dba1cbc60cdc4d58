#include "engine/content/ContentError.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace veska {

const std::string& ContentDir() {
#ifdef VESKA_DEFAULT_CONTENT_DIR
    static const std::string dir = VESKA_DEFAULT_CONTENT_DIR;
#else
    static const std::string dir = "content";
#endif
    return dir;
}

std::string Escape(const std::string& text) {
    constexpr size_t kLongest = 200;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == kLongest) {
            out += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", unsigned(c));
                    out += hex;
                } else {
                    out += char(c);
                }
        }
    }
    return out;
}

std::string Quote(const std::string& text) {
    std::string out = "\"";  // appended, not prepended to a temporary: GCC's -O3 misreads that
    out += Escape(text);
    out += '"';
    return out;
}

bool ReadContentFile(const std::string& path, std::string& text, std::string& error) {
    namespace fs = std::filesystem;
    const std::string file = DisplayPath(path);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = file + ": cannot be read";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = file + ": not a regular file";
        return false;
    }
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        error = file + ": cannot be read";
        return false;
    }
    if (size > kMaxContentBytes) {
        error = file + ": larger than " + std::to_string(kMaxContentBytes >> 20) + " MiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    if (!in || !(read << in.rdbuf()) || read.str().size() > kMaxContentBytes) {
        // An empty file reads as nothing at all; anything else that fails is unreadable.
        if (in && size == 0) {
            text.clear();
            return true;
        }
        error = file + ": cannot be read";
        return false;
    }
    text = read.str();
    return true;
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
