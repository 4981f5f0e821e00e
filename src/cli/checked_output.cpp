// SPDX-License-Identifier: MIT
#include "cli/checked_output.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

CheckedOutput::CheckedOutput(int descriptor)
    : descriptor_(descriptor)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool CheckedOutput::writeBuffered()
{
    const char* next = pbase();
    while (next < pptr() && error_ == 0) {
        const ssize_t written = ::write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
        if (written > 0)
            next += written;
        else if (written < 0 && errno != EINTR)
            error_ = errno;
    }
    // What could not be written is dropped: the failure is what is kept.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c)
{
    if (!writeBuffered())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CheckedOutput::sync()
{
    return writeBuffered() ? 0 : -1;
}

int CheckedOutput::finish()
{
    writeBuffered();
    if (descriptor_ >= 0 && ::close(descriptor_) != 0 && error_ == 0 && errno != EINTR)
        error_ = errno;
    descriptor_ = -1;
    return error_;
}

void CheckedOutput::holdClosedStandardStreams()
{
    for (const int stream : { STDOUT_FILENO, STDERR_FILENO }) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // Read only: every write to it fails with "Bad file descriptor".
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != stream) {
            ::dup2(held, stream);
            ::close(held);
        }
    }
}
