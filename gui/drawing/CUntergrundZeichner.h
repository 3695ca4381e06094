#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "simulation/core/ISimulationExtern.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CFeld;
class CMap;
class CMapVeraenderung;
class IGrafikObjekt;

// The ground of the landscape: every field of the terrain mesh with a picture of its ground kind,
// chosen by the field's ground variation so that neighbours of one kind differ. Sea is left to the
// water drawer. One index list per ground kind and picture over the whole map, rebuilt only for the
// kinds a map change touched, and its part inside the visible map section, which alone is drawn.
// Nothing is rebuilt inside the map's event: the next frame does it.
class PAVRIN_API CUntergrundZeichner : public AGrafikKnotenZeichnerArrayFelder
{
public:
  using TListen = std::vector<std::vector<SKnotenIndizes>>; // [ground kind][picture]

  CUntergrundZeichner();
  CUntergrundZeichner(const CUntergrundZeichner &) = delete;
  CUntergrundZeichner & operator=(const CUntergrundZeichner &) = delete;
  ~CUntergrundZeichner() override;

  void malen() override;
  void leereGesamtListen() override;
  void initialisiereGesamtListen() override;
  void berechneGesamtListen() override;
  void leereTeilListen() override;
  void initialisiereTeilListen() override;
  void berechneTeilListen() override;

  const TListen & getGesamtListen() const { return mGesamtListen; }
  const TListen & getTeilListen() const { return mTeilListen; }
  const std::vector<std::vector<IGrafikObjekt *>> & getTexturen() const { return mTexturen; }

  // The pictures anfang + "0", "1", ... as ".bmp", or ".png" where no ".bmp" exists, up to the first
  // number that has neither (and at most 1000).
  static std::vector<std::string> sucheNummerierteBilder(const std::string & anfang);
  // Draws a picture through the game-view engine's graphics engine; null without one.
  static IGrafikObjekt * ladeBild(const std::string & name, std::uint32_t farbe);
  static void gibBildZurueck(IGrafikObjekt * bild);

private:
  using TMapVeraenderungen = ISimulationExtern::TMapVeraenderungen;

  void ladeTexturen();
  void zaehleKapazitaeten();
  void initialisiereGesamtListe(unsigned int g);
  void berechneGesamtListe(unsigned int g);
  // The field's list (kind, picture), false where its kind is unknown or has no picture.
  bool getListe(const CFeld & feld, unsigned int & g, unsigned int & v) const;
  void berechneVeraenderteUntergruende();
  bool pruefeVeraenderung(const CMapVeraenderung & veraenderung);
  void malenUntergrund(unsigned int g);
  void wennMapVeraendert(const TMapVeraenderungen & veraenderungen);
  static CMap * aktuelleMap();

  bool mKapazitaetenGezaehlt = false;
  std::vector<std::vector<std::uint32_t>> mKapazitaeten; // counted indices per list, [kind][picture]
  std::set<unsigned int> mVeraenderteUntergruende;     // kinds whose whole-map lists are stale
  bool mGesamtListenVeraltet = false;
  bool mTeilListenVeraltet = false;
  TListen mGesamtListen;
  TListen mTeilListen;
  std::vector<std::vector<IGrafikObjekt *>> mTexturen; // [kind][picture]; given back at the end
  std::unique_ptr<CEreignisBehandler1<CUntergrundZeichner, const TMapVeraenderungen &>> mpMapBehandler;
  bool mAngemeldet = false;
};
