/*
 * Builds the pages and command buttons of the staff windows and keeps a list of plain pointers to
 * them. A caller first gets a page from produziereBefehlsSammlung and then asks for buttons by
 * cell; each button takes its employee, rectangle and radio group from that page and its key from
 * getMatrixTaste. Finished buttons go through registriereBefehl, which enters them in the list and
 * on the page. Land tools are looked up by mode first and can come back as null. recycleBefehl is
 * the way back: it removes the list entries and deletes the object.
 */
#include "gui/windows/CAngestelltenBefehlsFabrik.h"

#include "foundation/CLog.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/views/AAngestelltenBefehlsFabrikKlient.h"
#include "gui/windows/CAngestelltenBefehlEntlassen.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlSubMenueWechseln.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/CAngestelltenStatistikUebersichtBefehl.h"
#include "gui/windows/CAngestelltenBefehlAbenteuerErhoehen.h"
#include "gui/windows/CAngestelltenBefehlAbenteuerSenken.h"
#include "gui/windows/CAngestelltenBefehlAbreissen.h"
#include "gui/windows/CAngestelltenBefehlAngestelltenAusschalten.h"
#include "gui/windows/CAngestelltenBefehlBauenFortsetzen.h"
#include "gui/windows/CAngestelltenBefehlBaumEntfernen.h"
#include "gui/windows/CAngestelltenBefehlBaumPflanzen.h"
#include "gui/windows/CAngestelltenBefehlBuschPflanzen.h"
#include "gui/windows/CAngestelltenBefehlErholungErhoehen.h"
#include "gui/windows/CAngestelltenBefehlErholungSenken.h"
#include "gui/windows/CAngestelltenBefehlFusswegBauen.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeAusspionieren.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeStillegen.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeWegbomben.h"
#include "gui/windows/CAngestelltenBefehlHungerErhoehen.h"
#include "gui/windows/CAngestelltenBefehlHungerSenken.h"
#include "gui/windows/CAngestelltenBefehlKartenStrassenBauen.h"
#include "gui/windows/CAngestelltenBefehlLandHeben.h"
#include "gui/windows/CAngestelltenBefehlLandSenken.h"
#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"
#include "gui/windows/CAngestelltenBefehlPalmePflanzen.h"
#include "gui/windows/CAngestelltenBefehlPreisNiveauHeben.h"
#include "gui/windows/CAngestelltenBefehlPreisNiveauSenken.h"
#include "gui/windows/CAngestelltenBefehlSabotageBeheben.h"
#include "gui/windows/CAngestelltenBefehlSchleuseBauen.h"
#include "gui/windows/CAngestelltenBefehlSchleuseSabotieren.h"
#include "gui/windows/CAngestelltenBefehlSpassErhoehen.h"
#include "gui/windows/CAngestelltenBefehlSpassSenken.h"
#include "gui/windows/CAngestelltenBefehlSpionVerjagen.h"
#include "gui/windows/CAngestelltenBefehlSportErhoehen.h"
#include "gui/windows/CAngestelltenBefehlSportSenken.h"
#include "gui/windows/CAngestelltenBefehlStillegenAufheben.h"
#include "gui/windows/CAngestelltenBefehlStrasseBauen.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuErdeAendern.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuFelsAendern.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuGrasAendern.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuStrandAendern.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuTopStrandAendern.h"
#include "gui/windows/CAngestelltenBefehlUrlauberVerschrecken.h"
#include "gui/windows/CAngestelltenBefehlWanderbaustelleErrichten.h"
#include "gui/windows/CAngestelltenBefehlWerbungAllgemein.h"
#include "gui/windows/CAngestelltenBefehlWerbungFamilie.h"
#include "gui/windows/CAngestelltenBefehlWerbungFitness.h"
#include "gui/windows/CAngestelltenBefehlWerbungKultur.h"
#include "gui/windows/CAngestelltenBefehlWerbungSzene.h"

#include <algorithm>
#include <string>

// Registers this object as the one factory that the client class hands out. A factory built later
// takes the place of an earlier one.
CAngestelltenBefehlsFabrik::CAngestelltenBefehlsFabrik()
{
  AAngestelltenBefehlsFabrikKlient::setAngestelltenBefehlsFabrik(this);
}

CAngestelltenBefehlsFabrik::~CAngestelltenBefehlsFabrik()
{
  // Only the factory that is still registered signs itself off. If a second factory has taken over
  // in the meantime, its registration must survive the end of this one.
  if (AAngestelltenBefehlsFabrikKlient::getAngestelltenBefehlsFabrik() == this)
    AAngestelltenBefehlsFabrikKlient::setAngestelltenBefehlsFabrik(nullptr);
  // The list holds plain pointers, so clearing it forgets the products without deleting them;
  // deletion is the work of recycleBefehl.
  mProdukte.clear();
}

// Creates an empty page and enters it as a product in its own right. It is not added to another
// page, so each page has to be recycled by itself, even when a button on one page switches to
// another.
CAngestelltenBefehlsSammlung * CAngestelltenBefehlsFabrik::produziereBefehlsSammlung(CTView * elternView,
                                                                                     CAngestellter * angestellter,
                                                                                     const CViewRechteck & rechteck,
                                                                                     int spalten, int zeilen,
                                                                                     const std::string & hintergrund)
{
  auto * seite = new CAngestelltenBefehlsSammlung(elternView, angestellter, rechteck, spalten, zeilen, hintergrund);
  // The page stands in the same list as the buttons, so enthaelt answers for both kinds.
  mProdukte.push_back(seite);
  return seite;
}

// Turns a cell of the page into the code of the key that triggers its button. Column 2 in row 1
// gives 143 + 7 + 2 = 152, which is 142 + 7 * 1 + 3 and so key column 3 of row 1. Columns 5 and 6
// of that row both give 143 + 7 + 5 = 155 and share a key.
int CAngestelltenBefehlsFabrik::getMatrixTaste(int spalte, int zeile)
{
  // The range has to be checked before the column is limited: a column of 7 would otherwise be cut
  // to 5 and get a key, and a column of -1 in row 1 would give 149, key column 0 of that row.
  // Cells outside rows 0 to 2 and columns 0 to 6 get a button without a key.
  if (zeile < 0 || zeile > 2 || spalte < 0 || spalte > 6)
    return mcTC_NichtBelegt;
  // mcTC_MenueMatrix<r>x<c> is 142 + 7r + c; cell column c takes key column c + 1, column 6 that of 5.
  return mcTC_MenueMatrix0x1 + 7 * zeile + std::min(spalte, 5);
}

// Searches by address and never looks into the object, so the question can be asked about a
// pointer without calling anything on it. Null is not found unless it was registered.
bool CAngestelltenBefehlsFabrik::enthaelt(const IAngestelltenBefehl * produkt) const
{
  return std::find(mProdukte.begin(), mProdukte.end(), produkt) != mProdukte.end();
}

// Common last step for each command button. The list entry makes the button known to enthaelt, and
// the page entry lets recycleBefehl find it again when the whole page goes. The page must not be
// null. The same pointer is returned so that the producers can create, register and return in one
// statement.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::registriereBefehl(IAngestelltenBefehl * befehl,
                                                                    CAngestelltenBefehlsSammlung * seite)
{
  mProdukte.push_back(befehl);
  seite->fuegeBefehlZu(befehl);
  return befehl;
}

// Takes a product out of the list and deletes it. Pass a pointer only once, because it is invalid
// afterwards. For a page, its buttons leave the list as well: recycling a page with three buttons
// removes four entries.
void CAngestelltenBefehlsFabrik::recycleBefehl(IAngestelltenBefehl * produkt)
{
  // Null is accepted and ignored, so a caller may pass on the result of a land tool that could not
  // be made.
  if (produkt == nullptr)
    return;
  // Removes every equal entry, and does nothing if the product is not listed.
  std::erase(mProdukte, produkt);
  // The cast tells a page from a single button; for a button it yields null and the loop is
  // skipped. The page's buttons are taken off the list while the page is still alive, since
  // getBefehle cannot be called after the delete.
  if (auto * seite = dynamic_cast<CAngestelltenBefehlsSammlung *>(produkt))
    for (IAngestelltenBefehl * befehl : seite->getBefehle())
      std::erase(mProdukte, befehl);
  // Deletion comes last, so that the list holds no pointer to the object or to a page's buttons at
  // the moment they may vanish.
  delete produkt;
}

// Shared body of the plain tool producers. TBefehl can be any command class whose constructor
// takes employee, rectangle, key and radio group in this order; a command that needs more
// arguments has its own producer. The page must not be null, because everything but the cell comes
// from it.
template <class TBefehl>
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereWerkzeug(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                                     int zeile)
{
  // The rectangle needs a named variable: the command constructors take a non-const CViewRechteck
  // reference, which cannot bind to a temporary.
  CViewRechteck rechteck = seite->getZellenRechteck(spalte, zeile, 1, 1, false);
  return registriereBefehl(
    new TBefehl(seite->getAngestellter(), rechteck, getMatrixTaste(spalte, zeile), seite->getRadioGruppe()), seite);
}

// Puts the statistics overview on a page. It returns nothing and is not entered in the list, so
// enthaelt does not know it and it cannot be handled like a button. The employee is given
// separately and not read from the page.
void CAngestelltenBefehlsFabrik::produziereStatistikUebersicht(CAngestelltenBefehlsSammlung * seite,
                                                              CAngestellter * angestellter)
{
  // Checked before anything is created, since the page supplies both the rectangle and the group
  // that takes the overview; without a page no object is allocated.
  if (seite == nullptr)
    return;
  // The page's group owns the overview from now on; it is no product of its own.
  seite->getRadioGruppe()->fuegeZu(
    new CAngestelltenStatistikUebersichtBefehl(seite->getZellenRechteck(0, 0, 6, 4, false), angestellter));
}

// Follows the same steps as produziereWerkzeug, written out for the dismissal command: cell
// rectangle, key, group, then registration.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlEntlassen(CAngestelltenBefehlsSammlung * seite,
                                                                            int spalte, int zeile)
{
  CViewRechteck rechteck = seite->getZellenRechteck(spalte, zeile, 1, 1, false);
  // The key follows from the cell, so moving the button also changes its key: at column 0 it is
  // 143 in row 0 and 143 + 14 = 157 in row 2.
  return registriereBefehl(new CAngestelltenBefehlEntlassen(seite->getAngestellter(), rechteck,
                                                            getMatrixTaste(spalte, zeile), seite->getRadioGruppe()),
                           seite);
}

// The building type stands between key and radio group in the command's constructor, so the shared
// template does not fit and the call is written out.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlGebaeudeBauen(CAngestelltenBefehlsSammlung * seite,
                                                                                int spalte, int zeile,
                                                                                const CGebaeudeTyp & typ)
{
  // This producer asks for the cell rectangle with a border, unlike the other buttons, so the
  // building buttons can differ in size or place from a tool button in the same cell.
  CViewRechteck rechteck = seite->getZellenRechteckMitRand(spalte, zeile, 1, 1, false);
  return registriereBefehl(new CAngestelltenBefehlGebaeudeBauen(seite->getAngestellter(), rechteck,
                                                                getMatrixTaste(spalte, zeile), typ,
                                                                seite->getRadioGruppe()),
                           seite);
}

// Makes the button that leads from this page to another. The menu's two variables are passed on by
// address, so the target page may still be null here and be produced later; the button reads the
// variables when it is executed. Both must live at least as long as the button.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlSubMenueWechseln(
  CAngestelltenBefehlsSammlung * seite, const std::string & normalBild, const std::string & gedruecktBild,
  CAngestelltenBefehlsSammlung ** aktuell, CAngestelltenBefehlsSammlung ** ziel, int spalte, int zeile,
  const std::string & toolTip)
{
  CViewRechteck rechteck = seite->getZellenRechteck(spalte, zeile, 1, 1, false);
  // The command has no radio group parameter; the page's group is passed as its parent view
  // instead, so the button sits inside the group without being given to it as a tool.
  return registriereBefehl(new CAngestelltenBefehlSubMenueWechseln(seite->getAngestellter(), seite->getRadioGruppe(),
                                                                   rechteck, getMatrixTaste(spalte, zeile), normalBild,
                                                                   gedruecktBild, aktuell, ziel, toolTip),
                           seite);
}

// Makes a button tied to an event with an int argument and the value to go with it. Several
// buttons can share one event and differ only in the value.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlEreignisFeuern(
  CAngestelltenBefehlsSammlung * seite, int spalte, int zeile, const std::string & normalBild,
  const std::string & gedruecktBild, const std::string & toolTip, CEreignis1<int> & ereignis, int wert)
{
  CViewRechteck rechteck = seite->getZellenRechteck(spalte, zeile, 1, 1, false);
  // The event is passed by address and not copied, so the button refers to the caller's own event
  // object.
  return registriereBefehl(new CAngestelltenBefehlEreignisFeuern(seite->getAngestellter(), rechteck,
                                                                 getMatrixTaste(spalte, zeile), seite->getRadioGruppe(),
                                                                 &ereignis, wert, normalBild, gedruecktBild, toolTip),
                           seite);
}

// First of the producers that only name a command class and leave the rest to produziereWerkzeug.
// The returned button is already on the page, so the caller must not add it a second time.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlAbreissen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlAbreissen>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlBauenFortsetzen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlBauenFortsetzen>(seite, spalte, zeile);
}

// Roads and footpaths have separate command classes, and map roads a third; each call makes a new
// button, even for a cell that is already taken.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlStrasseBauen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlStrasseBauen>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlFusswegBauen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlFusswegBauen>(seite, spalte, zeile);
}

// Takes the direct way through the template, so no land tool lookup is made and the result is not
// null.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlKartenStrassenBauen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlKartenStrassenBauen>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlSchleuseBauen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlSchleuseBauen>(seite, spalte, zeile);
}

// Turns a mode known only at run time into the matching command class. For SAM_LandHeben the list
// entry is found, the switch picks CAngestelltenBefehlLandHeben, and the finished button is
// returned. A mode that fails either step is logged and gives null, so callers have to allow for a
// missing button.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlLandWerkzeug(CAngestelltenBefehlsSammlung * seite,
                                                                           int spalte, int zeile,
                                                                           TSpielansichtsModus modus)
{
  // The named command takes its button from the list's entry, so it is made only for a mode the list holds.
  if (CAngestelltenBefehlLandWerkzeug::findeWerkzeug(modus) != nullptr)
  {
    // The template needs its class at compile time, so each mode must be written out here. A new
    // land tool needs both a list entry and a case.
    switch (modus)
    {
    case SAM_LandHeben: return produziereWerkzeug<CAngestelltenBefehlLandHeben>(seite, spalte, zeile);
    case SAM_LandSenken: return produziereWerkzeug<CAngestelltenBefehlLandSenken>(seite, spalte, zeile);
    // The five ground modes each have a class of their own, although these classes differ only in
    // the mode they pass to the land tool base.
    case SAM_UntergrundZuGras:
      return produziereWerkzeug<CAngestelltenBefehlUntergrundZuGrasAendern>(seite, spalte, zeile);
    case SAM_UntergrundZuErde:
      return produziereWerkzeug<CAngestelltenBefehlUntergrundZuErdeAendern>(seite, spalte, zeile);
    case SAM_UntergrundZuStrand:
      return produziereWerkzeug<CAngestelltenBefehlUntergrundZuStrandAendern>(seite, spalte, zeile);
    case SAM_UntergrundZuTopStrand:
      return produziereWerkzeug<CAngestelltenBefehlUntergrundZuTopStrandAendern>(seite, spalte, zeile);
    case SAM_UntergrundZuFels:
      return produziereWerkzeug<CAngestelltenBefehlUntergrundZuFelsAendern>(seite, spalte, zeile);
    // Planting and removing trees count as land tools too and share the lookup with the ground
    // modes.
    case SAM_BaumPflanzen: return produziereWerkzeug<CAngestelltenBefehlBaumPflanzen>(seite, spalte, zeile);
    case SAM_PalmePflanzen: return produziereWerkzeug<CAngestelltenBefehlPalmePflanzen>(seite, spalte, zeile);
    case SAM_BuschPflanzen: return produziereWerkzeug<CAngestelltenBefehlBuschPflanzen>(seite, spalte, zeile);
    case SAM_BaumEntfernen: return produziereWerkzeug<CAngestelltenBefehlBaumEntfernen>(seite, spalte, zeile);
    // A mode that is in the list but has no case leaves the switch here and ends in the same error
    // as an unlisted one.
    default: break;
    }
  }
  // The log shows the mode as a number, so it has to be compared with the values of
  // TSpielansichtsModus.
  CLog::fehler("Befehlsfabrik: kein Landwerkzeug fuer Modus " + std::to_string(static_cast<int>(modus)));
  // At this point nothing has been created or registered, and the page is unchanged.
  return nullptr;
}

// Like the other named land tool producers, this one goes through produziereBefehlLandWerkzeug and
// not straight to the template. The list check therefore applies, and the result can be null.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlLandHeben(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_LandHeben);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlLandSenken(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_LandSenken);
}

// The mode alone decides the class; it must match the mode that the class passes to its own base,
// or the lookup would check a different entry from the one the button uses.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlUntergrundZuGrasAendern(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_UntergrundZuGras);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlUntergrundZuErdeAendern(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_UntergrundZuErde);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlUntergrundZuStrandAendern(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_UntergrundZuStrand);
}

// Uses a mode of its own and not the one for ordinary beach, so either tool can be offered on a
// page without the other.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlUntergrundZuTopStrandAendern(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_UntergrundZuTopStrand);
}

// The factory does not check whether the rock tool suits the current game; a page that should not
// offer it must not ask for it.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlUntergrundZuFelsAendern(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_UntergrundZuFels);
}

// Tree, palm and bush each have their own mode and class, so one page can hold all three buttons
// side by side.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlBaumPflanzen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_BaumPflanzen);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlPalmePflanzen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_PalmePflanzen);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlBuschPflanzen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_BuschPflanzen);
}

// Removal is a separate mode, not a variant of planting, and passes through the same list check.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlBaumEntfernen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereBefehlLandWerkzeug(seite, spalte, zeile, SAM_BaumEntfernen);
}

// The wish commands are no land tools: they are built straight from their class, without a lookup,
// and so always yield a button.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlHungerErhoehen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlHungerErhoehen>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlSportErhoehen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlSportErhoehen>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlSpassErhoehen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlSpassErhoehen>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlAbenteuerErhoehen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlAbenteuerErhoehen>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlErholungErhoehen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlErholungErhoehen>(seite, spalte, zeile);
}

// Raising and lowering a wish are two independent buttons with separate modes; neither producer
// creates the other.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlHungerSenken(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlHungerSenken>(seite, spalte, zeile);
}

// Needs no special treatment for its missing price, because the command's own constructor passes
// std::nullopt to the base.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlSportSenken(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlSportSenken>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlSpassSenken(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlSpassSenken>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlAbenteuerSenken(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlAbenteuerSenken>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlErholungSenken(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlErholungSenken>(seite, spalte, zeile);
}

// Closing and reopening a building are separate commands, so a page that should offer both has to
// call both producers, each with its own cell.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlGebaeudeStillegen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlGebaeudeStillegen>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlStillegenAufheben(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlStillegenAufheben>(seite, spalte, zeile);
}

// Raising and lowering the price level likewise take one cell each, and with it one key each,
// except that columns 5 and 6 of a row share theirs.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlPreisNiveauHeben(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlPreisNiveauHeben>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlPreisNiveauSenken(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlPreisNiveauSenken>(seite, spalte, zeile);
}

// The five advertising producers differ only in the class they name; price and target group are
// settled in the constructors of those classes and not by arguments here.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlWerbungAllgemein(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlWerbungAllgemein>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlWerbungFamilie(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlWerbungFamilie>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlWerbungFitness(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlWerbungFitness>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlWerbungKultur(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlWerbungKultur>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlWerbungSzene(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlWerbungSzene>(seite, spalte, zeile);
}

// The spy commands are made by the same template as the others. Whether the page belongs to a spy
// is not checked here; the caller chooses the page and its employee.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlGebaeudeAusspionieren(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlGebaeudeAusspionieren>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlGebaeudeWegbomben(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlGebaeudeWegbomben>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlAngestelltenAusschalten(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlAngestelltenAusschalten>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlSpionVerjagen(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlSpionVerjagen>(seite, spalte, zeile);
}

// The employee behind the button is the one the page was created with, as for each tool made
// through the template.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlWanderbaustelleErrichten(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlWanderbaustelleErrichten>(seite, spalte, zeile);
}

IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlUrlauberVerschrecken(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlUrlauberVerschrecken>(seite, spalte, zeile);
}

// A button for repairing sabotage is made on request, whether or not anything is sabotaged at that
// moment; the factory looks at the page and the cell only.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlSabotageBeheben(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlSabotageBeheben>(seite, spalte, zeile);
}

// A cell outside the key matrix is not refused: in row 3, for example, the rectangle is still
// requested from the page and the button is made, but its key is mcTC_NichtBelegt.
IAngestelltenBefehl * CAngestelltenBefehlsFabrik::produziereBefehlSchleuseSabotieren(CAngestelltenBefehlsSammlung * seite,
                                                                  int spalte, int zeile)
{
  return produziereWerkzeug<CAngestelltenBefehlSchleuseSabotieren>(seite, spalte, zeile);
}
