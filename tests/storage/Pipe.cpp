/*
 * Carries whole ints over a POSIX pipe whose two descriptors are copied into the child by a fork.
 * Each process therefore closes the end it does not use. A reader sees the end of the stream only
 * when the last copy of the write end is closed, its own included.
 */
#include "tests/storage/Pipe.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace dv::test {

namespace {

// Resetting to -1 makes a second close do nothing, so the destructor can follow an explicit close.
void CloseEnd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

Pipe::Pipe() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
    readEnd = ends[0];
    writeEnd = ends[1];
}

Pipe::~Pipe() {
    CloseReadEnd();
    CloseWriteEnd();
}

bool Pipe::Write(int value) {
    // An int is far below PIPE_BUF, so the write is atomic and never partial.
    return write(writeEnd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

std::optional<int> Pipe::Read() {
    int value = 0;
    auto* bytes = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = read(readEnd, bytes + got, sizeof value - got);
        if (n < 0 && errno == EINTR) continue;
        // Zero means end of stream, so an int cut short is dropped too.
        if (n <= 0) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    return value;
}

void Pipe::WaitForClose() {
    while (Read()) {
    }
}

void Pipe::CloseReadEnd() {
    CloseEnd(readEnd);
}

void Pipe::CloseWriteEnd() {
    CloseEnd(writeEnd);
}

}  // namespace dv::test
