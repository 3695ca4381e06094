#pragma once

#include "gui/framework/surfaces/CZeichenflaeche.h"

// The surface of a view that has none yet: it swallows every drawing and has no area. There is one
// per surface factory.
class PAVRIN_API CNullZeichenflaeche : public CZeichenflaeche
{
public:
  explicit CNullZeichenflaeche(CPavrinManager & manager);

  void malen(const IGrafikObjekt & quelle, int x, int y, const CRechteck * quellRechteck, std::uint32_t farbe) override;
  void malenSkaliert(const IGrafikObjekt & quelle, float x, float y, const CRechteck * quellRechteck, float skalierungX,
                     float skalierungY, std::uint32_t farbe) override;
  int textOut(std::wstring & text, const CIntvector2D & position, std::uint32_t farbe, std::uint32_t format,
              std::uint32_t groesse) override;
  bool istNullZeichenflaeche() const override;
};
