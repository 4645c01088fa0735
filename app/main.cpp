// The game's entry point: everything it does lives in the libraries.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("Tolvane");
    return 0;
}
