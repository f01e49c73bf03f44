/*
 * Finds the fewest rolls that paint every floor cell, by a breadth-first search. A state is the
 * ball's cell together with the set of painted cells, held as a bit set. States are kept in the
 * order they were found, which serves as the queue, and a hash table keeps any state from joining
 * twice. Each state remembers its parent and the roll that led to it, so the path is read
 * backwards from the first fully painted state.
 */
#include "games/maze/maze_solver.h"

#include <algorithm>
#include <cstdint>

namespace maze {
namespace {

using Word = uint64_t;

// One roll from a cell: where the ball stops and which floor cells it paints.
struct Roll {
    int end = -1;  // floor index; -1 when the ball cannot move that way
    std::vector<Word> paints;
};

// Good for one Run, since the queue is not cleared. It keeps a reference to the grid, which must
// outlive it.
class Search {
public:
    Search(const Grid& grid, size_t cap) : grid_(grid), cap_(cap) {
        floorIndex_.assign(grid.cells.size(), -1);
        for (int y = 0; y < grid.sizeY; ++y) {
            for (int x = 0; x < grid.sizeX; ++x) {
                if (!grid.IsFloor({x, y})) continue;
                floorIndex_[static_cast<size_t>(grid.Index({x, y}))] =
                    static_cast<int>(floorCells_.size());
                floorCells_.push_back({x, y});
            }
        }
        // Rounded up to whole words: 70 floor cells take 2.
        words_ = (floorCells_.size() + 63) / 64;
        rolls_.resize(floorCells_.size() * 4);
        full_.assign(words_, 0);
        // Bits past the last floor cell stay 0 here and in every state, so whole words can be
        // compared.
        for (size_t k = 0; k < floorCells_.size(); ++k) Set(full_.data(), k);
    }

    // The start cell counts as painted. A start on a wall or off the grid returns an unsolved
    // result with no states.
    Solution Run(Vec2 start) {
        Solution solution;
        const int first = FloorIndex(start);
        if (first < 0) return solution;
        std::vector<Word> painted(words_, 0);
        Set(painted.data(), static_cast<size_t>(first));
        Add(first, painted.data(), -1, 0);
        for (size_t state = 0; state < positions_.size(); ++state) {
            // Tested when a state is taken from the queue, in order of roll count, so the first
            // hit is a shortest solution.
            if (IsFull(Painted(state))) {
                solution.solved = true;
                solution.rolls = PathTo(state);
                break;
            }
            for (uint8_t d = 0; d < 4; ++d) {
                const Roll& roll = RollFrom(positions_[state], d);
                if (roll.end < 0) continue;
                // Combined in a separate buffer because Add may reallocate painted_, which would
                // invalidate a pointer into it.
                for (size_t w = 0; w < words_; ++w) painted[w] = Painted(state)[w] | roll.paints[w];
                Add(roll.end, painted.data(), static_cast<int>(state), d);
            }
            // Checked after all four directions, so a cap of 1000 can end with up to 1004 states.
            // Capped leaves open whether a solution exists.
            if (positions_.size() > cap_) {
                solution.capped = true;
                break;
            }
        }
        solution.states = positions_.size();
        return solution;
    }

private:
    static void Set(Word* bits, size_t k) { bits[k / 64] |= Word{1} << (k % 64); }

    int FloorIndex(Vec2 p) const {
        return grid_.Inside(p) ? floorIndex_[static_cast<size_t>(grid_.Index(p))] : -1;
    }
    const Word* Painted(size_t state) const { return &painted_[state * words_]; }
    bool IsFull(const Word* bits) const { return std::equal(bits, bits + words_, full_.begin()); }

    // Computed on first use. Empty paints means not yet computed; a blocked roll still gets its
    // zero words, so it is remembered too.
    const Roll& RollFrom(int cell, uint8_t d) {
        Roll& roll = rolls_[static_cast<size_t>(cell) * 4 + d];
        if (!roll.paints.empty()) return roll;
        roll.paints.assign(words_, 0);
        const std::vector<Vec2> entered =
            RollCells(grid_, floorCells_[static_cast<size_t>(cell)], kRollDirections[d]);
        for (Vec2 p : entered) Set(roll.paints.data(), static_cast<size_t>(FloorIndex(p)));
        roll.end = entered.empty() ? -1 : FloorIndex(entered.back());
        return roll;
    }

    // Collisions cost only time, as Add compares the full state.
    uint64_t Hash(int position, const Word* bits) const {
        uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(position);
        for (size_t w = 0; w < words_; ++w) {
            h ^= bits[w] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        }
        return h;
    }

    // A state seen for the first time joins the end of the queue.
    void Add(int position, const Word* bits, int parent, uint8_t dir) {
        // Keeps the table at most half full, so probing always meets a free slot. The first call
        // grows it from nothing.
        if ((positions_.size() + 1) * 2 > table_.size()) Grow();
        const size_t mask = table_.size() - 1;
        for (size_t slot = Hash(position, bits) & mask;; slot = (slot + 1) & mask) {
            const int32_t at = table_[slot];
            if (at < 0) {
                // The index the state gets from the push below.
                table_[slot] = static_cast<int32_t>(positions_.size());
                break;
            }
            if (positions_[static_cast<size_t>(at)] == position &&
                std::equal(bits, bits + words_, Painted(static_cast<size_t>(at)))) {
                return;
            }
        }
        positions_.push_back(position);
        painted_.insert(painted_.end(), bits, bits + words_);
        parents_.push_back(parent);
        dirs_.push_back(dir);
    }

    void Grow() {
        std::vector<int32_t> old = std::move(table_);
        // The size stays a power of two, as the mask requires.
        table_.assign(std::max<size_t>(1024, old.size() * 2), -1);
        const size_t mask = table_.size() - 1;
        for (int32_t at : old) {
            if (at < 0) continue;
            // Stored states are all distinct, so a free slot is enough and no comparison is
            // needed.
            size_t slot =
                Hash(positions_[static_cast<size_t>(at)], Painted(static_cast<size_t>(at))) & mask;
            while (table_[slot] >= 0) slot = (slot + 1) & mask;
            table_[slot] = at;
        }
    }

    std::vector<Vec2> PathTo(size_t state) const {
        std::vector<Vec2> path;
        // Stops at the start state, whose parent is -1; its direction is never read.
        for (int s = static_cast<int>(state); parents_[static_cast<size_t>(s)] >= 0;
             s = parents_[static_cast<size_t>(s)]) {
            path.push_back(kRollDirections[dirs_[static_cast<size_t>(s)]]);
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

    const Grid& grid_;
    size_t cap_;
    std::vector<int> floorIndex_;
    std::vector<Vec2> floorCells_;
    size_t words_ = 0;
    std::vector<Roll> rolls_;
    std::vector<Word> full_;

    // Parallel arrays indexed by state, with words_ entries per state in painted_.
    std::vector<int> positions_;
    std::vector<Word> painted_;
    std::vector<int> parents_;
    std::vector<uint8_t> dirs_;
    // State indices by hash; -1 marks a free slot.
    std::vector<int32_t> table_;
};

}  // namespace

Solution SolveByRolls(const Grid& grid, Vec2 start, size_t stateCap) {
    return Search(grid, stateCap).Run(start);
}

}  // namespace maze
