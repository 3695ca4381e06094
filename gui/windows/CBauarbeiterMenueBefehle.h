#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenMenue.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CGebaeudeTyp;

// The command page of a builder's window. It has nine pages of buttons, of which exactly one exists
// at a time: 0 the main page with a button for each of the other pages; 1 to 6 one page per building
// kind (hotels, restaurants, sport, recreation, fun, adventure) with a button per building type;
// 7 infrastructure (information office, lock in the deep sea, road, footpath, demolition, resuming a
// site, and in the editor the airport, the national park tower and the map road); 8 terrain, the
// game view's land tools as its land-tool list gives them (land, ground kinds, planting; more ground
// kinds and bushes in the editor). Every page but the main one has back, forward and leave buttons
// and a footpath button; back and forward run through pages 1 to 8 in a ring. A page switch throws the old page away and builds the new one from scratch, so a page
// always reflects the building types, the setting and the editor flag of the moment.
//
// An unemployed builder gets no pages at all. The page changes nothing in the simulation itself: its
// buttons select tools of the game view.
class PAVRIN_API CBauarbeiterMenueBefehle : public AAngestelltenMenue, public ASimulationsKlientExtern
{
public:
  using TGebaeudeTest = bool (CGebaeudeTyp::*)() const;

  static constexpr int mcKeineSeite = 10;

  CBauarbeiterMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CBauarbeiterMenueBefehle() override;

  int getAktuelleSeite() const { return mAktuelleSeite; }
  // The collection of the current page; null without one.
  CAngestelltenBefehlsSammlung * getAktuelleSeitenSammlung() const;
  int getAnzahlSeitenEintraege() const { return static_cast<int>(mSeiten.size()); }

private:
  void setzeZurueckInGrundzustand() override;
  void wennSeitenWechsel(int seite);

  void erstelleHauptSeite();
  void erstelleUnterSeite(int seite, int zurueck, int vor);
  void erstelleGebaeudeKnoepfe(TGebaeudeTest test, int seite);
  void erstelleSeiteHotels();
  void erstelleSeiteGaststaetten();
  void erstelleSeiteSport();
  void erstelleSeiteErholung();
  void erstelleSeiteSpass();
  void erstelleSeiteAbenteuer();
  void erstelleSeiteInfrastruktur();
  void erstelleSeiteTerrain();
  // The layout's cell (column, row) of a land tool's button; none for a tool the layout does not know.
  static std::optional<std::pair<int, int>> zelleDesLandWerkzeugs(TSpielansichtsModus modus);
  // The first building type that passes the test, or null.
  static const CGebaeudeTyp * ersterTyp(TGebaeudeTest test);
  void seitenKnopf(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile, const char * toolTip,
                   const char * bild, int ziel);

  std::vector<CAngestelltenBefehlsSammlung *> mSeiten; // by page number; only the current one is live
  std::unique_ptr<CEreignisBehandler1<CBauarbeiterMenueBefehle, int>> mpSeitenWechselVerbindung;
  CEreignis1<int> mSeitenWechsel; // fired by the page buttons with the page to show
  int mAktuelleSeite = mcKeineSeite;
};
