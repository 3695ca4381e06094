#pragma once

#include "foundation/CFloatVektor2D.h"
#include "gui/drawing/AKnotenRechteck.h"

class CGebaeudeTyp;

// The picture under the mouse while a building is placed: the type's still picture as a flat
// rectangle, its reference point 75 right of the left edge and on the ground line of the type's
// south-east extent. The texture is looked up anew on every call. A type without still picture
// shows nothing.
class PAVRIN_API CGebaeudeCursor : public AKnotenRechteck
{
public:
  explicit CGebaeudeCursor(const CGebaeudeTyp & typ);
  CGebaeudeCursor(const CGebaeudeCursor &) = delete;
  CGebaeudeCursor & operator=(const CGebaeudeCursor &) = delete;
  ~CGebaeudeCursor() override = default;

  IDirect3DTexture8 * getTextur() override;
  const CFloatVektor2D & getReferenzPunkt() const { return mReferenzPunkt; }

private:
  const CGebaeudeTyp * mpGebaeudeTyp; // not owned
  CFloatVektor2D mReferenzPunkt{0.0f, 0.0f};
};
