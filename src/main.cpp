#include <cstdio>

int main() {
    std::puts("dvor35 3.5c: the user interface is not built yet.");
    return 0;
}
