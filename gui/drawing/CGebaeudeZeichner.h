#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatVektor3D.h"
#include "foundation/CKoordinate.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/gamestate/KSpielansicht.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

class CAnimation;
class CBaustelle;
class CGebaeude;
class CGebaeudeAnimationsKette;
class CGebaeudeTyp;
class CGebaeudeTypGrafik;
class CPreisNiveauAnzeiger;
class CStillegungsAnzeiger;
class CWerbungsAnzeiger;
class IAufsteller;
class IGebaeude;

// Draws every construction site and every building of the game once per frame as billboards: a
// site as its site animation with the building rising out of the ground, a building as its still
// picture and the animation chains of its type. It keeps the chain players of each building from
// its first drawing until the building is destroyed, and plays the frame sounds of the buildings in
// the inner part of the view (never in the first 10 steps of a game). Buildings outside the visible
// map section are passed over; sites are drawn wherever they lie. Sounds go only through the
// registered sound engine.
class PAVRIN_API CGebaeudeZeichner : public AAufstellerZeichner, public KSpielansicht, public ASimulationsParameterKlient
{
public:
  CGebaeudeZeichner();
  CGebaeudeZeichner(const CGebaeudeZeichner &) = delete;
  CGebaeudeZeichner & operator=(const CGebaeudeZeichner &) = delete;
  ~CGebaeudeZeichner() override;

  void leereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}
  void malen() override;

  void wennGebaeudeWirdZerstoert(CGebaeude * gebaeude);

  // The scene point of a building anchored at k whose lowest corner has that height: never below
  // the highest water level.
  static CFloatVektor3D berechnePosition(const CKoordinate & k, int minHoehe);
  // The build-up frame of a site animation of that length at q (0..98) of its build-up.
  static int getAufbauFrame(int laenge, int q);
  // How far below its place the rising building stands at q (0..100) of the finishing.
  static float getAusbauVersatz(int q);
  // Frame sounds are held back during the first steps of a game.
  static bool darfTonSpielen(std::uint32_t schritte) { return schritte > 10; }

  std::size_t getAnzahlGebaeudeMitAnimationen() const { return mGebaeudeAnimationen.size(); }
  CGebaeudeTypGrafik & getTypGrafik(const CGebaeudeTyp & typ);
  const CPreisNiveauAnzeiger * getPreisNiveauAnzeiger() const { return mpPreisNiveauAnzeiger.get(); }

private:
  void initialisiereTypGrafiken();
  void erzeugeAnzeiger();
  void loescheAnzeiger();
  void malenBaustellen();
  void malenBaustelleImAufbau(const CGebaeudeTyp & typ, const CFloatVektor3D & p, const CAnimation & a, int q);
  void malenBaustelleImAusbau(const CBaustelle & baustelle, const CGebaeudeTyp & typ, const CFloatVektor3D & p,
                              const CAnimation & a, int q);
  void malenBaustelleOhneAnimation(const CGebaeudeTyp & typ, const CFloatVektor3D & p);
  CFloatVektor3D berechnePosition(const IGebaeude & gebaeude) const;
  void malenAlleGebaeude();
  void malenGebaeudeAnimationen(CGebaeude * gebaeude, const CFloatVektor3D & p);
  void malenAnimation(CGebaeudeAnimationsKette & kette, CGebaeude & gebaeude, const CFloatVektor3D & p, bool hoerbar);
  void spieleTonDesFrames(const std::map<int, std::string> & sounds, int frame) const;
  bool istTiefsee() const;

  std::unique_ptr<CStillegungsAnzeiger> mpStillegungsAnzeiger;
  std::unique_ptr<CPreisNiveauAnzeiger> mpPreisNiveauAnzeiger;
  std::unique_ptr<CWerbungsAnzeiger> mpWerbungsAnzeiger;
  std::map<const CGebaeudeTyp *, std::unique_ptr<CGebaeudeTypGrafik>> mTypGrafiken; // lookups only
  // The chain players of each building drawn at least once; lookups only, drawing walks the
  // building factory's register.
  std::map<CGebaeude *, std::list<std::unique_ptr<CGebaeudeAnimationsKette>>> mGebaeudeAnimationen;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeZeichner, CGebaeude *>> mpZerstoertBehandler;
};
