#include "square/puzzles/Worksheet.h"

#include <algorithm>
#include <utility>

#include "square/puzzles/LineSums.h"

namespace {

// SplitMix64: a small generator whose numbers are the same with every compiler and library, so
// that a seed gives the same sheet everywhere (the standard library's distributions do not
// promise that).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31U);
    }
    // A number from 0 to count - 1 (the slight bias of the remainder is of no concern here).
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

private:
    std::uint64_t state_;
};

constexpr int kHighestStart = 50;
constexpr int kBlankAttempts = 64;

// Blanks cells in a random order, each only when line sums can still fill all blanks, until
// there are count of them. Attempts in other orders keep the one with most blanks.
std::vector<bool> ChooseBlanks(int n, int count, Random& random) {
    const auto cells = static_cast<std::size_t>(n * n);
    std::vector<bool> best(cells, false);
    int bestCount = -1;
    for (int attempt = 0; attempt < kBlankAttempts && bestCount < count; ++attempt) {
        std::vector<int> order(cells);
        for (std::size_t i = 0; i < cells; ++i) {
            order[i] = static_cast<int>(i);
        }
        for (std::size_t i = cells - 1; i > 0; --i) {
            std::swap(order[i],
                      order[static_cast<std::size_t>(random.Below(static_cast<int>(i) + 1))]);
        }
        std::vector<bool> blanks(cells, false);
        int made = 0;
        for (const int cell : order) {
            if (made == count) {
                break;
            }
            blanks[static_cast<std::size_t>(cell)] = true;
            if (SolvableByLineSums(n, blanks)) {
                ++made;
            } else {
                blanks[static_cast<std::size_t>(cell)] = false;
            }
        }
        if (made > bestCount) {
            best = blanks;
            bestCount = made;
        }
    }
    return best;
}

char Label(int index) {
    return index < 26 ? static_cast<char>('A' + index) : static_cast<char>('a' + index - 26);
}

}  // namespace

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "leicht";
        case Difficulty::Medium:
            return "mittel";
        case Difficulty::Hard:
            return "schwer";
    }
    return "mittel";
}

std::optional<Difficulty> DifficultyNamed(std::string_view name) {
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        if (name == DifficultyName(d)) {
            return d;
        }
    }
    return std::nullopt;
}

int BlankCount(int order, Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return order;
        case Difficulty::Medium:
            return (3 * order + 1) / 2;
        case Difficulty::Hard:
            return 2 * order;
    }
    return order;
}

std::vector<Puzzle> MakePuzzles(const WorksheetRequest& request) {
    Random random(request.seed);
    const int n = request.order;
    // Every (start number, orientation) once at most: squares from two start numbers hold
    // different numbers, and no Siamese square is the same in two orientations. From one start
    // number, no two puzzles show the same numbers in the same cells.
    std::vector<std::pair<int, Symmetry>> taken;
    std::vector<std::vector<std::int32_t>> shown;
    std::vector<Puzzle> puzzles;
    for (int i = 0; i < request.variants; ++i) {
        Puzzle puzzle;
        puzzle.label = Label(i);
        if (request.sameStart) {
            std::vector<std::int32_t> givens;
            do {
                puzzle.symmetry = kSymmetries[static_cast<std::size_t>(random.Below(8))];
                puzzle.solution = Transformed(SiameseGrid(n, request.start), puzzle.symmetry);
                puzzle.blanks = ChooseBlanks(n, BlankCount(n, request.difficulty), random);
                givens = puzzle.solution.cells;
                for (std::size_t cell = 0; cell < givens.size(); ++cell) {
                    givens[cell] = puzzle.blanks[cell] ? 0 : givens[cell];
                }
            } while (std::find(shown.begin(), shown.end(), givens) != shown.end());
            shown.push_back(givens);
            puzzle.start = request.start;
            puzzles.push_back(std::move(puzzle));
            continue;
        }
        std::pair<int, Symmetry> choice;
        do {
            const int start = i == 0 ? request.start : 1 + random.Below(kHighestStart);
            choice = {start, kSymmetries[static_cast<std::size_t>(random.Below(8))]};
        } while (std::find(taken.begin(), taken.end(), choice) != taken.end());
        taken.push_back(choice);
        puzzle.start = choice.first;
        puzzle.symmetry = choice.second;
        puzzle.solution = Transformed(SiameseGrid(n, choice.first), choice.second);
        puzzle.blanks = ChooseBlanks(n, BlankCount(n, request.difficulty), random);
        puzzles.push_back(std::move(puzzle));
    }
    return puzzles;
}
