/*
 * Asks getrusage for the peak; Linux already gives ru_maxrss in KiB.
 */
#include "engine/platform/ProcessClock.h"

#include <sys/resource.h>

namespace engine {

long ProcessClock::PeakResidentKiB() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<long>(ru.ru_maxrss);
}

} // namespace engine
