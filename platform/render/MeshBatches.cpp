/*
 * Turns two queues of meshes into one instance array and a list of calls, each covering a
 * consecutive run of it. add() only queues; build() sorts indices and places the copies. build()
 * leaves the queues filled, so clear() must come before the next frame's adds.
 */
#include "platform/render/MeshBatches.h"

#include <algorithm>

namespace pw {

void MeshBatches::clear() {
    opaque_.clear();
    seeThrough_.clear();
}

void MeshBatches::add(const MeshLook& look, const MeshInstance& instance, float depth,
                      bool seeThrough) {
    (seeThrough ? seeThrough_ : opaque_).push_back({look, instance, depth});
}

void MeshBatches::sortByDepth(const std::vector<Queued>& queued, bool nearFirst) {
    order_.resize(queued.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<std::uint32_t>(i);
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        float da = queued[a].depth, db = queued[b].depth;
        if (da != db) return nearFirst ? da < db : da > db;
        // Equal depths fall back to the queue index, since std::sort alone does not keep their
        // order.
        return a < b;
    });
}

std::uint32_t MeshBatches::opaqueCallOf(const MeshLook& look) {
    // Few looks and long runs of one: the last call found is tried first.
    if (!callOf_.empty() && calls_[callOf_.back()].look == look) return callOf_.back();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].look == look) return static_cast<std::uint32_t>(i);
    }
    calls_.push_back({look, 0, 0});
    return static_cast<std::uint32_t>(calls_.size() - 1);
}

// Opaque meshes are grouped by counting, then placing. Looks A, B, A from near to far give calls
// 0, 1, 0 with counts 2 and 1, so the runs start at 0 and 2 and the array becomes A, A, B.
void MeshBatches::build() {
    calls_.clear();
    callOf_.clear();
    instances_.resize(opaque_.size());
    sortByDepth(opaque_, true);
    for (std::uint32_t i : order_) {
        std::uint32_t call = opaqueCallOf(opaque_[i].look);
        ++calls_[call].count;
        callOf_.push_back(call);
    }
    opaqueCalls_ = calls_.size();
    std::size_t first = 0;
    for (Call& call : calls_) {
        call.first = first;
        first += call.count;
        call.count = 0;  // counted again as the instances are placed
    }
    for (std::size_t k = 0; k < order_.size(); ++k) {
        Call& call = calls_[callOf_[k]];
        instances_[call.first + call.count++] = opaque_[order_[k]].instance;
    }

    // This overwrites `order_`, so the opaque instances must already be placed.
    sortByDepth(seeThrough_, false);
    for (std::uint32_t i : order_) {
        const Queued& q = seeThrough_[i];
        // The size test stops the first see-through mesh from joining the last opaque call.
        if (calls_.size() > opaqueCalls_ && calls_.back().look == q.look) {
            ++calls_.back().count;
        } else {
            calls_.push_back({q.look, instances_.size(), 1});
        }
        instances_.push_back(q.instance);
    }
}

}  // namespace pw
