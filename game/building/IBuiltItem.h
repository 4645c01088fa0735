#pragma once
#include <string>

namespace tolvane {

// The behaviour of a finished structure's model, told which building slot it stands on.
class IBuiltItem {
public:
    virtual ~IBuiltItem() = default;
    virtual void SetItemId(const std::string& itemId) = 0;
    virtual void Initialize(const std::string& itemId) = 0;
};

} // namespace tolvane
