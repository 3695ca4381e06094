#pragma once

#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "gui/drawing/CFelderAenderungsAbo.h"
#include "gui/drawing/CHoehenAenderungsAbo.h"
#include "gui/drawing/KBrandung.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CFeld;
class CKoordinate;
class CMapIterator;
class IGrafikObjekt;

// The surf along the coast: an animated foam picture on every field that has some but not all of
// its corners at sea level, chosen by which corners those are (seven piece kinds) and turned to fit.
// Fields take the frame of their column's phase, so the foam runs along the shore. The pieces are
// classified over the whole map at set-up and again after a change that can move the coastline (sea
// turned into land or back, a corner ending at height 0 or 1); each frame only the visible pieces are
// drawn, the frame following the simulation's step counter.
class PAVRIN_API CBrandungZeichner : public AGrafikKnotenZeichnerArrayFelder, public KBrandung
{
public:
  static constexpr std::uint32_t mcTeilListenGrenze = 11988; // indices of one section list at most

  // Which piece a field is, from the heights of its left, right, top and bottom corners.
  struct SStueck
  {
    int mArt = -1;               // index into the kinds, −1 for no surf
    int mWinkel = 0;             // texture turn in degrees
    char mRichtung = ' ';        // 'h', 'v' or blank
    bool mVorherigePhase = false; // takes the phase of the column before
    bool mTexturSetzen = true;   // false: the field keeps its texture coordinates
  };

  CBrandungZeichner();
  ~CBrandungZeichner() override;

  void leereGesamtListen() override;
  void initialisiereGesamtListen() override;
  void berechneGesamtListen() override;
  void leereTeilListen() override;
  void initialisiereTeilListen() override;
  void berechneTeilListen() override;
  void malen() override;

  static SStueck klassifiziere(int links, int rechts, int oben, int unten);
  // (step / speed) mod frames in unsigned arithmetic; 0 without frames.
  static std::uint32_t berechneBild(std::uint32_t zeit, std::uint32_t geschwindigkeit, std::int32_t bilder);
  // Picture number of frame i of a kind: "EckenLinksRechts" runs forth and back over half its pictures.
  static std::int32_t getBildNummer(const std::string & art, std::int32_t i, std::int32_t bilder);
  int getPhase(const CKoordinate & k) const;
  // The triangles of the whole-map list whose field (that of the triangle's first index) is visible,
  // in order, at most mcTeilListenGrenze indices.
  static void sammleTeilListe(const SKnotenIndizes & gesamt, SKnotenIndizes & teil,
                              const std::function<bool(std::uint32_t)> & istSichtbar);
  bool istMeerAenderung(const CMapIterator & it, const CFeld & feld) const;

  void wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen);
  void wennAenderungHoehen(const std::set<CKoordinate> & ecken);

  const std::vector<std::string> & getArten() const { return mArten; }
  std::int32_t getAnzahlBilder() const { return mAnzahlBilder; }
  std::uint32_t getAktuellesBild() const { return mAktuellesBild; }
  const std::map<std::string, std::vector<SKnotenIndizes>> & getGesamtListen() const { return mGesamtListen; }
  const std::map<std::string, std::vector<SKnotenIndizes>> & getTeilListen() const { return mTeilListen; }
  const std::map<std::string, std::vector<IGrafikObjekt *>> & getTexturen() const { return mTexturen; }
  bool istGesamtNeuBerechnen() const { return mGesamtNeuBerechnen; }
  bool istTeilNeuBerechnen() const { return mTeilNeuBerechnen; }
  // Frames loaded from a folder of the caller's (tests); the constructor loads from "%Wasser%".
  void ladeTexturen(const std::string & ordner);

private:
  struct SEintrag
  {
    std::string mArt;
    std::int32_t mPhase;
    std::uint32_t mBasis;
  };

  void erstelleArten();
  // Sets the field's texture square and tells where it goes; false for no surf.
  bool klassifiziereFeld(std::uint32_t basis, const CMapIterator & it, SEintrag & eintrag);
  void berechneGesamtNeu();
  void berechneTeilNeu();
  void malenBrandung();

  std::map<std::string, std::vector<IGrafikObjekt *>> mTexturen; // the graphics engine's
  std::map<std::string, std::vector<SKnotenIndizes>> mGesamtListen;
  std::map<std::string, std::vector<SKnotenIndizes>> mTeilListen;
  std::vector<std::string> mArten;
  bool mTeilNeuBerechnen = false;
  bool mGesamtNeuBerechnen = false;
  std::uint32_t mAktuellesBild = 0;
  std::int32_t mAnzahlBilder = 0;
  std::unique_ptr<CFelderAenderungsAbo<CBrandungZeichner>> mpFelderAbo;
  std::unique_ptr<CHoehenAenderungsAbo<CBrandungZeichner>> mpHoehenAbo;
};
