#pragma once

#include <map>
#include <memory>

// A fixture made once per size and kept for every benchmark of the run.
template <typename TFixture> const TFixture& MadeOnce(int size) {
    static std::map<int, std::unique_ptr<TFixture>> made;
    auto& slot = made[size];
    if (!slot)
        slot = std::make_unique<TFixture>(size);
    return *slot;
}
