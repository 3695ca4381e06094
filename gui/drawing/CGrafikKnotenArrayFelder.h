#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CHimmelsRichtung.h"
#include "foundation/CKoordinate.h"
#include "foundation/KUntergrund.h"
#include "gui/drawing/CGrafikKnotenArray.h"
#include "platform/d3d/D3DXMathe.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ISimulationExtern.h"

#include <list>
#include <map>
#include <memory>
#include <set>

class CMapHoehenIterator;
class CMapIterator;
class CMapVeraenderung;

// The terrain mesh over the whole map: five vertices of its own per field (centre, then the Oben,
// Rechts, Unten and Links corners), fields in the map iterator's order, on a grid of 75 scene units
// per half field step with the heights in scene units. The vertex alpha marks where a field blends
// into a neighbour's ground. Ground changes of the map reach the alpha at once; height changes are
// gathered and applied once per drawn frame, so a burst of changes costs each field one update.
class PAVRIN_API CGrafikKnotenArrayFelder : public CGrafikKnotenArray,
                                             public KUntergrund,
                                             public ASimulationsKlientExtern
{
public:
  // Returned for a coordinate off the map: 0 is the first field's own index.
  static constexpr std::uint32_t mcKeinIndex = 0xFFFFFFFFu;

  CGrafikKnotenArrayFelder();
  CGrafikKnotenArrayFelder(const CGrafikKnotenArrayFelder &) = delete;
  CGrafikKnotenArrayFelder & operator=(const CGrafikKnotenArrayFelder &) = delete;
  ~CGrafikKnotenArrayFelder() override;

  // mcKeinIndex for a field that is not on the map.
  std::uint32_t Koordinate2Index(const CKoordinate & koordinate) const;
  // (0, 0) for an index that is no field's first vertex.
  CKoordinate Index2Koordinate(std::uint32_t index) const;
  // Recomputes heights and normals of every field that reads a corner changed since the last call.
  void fuehreDurchHoehenVeraenderungen();

private:
  using TMapVeraenderungen = ISimulationExtern::TMapVeraenderungen;

  void bestimmeAnzahlKnoten() override;
  void fuelleArray() override;
  void berechneKnotenEinesFeldes(const CMapIterator & feld, std::uint32_t index);
  void berechneKnotenEinesNichtEingeebnetenFeldes(const CMapIterator & feld, std::uint32_t index);
  void berechneEinzelnenKnoten(int index, const CKoordinate & punkt, float hoehe, float u, float v,
                               const D3DXVECTOR3 & normale, float dx, float dy);
  D3DXVECTOR3 berechneNormaleInFeldMitte(const CMapIterator & feld);
  D3DXVECTOR3 berechneNormaleOben(const CMapIterator & feld);
  D3DXVECTOR3 berechneNormaleRechts(const CMapIterator & feld);
  D3DXVECTOR3 berechneNormaleUnten(const CMapIterator & feld);
  D3DXVECTOR3 berechneNormaleLinks(const CMapIterator & feld);
  D3DXVECTOR3 berechneNormaleAnPunkt(const CMapIterator & feld, const CKoordinate & versatz);
  D3DXVECTOR3 berechneNormaleEcke(const CMapHoehenIterator & ecke);
  D3DXVECTOR3 berechneNormaleNach8Hoehen(float p1, float p2, float p3, float p4, float p5, float p6, float p7,
                                         float p8);
  bool checkeUebergang(const CMapIterator & feld, const CHimmelsRichtung & richtung, unsigned int untergrund) const;
  void setzeAlphaWerteDerKnotenEntsprechendDemUebergang(int index, const CMapIterator & feld);
  void updateAlphaAufFeld(const CMapIterator & feld);
  void updateHoeheAufFeld(const CMapIterator & feld);
  void merkeHoehenVeraenderung(const CMapIterator & feld);
  void wennMapVeraendert(const TMapVeraenderungen & veraenderungen);

  std::map<CKoordinate, std::uint32_t> mKoordinate2Index;
  std::map<std::uint32_t, CKoordinate> mIndex2Koordinate;
  std::set<CKoordinate> mGemerkteEcken;
  std::unique_ptr<CEreignisBehandler1<CGrafikKnotenArrayFelder, const TMapVeraenderungen &>> mpMapBehandler;
  bool mAngemeldet = false;
};
