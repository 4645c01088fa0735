#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace tolvane {

// A pool of reusable objects (the course's tiles): grown by `poolSize` objects at a time when
// empty, handed out oldest first and never destroyed. `make` creates one object (inactive),
// `activate` switches one on or off as it leaves or returns.
template <class T> class RunnerPool {
public:
    using Make = std::function<T()>;
    using Activate = std::function<void(T&, bool)>;

    RunnerPool(size_t poolSize, Make make, Activate activate)
        : poolSize_(poolSize == 0 ? 1 : poolSize), make_(std::move(make)), activate_(std::move(activate)) {}

    void GrowPool() {
        for (size_t i = 0; i < poolSize_; ++i) {
            availableItems_.push_back(make_());
            ++created_;
        }
    }
    T GetFromPool() {
        if (availableItems_.empty()) GrowPool();
        T item = availableItems_.front();
        availableItems_.erase(availableItems_.begin());
        activate_(item, true);
        return item;
    }
    void AddToPool(T item) {
        activate_(item, false);
        availableItems_.push_back(item);
    }

    size_t available() const { return availableItems_.size(); }
    // Every object the pool has made, for checks that nothing is made during a run.
    size_t created() const { return created_; }

private:
    size_t poolSize_;
    Make make_;
    Activate activate_;
    // Oldest first. A short vector rather than a deque: a deque that is pushed at one end and emptied at
    // the other keeps freeing and allocating its blocks, and the pool turns over all through a run.
    std::vector<T> availableItems_;
    size_t created_ = 0;
};

} // namespace tolvane
