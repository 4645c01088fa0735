// The browser's SQLite keeps a rollback journal (no write-ahead log, no threads): nothing to copy back.
#include "engine/store/WalCheckpointer.h"

namespace engine {

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {}

WalCheckpointer::~WalCheckpointer() = default;

void WalCheckpointer::Request() {}

void WalCheckpointer::Stop() {}

bool WalCheckpointer::WaitUntilCaughtUp(std::chrono::milliseconds) { return true; }

} // namespace engine
