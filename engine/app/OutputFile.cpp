/*
 * Checks where a run may write and carries the log line by line to a file or standard output. Open
 * picks the target, WriteLine adds to it and Close gives the verdict; a failure on the way is
 * remembered until then.
 */
#include "engine/app/OutputFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/content/ContentError.h"

namespace veska {

bool CheckOutputPath(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A path whose status cannot be read counts as not existing and passes here; for the log, the
    // fopen in Open then reports the reason.
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status) || fs::is_regular_file(status)) return true;
    error = Escape(path) + ": not a regular file";
    return false;
}

OutputStream::~OutputStream() {
    if (ownsFile_ && file_) std::fclose(file_);
}

bool OutputStream::Open(const std::string& path, std::string& error) {
    if (path == "-") {
        file_ = stdout;
        name_ = "standard output";
        return true;
    }
    name_ = Escape(path);
    if (!CheckOutputPath(path, error)) return false;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = Escape(path) + ": cannot be written: " + std::strerror(errno);
        return false;
    }
    ownsFile_ = true;
    std::setvbuf(file_, nullptr, _IOLBF, 0);  // each event reaches the file as it happens
    return true;
}

// Keeps the first failure, so later ones do not hide its cause.
void OutputStream::Fail(int error) {
    if (failed_) return;
    failed_ = true;
    errno_ = error;
}

void OutputStream::WriteLine(const std::string& line) {
    if (failed_ || !file_) return;
    // Cleared so that an old error is not taken for the reason of this one.
    errno = 0;
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF || std::ferror(file_)) Fail(errno);
}

// Standard output is flushed but left open.
bool OutputStream::Close(std::string& error) {
    if (file_) {
        errno = 0;
        if (std::fflush(file_) != 0 || std::ferror(file_)) Fail(errno);
        if (ownsFile_) {
            errno = 0;
            if (std::fclose(file_) != 0) Fail(errno);
        }
        file_ = nullptr;
        ownsFile_ = false;
    }
    if (!failed_) return true;
    error = name_ + ": cannot be written" + (errno_ ? std::string(": ") + std::strerror(errno_) : std::string());
    return false;
}

}  // namespace veska
