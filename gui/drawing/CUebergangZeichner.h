#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "simulation/core/ISimulationExtern.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CMapIterator;
class CMapVeraenderung;
class IGrafikObjekt;

// Softens the borders between ground kinds: over a field it lays the ground kinds of higher rank
// (never sea) that border it. A kind with transition pictures covers only the triangles along the
// edges it shares with the field, the picture's own alpha fading it out; a kind without them lays
// its first ground picture over the whole field, faded by the vertex alpha the terrain mesh gives
// field corners next to another ground. Drawn straight after the ground, before everything else.
class PAVRIN_API CUebergangZeichner : public AGrafikKnotenZeichnerArrayFelder
{
public:
  using TListen = std::vector<std::vector<SKnotenIndizes>>; // [ground kind][list]

  CUebergangZeichner();
  CUebergangZeichner(const CUebergangZeichner &) = delete;
  CUebergangZeichner & operator=(const CUebergangZeichner &) = delete;
  ~CUebergangZeichner() override;

  void malen() override;
  void leereGesamtListen() override;
  void initialisiereGesamtListen() override;
  void berechneGesamtListen() override;
  void leereTeilListen() override;
  void initialisiereTeilListen() override;
  void berechneTeilListen() override;

  const TListen & getGesamtListen() const { return mGesamtListen; }
  const TListen & getTeilListen() const { return mTeilListen; }
  const std::map<unsigned int, IGrafikObjekt *> & getErsatzTexturen() const { return mErsatzTexturen; }
  const std::map<unsigned int, std::vector<IGrafikObjekt *>> & getUebergangsTexturen() const
  {
    return mUebergangsTexturen;
  }

private:
  using TMapVeraenderungen = ISimulationExtern::TMapVeraenderungen;

  void ladeTexturen();
  bool hatUebergangsTexturen(unsigned int t) const { return mUebergangsTexturen.count(t) != 0; }
  // One pass over the map: counts the indices of every list, or appends them into the room counted.
  void durchlaufeMap(bool nurZaehlen);
  void fuegeFeldMitErsatzTexturHinzu(std::uint32_t c, const CMapIterator & feld, unsigned int t, bool nurZaehlen);
  void fuegeUebergangsDreieckeHinzu(std::uint32_t c, const CMapIterator & feld, unsigned int t, bool nurZaehlen);
  void malenUntergrund(unsigned int t);
  void malenMitErsatzTextur(unsigned int t);
  void malenMitUebergangsTexturen(unsigned int t);
  bool pruefeVeraenderung(const CMapVeraenderung & veraenderung) const;
  void berechneGesamtListenNeu();
  void berechneTeilListenNeu();
  void wennMapVeraendert(const TMapVeraenderungen & veraenderungen);

  std::map<unsigned int, IGrafikObjekt *> mErsatzTexturen;                 // first ground picture of a kind without transitions
  std::map<unsigned int, std::vector<IGrafikObjekt *>> mUebergangsTexturen; // in file order
  TListen mGesamtListen;
  TListen mTeilListen;
  std::vector<std::vector<std::uint32_t>> mGezaehlt; // indices counted per whole-map list
  bool mTeilListenVeraltet = false;
  bool mGesamtListenVeraltet = false;
  std::unique_ptr<CEreignisBehandler1<CUebergangZeichner, const TMapVeraenderungen &>> mpMapBehandler;
  bool mAngemeldet = false;
};
