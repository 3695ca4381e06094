#pragma once

// Small arithmetic helpers for map and pixel coordinates, which may be negative.

#include "foundation/BrodminAPI.h"

#include <cstdint>

// One step away from zero beyond the truncation: roundup(2.0) is 3, roundup(-2.3) is -3.
BRODMIN_API int roundup(float x);
// Truncation toward zero.
BRODMIN_API int rounddown(float x);
// 1 for a > 0, otherwise -1 (also for 0).
BRODMIN_API int signum(int a);
// For b > 0 the division rounded toward minus infinity: SafeDiv(-1, 5) is -1.
BRODMIN_API std::int32_t SafeDiv(const std::int32_t & a, const std::int32_t & b);
// For b > 0 the remainder in 0 to b - 1: SafeMod(-1, 5) is 4.
BRODMIN_API std::int32_t SafeMod(const std::int32_t & a, const std::int32_t & b);
BRODMIN_API int sqr(int a);
// Euclidean distance, computed in double precision.
BRODMIN_API float dist(float x1, float y1, int x2, int y2);
// Keeps the candidate closest to (refX, refY): takes (x, y) only when strictly closer.
BRODMIN_API void shorter(int * bestX, int * bestY, int x, int y, float refX, float refY);
