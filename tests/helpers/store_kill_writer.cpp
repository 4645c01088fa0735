// Child of the store kill test: opens the store the way the game does and writes
// forever, some writes flushed and some not. After each flush that returned it prints
// "<key> <value>" on stdout, so the parent knows what must survive the kill.
// Values only grow (they are a counter that starts at the base given), so a later,
// unacknowledged write to the same key can only leave a larger value behind.
#include "engine/store/StoreOpener.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s STORE SEED BASE\n", argv[0]);
        return 2;
    }
    auto store = engine::StoreOpener::Open(argv[1]);
    std::mt19937 rng(uint32_t(std::strtoul(argv[2], nullptr, 10)));
    int32_t value = int32_t(std::strtol(argv[3], nullptr, 10));
    for (;;) {
        ++value;
        int n = int(rng() % 40);
        bool text = rng() % 3 == 0;
        std::string key(text ? "t" : "i");
        key += std::to_string(n);
        if (text)
            store->SetString(key, std::to_string(value));
        else
            store->SetInt(key, value);
        if (rng() % 2 == 0) continue; // waits for a later flush
        if (!store->Flush()) continue;
        std::string ack = key;
        ack += ' ';
        ack += std::to_string(value);
        ack += '\n';
        if (write(STDOUT_FILENO, ack.data(), ack.size()) != ssize_t(ack.size())) return 3;
    }
}
