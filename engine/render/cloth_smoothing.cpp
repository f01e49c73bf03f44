// The cloth's smoothing of where the mesh puts it (smoothingCellSize). The mesh's offsets from
// its rest shape are gathered into a grid of square cells over the rest shape's plane (that of
// its two widest axes). A cell whose vertices' offsets differ by more than a fraction of an edge
// is torn; the torn cells are widened by their neighbours, and a few passes between
// neighbouring cells spread both the offsets and how torn each cell is. Each vertex then reads
// them back between the four cell centres around it: where the surface is calm it keeps the
// mesh's own offset, where it is torn it takes the smoothed one. Two vertices side by side read
// nearly the same cells, so they cannot be given places that cross.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/cloth.h"
#include "engine/render/mesh.h"

namespace engine {

using cloth::Float4;

namespace {

// Passes between neighbouring cells: each spreads the offsets about a cell further.
constexpr int kSpreadPasses = 2;
// Passes that mark the neighbours of a torn cell torn too, so that a patch moved in one piece
// is smoothed through, not only along its edge.
constexpr int kWidenPasses = 2;
// Times the grid is refined before the vertices read it (see RefineCells).
constexpr int kRefinements = 2;
// How far apart the offsets of neighbours in a cell may lie and still be followed as they are,
// and from how far on they are smoothed fully: the most, over the cell, of a vertex's offset
// less that of the vertex before it (its neighbour along the row), in mean edge lengths. A fold
// needs about a whole edge.
constexpr float kCalmStep = 0.3f;
constexpr float kTornStep = 0.6f;
// The limit of the detail finer than the cells that a smoothed vertex keeps, as a share of its
// shortest edge; it keeps at most half of that, so two neighbours' details never differ by more
// than a tenth of the edge between them.
constexpr float kDetailShare = 0.1f;
// A smoothed place more than this share of the maximum distance from the mesh is drawn back
// toward it by a correction spread like the offsets: twice what the cells hold, since the
// passes between them thin it out.
constexpr float kLimitShare = 0.9f;
constexpr float kCorrectionGain = 2.0f;
// What the passes between cells carry this far below fully smoothed is too little to see: those
// cells count as calm, so that their vertices are left alone.
constexpr float kFaint = 0.05f;

constexpr float kTiny = std::numeric_limits<float>::min();

float Smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void Cloth::BuildCells(const Mesh& mesh, float cellSize) {
    cellSize_ = cellSize;
    const size_t count = rest_.size();
    Float4 low = count ? rest_[0] : Float4{}, high = low;
    for (const Float4& p : rest_) {
        low = p < low ? p : low;
        high = p > high ? p : high;
    }
    // The plane of the two widest axes; the narrowest is the sheet's thickness.
    const Float4 extent = high - low;
    int thin = 0;
    for (int axis = 1; axis < 3; ++axis) thin = extent[axis] < extent[thin] ? axis : thin;
    cellAxes_[0] = thin == 0 ? 1 : 0;
    cellAxes_[1] = thin == 2 ? 1 : 2;
    // A cell of margin on every side, so that every vertex has four cell centres around it.
    float origin[2];
    for (int k = 0; k < 2; ++k) {
        origin[k] = low[cellAxes_[k]] - cellSize;
        cellCount_[k] = static_cast<int>(extent[cellAxes_[k]] / cellSize) + 3;
    }
    const size_t nu = static_cast<size_t>(cellCount_[0]);
    const size_t cells = nu * static_cast<size_t>(cellCount_[1]);
    for (int k = 0; k < 2; ++k) {
        fineCount_[k] = cellCount_[k];
        for (int level = 0; level < kRefinements; ++level) fineCount_[k] = 2 * (fineCount_[k] - 1);
    }
    vertexHome_.resize(count);
    vertexCorner_.resize(count);
    vertexCornerWeights_.resize(count);
    std::vector<uint32_t> gathered(cells, 0);
    const size_t blocks = blockStirred_.size();
    blockCells_.assign(blocks, {std::numeric_limits<uint32_t>::max(), 0, 0, 0});
    for (size_t i = 0; i < count; ++i) {
        const float u = (rest_[i][cellAxes_[0]] - origin[0]) / cellSize;
        const float v = (rest_[i][cellAxes_[1]] - origin[1]) / cellSize;
        vertexHome_[i] =
            static_cast<uint32_t>(static_cast<size_t>(v) * nu + static_cast<size_t>(u));
        ++gathered[vertexHome_[i]];
        // Between the centres of the fine cells before and after on each axis: a coarse cell's
        // centre lies at whole numbers, and each refinement puts fine centres at a quarter and
        // three quarters of the way between coarse ones.
        float fu = u - 0.5f, fv = v - 0.5f;
        // A fine value mixes only the two coarse ones on each side of it, so the coarse cells
        // a vertex reads through the fine ones are those around it.
        const auto coarseU = static_cast<uint32_t>(std::floor(fu));
        const auto coarseV = static_cast<uint32_t>(std::floor(fv));
        std::array<uint32_t, 4>& box = blockCells_[i / kBlock];
        box = {std::min(box[0], coarseU), std::max(box[1], coarseU + 1), std::min(box[2], coarseV),
               std::max(box[3], coarseV + 1)};
        for (int level = 0; level < kRefinements; ++level) {
            fu = 2.0f * fu - 0.5f;
            fv = 2.0f * fv - 0.5f;
        }
        const float bu = std::floor(fu), bv = std::floor(fv);
        const float tu = fu - bu, tv = fv - bv;
        const auto cu = static_cast<uint32_t>(bu), cv = static_cast<uint32_t>(bv);
        vertexCorner_[i] = cv * static_cast<uint32_t>(fineCount_[0]) + cu;
        vertexCornerWeights_[i] =
            Float4{(1 - tu) * (1 - tv), tu * (1 - tv), (1 - tu) * tv, tu * tv};
    }
    cellInverseCount_.resize(cells);
    for (size_t c = 0; c < cells; ++c) {
        cellInverseCount_[c] = gathered[c] ? 1.0f / static_cast<float>(gathered[c]) : 0.0f;
    }
    cellValue_.assign(cells, Float4{});
    fineValue_.assign(static_cast<size_t>(fineCount_[0]) * static_cast<size_t>(fineCount_[1]),
                      Float4{});
    cellScratch_.assign(cells, Float4{});
    cellCounted_.assign(cells, 0.0f);

    detailLimit_.assign(count, std::numeric_limits<float>::infinity());
    const auto& indices = mesh.triangles();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = indices[t + k], b = indices[t + (k + 1) % 3];
            const Float4 d = rest_[b] - rest_[a];
            const float edge = std::sqrt(cloth::Dot(d, d));
            detailLimit_[a] = std::min(detailLimit_[a], edge);
            detailLimit_[b] = std::min(detailLimit_[b], edge);
        }
    }
    double edges = 0.0;
    for (float& limit : detailLimit_) {
        if (!std::isfinite(limit)) limit = 0.0f;
        edges += limit;
        limit *= kDetailShare;
        limit *= limit;
    }
    meanEdge_ = count ? static_cast<float>(edges / static_cast<double>(count)) : 0.0f;
    // Pinned vertices follow the mesh whatever the smoothing says: they have no excess.
    limitSquared_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float r = kLimitShare * coefficients_[i].maxDistance;
        limitSquared_[i] = pinned_[i] ? std::numeric_limits<float>::infinity() : r * r;
    }
    follow_.assign(count, Float4{});
    excess_.assign(count, Float4{});
}

bool Cloth::BlockReadsNothing(size_t block, bool blendOnly) const {
    const std::array<uint32_t, 4>& box = blockCells_[block];
    const size_t nu = static_cast<size_t>(cellCount_[0]);
    for (size_t v = box[2]; v <= box[3]; ++v) {
        for (size_t u = box[0]; u <= box[1]; ++u) {
            const Float4 cell = cellValue_[v * nu + u];
            if (blendOnly ? cell[3] != 0.0f : cloth::Dot(cell, cell) != 0.0f) return false;
        }
    }
    return true;
}

void Cloth::WidenTorn() {
    const int nu = cellCount_[0], nv = cellCount_[1];
    for (int pass = 0; pass < kWidenPasses; ++pass) {
        for (int v = 0; v < nv; ++v) {
            for (int u = 0; u < nu; ++u) {
                float most = 0.0f;
                for (int b = std::max(v - 1, 0); b <= std::min(v + 1, nv - 1); ++b) {
                    for (int a = std::max(u - 1, 0); a <= std::min(u + 1, nu - 1); ++a) {
                        most = std::max(most, cellValue_[static_cast<size_t>(b * nu + a)][3]);
                    }
                }
                Float4& to = cellScratch_[static_cast<size_t>(v * nu + u)];
                to = cellValue_[static_cast<size_t>(v * nu + u)];
                to[3] = most;
            }
        }
        cellValue_.swap(cellScratch_);
    }
}

void Cloth::RefineCells() {
    // Corner cutting, one axis after the other: between each two neighbours, one fine value a
    // quarter of the way from each. Read between four fine centres, the values then change
    // slope by a quarter as much at each fine cell's edge as they would at each coarse cell's,
    // where the shading of a smoothed patch would otherwise crease along the grid.
    int nu = cellCount_[0], nv = cellCount_[1];
    refineFrom_.assign(cellValue_.begin(), cellValue_.end());
    for (int level = 0; level < kRefinements; ++level) {
        const int fu = 2 * (nu - 1), fv = 2 * (nv - 1);
        refineAcross_.resize(static_cast<size_t>(fu) * static_cast<size_t>(nv));
        for (int v = 0; v < nv; ++v) {
            const Float4* from = &refineFrom_[static_cast<size_t>(v * nu)];
            Float4* to = &refineAcross_[static_cast<size_t>(v * fu)];
            for (int u = 0; u + 1 < nu; ++u) {
                to[2 * u] = from[u] * 0.75f + from[u + 1] * 0.25f;
                to[2 * u + 1] = from[u] * 0.25f + from[u + 1] * 0.75f;
            }
        }
        Float4* fine = level + 1 == kRefinements ? fineValue_.data() : nullptr;
        if (!fine) {
            refineFrom_.resize(static_cast<size_t>(fu) * static_cast<size_t>(fv));
            fine = refineFrom_.data();
        }
        for (int v = 0; v + 1 < nv; ++v) {
            for (int u = 0; u < fu; ++u) {
                const Float4 a = refineAcross_[static_cast<size_t>(v * fu + u)];
                const Float4 b = refineAcross_[static_cast<size_t>((v + 1) * fu + u)];
                fine[(2 * v) * fu + u] = a * 0.75f + b * 0.25f;
                fine[(2 * v + 1) * fu + u] = a * 0.25f + b * 0.75f;
            }
        }
        nu = fu;
        nv = fv;
    }
}

void Cloth::SpreadCells() {
    const int nu = cellCount_[0], nv = cellCount_[1];
    const float* inverseCount = cellInverseCount_.data();
    for (int pass = 0; pass < kSpreadPasses; ++pass) {
        const Float4* from = cellValue_.data();
        Float4* to = cellScratch_.data();
        // Each cell becomes the mean of itself and its four neighbours, of those that hold
        // vertices; an empty cell takes its neighbours' mean, so that vertices near the edge of
        // the shape read values carried on past it rather than zeros.
        for (int v = 0; v < nv; ++v) {
            for (int u = 0; u < nu; ++u) {
                const int c = v * nu + u;
                Float4 sum{};
                float n = 0.0f;
                const auto add = [&](int at) {
                    const float holds = inverseCount[at] > 0.0f ? 1.0f : 0.0f;
                    sum += from[at] * holds;
                    n += holds;
                };
                add(c);
                if (u > 0) add(c - 1);
                if (u + 1 < nu) add(c + 1);
                if (v > 0) add(c - nu);
                if (v + 1 < nv) add(c + nu);
                to[c] = n > 0.0f ? sum / n : from[c];
            }
        }
        cellValue_.swap(cellScratch_);
    }
}

void Cloth::GatherOffsets(const Mesh& mesh) {
    std::fill(cellValue_.begin(), cellValue_.end(), Float4{});
    const glm::vec3* local = mesh.vertices().data();
    const Float4* rest = rest_.data();
    const uint32_t* home = vertexHome_.data();
    Float4* cells = cellValue_.data();
    const size_t count = rest_.size();
    // Vertices in a row share a cell for several in a row: their sum is kept in a register
    // until the cell changes, rather than waiting on the store of the last one each time. The
    // spare lane keeps the steepest step between neighbours' offsets, squared.
    Float4 run{}, before{}, steepest{};
    uint32_t runCell = count ? home[0] : 0;
    for (size_t i = 0; i < count; ++i) {
        const Float4 offset =
            (i + 1 < count ? cloth::LoadFollowed(local + i) : cloth::Load(local[i])) - rest[i];
        if (home[i] != runCell) {
            cells[runCell] += run;
            cells[runCell][3] = std::max(cells[runCell][3], steepest[0]);
            run = Float4{};
            steepest = Float4{};
            runCell = home[i];
        }
        const Float4 step = offset - before;
        before = offset;
        run += offset;
        steepest = cloth::Max(steepest, Float4{cloth::Dot(step, step)});
    }
    if (count) {
        cells[runCell] += run;
        cells[runCell][3] = std::max(cells[runCell][3], steepest[0]);
    }
    const float calm = kCalmStep * meanEdge_, torn = kTornStep * meanEdge_;
    for (size_t c = 0; c < cellValue_.size(); ++c) {
        Float4& cell = cells[c];
        const float steep = std::sqrt(cell[3]);
        cell *= cellInverseCount_[c];
        // From here on the spare lane is how far the cell is smoothed, 0 to 1.
        cell[3] = Smoothstep((steep - calm) / (torn - calm));
    }
}

template <size_t kCount>
Float4 Cloth::SmoothGroup(const glm::vec3* local, size_t i, float toLocalSquared) {
    // Up to four vertices side by side, so that their shares come out of one division each;
    // each lane's value is built whole, since writing single lanes of a register goes through
    // memory. (A group of fewer repeats its last vertex in the spare lanes.)
    const auto at = [i](size_t k) { return i + std::min(k, kCount - 1); };
    // The next vertex's x comes along in the same load, except at the mesh's last vertex.
    const bool followed = at(3) + 1 < rest_.size();
    Float4 offset[4], detail[4], cells[4];
    for (size_t k = 0; k < 4; ++k) {
        cells[k] = ReadCells(at(k));
        Float4 smooth = cells[k];
        smooth[3] = 0.0f;
        const Float4 position =
            followed ? cloth::LoadFollowed(local + at(k)) : cloth::Load(local[at(k)]);
        offset[k] = position - rest_[at(k)];
        detail[k] = offset[k] - smooth;
    }
    const Float4 squared{cloth::Dot(detail[0], detail[0]), cloth::Dot(detail[1], detail[1]),
                         cloth::Dot(detail[2], detail[2]), cloth::Dot(detail[3], detail[3])};
    const Float4 blend{cells[0][3], cells[1][3], cells[2][3], cells[3][3]};
    const Float4 limit{detailLimit_[at(0)], detailLimit_[at(1)], detailLimit_[at(2)],
                       detailLimit_[at(3)]};
    const Float4 allowed = Float4{limitSquared_[at(0)], limitSquared_[at(1)], limitSquared_[at(2)],
                                  limitSquared_[at(3)]} *
                           toLocalSquared;
    // A smoothed vertex keeps d l^2 / (l^2 + |d|^2) of its detail d over the smoothed offset,
    // for a limit l (detailLimit_ holds l^2): all of a small one, never more than l / 2, and no
    // square root. It moves by a = -d |d|^2 / (l^2 + |d|^2), in as far as it is smoothed.
    const Float4 share = blend * squared / (limit + squared + kTiny);
    // Beyond most of the maximum distance r from the mesh by (a^2 - r^2) / (a^2 + r^2) of the
    // way a, which is (a - r) / a to first order, again without a square root.
    const Float4 moved = squared * share * share;
    const Float4 over = cloth::Max(moved - allowed, Float4{}) / (moved + allowed + kTiny);
    for (size_t k = 0; k < kCount; ++k) {
        const Float4 away = detail[k] * -share[k];
        follow_[i + k] = offset[k] + away;
        excess_[i + k] = away * over[k];
    }
    return over;
}

void Cloth::GatherExcess() {
    std::fill(cellValue_.begin(), cellValue_.end(), Float4{});
    std::fill(cellCounted_.begin(), cellCounted_.end(), 0.0f);
    const size_t count = rest_.size();
    for (size_t block = 0; block < blockBeyond_.size(); ++block) {
        if (!blockBeyond_[block]) continue;
        const size_t end = std::min<size_t>(count, (block + 1) * kBlock);
        for (size_t i = block * kBlock; i < end; ++i) {
            const float counts = cloth::Dot(excess_[i], excess_[i]) > 0.0f ? 1.0f : 0.0f;
            cellValue_[vertexHome_[i]] += excess_[i];
            cellCounted_[vertexHome_[i]] += counts;
        }
    }
    // The mean over the vertices that are too far only: the others would water it down.
    for (size_t c = 0; c < cellValue_.size(); ++c) {
        if (cellCounted_[c] > 0.0f) cellValue_[c] /= cellCounted_[c];
    }
}

void Cloth::SmoothTarget(const Mesh& mesh) {
    // Built again when the object's scale has changed the cells' size in the world by more than
    // a quarter, not on every step of a squash.
    const float cellSize = smoothingCellSize / scale_;
    if (!(std::fabs(cellSize - cellSize_) <= 0.25f * cellSize_) || follow_.size() != rest_.size()) {
        BuildCells(mesh, cellSize);
    }
    const float toLocalSquared = 1.0f / (scale_ * scale_);
    const glm::vec3* local = mesh.vertices().data();
    correcting_ = false;
    const size_t count = rest_.size();
    const size_t blocks = blockOffMesh_.size();
    GatherOffsets(mesh);
    WidenTorn();
    SpreadCells();
    for (Float4& cell : cellValue_) cell[3] = cell[3] < kFaint ? 0.0f : cell[3];
    RefineCells();

    bool beyond = false;
    for (size_t block = 0; block < blocks; ++block) {
        blockOffMesh_[block] = 0;
        blockBeyond_[block] = 0;
        // Calm all around: every vertex keeps the mesh's offset.
        if (BlockReadsNothing(block, true)) continue;
        const size_t end = std::min<size_t>(count, (block + 1) * kBlock);
        Float4 far{};
        size_t i = block * kBlock;
        for (; i + 4 <= end; i += 4)
            far = cloth::Max(far, SmoothGroup<4>(local, i, toLocalSquared));
        // The last few vertices of the mesh, one at a time.
        for (; i < end; ++i) far = cloth::Max(far, SmoothGroup<1>(local, i, toLocalSquared));
        blockOffMesh_[block] = 1;
        blockBeyond_[block] = far[0] > 0.0f || far[1] > 0.0f || far[2] > 0.0f || far[3] > 0.0f;
        beyond = beyond || blockBeyond_[block];
    }
    correcting_ = beyond;
    if (!beyond) return;
    // The correction, spread like the offsets, is taken off where each particle goes as the
    // particles move (Integrate), which saves a pass over them here.
    GatherExcess();
    SpreadCells();
    for (Float4& cell : cellValue_) cell *= kCorrectionGain;
    RefineCells();
    for (size_t block = 0; block < blocks; ++block) {
        if (blockOffMesh_[block] || BlockReadsNothing(block, false)) continue;
        // Calm, but within reach of the correction: it starts from the mesh's offsets.
        const size_t end = std::min<size_t>(count, (block + 1) * kBlock);
        for (size_t i = block * kBlock; i < end; ++i) follow_[i] = cloth::Load(local[i]) - rest_[i];
        blockOffMesh_[block] = 1;
    }
}

}  // namespace engine
