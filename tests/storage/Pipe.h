#pragma once

#include <optional>

namespace dv::test {

// A one-way channel of ints between a parent and a forked child.
class Pipe {
public:
    Pipe();
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    // False when the reading side is gone.
    bool Write(int value);
    // The next int, or nothing once every writer has closed its end.
    std::optional<int> Read();
    // Blocks until every writer has closed its end: a start signal for several children.
    void WaitForClose();
    void CloseReadEnd();
    void CloseWriteEnd();

private:
    int readEnd = -1;
    int writeEnd = -1;
};

}  // namespace dv::test
