#pragma once

namespace tablaris {

// The cross-hair that marks a solution, pixel by pixel: '#' red, '.' white, which the cross
// leaves to what lies under it.
inline constexpr int kCrossPixels = 15;
inline constexpr const char* kCrossPattern[kCrossPixels] = {
    ".......#.......", ".......#.......", ".....#####.....", "....#..#..#....", "...#...#...#...",
    "..#....#....#..", "..#....#....#..", "###############", "..#....#....#..", "..#....#....#..",
    "...#...#...#...", "....#..#..#....", ".....#####.....", ".......#.......", ".......#.......",
};
inline constexpr char kCrossRed = '#';

}  // namespace tablaris
