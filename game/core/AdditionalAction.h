#pragma once
#include <functional>

namespace tolvane {

// A deferred callback without arguments or result: what panels, routines and
// confirmations run when they are done. An empty one does nothing.
using AdditionalAction = std::function<void()>;

// The same shape, for a panel being dismissed by a tap outside it.
using OnPanelDismiss = std::function<void()>;

} // namespace tolvane
