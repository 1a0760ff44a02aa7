/*
 * Stream buffers over plain file descriptors, for output and input. Output collects in a buffer
 * that overflow and sync both empty through WriteBuffered, and the first write error is kept as
 * text for WriteFailure to report. Input flushes the linked answers before each read, so someone
 * who types a line sees its reply before the program waits again.
 */
#include "file_streams.h"

#include <cerrno>
#include <cstring>

#include "interrupt.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace cli {

namespace {

long SystemWrite(int fd, const char* data, std::size_t size)
{
#ifdef _WIN32
    // The count is capped at 1 GB so that it fits the call's int result; the caller's loop writes
    // the rest.
    return _write(fd, data, static_cast<unsigned>(size < (1u << 30) ? size : (1u << 30)));
#else
    return static_cast<long>(::write(fd, data, size));
#endif
}

long SystemRead(int fd, char* data, std::size_t size)
{
#ifdef _WIN32
    return _read(fd, data, static_cast<unsigned>(size));
#else
    return static_cast<long>(::read(fd, data, size));
#endif
}

}  // namespace

// Loops because a write may take only part of the data. A signal alone retries, an interrupt gives
// up. After a failure every later call returns false at once, so the first reason stays.
bool FileOutput::WriteBuffered()
{
    if (!failure_.empty())
        return false;
    const char* at = pbase();
    while (at < pptr()) {
        const long written = SystemWrite(fd_, at, static_cast<std::size_t>(pptr() - at));
        if (written > 0) {
            at += written;
            continue;
        }
        if (written < 0 && errno == EINTR && !Interrupted())
            continue;
        failure_ = written < 0 ? std::strerror(errno) : "nothing could be written";
        return false;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return true;
}

FileOutput::int_type FileOutput::overflow(int_type ch)
{
    if (!WriteBuffered())
        return traits_type::eof();
    // The buffer was just emptied, so ch has room. An eof argument asks only for the flush.
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int FileOutput::sync()
{
    return WriteBuffered() ? 0 : -1;
}

FileInput::int_type FileInput::underflow()
{
    while (true) {
        // Whatever was answered reaches the reader before the program waits for more. A
        // write that fails here fails the next answer too, which ends the run.
        if (answers_)
            answers_->pubsync();
        long got;
        {
            // Lives for the check and the read only, so the flush above runs outside it.
            const WaitForInput waiting;
            if (Interrupted())
                return traits_type::eof();
            got = SystemRead(fd_, buffer_.data(), buffer_.size());
        }
        if (got > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
            return traits_type::to_int_type(buffer_[0]);
        }
        if (got < 0 && errno == EINTR && !Interrupted())
            continue;
        return traits_type::eof();  // the end of the input, an error, or Ctrl+C
    }
}

std::string WriteFailure(const std::streambuf* out)
{
    const auto* file = dynamic_cast<const FileOutput*>(out);
    return file && !file->Failure().empty() ? file->Failure() : "the output could not be written";
}

}  // namespace cli
