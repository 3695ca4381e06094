#pragma once

#include "foundation/ISchnittstelle.h"
#include "gui/framework/PavrinAPI.h"

class CFloatVektor2D;
class CIntvector2D;
class CZeichenflaeche;

// Decides on which surface a view draws and whether it lets a point through. A view owns a clone of
// the strategy it was given.
class PAVRIN_API IZeichenflaechenStrategie : public ISchnittstelle
{
public:
  ~IZeichenflaechenStrategie() override = default;

  // A new strategy of the same kind for the same view, with the same surface and scaling.
  virtual IZeichenflaechenStrategie * clone() const = 0;
  // Gives the view its surface; the parent's surface is passed in.
  virtual void erstelleZeichenflaeche(CZeichenflaeche & mutterZeichenflaeche) = 0;
  // The point in the view's coordinates.
  virtual bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) = 0;
  // For the surfaces made from now on.
  virtual void setSkalierung(const CFloatVektor2D & skalierung) = 0;
  virtual CZeichenflaeche & getZeichenflaeche() = 0;
  virtual const CFloatVektor2D & getSkalierung() const = 0;
};
