/*
 * Reads content files under a size limit and turns file names and arbitrary bytes into text fit
 * for a one-line message. ReadContentFile names the file through DisplayPath in each error it
 * reports. Quote wraps Escape, and both Escape and IsPrintableUtf8 walk a string by the character
 * lengths that PrintableUtf8Length gives. There a length of 0 means that the byte cannot be shown
 * raw, so a caller has to handle it and move on by itself.
 */
#include "engine/content/ContentError.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace veska {

// The string is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::string& ContentDir() {
#ifdef VESKA_DEFAULT_CONTENT_DIR
    static const std::string dir = VESKA_DEFAULT_CONTENT_DIR;
#else
    static const std::string dir = "content";
#endif
    return dir;
}

size_t PrintableUtf8Length(const std::string& text, size_t at) {
    // Reads past the end give 0, which is no continuation byte, so a sequence cut off by the end
    // of the text fails the range checks without a length test.
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned c = byte(at);
    if (c < 0x80) return c >= 0x20 && c != 0x7f ? 1 : 0;
    const auto continuation = [&](size_t i) { return (byte(i) & 0xc0u) == 0x80u; };
    // Lead bytes and the range of the second byte that keeps the sequence shortest and in range
    // (no overlong forms, no surrogates, nothing past U+10FFFF).
    size_t length = 0;
    // For example e2 82 ac has length 3 and passes with the default range, while e0 80 80 fails
    // because after e0 the second byte must be at least a0.
    unsigned lo = 0x80, hi = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) length = 2;
    else if (c >= 0xe0 && c <= 0xef) length = 3, lo = c == 0xe0 ? 0xa0 : 0x80, hi = c == 0xed ? 0x9f : 0xbf;
    else if (c >= 0xf0 && c <= 0xf4) length = 4, lo = c == 0xf0 ? 0x90 : 0x80, hi = c == 0xf4 ? 0x8f : 0xbf;
    else return 0;
    if (byte(at + 1) < lo || byte(at + 1) > hi) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!continuation(at + i)) return 0;
    if (c == 0xc2 && byte(at + 1) <= 0x9f) return 0;  // U+0080..U+009F: the C1 controls
    return length;
}

bool IsPrintableUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = PrintableUtf8Length(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Escape(const std::string& text) {
    constexpr size_t kLongest = 200;
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // The limit counts bytes of the input, not of the output: 200 newlines come out as 400
        // characters. A character that starts at byte 199 is still copied whole.
        if (i >= kLongest) {
            out += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t printable = PrintableUtf8Length(text, i);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (printable > 0) {
            out.append(text, i, printable);
            i += printable;
            continue;
        } else {
            // A control byte (C0, DEL), one byte of a C1 control or a byte of no valid sequence.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", unsigned(c));
            out += hex;
        }
        // Only one byte is consumed here. For c2 9b the first pass writes \xc2, and the next finds
        // 9b, which starts no sequence, and writes \x9b.
        ++i;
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
    // The size is asked only now because it is well defined for regular files alone.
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
    // The length is checked again after the read, since the file can grow after its size was
    // taken. Streaming an empty buffer sets the fail bit of `read` but leaves `in` untouched,
    // which is how the branch below tells an empty file from one that did not open.
    if (!in || !(read << in.rdbuf()) || read.str().size() > kMaxContentBytes) {
        // An empty file reads as nothing at all; anything else that fails is unreadable.
        if (in && size == 0) {
            text.clear();
            return true;
        }
        error = file + ": cannot be read";
        return false;
    }
    // `text` is assigned only on success; a failed read leaves the caller's string as it was.
    text = read.str();
    return true;
}

std::string DisplayPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The weak form also accepts a path whose last parts do not exist, so a missing file still
    // gets its short name.
    const fs::path file = fs::weakly_canonical(fs::path(path), ec);
    if (ec) return path;
    // Walking upwards finds the innermost folder first: "/a/content/b/content/levels/X.json"
    // becomes "content/levels/X.json".
    for (fs::path folder = file.parent_path(); !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (folder.filename() == "content") return file.lexically_relative(folder.parent_path()).generic_string();
    return path;
}

}  // namespace veska
