#include <cstdio>

int main() {
    std::puts("Garmentia");
    return 0;
}
