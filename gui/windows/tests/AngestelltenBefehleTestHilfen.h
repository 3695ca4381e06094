#pragma once

// Test aids of the staff command pages: a game of the shipped data (with layout and dictionary) that
// holds the one staff command factory, staff members of the four kinds hired by the local player, a
// drawn root view for the pages, clicks delivered through the view tree, and a broker that writes
// down every command sent and runs it.

#include "foundation/CHelfer.h"
#include "foundation/KUntergrund.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/gamestate/tests/SpielAnsichtTestHilfen.h"
#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/tests/UrlauberFensterTestHilfen.h"
#include "simulation/core/KAngestellte.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <memory>
#include <string>
#include <vector>

// The prices the command tooltips show.
struct KAbPreise : KUntergrund, KStrassen, KAngestellte
{
  using KAngestellte::mcKostenFuerAngestellenAusschalten;
  using KAngestellte::mcKostenFuerBeduerfnisHeben;
  using KAngestellte::mcKostenFuerBeduerfnisSenken;
  using KAngestellte::mcKostenFuerGebaeudeAusspionieren;
  using KAngestellte::mcKostenFuerPreisHeben;
  using KAngestellte::mcKostenFuerPreisSenken;
  using KAngestellte::mcKostenFuerSabotageBeheben;
  using KAngestellte::mcKostenFuerSchleuseSabotieren;
  using KAngestellte::mcKostenFuerSpionVerjagen;
  using KAngestellte::mcKostenFuerStillegen;
  using KAngestellte::mcKostenFuerStillegenAufheben;
  using KAngestellte::mcKostenFuerUrlauberVerschrecken;
  using KAngestellte::mcKostenFuerWerbungAllgemein;
  using KAngestellte::mcKostenFuerWerbungFamilie;
  using KAngestellte::mcKostenFuerWerbungFitness;
  using KAngestellte::mcKostenFuerWerbungKultur;
  using KAngestellte::mcKostenFuerWerbungSzene;
  using KStrassen::mcPreisFussweg;
  using KStrassen::mcPreisStrasse;
  using KUntergrund::mcPreisAbholzen;
  using KUntergrund::mcPreisAenderungZuErde;
  using KUntergrund::mcPreisAenderungZuGras;
  using KUntergrund::mcPreisAenderungZuStrand;
  using KUntergrund::mcPreisBaum;
  using KUntergrund::mcPreisBusch;
  using KUntergrund::mcPreisLandHeben;
  using KUntergrund::mcPreisLandSenken;
  using KUntergrund::mcPreisPalme;
};

// The editor flag "Editieren" while it lives (or until aus).
class CAbEditor
{
public:
  CAbEditor() { CHelfer::schalteGlobalesFlagEin("Editieren"); }
  ~CAbEditor() { aus(); }
  CAbEditor(const CAbEditor &) = delete;
  CAbEditor & operator=(const CAbEditor &) = delete;
  static void aus() { CHelfer::schalteGlobalesFlagAus("Editieren"); }
};

// The file name a button or switch shows, without its folders.
inline std::string abBild(const CSkalierteGrafikView & view) { return ufBildName(&view.getGrafikObjekt()); }

class CAngestelltenFensterSpiel : public CUrlauberFensterSpiel
{
public:
  CAngestelltenFensterSpiel()
  {
    if (!gestartet)
      return;
    fabrik = std::make_unique<CAngestelltenBefehlsFabrik>();
    lokal().getKonto().setStartGeld(1000000);
  }
  ~CAngestelltenFensterSpiel()
  {
    mWurzel.reset();
    fabrik.reset();
  }

  static CLokalerSpieler & lokal() { return ALokalerSpielerKlient::getLokalerSpieler(); }

  template <class TFabrik>
  auto & neuerAngestellter(TFabrik & herkunft, bool angestellt)
  {
    auto & angestellter = *herkunft.produziere(*herkunft.getPrototypListe().front());
    if (angestellt)
    {
      angestellter.setArbeitgeber(&lokal());
      lokal().getAngestelltenPool()->fuegeAngestelltenZu(&angestellter);
    }
    return angestellter;
  }
  CAngestellter & bauarbeiter(bool angestellt = true)
  {
    return neuerAngestellter(AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik(), angestellt);
  }
  CAngestellter & animateur(bool angestellt = true)
  {
    return neuerAngestellter(AWegeSystemKlient::getWegeSystem().getAnimateurFabrik(), angestellt);
  }
  CAngestellter & berater(bool angestellt = true)
  {
    return neuerAngestellter(AWegeSystemKlient::getWegeSystem().getBeraterFabrik(), angestellt);
  }
  CAngestellter & spion(bool angestellt = true)
  {
    return neuerAngestellter(AWegeSystemKlient::getWegeSystem().getSpionFabrik(), angestellt);
  }

  // A root with a surface, so that views draw when their picture changes and buttons take clicks.
  CTView & wurzel()
  {
    if (mWurzel == nullptr)
    {
      mWurzel = std::make_unique<CTView>(CViewRechteck(CRechteck(0, 0, 800, 600), CIntvector2D(800, 600)));
      manager->getGUIFabrik()->dekoriereReal(mWurzel.get(), CFloatVektor2D(1.0f, 1.0f));
      mWurzel->erstelleEigeneZeichenflaeche(manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
    }
    return *mWurzel;
  }
  // A page of the whole root, 720 by 400 pixels.
  template <class TSeite>
  TSeite * neueSeite(CAngestellter & angestellter)
  {
    auto * seite = new TSeite(CViewRechteck(CRechteck(0, 0, 720, 400)), &angestellter);
    wurzel().fuegeZu(seite);
    return seite;
  }

  // Presses (links true) or lets go of the left button over the middle of a view, sent from the root
  // through the view tree, so that views removed meanwhile go only when the tree has handed it out.
  // A press is preceded by a move onto the view, which makes the view the holder of the mouse.
  void klick(CTView & ziel, bool links)
  {
    if (links)
      sende(ziel, false, false);
    sende(ziel, links, true);
    if (!links)
      mpGehalten = nullptr;
  }
  void druecke(CTView & ziel)
  {
    klick(ziel, true);
    klick(ziel, false);
  }

  std::unique_ptr<CAngestelltenBefehlsFabrik> fabrik;
  CKnopfTestTastatur tastatur;

private:
  void sende(CTView & ziel, bool links, bool geaendert)
  {
    CMausZustand m(&tastatur);
    m.setLinks(links);
    m.setLinksGeradeGeaendert(geaendert);
    const CIntvector2D groesse = ziel.getGroesse();
    m.setRelativeMausPosition(CIntvector2D(groesse.getX() / 2, groesse.getY() / 2) + absolutePosition(ziel));
    m.setViewDieEingabeHat(mpGehalten);
    wurzel().verteileMausEingabe(&m);
    mpGehalten = m.getViewDieEingabeHat();
  }
  CIntvector2D absolutePosition(CTView & view)
  {
    // Only the views the tests hang in: look the chain up from the root.
    CIntvector2D ergebnis(0, 0);
    sucheWeg(wurzel(), &view, ergebnis);
    return ergebnis;
  }
  static bool sucheWeg(IView & von, IView * ziel, CIntvector2D & position)
  {
    for (IUnterView * kind : von.getUnterViewListe())
    {
      if (kind == ziel || sucheWeg(*kind, ziel, position))
      {
        position = position + kind->getPosition();
        return true;
      }
    }
    return false;
  }

  IView * mpGehalten = nullptr;
  std::unique_ptr<CTView> mWurzel; // declared after the factory: goes first
};
