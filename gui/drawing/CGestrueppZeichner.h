#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CRechteck.h"
#include "foundation/KUntergrund.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/drawing/CFelderAenderungsAbo.h"
#include "gui/drawing/CHoehenAenderungsAbo.h"
#include "gui/framework/PavrinAPI.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CAufstellerGruppe;
class CFeld;
class CFeldErweitert;
class CKoordinate;
class CMap;
class CMapIterator;
class CMapVeraenderung;
class IGrafikObjekt;

// The trees, palms and bushes of the game view. Which vegetation a field carries is simulation state
// (its tree kind and variation number); this drawer only turns it into billboards: one group per
// picture ("%Gestruepp%baum0.png", "palme1.png", ...), drawn at every place the picture stands. The
// variations file "%Gestruepp%gestruepp.ggd" gives each picture its reference point and, per kind,
// the lists of pictures with their offsets inside a field; a field shows the variation its number
// selects, modulo the kind's count. "%Gestruepp%gestruepptextur.dat" may cut a picture out of a
// shared texture instead; it is read once per process.
//
// The positions are rebuilt in a later frame after a height change or a change of a field's
// vegetation: at once when the change lies in view, otherwise staggered with the other drawers.
//
// Both files stop at the end of their input: a file that ends early keeps what was read in full and
// says so in the log. A texture file that would lie outside the data root (an absolute name or a
// ".." part) and an empty cut-out are refused with a log line. A kind with pictures but no variation is reported
// when loaded and draws nothing.
class PAVRIN_API CGestrueppZeichner : public AAufstellerZeichner, public KStrassen, public KUntergrund
{
public:
  static constexpr int mcMaxEintraege = 10000;   // entries of the texture table, pairs of section 1
  static constexpr int mcMaxBildNummer = 999;    // the highest picture number tried of a kind

  using TVariation = std::vector<std::pair<int, CFloatVektor2D>>; // picture number, offset in the field
  using TVariationen = std::map<std::string, std::vector<TVariation>>;
  using TReferenzPunkte = std::map<std::string, CFloatVektor2D>;
  using TTexturTabelle = std::map<std::string, std::pair<std::string, CRechteck>>; // name: file, cut-out
  using TGruppen = std::vector<std::unique_ptr<CAufstellerGruppe>>;

  CGestrueppZeichner();
  CGestrueppZeichner(const CGestrueppZeichner &) = delete;
  CGestrueppZeichner & operator=(const CGestrueppZeichner &) = delete;
  ~CGestrueppZeichner() override;

  void leereGesamtListen() override;
  void berechneGesamtListen() override;
  void leereTeilListen() override;
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override;
  void malen() override;

  void wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen);
  void wennAenderungHoehen(const std::set<CKoordinate> & ecken);

  const TGruppen & getBaeume() const { return mBaeume; }
  const TGruppen & getPalmen() const { return mPalmen; }
  const TGruppen & getBuesche() const { return mBuesche; }
  const TVariationen & getVariationen() const { return mVariationen; }
  bool istNeuBerechnungVorgemerkt() const { return mNeuBerechnen; }
  std::int32_t getVerzoegerung() const { return mVerzoegerung; }

  // The texture table of the process: read by the first drawer, kept by every later one.
  static const TTexturTabelle & getTexturTabelle();
  static bool istTexturTabelleGelesen();
  static void vergissTexturTabelle(); // tests

  // The readers of the two files; `quelle` names the file in log lines.
  static void leseTexturTabelle(std::istream & ein, TTexturTabelle & tabelle, const std::string & quelle);
  static void leseGestrueppDaten(std::istream & ein, TReferenzPunkte & referenzPunkte, TVariationen & variationen,
                                 const std::string & quelle);
  // Whether a file name from a vegetation list stays inside the data root: not absolute (no leading
  // slash, no drive), no ".." part. A leading path variable stands for its folder of the register.
  static bool istImDatenBaum(const std::string & name);
  // A field shows its vegetation only while no road, footpath or building stands on it: the tree
  // kind stays in the field (it grows back when the road goes), but nothing is drawn through a road.
  static bool traegtGestruepp(const CFeld & feld);
  static bool traegtGestruepp(const CFeldErweitert & vorher);
  // The pictures of a field stand up over the fields behind it on screen (the two above it to the
  // left and right and the one straight above): a field in front of a road, footpath or tube shows
  // none, so that a path through a forest or a reef is seen along its whole way. Its kind stays.
  static bool stehtVorStrasse(const CMap & map, const CKoordinate & feld);

private:
  void ladeGestruepp();
  void ladeGestrueppDaten(TReferenzPunkte & referenzPunkte);
  void ladeAufstellerGruppen(TGruppen & gruppen, const std::string & art, const TReferenzPunkte & referenzPunkte);
  void platziereGestruepp(const CMapIterator & it, TGruppen & gruppen, const std::vector<TVariation> & variationen);
  void pruefeVeraenderung(const CMapVeraenderung & veraenderung);
  // Whether a field in front of this one on screen shows vegetation.
  bool hatGestrueppDavor(const CKoordinate & feld) const;

  TGruppen mBaeume;  // the pictures "baum0.png", "baum1.png", ...: the group at i shows picture i
  TGruppen mPalmen;
  TGruppen mBuesche;
  std::vector<TGruppen *> mAlleGruppen; // trees, palms, bushes: the order of drawing
  bool mNeuBerechnen = false;
  TVariationen mVariationen;
  std::vector<IGrafikObjekt *> mBilder; // given back to the graphics engine at the end
  std::unique_ptr<CFelderAenderungsAbo<CGestrueppZeichner>> mpFelderAbo;
  std::unique_ptr<CHoehenAenderungsAbo<CGestrueppZeichner>> mpHoehenAbo;
};
