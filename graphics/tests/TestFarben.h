#pragma once

// Opaque colours the display tests draw and look for.

#include "platform/d3d/D3DFormate.h"

constexpr D3DCOLOR cSchwarz = 0xFF000000u;
constexpr D3DCOLOR cRot = 0xFFFF0000u;
constexpr D3DCOLOR cGruen = 0xFF00FF00u;
constexpr D3DCOLOR cBlau = 0xFF0000FFu;
constexpr D3DCOLOR cWeiss = 0xFFFFFFFFu;
