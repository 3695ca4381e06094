#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "gui/drawing/SKnotenDaten.h"
#include "simulation/core/ISimulationExtern.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFeld;
class CKoordinate;
class CMapVeraenderung;
class IGrafikObjekt;

// The sea: every sea field drawn once more over its own vertices with an animated water picture.
// The pictures are a table of variants and frames; a field's variant follows from its coordinate, so
// that neighbours differ; all variants step through their frames together at a pace tied to the
// simulation's steps (standing still in a pause), and after each full cycle the variants pass their
// pictures on by one place, so the pattern of the sea changes slowly. The coast surf is not drawn
// here. Around the map the same water continues as open sea, so that the view never shows the map
// breaking off into the background. One index list per variant over the whole map and its part in the visible map section.
class PAVRIN_API CWasserZeichner : public AGrafikKnotenZeichnerArrayFelder
{
public:
  CWasserZeichner();
  CWasserZeichner(const CWasserZeichner &) = delete;
  CWasserZeichner & operator=(const CWasserZeichner &) = delete;
  ~CWasserZeichner() override;

  void malen() override;
  void leereGesamtListen() override;
  void initialisiereGesamtListen() override;
  void berechneGesamtListen() override;
  void leereTeilListen() override;
  void initialisiereTeilListen() override;
  void berechneTeilListen() override;

  // (x × y) mod K; 0 without pictures.
  int getVariante(const CKoordinate & k) const;
  // The frame of a step count; 0 without pictures.
  int getBildNummer(std::uint32_t schritte) const;
  int getAnzahlVarianten() const { return mAnzahlVarianten; }
  int getAnzahlBilder() const { return mAnzahlBilder; }
  int getAktuellesBild() const { return mAktuellesBild; }
  int getOzeanGeschwindigkeit() const { return mOzeanGeschwindigkeit; }
  const std::vector<SKnotenIndizes> & getGesamtListen() const { return mGesamtListen; }
  const std::vector<SKnotenIndizes> & getTeilListen() const { return mTeilListen; }
  const std::vector<std::vector<IGrafikObjekt *>> & getTexturen() const { return mTexturen; }
  // The open sea around the map: two triangles per field place of the field grid within
  // mcAussenRand fields of the map that is not a field of the map, at height 0.
  static constexpr int mcAussenRand = 24;
  const std::vector<SKnotenDaten> & getAussenMeer() const { return mAussenMeer; }

  // Which pictures anfang + k + "_" + f + ".png" exist: K variants with a frame 0 in a row from 0;
  // F frames of variant 0 in a row from 0; row k lists which of its F frames exist.
  static std::vector<std::vector<bool>> sucheWasserBilder(const std::string & anfang, int & varianten, int & bilder);

private:
  using TMapVeraenderungen = ISimulationExtern::TMapVeraenderungen;

  void ladeTexturen();
  void legeGesamtListenAn();
  void zaehleMeerFelder();
  void reserviereGesamtListe(int variante);
  void fuegeFeldHinzu(std::uint32_t c, int variante);
  void rotiereVarianten();
  void malenVariante(int variante);
  void legeAussenMeerAn();
  void malenAussenMeer();
  bool istMeerGeaendert(const CFeld & jetzt, const CFeld & vorher) const;
  void berechneMeerNeu();
  void wennAenderungFelder(const TMapVeraenderungen & veraenderungen);

  bool mGezaehlt = false;                  // the whole-map capacities fit the map of now
  bool mMeerGeaendert = false;             // a field became sea or stopped being sea
  bool mMeerGeaendertImAusschnitt = false; // such a change lay inside the map section
  int mAktuellesBild = 0;                  // 0 .. F − 1
  int mAnzahlVarianten = 0;                // K
  int mAnzahlBilder = 0;                   // F
  int mOzeanGeschwindigkeit = 5;           // simulation steps per frame, at least 1
  std::int64_t mLetzteRotation = -1;       // the step count of the last rotation; −1 none yet
  std::vector<std::uint32_t> mKapazitaeten; // counted indices per variant
  std::vector<SKnotenIndizes> mGesamtListen;
  std::vector<SKnotenIndizes> mTeilListen;
  std::vector<std::vector<IGrafikObjekt *>> mTexturen; // [variant][frame], null where no file; given back at the end
  std::vector<SKnotenDaten> mAussenMeer; // triangle list, laid out once per map size
  int mAussenMeerSpalten = -1;           // the map size the outer sea was laid out for
  int mAussenMeerZeilen = -1;
  std::unique_ptr<CEreignisBehandler1<CWasserZeichner, const TMapVeraenderungen &>> mpFelderBehandler;
  bool mAngemeldet = false;
};
