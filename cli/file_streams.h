#pragma once
// Standard input and output as the program's own buffers over their file descriptors, so
// that a failed write keeps the system's reason, a write is retried until it is whole, and a
// read that Ctrl+C interrupts ends the input instead of being retried.

#include <array>
#include <streambuf>
#include <string>

namespace cli {

class FileOutput : public std::streambuf {
public:
    explicit FileOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Why the first failed write failed ("No space left on device"); empty while none has.
    const std::string& Failure() const { return failure_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool WriteBuffered();

    int fd_;
    std::array<char, 1 << 16> buffer_;
    std::string failure_;
};

// `answers`, if given, is written out before every read that may wait, so that a program
// conversing line by line always has its answers.
class FileInput : public std::streambuf {
public:
    FileInput(int fd, std::streambuf* answers) : fd_(fd), answers_(answers)
    {
        setg(buffer_.data(), buffer_.data(), buffer_.data());
    }
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

protected:
    int_type underflow() override;

private:
    int fd_;
    std::streambuf* answers_;
    std::array<char, 1 << 16> buffer_;
};

// Why writing to `out` failed, if its buffer is a FileOutput that knows; else a plain word.
std::string WriteFailure(const std::streambuf* out);

}  // namespace cli
