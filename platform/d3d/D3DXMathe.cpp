/*
 * Computes vectors and matrices by handing the arguments to GLM and copying the sixteen floats of
 * the result into the caller's matrix. CD3DXGlm carries values across in both directions, and the
 * free functions add only their null checks and the GLM call. A call with a null pointer computes
 * nothing and gives back `aus` as it came. No state is kept between calls.
 */
#include "platform/d3d/D3DXMathe.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstring>

// A row-vector matrix has the memory of its column-vector twin in GLM's column-major order: the
// D3D rows are GLM's columns. So GLM's functions give the utility library's numbers unchanged, and a
// product A x B (row vectors) is B * A in GLM.
class CD3DXGlm
{
public:
  static glm::mat4 alsGlm(const D3DMATRIX & m) { return glm::make_mat4(&m._11); }
  static D3DXMATRIX * schreibe(D3DXMATRIX * aus, const glm::mat4 & m)
  {
    // `m` is a finished GLM value by now, so `aus` may be the same matrix as an input.
    std::memcpy(&aus->_11, glm::value_ptr(m), sizeof(float) * 16);
    return aus;
  }
  static glm::vec3 alsGlm(const D3DVECTOR & v) { return {v.x, v.y, v.z}; }
};

// The copies run from _11 across all the members as one array; padding between them would shift
// the numbers.
static_assert(sizeof(D3DMATRIX) == 16 * sizeof(float), "matrix must be sixteen packed floats");

D3DXVECTOR3 * D3DXVec3Normalize(D3DXVECTOR3 * aus, const D3DXVECTOR3 * v)
{
  if (!aus || !v)
    return aus;
  glm::vec3 g = CD3DXGlm::alsGlm(*v);
  float laenge = glm::length(g);
  // Guards the division: (0, 0, 0) is passed on as it is, while (3, 0, 4) has length 5 and becomes
  // (0.6, 0, 0.8).
  if (laenge > 0.0f)
    g /= laenge;
  *aus = D3DXVECTOR3(g.x, g.y, g.z);
  return aus;
}

D3DXMATRIX * D3DXMatrixIdentity(D3DXMATRIX * aus)
{
  return aus ? CD3DXGlm::schreibe(aus, glm::mat4(1.0f)) : aus;
}

D3DXMATRIX * D3DXMatrixTranslation(D3DXMATRIX * aus, float x, float y, float z)
{
  return aus ? CD3DXGlm::schreibe(aus, glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z))) : aus;
}

D3DXMATRIX * D3DXMatrixRotationY(D3DXMATRIX * aus, float winkel)
{
  return aus ? CD3DXGlm::schreibe(aus, glm::rotate(glm::mat4(1.0f), winkel, glm::vec3(0.0f, 1.0f, 0.0f))) : aus;
}

D3DXMATRIX * D3DXMatrixMultiply(D3DXMATRIX * aus, const D3DXMATRIX * a, const D3DXMATRIX * b)
{
  if (!aus || !a || !b)
    return aus;
  return CD3DXGlm::schreibe(aus, CD3DXGlm::alsGlm(*b) * CD3DXGlm::alsGlm(*a));
}

D3DXMATRIX * D3DXMatrixLookAtLH(D3DXMATRIX * aus, const D3DXVECTOR3 * auge, const D3DXVECTOR3 * ziel,
                                const D3DXVECTOR3 * oben)
{
  if (!aus || !auge || !ziel || !oben)
    return aus;
  return CD3DXGlm::schreibe(
    aus, glm::lookAtLH(CD3DXGlm::alsGlm(*auge), CD3DXGlm::alsGlm(*ziel), CD3DXGlm::alsGlm(*oben)));
}

D3DXMATRIX * D3DXMatrixOrthoLH(D3DXMATRIX * aus, float breite, float hoehe, float nah, float fern)
{
  if (!aus)
    return aus;
  // The box is centred: breite 20 gives -10 .. 10, so x = 10 lands on 1. The ZO variant is needed
  // for depth 0 .. 1; the NO one would give -1 .. 1.
  return CD3DXGlm::schreibe(
    aus, glm::orthoLH_ZO(-breite / 2.0f, breite / 2.0f, -hoehe / 2.0f, hoehe / 2.0f, nah, fern));
}
