#pragma once
// The files a run writes (the event log, screenshots) are checked as they are written: a run
// whose output is cut or missing must not end as a success. An output goes to a regular file
// (made when missing) or, for the event log, to standard output ("-"); a FIFO would block the
// run and a device is no place for it (a failed picture is removed, which must never hit a
// device node).
#include <cstdio>
#include <string>

namespace veska {

// True when `path` may be written as an output: missing, or a regular file (after links).
// False with "<path>: not a regular file".
bool CheckOutputPath(const std::string& path, std::string& error);

// The event log's stream: a file opened for writing, or standard output. Each line reaches the
// stream as it is printed; the first failed write or the final close is the run's error.
class OutputStream {
public:
    OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    ~OutputStream();

    // "-" for standard output. False with the one-line error.
    bool Open(const std::string& path, std::string& error);
    // Writes one line (a newline is added); nothing more once a write has failed.
    void WriteLine(const std::string& line);
    bool Failed() const { return failed_; }
    // Flushes and closes; false with "<file>: cannot be written: <reason>" when any write or the
    // close failed.
    bool Close(std::string& error);

private:
    void Fail(int error);
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    bool failed_ = false;
    int errno_ = 0;
    std::string name_;
};

}  // namespace veska
