// The puzzles of a worksheet: variants of Siamese squares, each turned or mirrored and each from
// its own start number, with blanks that line sums alone can fill, all chosen from a seed, so
// that the same seed gives the same sheet again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "square/MagicConstant.h"
#include "square/puzzles/Symmetry.h"

enum class Difficulty { Easy, Medium, Hard };

// "leicht", "mittel", "schwer", as the window and the command line name them.
std::string_view DifficultyName(Difficulty difficulty);
std::optional<Difficulty> DifficultyNamed(std::string_view name);

struct WorksheetRequest {
    int order = 5;  // odd, 3 to 15
    int start = 1;  // the start number of the first variant, 1 to 50
    Difficulty difficulty = Difficulty::Medium;
    int variants = 1;  // 1 to 40
    std::uint64_t seed = 1;
    // Every variant from start, differing from the others by its orientation and its blanks
    // only, instead of each from a start number of its own.
    bool sameStart = false;
};

inline constexpr int kLowestWorksheetOrder = 3;
inline constexpr int kHighestWorksheetOrder = 15;
inline constexpr int kMostVariants = 40;

struct Puzzle {
    char label = 'A';  // A, B, C, ... (after Z: a, b, ...)
    int start = 1;
    Symmetry symmetry = Symmetry::Identity;
    NumberGrid solution;
    std::vector<bool> blanks;  // row after row, true where the pupil writes the number

    int Order() const { return solution.order; }
    std::int64_t Lowest() const { return start; }
    std::int64_t Highest() const {
        return std::int64_t{start} + std::int64_t{Order()} * Order() - 1;
    }
    std::int64_t MagicSum() const { return MagicConstant(Order(), start); }
};

// How many blanks a puzzle of this order and difficulty gets: "leicht" fewer than "mittel",
// "mittel" fewer than "schwer". Line sums alone fill at most one line's last blank a step, so
// no puzzle of this kind has more than 2n + 2 blanks.
int BlankCount(int order, Difficulty difficulty);

// The request's puzzles, labelled A, B, C, ...: the first from the request's start number, the
// others from start numbers 1 to 50 chosen by the seed (or all from the request's start number,
// for sameStart), each in an orientation chosen by the seed, no two alike; each with BlankCount
// blanks that line sums alone can fill. From one start number an order allows at least 512
// different puzzles (3 x 3 "schwer"), far more than kMostVariants.
std::vector<Puzzle> MakePuzzles(const WorksheetRequest& request);
