#include "platform/d3d/D3DXMathe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// v x M for a row vector (x, y, z, 1), divided by w.
D3DXVECTOR3 d3dxMal(const D3DXVECTOR3 & v, const D3DMATRIX & m)
{
  float x = v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41;
  float y = v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42;
  float z = v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43;
  float w = v.x * m._14 + v.y * m._24 + v.z * m._34 + m._44;
  return {x / w, y / w, z / w};
}

void d3dxErwarteNahe(const D3DXVECTOR3 & ist, const D3DXVECTOR3 & soll)
{
  EXPECT_NEAR(ist.x, soll.x, 1e-4f);
  EXPECT_NEAR(ist.y, soll.y, 1e-4f);
  EXPECT_NEAR(ist.z, soll.z, 1e-4f);
}
} // namespace

TEST(D3DXMatheTest, VerschiebungUndDrehungStehenWoZeilenvektorenSieErwarten)
{
  D3DXMATRIX t;
  ASSERT_EQ(D3DXMatrixTranslation(&t, 1.0f, 2.0f, 3.0f), &t);
  EXPECT_EQ(t._41, 1.0f);
  EXPECT_EQ(t._42, 2.0f);
  EXPECT_EQ(t._43, 3.0f);
  EXPECT_EQ(t._11 + t._22 + t._33 + t._44, 4.0f);
  EXPECT_EQ(t._14, 0.0f);

  const float w = 0.3f;
  D3DXMATRIX r;
  D3DXMatrixRotationY(&r, w);
  EXPECT_NEAR(r._11, std::cos(w), 1e-6f);
  EXPECT_NEAR(r._13, -std::sin(w), 1e-6f);
  EXPECT_NEAR(r._31, std::sin(w), 1e-6f);
  EXPECT_NEAR(r._33, std::cos(w), 1e-6f);
  EXPECT_EQ(r._22, 1.0f);
  EXPECT_EQ(r._44, 1.0f);
  EXPECT_EQ(r._12 + r._21 + r._23 + r._32 + r._41 + r._42 + r._43, 0.0f);

  // Rotation x translation turns first, then moves.
  D3DXMATRIX rt;
  D3DXMatrixMultiply(&rt, &r, &t);
  d3dxErwarteNahe(d3dxMal(D3DXVECTOR3(1, 0, 0), rt), D3DXVECTOR3(std::cos(w) + 1.0f, 2.0f, -std::sin(w) + 3.0f));
  D3DXMATRIX tr;
  D3DXMatrixMultiply(&tr, &t, &r);
  d3dxErwarteNahe(d3dxMal(D3DXVECTOR3(0, 0, 0), tr), d3dxMal(D3DXVECTOR3(1, 2, 3), r));
  // The output may be an input.
  D3DXMatrixMultiply(&t, &r, &t);
  d3dxErwarteNahe(d3dxMal(D3DXVECTOR3(1, 0, 0), t), d3dxMal(D3DXVECTOR3(1, 0, 0), rt));
}

TEST(D3DXMatheTest, KameraUndOrthogonaleProjektionLinkshaendig)
{
  // The game's camera: behind the target in +y and above it, up is -y.
  D3DXVECTOR3 ziel(500, 300, 0), auge(500, 300 + 1.38039f * 1500, 1500), oben(0, -1, 0);
  D3DXMATRIX sicht;
  D3DXMatrixLookAtLH(&sicht, &auge, &ziel, &oben);
  d3dxErwarteNahe(d3dxMal(auge, sicht), D3DXVECTOR3(0, 0, 0));
  float abstand = std::sqrt(1.38039f * 1500 * 1.38039f * 1500 + 1500 * 1500);
  d3dxErwarteNahe(d3dxMal(ziel, sicht), D3DXVECTOR3(0, 0, abstand));
  // Scene x runs to the right, scene y down the screen (view y falls).
  D3DXVECTOR3 rechts = d3dxMal(D3DXVECTOR3(510, 300, 0), sicht);
  EXPECT_NEAR(rechts.x, 10.0f, 1e-3f);
  EXPECT_LT(d3dxMal(D3DXVECTOR3(500, 310, 0), sicht).y, 0.0f);
  // Rows of the rotation part are the view axes' components: x axis (1, 0, 0).
  EXPECT_NEAR(sicht._11, 1.0f, 1e-6f);
  EXPECT_NEAR(sicht._21, 0.0f, 1e-6f);

  D3DXMATRIX ortho;
  D3DXMatrixOrthoLH(&ortho, 200.0f, 100.0f, 1.0f, 11.0f);
  EXPECT_FLOAT_EQ(ortho._11, 0.01f);
  EXPECT_FLOAT_EQ(ortho._22, 0.02f);
  EXPECT_FLOAT_EQ(ortho._33, 0.1f);
  EXPECT_FLOAT_EQ(ortho._43, -0.1f);
  EXPECT_FLOAT_EQ(ortho._44, 1.0f);
  EXPECT_EQ(ortho._34, 0.0f);
  d3dxErwarteNahe(d3dxMal(D3DXVECTOR3(100, -50, 11), ortho), D3DXVECTOR3(1, -1, 1));

  D3DXMATRIX eins;
  D3DXMatrixIdentity(&eins);
  d3dxErwarteNahe(d3dxMal(D3DXVECTOR3(4, 5, 6), eins), D3DXVECTOR3(4, 5, 6));
}

TEST(D3DXMatheTest, NormierenLaesstDieNullStehen)
{
  D3DXVECTOR3 v(3, 0, -4), n;
  EXPECT_EQ(D3DXVec3Normalize(&n, &v), &n);
  d3dxErwarteNahe(n, D3DXVECTOR3(0.6f, 0, -0.8f));
  D3DXVECTOR3 null;
  D3DXVec3Normalize(&n, &null);
  EXPECT_EQ(n, D3DXVECTOR3(0, 0, 0));
  D3DXVec3Normalize(&v, &v);
  d3dxErwarteNahe(v, D3DXVECTOR3(0.6f, 0, -0.8f));
  EXPECT_EQ(D3DXVECTOR3(1, 2, 3) + D3DXVECTOR3(1, 1, 1) * 2.0f - D3DXVECTOR3(0, 0, 5), D3DXVECTOR3(3, 4, 0));
}
