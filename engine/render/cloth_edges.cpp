// The cloth's edges: built once per mesh from its triangles, solved every iteration on the
// blocks that are awake.
#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "engine/render/cloth.h"
#include "engine/render/mesh.h"

namespace engine {

using cloth::Edge;
using cloth::Float4;

void Cloth::BuildEdges(const Mesh& mesh) {
    // Each undirected edge once, sorted, so neighbouring edges touch neighbouring particles.
    std::vector<uint64_t> keys;
    const auto& indices = mesh.triangles();
    keys.reserve(indices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = indices[t + k];
            const uint32_t b = indices[t + (k + 1) % 3];
            if (a == b) continue;
            keys.push_back(uint64_t{std::min(a, b)} << 32 | std::max(a, b));
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    // Edges are then grouped so that no two edges of a group share a particle. Solved in sorted
    // order, each edge would wait for the one before it to write the particle they share; within
    // a group the processor works on several at once, which makes the solve several times faster.
    constexpr int kGroups = 32;
    std::vector<uint32_t> used(mesh.vertexCount(), 0);
    std::vector<uint8_t> group(keys.size());
    std::array<uint32_t, kGroups + 1> start{};
    for (size_t e = 0; e < keys.size(); ++e) {
        const uint32_t a = static_cast<uint32_t>(keys[e] >> 32);
        const uint32_t b = static_cast<uint32_t>(keys[e]);
        const uint32_t free = ~(used[a] | used[b]);
        // More than 31 edges at one vertex: the rest share the last group, which still solves
        // correctly, only without the overlap.
        const int g = free ? std::min(std::countr_zero(free), kGroups - 1) : kGroups - 1;
        group[e] = static_cast<uint8_t>(g);
        used[a] |= 1u << g;
        used[b] |= 1u << g;
        ++start[g + 1];
    }
    for (int g = 0; g < kGroups; ++g) start[g + 1] += start[g];
    meshGroupStart_.assign(start.begin(), start.end());
    meshEdges_.resize(keys.size());
    for (size_t e = 0; e < keys.size(); ++e) {
        meshEdges_[start[group[e]]++] = {static_cast<uint32_t>(keys[e] >> 32),
                                         static_cast<uint32_t>(keys[e]), 0.0f};
    }
}

void Cloth::SplitEdgesByPins() {
    const size_t blocks = blockStirred_.size();
    const auto pinned = [this](uint32_t i) { return pinned_[i] != 0; };
    // Runs: one per group for the edges with both ends free (sorted by their first end within
    // the group already), then one for the edges with one end free.
    const size_t groups = meshGroupStart_.size() - 1;
    runs_ = groups + 1;
    edges_.clear();
    runStart_.assign(runs_ * (blocks + 1), 0);
    const auto closeRun = [&](size_t run, size_t from) {
        uint32_t* starts = &runStart_[run * (blocks + 1)];
        size_t e = from;
        for (size_t block = 0; block <= blocks; ++block) {
            while (e < edges_.size() && edges_[e].a / kBlock < block) ++e;
            starts[block] = static_cast<uint32_t>(e);
        }
    };
    for (size_t g = 0; g < groups; ++g) {
        const size_t from = edges_.size();
        for (uint32_t e = meshGroupStart_[g]; e < meshGroupStart_[g + 1]; ++e) {
            const Edge& edge = meshEdges_[e];
            if (!pinned(edge.a) && !pinned(edge.b)) edges_.push_back(edge);
        }
        closeRun(g, from);
    }
    const size_t anchoredFrom = edges_.size();
    for (const Edge& e : meshEdges_) {
        if (pinned(e.a) != pinned(e.b)) edges_.push_back(pinned(e.a) ? Edge{e.b, e.a, 0.0f} : e);
    }
    std::sort(edges_.begin() + static_cast<std::ptrdiff_t>(anchoredFrom), edges_.end(),
              [](const Edge& x, const Edge& y) { return x.a < y.a; });
    closeRun(groups, anchoredFrom);

    // Which blocks each block shares an edge with, itself left out.
    std::vector<uint64_t> pairs;
    for (const Edge& e : edges_) {
        const uint64_t x = e.a / kBlock, y = e.b / kBlock;
        if (x == y) continue;
        pairs.push_back(x << 32 | y);
        pairs.push_back(y << 32 | x);
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    linkStart_.assign(blocks + 1, 0);
    links_.resize(pairs.size());
    for (size_t k = 0; k < pairs.size(); ++k) {
        ++linkStart_[(pairs[k] >> 32) + 1];
        links_[k] = static_cast<uint32_t>(pairs[k]);
    }
    for (size_t block = 0; block < blocks; ++block) linkStart_[block + 1] += linkStart_[block];
    for (Edge& e : edges_) {
        const float squared = cloth::Dot(rest_[e.b] - rest_[e.a], rest_[e.b] - rest_[e.a]);
        // A zero-length edge has no length to measure a stretch against: it never pulls.
        e.inverseRestSquared = squared > 0.0f ? 1.0f / squared : 0.0f;
    }
}

namespace {

// How far an edge's ends have moved apart from the rest shape, against how far they may, as
// the fraction of the way to move them back together. With q the squared distance between the
// ends' offsets over the squared rest length and s the slack, (q - s^2) / (q + s^2) is
// (l - s) / l to first order, without a square root, and stays below 1 however far the ends
// have strayed; iterating irons out the difference. An edge within its slack gets 0 rather
// than a branch: which edges stray is a pattern the processor cannot guess.
struct Excess {
    float slackSquared;

    float operator()(float apartSquared, float inverseRestSquared) const {
        const float q = apartSquared * inverseRestSquared;
        return std::max(q - slackSquared, 0.0f) /
               (q + slackSquared + std::numeric_limits<float>::min());
    }
    Float4 operator()(Float4 apartSquared, Float4 inverseRestSquared) const {
        const Float4 q = apartSquared * inverseRestSquared;
        const Float4 over = q - slackSquared, zero{};
        return (over > zero ? over : zero) / (q + slackSquared + std::numeric_limits<float>::min());
    }
};

// Four edges that share no particle at once: their squared lengths side by side, so that one
// instruction finds the four shares.
void SolveFour(Float4* u, const Edge* e, const Excess& excess, float half) {
    // The eight particles are read before any is written: the four edges share none.
    const Float4 a0 = u[e[0].a], b0 = u[e[0].b], a1 = u[e[1].a], b1 = u[e[1].b];
    const Float4 a2 = u[e[2].a], b2 = u[e[2].b], a3 = u[e[3].a], b3 = u[e[3].b];
    const Float4 d0 = b0 - a0, d1 = b1 - a1, d2 = b2 - a2, d3 = b3 - a3;
    const Float4 s0 = d0 * d0, s1 = d1 * d1, s2 = d2 * d2, s3 = d3 * d3;
    // Transposed sums: lane k ends up holding edge k's squared length.
    const Float4 lo01 = __builtin_shufflevector(s0, s1, 0, 4, 1, 5);
    const Float4 hi01 = __builtin_shufflevector(s0, s1, 2, 6, 3, 7);
    const Float4 lo23 = __builtin_shufflevector(s2, s3, 0, 4, 1, 5);
    const Float4 hi23 = __builtin_shufflevector(s2, s3, 2, 6, 3, 7);
    const Float4 a01 = lo01 + hi01, a23 = lo23 + hi23;
    const Float4 squared = __builtin_shufflevector(a01, a23, 0, 1, 4, 5) +
                           __builtin_shufflevector(a01, a23, 2, 3, 6, 7);
    const Float4 inverse{e[0].inverseRestSquared, e[1].inverseRestSquared, e[2].inverseRestSquared,
                         e[3].inverseRestSquared};
    const Float4 share = excess(squared, inverse) * half;
    const Float4 c0 = d0 * share[0], c1 = d1 * share[1], c2 = d2 * share[2], c3 = d3 * share[3];
    u[e[0].a] = a0 + c0;
    u[e[0].b] = b0 - c0;
    u[e[1].a] = a1 + c1;
    u[e[1].b] = b1 - c1;
    u[e[2].a] = a2 + c2;
    u[e[2].b] = b2 - c2;
    u[e[3].a] = a3 + c3;
    u[e[3].b] = b3 - c3;
}

}  // namespace

void Cloth::SolveEdges() {
    Float4* u = offset_.data();
    const Edge* edges = edges_.data();
    const size_t blocks = blockVisited_.size();
    const float stiffness = std::clamp(stretchingStiffness, 0.0f, 1.0f);
    const float slack = std::max(edgeSlack, 0.0f);
    const Excess excess{slack * slack};
    // Both ends free: each goes half the way. Group by group, so that edges in flight never
    // share a particle; with every block awake a group is one run from end to end.
    const float half = 0.5f * stiffness;
    const bool everyBlock = visited_.size() == blocks;
    for (size_t run = 0; run + 1 < runs_; ++run) {
        const uint32_t* starts = &runStart_[run * (blocks + 1)];
        const auto solve = [&](uint32_t begin, uint32_t end) {
            uint32_t k = begin;
            for (; k + 4 <= end; k += 4) SolveFour(u, edges + k, excess, half);
            for (; k < end; ++k) {
                const Edge& e = edges[k];
                const Float4 apart = u[e.b] - u[e.a];
                const Float4 correction =
                    apart * (excess(cloth::Dot(apart, apart), e.inverseRestSquared) * half);
                u[e.a] += correction;
                u[e.b] -= correction;
            }
        };
        if (everyBlock) {
            solve(starts[0], starts[blocks]);
        } else {
            for (const uint32_t block : visited_) solve(starts[block], starts[block + 1]);
        }
    }
    // The free end goes all the way; the pinned one stays on the mesh. Two of these edges may
    // share their free end, so they go one at a time.
    const uint32_t* starts = &runStart_[(runs_ - 1) * (blocks + 1)];
    for (const uint32_t block : visited_) {
        for (uint32_t k = starts[block]; k < starts[block + 1]; ++k) {
            const Edge& e = edges[k];
            const Float4 apart = u[e.b] - u[e.a];
            u[e.a] += apart * (excess(cloth::Dot(apart, apart), e.inverseRestSquared) * stiffness);
        }
    }
}

}  // namespace engine
