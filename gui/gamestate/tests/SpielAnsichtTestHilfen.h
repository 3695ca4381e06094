#pragma once

// Test aids of the game view: a broker that writes down the commands the view sends (and runs them
// when asked), a builder of the local player, mouse states that reach the view through the view
// tree, and the mouse position over a given field.

#include "gui/drawing/CAnimationsManager.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/IBefehlsVermittler.h"
#include "simulation/core/ISimulationsBefehl.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CSpionFabrik.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Writes every sent command down as its text; runs it as the local broker would when `ausfuehren`,
// or hands it on to the broker it replaced when `weiterreichen`.
class CSaTestVermittler : public IBefehlsVermittler
{
public:
  CSaTestVermittler() : mpVorher(ASimulationsBefehl::getInstalliertenBefehlsVermittler())
  {
    ASimulationsBefehl::setBefehlsVermittler(this);
  }
  ~CSaTestVermittler() override { ASimulationsBefehl::setBefehlsVermittler(mpVorher); }
  CSaTestVermittler(const CSaTestVermittler &) = delete;
  CSaTestVermittler & operator=(const CSaTestVermittler &) = delete;

  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override
  {
    namen.push_back(befehl.getBefehlsName());
    texte.push_back(befehl.getAlsString());
    if (weiterreichen && mpVorher != nullptr)
      return mpVorher->behandleAbschicken(befehl);
    if (ausfuehren)
      befehl.fuehreAus();
    return 0;
  }
  void initialisiereSimulation(ASimulationsParameter &) override {}
  void JemandHatInitialisierungBeendet() override {}
  void neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &) override {}

  bool ausfuehren = false;
  bool weiterreichen = false;
  std::vector<std::string> namen;
  std::vector<std::string> texte;

private:
  IBefehlsVermittler * mpVorher;
};

// A game on the shipped data with the animation manager and a game view (800 by 600, the recording
// engine's screen) whose engine has made its parts.
class CSaSpiel
{
public:
  CSaSpiel()
  {
    if (!spiel.gestartet)
      return;
    animationen = std::make_unique<CAnimationsManager>(spiel.manager->getNorveltManager().getAnimationsFabrik(),
                                                       AWegeSystemKlient::getWegeSystem());
    spiel.macheAnsicht(800, 600);
    spiel.ansicht->initialisiere();
  }
  ~CSaSpiel()
  {
    spiel.ansicht.reset();
    animationen.reset();
  }
  CSaSpiel(const CSaSpiel &) = delete;
  CSaSpiel & operator=(const CSaSpiel &) = delete;

  CSpielAnsicht & ansicht() { return *spiel.ansicht; }
  CSpielZustand & zustand() { return *spiel.zustand; }
  CMap & map() { return *ASimulationsKlientExtern::getMapConst(); }
  CLokalerSpieler & lokal() { return ALokalerSpielerKlient::getLokalerSpieler(); }

  // A staff member of that kind employed by the local player and in its pool.
  template <class TFabrik>
  auto & stelleEin(TFabrik & fabrik, ISpieler * arbeitgeber)
  {
    auto & angestellter = *fabrik.produziere(*fabrik.getPrototypListe().front());
    angestellter.setArbeitgeber(arbeitgeber);
    if (arbeitgeber != nullptr)
      arbeitgeber->getAngestelltenPool()->fuegeAngestelltenZu(&angestellter);
    return angestellter;
  }
  CBauarbeiter & bauarbeiter(ISpieler * arbeitgeber)
  {
    return stelleEin(AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik(), arbeitgeber);
  }
  CAnimateur & animateur(ISpieler * arbeitgeber)
  {
    return stelleEin(AWegeSystemKlient::getWegeSystem().getAnimateurFabrik(), arbeitgeber);
  }
  CBerater & berater(ISpieler * arbeitgeber)
  {
    return stelleEin(AWegeSystemKlient::getWegeSystem().getBeraterFabrik(), arbeitgeber);
  }
  CSpion & spion(ISpieler * arbeitgeber)
  {
    return stelleEin(AWegeSystemKlient::getWegeSystem().getSpionFabrik(), arbeitgeber);
  }

  // Who and what the tools act on: a builder, an advisor, a spy and an entertainer of the local
  // player, a rival (a placeholder player; the list of all players owns it, loescheAlleDummySpieler
  // ends it), and a beach hotel of each of the two with one of its fields. Null where a hotel did not
  // fit, which the test asserts.
  struct SBelegschaft
  {
    ISpieler * rivale = nullptr;
    CBauarbeiter * bauarbeiter = nullptr;
    CBerater * berater = nullptr;
    CSpion * spion = nullptr;
    CAnimateur * animateur = nullptr;
    IGebaeude * eigenes = nullptr;
    IGebaeude * fremdes = nullptr;
    CKoordinate aufEigenem{-1, -1};
    CKoordinate aufFremdem{-1, -1};
  };
  SBelegschaft stelleBelegschaftAuf();

  // A finished building of that type, placed at once without a builder; null where it does not fit.
  IGebaeude * platziere(const std::string & typName, const CKoordinate & feld, ISpieler * besitzer)
  {
    const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp(typName);
    CMap::TVeraenderungsListe veraenderungen;
    return CGebaeudePlatzierung::platziere("Test", &typ, &feld, true, besitzer, veraenderungen);
  }

  // The builder lays a footpath from (36, 40) to (40, 44) with his tool (the broker must run it), and
  // the first place beside it where he may build the type; none when there is none.
  std::optional<CKoordinate> bauplatzAmNeuenFussweg(CBauarbeiter & bauarbeiter, const CGebaeudeTyp & typ)
  {
    zustand().oeffneMenueAngestellter(&bauarbeiter);
    zustand().setSpielAnsichtsModus(SAM_FusswegBauen, nullptr);
    ziehe(CKoordinate(36, 40), CKoordinate(40, 44));
    for (int x = 34; x <= 44; ++x)
      for (int y = 38; y <= 46; ++y)
        if (CSimulationsBefehlBauarbeiterBautHaus(bauarbeiter, CKoordinate(x, y), typ).istAusfuehrbar())
          return CKoordinate(x, y);
    return std::nullopt;
  }

  // The view position and the zoom as a loaded game state would set them.
  void setzeAnsicht(int x, int y, float zoom)
  {
    std::istringstream ein("SpielZustand " + std::to_string(x) + " " + std::to_string(y) + " " +
                           std::to_string(zoom) + " " + std::to_string(zoom));
    ein >> zustand();
  }

  // A point of the view over the field, the nearest to its flat pixel position (the terrain raises
  // the drawn surface).
  CIntvector2D mausUeber(const CKoordinate & feld)
  {
    const CIntvector2D flach = feld.getAlsAbsolutePixelKoordinateFlach();
    const float zoom = zustand().getZoomfaktorSpielansicht();
    const CIntvector2D p = zustand().getSpielansichtsPosition();
    CIntvector2D bester(0, 0);
    int besterAbstand = -1;
    for (int dy = -160; dy <= 80; dy += 4)
      for (int dx = -100; dx <= 100; dx += 4)
      {
        const CIntvector2D maus((flach + CIntvector2D(dx, dy) - p) / zoom);
        const int abstand = dx * dx + dy * dy;
        if ((besterAbstand < 0 || abstand < besterAbstand) && ansicht().berechneFeldKoordinaten(maus) == feld)
        {
          bester = maus;
          besterAbstand = abstand;
        }
      }
    if (besterAbstand < 0)
      ADD_FAILURE() << "kein Punkt ueber dem Feld " << feld.getSpalte() << "," << feld.getZeile();
    return bester;
  }

  // One mouse state through the view tree: the buttons that changed and their new state.
  void maus(const CIntvector2D & position, int links = -1, int rechts = -1, int mitte = -1)
  {
    CMausZustand m;
    m.setRelativeMausPosition(position);
    m.setX(position.getX());
    m.setY(position.getY());
    mLinks = links >= 0 ? links == 1 : mLinks;
    mRechts = rechts >= 0 ? rechts == 1 : mRechts;
    m.setLinks(mLinks);
    m.setRechts(mRechts);
    m.setMitte(mitte == 1);
    m.setLinksGeradeGeaendert(links >= 0);
    m.setRechtsGeradeGeaendert(rechts >= 0);
    m.setMitteGeradeGeaendert(mitte >= 0);
    ansicht().verteileMausEingabe(&m);
  }
  void ziehe(const CKoordinate & von, const CKoordinate & bis)
  {
    maus(mausUeber(von), 1);
    maus(mausUeber(bis));
    maus(mausUeber(bis), 0);
  }
  void klicke(const CKoordinate & feld)
  {
    maus(mausUeber(feld), 1);
    maus(mausUeber(feld), 0);
  }

  CSpielZustandSpiel spiel;
  std::unique_ptr<CAnimationsManager> animationen;

private:
  bool mLinks = false;
  bool mRechts = false;
};

// The fields of an area, in its iteration order.
inline std::vector<CKoordinate> saFelder(const CBauFlaeche & flaeche)
{
  std::vector<CKoordinate> felder;
  for (CBauFlaechenIterator i = flaeche.getIterator(); !i.istFertig(); i.Weiter())
    felder.push_back(i.getAbsolutePosition());
  return felder;
}

inline CSaSpiel::SBelegschaft CSaSpiel::stelleBelegschaftAuf()
{
  SBelegschaft b;
  b.rivale = ASpieler::erstelle<CDummySpieler>();
  b.bauarbeiter = &bauarbeiter(&lokal());
  b.berater = &berater(&lokal());
  b.spion = &spion(&lokal());
  b.animateur = &animateur(&lokal());
  b.eigenes = platziere("Strandhotel", CKoordinate(30, 36), &lokal());
  b.fremdes = platziere("Strandhotel", CKoordinate(34, 26), b.rivale);
  if (b.eigenes != nullptr)
    b.aufEigenem = saFelder(CBauFlaeche(&map(), *b.eigenes)).back();
  if (b.fremdes != nullptr)
    b.aufFremdem = saFelder(CBauFlaeche(&map(), *b.fremdes)).back();
  return b;
}
