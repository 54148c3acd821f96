#include <cstdio>

int main() {
    std::puts("dustvale");
    return 0;
}
