/*
 * Builds and switches the pages of building and terrain buttons. The page buttons fire
 * mSeitenWechsel with a page number; wennSeitenWechsel then recycles the current collection,
 * builds the requested one and shows it. mSeiten and mAktuelleSeite together name the live page,
 * so they have to change together. Each sub page is first created by erstelleUnterSeite with its
 * navigation buttons and then filled, either from the building type list or from the game view's
 * land tools.
 */
#include "gui/windows/CBauarbeiterMenueBefehle.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/staff/CAngestellter.h"

#include <set>
#include <string>

namespace
{
const char * const gcBauarbeiterOrdner = "%Ingamemenue%angestellte/bauarbeiter/";
}

CBauarbeiterMenueBefehle::CBauarbeiterMenueBefehle(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenue(rechteck, angestellter)
{
  // The null test has to come before the employer query. Returning here leaves mSeiten empty and
  // mAktuelleSeite at mcKeineSeite, the state in which the other methods find no page and do
  // nothing.
  if (angestellter == nullptr || !angestellter->hatArbeitgeber() || getAngestelltenBefehlsFabrik() == nullptr)
    return;
  // Page numbers 0 to 8 index this vector directly. The size must not exceed mcKeineSeite, which
  // is 10, or that value would become a valid index.
  mSeiten.assign(10, nullptr);
  mpSeitenWechselVerbindung = std::make_unique<CEreignisBehandler1<CBauarbeiterMenueBefehle, int>>(
    this, &CBauarbeiterMenueBefehle::wennSeitenWechsel);
  mSeitenWechsel.anmelden(mpSeitenWechselVerbindung.get());
  erstelleHauptSeite();
  mAktuelleSeite = 0;
}

CBauarbeiterMenueBefehle::~CBauarbeiterMenueBefehle()
{
  // The page goes first, while the event its buttons fire still exists. Without a page the pointer
  // passed is null.
  recycleSammlung(getAktuelleSeitenSammlung());
  // The handler exists only if the constructor got past its early return. It is signed off before
  // it is destroyed, so the event does not keep a pointer to a dead handler.
  if (mpSeitenWechselVerbindung)
    mSeitenWechsel.abmelden(mpSeitenWechselVerbindung.get());
  mpSeitenWechselVerbindung.reset();
}

CAngestelltenBefehlsSammlung * CBauarbeiterMenueBefehle::getAktuelleSeitenSammlung() const
{
  // Catches both mcKeineSeite and the empty vector of a builder without pages.
  if (mAktuelleSeite < 0 || mAktuelleSeite >= static_cast<int>(mSeiten.size()))
    return nullptr;
  return mSeiten[static_cast<std::size_t>(mAktuelleSeite)];
}

void CBauarbeiterMenueBefehle::setzeZurueckInGrundzustand()
{
  if (CAngestelltenBefehlsSammlung * seite = getAktuelleSeitenSammlung())
    seite->setzeAuswahlZurueck();
}

// Runs when a page button fires. Numbers outside 0 to 8 are ignored, as is every request when the
// constructor built no pages. Asking for the page already shown builds it anew.
void CBauarbeiterMenueBefehle::wennSeitenWechsel(int seite)
{
  // The pressed page button belongs to the page thrown away here; its view goes once the view tree
  // has handed out the click, and the button uses nothing of itself after firing.
  if (seite < 0 || seite > 8 || mSeiten.empty() || getAngestelltenBefehlsFabrik() == nullptr)
    return;
  // A page chosen by a click shows a frame or more later: this line is what says it was.
  CLog::info("Bauarbeiterfenster: Seite " + std::to_string(seite));
  if (CAngestelltenBefehlsSammlung * alt = getAktuelleSeitenSammlung())
  {
    getFabrik().recycleBefehl(alt);
    // Emptied before the new page is built, so that mSeiten does not keep a pointer to the
    // recycled collection; mAktuelleSeite still holds the old number here.
    mSeiten[static_cast<std::size_t>(mAktuelleSeite)] = nullptr;
  }
  switch (seite)
  {
  case 0: erstelleHauptSeite(); break;
  case 1: erstelleSeiteHotels(); break;
  case 2: erstelleSeiteGaststaetten(); break;
  case 3: erstelleSeiteSport(); break;
  case 4: erstelleSeiteErholung(); break;
  case 5: erstelleSeiteSpass(); break;
  case 6: erstelleSeiteAbenteuer(); break;
  case 7: erstelleSeiteInfrastruktur(); break;
  // Only 8 can arrive here, because the range check above has turned away everything else.
  default: erstelleSeiteTerrain(); break;
  }
  // Set only after the build, since the lines above need the old number to find the page to
  // recycle.
  mAktuelleSeite = seite;
  mSeiten[static_cast<std::size_t>(seite)]->zeige(true);
}

void CBauarbeiterMenueBefehle::seitenKnopf(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile,
                                           const char * toolTip, const char * bild, int ziel)
{
  // The picture name comes without its extension, and both button states derive from it: a name
  // ending in knopf_vor gives knopf_vor.png and knopf_vor_an.png.
  const std::string name = std::string(bild);
  getFabrik().produziereBefehlEreignisFeuern(seite, spalte, zeile, name + ".png", name + "_an.png", toolTip,
                                             mSeitenWechsel, ziel);
}

void CBauarbeiterMenueBefehle::erstelleHauptSeite()
{
  CAngestelltenBefehlsSammlung * seite = produziereGitterSammlung();
  mSeiten[0] = seite;
  const std::string b = gcBauarbeiterOrdner;
  // The last number is the target page and must match the cases in wennSeitenWechsel. It does not
  // follow the order of the rows: recreation leads to 4, fun to 5 and sport to 3.
  const struct
  {
    const char * toolTip;
    std::string bild;
    int spalte, zeile, ziel;
  } knoepfe[] = {
    {"AnBef_Hotels", b + "knopf_baumenue_hotel", mcHotelSpalte, mcHotelZeile, 1},
    {"AnBef_Restaurantes", b + "knopf_baumenue_essen", mcGaststaetteSpalte, mcGaststaetteZeile, 2},
    {"AnBef_Erholung", b + "knopf_baumenue_erholung", mcErholungsstaetteSpalte, mcErholungsstaetteZeile, 4},
    {"AnBef_Spass", b + "knopf_baumenue_spass", mcSpassstaetteSpalte, mcSpassstaetteZeile, 5},
    {"AnBef_Sport", b + "knopf_baumenue_sport", mcSportstaetteSpalte, mcSportstaetteZeile, 3},
    {"AnBef_Abenteuer", b + "knopf_baumenue_abenteuer", mcAbenteuerstaetteSpalte, mcAbenteuerstaetteZeile, 6},
    {"AnBef_Infrastruktur", b + "knopf_baumenue_infrastruktur", mcInfrastrukturSpalte, mcInfrastrukturZeile, 7},
    {"AnBef_Terrain", b + "knopf_editterrain", mcBauExtrasSpalte, mcBauExtrasZeile, 8},
  };
  for (const auto & k : knoepfe)
    seitenKnopf(seite, k.spalte, k.zeile, k.toolTip, k.bild.c_str(), k.ziel);
}

// The callers' zurueck and vor values form one ring: 1, 2, 4, 5, 3, 6, 7, 8 and back to 1. A
// change on one page needs its counterpart on the neighbour: page 2 goes forward to 4, so page 4
// goes back to 2.
void CBauarbeiterMenueBefehle::erstelleUnterSeite(int nummer, int zurueck, int vor)
{
  CAngestelltenBefehlsSammlung * seite = produziereGitterSammlung();
  // Stored at once, because the callers fetch the collection from this slot to add their own
  // buttons.
  mSeiten[static_cast<std::size_t>(nummer)] = seite;
  seitenKnopf(seite, mcSubMenueVerlassenSpalte, mcSubMenueVerlassenZeile, "AnBef_Verlassen",
              "%Ingamemenue%allgemein/knopf_verlassen", 0);
  seitenKnopf(seite, mcSubMenueVorSpalte, mcSubMenueVorZeile, "AnBef_MenueVor", "%Ingamemenue%allgemein/knopf_vor",
              vor);
  seitenKnopf(seite, mcSubMenueZurueckSpalte, mcSubMenueZurueckZeile, "AnBef_MenueZurueck",
              "%Ingamemenue%allgemein/knopf_zurueck", zurueck);
  getFabrik().produziereBefehlFusswegBauen(seite, mcFusswegBauenSpalteJedesMenue, mcFusswegBauenZeileJedesMenue);
}

// Places one button per matching type, filling columns from top to bottom. With at least two rows,
// types of classes 1, 1, 2 land in cells (0,0), (0,1) and (1,0). The list should keep equal
// classes together: classes 1, 2, 1 would use three columns. Needs the page that
// erstelleUnterSeite has stored under nummer.
void CBauarbeiterMenueBefehle::erstelleGebaeudeKnoepfe(TGebaeudeTest test, int nummer)
{
  if (!existiertSimulation())
    return;
  CAngestelltenBefehlsSammlung * seite = mSeiten[static_cast<std::size_t>(nummer)];
  int spalte = 0;
  int zeile = 0;
  bool ersteKlasse = true;
  int vorigeKlasse = 0;
  for (const CGebaeudeTyp * typ : getGebaeudeFabrikConst().getPrototypListe())
  {
    if (!(typ->*test)())
      continue;
    const int klasse = typ->getKomfortKlasse();
    // A new comfort class starts a new column, unless the current one is still empty.
    if ((ersteKlasse || klasse != vorigeKlasse) && zeile != 0)
    {
      zeile = 0;
      // Once the columns are used up, the remaining types get no button.
      if (++spalte >= mcGebaeudeAnzahlSpalten)
        return;
    }
    getFabrik().produziereBefehlGebaeudeBauen(seite, spalte, zeile, *typ);
    if (++zeile >= mcGebaeudeAnzahlZeilen)
    {
      // A full column moves on by itself. Row 0 then tells the class check above that the new
      // column is still empty, so a class change at this point does not skip one.
      zeile = 0;
      if (++spalte >= mcGebaeudeAnzahlSpalten)
        return;
    }
    vorigeKlasse = klasse;
    ersteKlasse = false;
  }
}

void CBauarbeiterMenueBefehle::erstelleSeiteHotels()
{
  erstelleUnterSeite(1, 8, 2);
  erstelleGebaeudeKnoepfe(&CGebaeudeTyp::istHotel, 1);
}

void CBauarbeiterMenueBefehle::erstelleSeiteGaststaetten()
{
  erstelleUnterSeite(2, 1, 4);
  erstelleGebaeudeKnoepfe(&CGebaeudeTyp::istGaststaette, 2);
}

void CBauarbeiterMenueBefehle::erstelleSeiteSport()
{
  erstelleUnterSeite(3, 5, 6);
  erstelleGebaeudeKnoepfe(&CGebaeudeTyp::istSportstaette, 3);
}

void CBauarbeiterMenueBefehle::erstelleSeiteErholung()
{
  erstelleUnterSeite(4, 2, 5);
  erstelleGebaeudeKnoepfe(&CGebaeudeTyp::istErholungsstaette, 4);
}

void CBauarbeiterMenueBefehle::erstelleSeiteSpass()
{
  erstelleUnterSeite(5, 4, 3);
  erstelleGebaeudeKnoepfe(&CGebaeudeTyp::istSpassstaette, 5);
}

void CBauarbeiterMenueBefehle::erstelleSeiteAbenteuer()
{
  erstelleUnterSeite(6, 3, 7);
  erstelleGebaeudeKnoepfe(&CGebaeudeTyp::istAbenteuerstaette, 6);
}

// The order of the prototype list decides which type wins if several pass. Callers must expect
// null, which also comes back when there is no simulation.
const CGebaeudeTyp * CBauarbeiterMenueBefehle::ersterTyp(TGebaeudeTest test)
{
  if (!existiertSimulation())
    return nullptr;
  for (const CGebaeudeTyp * typ : getGebaeudeFabrikConst().getPrototypListe())
    if ((typ->*test)())
      return typ;
  return nullptr;
}

void CBauarbeiterMenueBefehle::erstelleSeiteInfrastruktur()
{
  erstelleUnterSeite(7, 6, 8);
  CAngestelltenBefehlsSammlung * seite = mSeiten[7];
  CAngestelltenBefehlsFabrik & fabrik = getFabrik();
  if (const CGebaeudeTyp * information = ersterTyp(&CGebaeudeTyp::istFeriantenInformation))
    fabrik.produziereBefehlGebaeudeBauen(seite, mcFeriantenInformationBauenSpalte, mcFeriantenInformationBauenZeile,
                                         *information);
  // The world may be null; the lock button is then left out just as in a world that is not deep
  // sea.
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  if (welt != nullptr && welt->istTiefseeWelt())
    fabrik.produziereBefehlSchleuseBauen(seite, mcSchleuseBauenSpalte, mcSchleuseBauenZeile);
  fabrik.produziereBefehlStrasseBauen(seite, mcStrasseBauenSpalte, mcStrasseBauenZeile);
  fabrik.produziereBefehlFusswegBauen(seite, mcFusswegBauenSpalte, mcFusswegBauenZeile);
  // The flag is read while the page is built, so a change shows only after the page is built
  // again.
  if (istGlobalesFlagGesetzt("Editieren"))
  {
    if (const CGebaeudeTyp * flughafen = ersterTyp(&CGebaeudeTyp::istFlughafen))
      fabrik.produziereBefehlGebaeudeBauen(seite, mcFlughafenBauenSpalte, mcFlughafenBauenZeile, *flughafen);
    if (const CGebaeudeTyp * turm = ersterTyp(&CGebaeudeTyp::istNationalParkTurm))
      fabrik.produziereBefehlGebaeudeBauen(seite, mcNationalParkTurmBauenSpalte, mcNationalParkTurmBauenZeile, *turm);
    fabrik.produziereBefehlKartenStrassenBauen(seite, mcKartenStrasseBauenSpalte, mcKartenStrasseBauenZeile);
  }
  fabrik.produziereBefehlAbreissen(seite, mcAbreissenSpalte, mcAbreissenZeile);
  fabrik.produziereBefehlBauenFortsetzen(seite, mcGebaeudeWeiterBauenSpalte, mcGebaeudeWeiterBauenZeile);
}

std::optional<std::pair<int, int>> CBauarbeiterMenueBefehle::zelleDesLandWerkzeugs(TSpielansichtsModus modus)
{
  switch (modus)
  {
  case SAM_LandHeben: return std::pair<int, int>(mcLandHebenSpalte, mcLandHebenZeile);
  case SAM_LandSenken: return std::pair<int, int>(mcLandSenkenSpalte, mcLandSenkenZeile);
  case SAM_UntergrundZuGras: return std::pair<int, int>(mcZuGrasAendernSpalte, mcZuGrasAendernZeile);
  case SAM_UntergrundZuErde: return std::pair<int, int>(mcZuErdeAendernSpalte, mcZuErdeAendernZeile);
  case SAM_UntergrundZuStrand: return std::pair<int, int>(mcZuStrandAendernSpalte, mcZuStrandAendernZeile);
  // This tool and the rock tool have no constants of their own: they sit in columns 3 and 4 of the
  // beach tool's row, so moving that row moves them too.
  case SAM_UntergrundZuTopStrand: return std::pair<int, int>(3, mcZuStrandAendernZeile);
  case SAM_UntergrundZuFels: return std::pair<int, int>(4, mcZuStrandAendernZeile);
  case SAM_BaumPflanzen: return std::pair<int, int>(mcBaumPflanzenSpalte, mcBaumPflanzenZeile);
  case SAM_PalmePflanzen: return std::pair<int, int>(mcPalmePflanzenSpalte, mcPalmePflanzenZeile);
  // Placed one column to the right of the tree removal button and moves along with it.
  case SAM_BuschPflanzen: return std::pair<int, int>(mcBaumEntfernenSpalte + 1, mcBaumEntfernenZeile);
  case SAM_BaumEntfernen: return std::pair<int, int>(mcBaumEntfernenSpalte, mcBaumEntfernenZeile);
  default: return std::nullopt;
  }
}

void CBauarbeiterMenueBefehle::erstelleSeiteTerrain()
{
  erstelleUnterSeite(8, 7, 1);
  CAngestelltenBefehlsSammlung * seite = mSeiten[8];
  CAngestelltenBefehlsFabrik & fabrik = getFabrik();
  const bool editor = istGlobalesFlagGesetzt("Editieren");
  // The game view's land tools, each with the button its list describes. A tool the layout has no
  // cell for takes the first cell no button of the page holds, so that a tool added to the list is
  // offered all the same.
  std::set<std::pair<int, int>> belegt{{mcSubMenueVerlassenSpalte, mcSubMenueVerlassenZeile},
                                       {mcSubMenueVorSpalte, mcSubMenueVorZeile},
                                       {mcSubMenueZurueckSpalte, mcSubMenueZurueckZeile},
                                       {mcFusswegBauenSpalteJedesMenue, mcFusswegBauenZeileJedesMenue}};
  // Tools without a cell wait until every fixed cell in use is known; placed at once, one could
  // take a cell that a later tool in the list is assigned. The pointers refer to the list's own
  // elements.
  std::vector<const CSpielAnsicht::SLandWerkzeug *> ohneZelle;
  for (const CSpielAnsicht::SLandWerkzeug & werkzeug : CSpielAnsicht::getLandWerkzeuge())
  {
    // A skipped tool does not mark its cell as taken, so outside the editor that cell is open to a
    // tool without one.
    if (werkzeug.nurZumEditieren && !editor)
      continue;
    const std::optional<std::pair<int, int>> zelle = zelleDesLandWerkzeugs(werkzeug.modus);
    if (!zelle)
    {
      ohneZelle.push_back(&werkzeug);
      continue;
    }
    fabrik.produziereBefehlLandWerkzeug(seite, zelle->first, zelle->second, werkzeug.modus);
    belegt.insert(*zelle);
  }
  for (const CSpielAnsicht::SLandWerkzeug * werkzeug : ohneZelle)
  {
    std::optional<std::pair<int, int>> frei;
    // Searches row by row from the left: with (0,0) and (1,0) taken, (2,0) is tried next. The test
    // on frei in both loop conditions ends the search at the first hit.
    for (int zeile = 0; zeile < mcAnzahlZeilen && !frei; ++zeile)
      for (int spalte = 0; spalte < mcAnzahlSpalten && !frei; ++spalte)
        if (belegt.count({spalte, zeile}) == 0)
          frei = std::pair<int, int>(spalte, zeile);
    if (!frei)
    {
      CLog::fehler(std::string("Bauarbeiterfenster: kein Platz auf der Seite fuer das Werkzeug ") + werkzeug->name);
      continue;
    }
    fabrik.produziereBefehlLandWerkzeug(seite, frei->first, frei->second, werkzeug->modus);
    // Marks the cell as taken, or the next tool without a cell would be given the same one.
    belegt.insert(*frei);
  }
}
