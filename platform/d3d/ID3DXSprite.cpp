/*
 * Turns a texture rectangle into four screen corners and four texture corners and adds them as one
 * quad to the device's batch. Draw works in a fixed order: scale, turn about the centre, move. The
 * sprite holds no picture of its own; the texture comes with the call and must belong to the same
 * device.
 */
#include "platform/d3d/ID3DXSprite.h"

#include "platform/d3d/CViereckStapel.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DTexture8.h"

#include <glm/glm.hpp>

#include <cmath>

HRESULT D3DXCreateSprite(IDirect3DDevice8 * geraet, ID3DXSprite ** sprite)
{
  if (!sprite)
    return D3DERR_INVALIDCALL;
  *sprite = nullptr;
  if (!geraet)
    return D3DERR_INVALIDCALL;
  *sprite = new ID3DXSprite(*geraet);
  return D3D_OK;
}

ID3DXSprite::ID3DXSprite(IDirect3DDevice8 & geraet) : AD3DXZeichner(geraet) {}

ID3DXSprite::~ID3DXSprite() { loeseVomGeraet(); }

HRESULT ID3DXSprite::Draw(IDirect3DTexture8 * textur, const RECT * quelle, const D3DXVECTOR2 * skalierung,
                          const D3DXVECTOR2 * drehMitte, float drehung, const D3DXVECTOR2 * verschiebung,
                          D3DCOLOR farbe)
{
  IDirect3DDevice8 * geraet = getGeraet();
  if (!geraet || !textur || textur->getGeraet() != geraet || !geraet->istSzeneOffen() || !geraet->aktiviere())
    return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC b;
  textur->GetLevelDesc(0, &b);
  RECT r{0, 0, static_cast<std::int32_t>(b.Width), static_cast<std::int32_t>(b.Height)};
  if (quelle)
    r = *quelle;
  // An empty or reversed rectangle counts as success and draws nothing.
  if (r.right <= r.left || r.bottom <= r.top)
    return D3D_OK;
  glm::vec2 groesse(static_cast<float>(r.right - r.left), static_cast<float>(r.bottom - r.top));
  // Scaling comes before turning, so `drehMitte` is measured in the scaled picture.
  if (skalierung)
    groesse *= glm::vec2(skalierung->x, skalierung->y);
  glm::vec2 mitte = drehMitte ? glm::vec2(drehMitte->x, drehMitte->y) : glm::vec2(0.0f);
  glm::vec2 weg = verschiebung ? glm::vec2(verschiebung->x, verschiebung->y) : glm::vec2(0.0f);
  float c = std::cos(drehung), s = std::sin(drehung);
  // GLM takes columns, here (c, s) and (-s, c). A quarter turn takes (1, 0) to (0, 1), which is
  // downwards on the screen.
  glm::mat2 drehen(c, s, -s, c);
  const glm::vec2 lokal[4] = {{0.0f, 0.0f}, {groesse.x, 0.0f}, groesse, {0.0f, groesse.y}};
  CViereckStapel::SPunkt ecken[4];
  for (int i = 0; i < 4; ++i)
  {
    // Without a turn the centre drops out, and skipping it keeps rounding out of the corners.
    glm::vec2 p = (drehung == 0.0f ? lokal[i] : mitte + drehen * (lokal[i] - mitte)) + weg;
    ecken[i] = {p.x, p.y};
  }
  float tb = static_cast<float>(b.Width), th = static_cast<float>(b.Height);
  // Texels become fractions of the texture: left 32 of 128 gives 0.25.
  float u0 = static_cast<float>(r.left) / tb, u1 = static_cast<float>(r.right) / tb;
  float v0 = static_cast<float>(r.top) / th, v1 = static_cast<float>(r.bottom) / th;
  // Same order as `lokal`, from the top left round to the bottom left; a different order would
  // twist or mirror the picture.
  const CViereckStapel::SPunkt tex[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  geraet->stapel().fuegeHinzu(textur->glTextur(), ecken, tex, farbe);
  return D3D_OK;
}
