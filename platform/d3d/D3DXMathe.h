#pragma once

// Vector and matrix helpers of the utility library. Matrices are for row vectors (v' = v x M) and
// left-handed, so a product A x B applies A first; the numbers are those the device's transforms
// expect.

#include "platform/d3d/D3DTypen.h"

struct D3DXVECTOR3 : public D3DVECTOR
{
  D3DXVECTOR3() = default;
  D3DXVECTOR3(float xWert, float yWert, float zWert) : D3DVECTOR{xWert, yWert, zWert} {}

  D3DXVECTOR3 operator+(const D3DXVECTOR3 & v) const { return {x + v.x, y + v.y, z + v.z}; }
  D3DXVECTOR3 operator-(const D3DXVECTOR3 & v) const { return {x - v.x, y - v.y, z - v.z}; }
  D3DXVECTOR3 operator-() const { return {-x, -y, -z}; }
  D3DXVECTOR3 operator*(float f) const { return {x * f, y * f, z * f}; }
  D3DXVECTOR3 & operator+=(const D3DXVECTOR3 & v)
  {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  bool operator==(const D3DXVECTOR3 & v) const { return x == v.x && y == v.y && z == v.z; }
};

struct D3DXMATRIX : public D3DMATRIX
{
};

// Each returns its `aus`, which may be one of the inputs.
D3DXVECTOR3 * D3DXVec3Normalize(D3DXVECTOR3 * aus, const D3DXVECTOR3 * v); // zero stays zero
D3DXMATRIX * D3DXMatrixIdentity(D3DXMATRIX * aus);
D3DXMATRIX * D3DXMatrixTranslation(D3DXMATRIX * aus, float x, float y, float z);
// Turns about the y axis by `winkel` radians: _11 = cos, _13 = -sin, _31 = sin, _33 = cos.
D3DXMATRIX * D3DXMatrixRotationY(D3DXMATRIX * aus, float winkel);
// a x b: first a, then b.
D3DXMATRIX * D3DXMatrixMultiply(D3DXMATRIX * aus, const D3DXMATRIX * a, const D3DXMATRIX * b);
// The camera at `auge` looking at `ziel`; x of the view runs along oben x (ziel - auge).
D3DXMATRIX * D3DXMatrixLookAtLH(D3DXMATRIX * aus, const D3DXVECTOR3 * auge, const D3DXVECTOR3 * ziel,
                                const D3DXVECTOR3 * oben);
// A box of breite x hoehe about the view axis, depth nah .. fern onto 0 .. 1.
D3DXMATRIX * D3DXMatrixOrthoLH(D3DXMATRIX * aus, float breite, float hoehe, float nah, float fern);
