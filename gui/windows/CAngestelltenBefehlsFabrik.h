#pragma once

#include "foundation/CEreignis1.h"
#include "gui/framework/views/KTasten.h"
#include "gui/gamestate/TSpielansichtsModus.h"

#include <list>
#include <string>

class CAngestellter;
class CAngestelltenBefehlsSammlung;
class CGebaeudeTyp;
class CTView;
class CViewRechteck;
class IAngestelltenBefehl;

// Makes the pages of the staff windows' command buttons and the commands on them. A menu asks for a
// page, then for each command by name with the page and a grid cell; the factory computes the cell's
// rectangle and keyboard shortcut, builds the command for the page's staff member and hands it to the
// page, which owns it from then on. Menus give their pages back with recycleBefehl, which deletes a
// page together with its commands.
//
// One factory exists while the staff windows do; it registers itself for
// AAngestelltenBefehlsFabrikKlient while it lives. It never shows or hides anything itself.
class PAVRIN_API CAngestelltenBefehlsFabrik : public KTasten
{
public:
  CAngestelltenBefehlsFabrik();
  CAngestelltenBefehlsFabrik(const CAngestelltenBefehlsFabrik &) = delete;
  CAngestelltenBefehlsFabrik & operator=(const CAngestelltenBefehlsFabrik &) = delete;
  // Deletes no product: the pages belong to their menus.
  ~CAngestelltenBefehlsFabrik() override;

  CAngestelltenBefehlsSammlung * produziereBefehlsSammlung(CTView * elternView, CAngestellter * angestellter,
                                                           const CViewRechteck & rechteck, int spalten, int zeilen,
                                                           const std::string & hintergrund);

  // One operation per staff command: the page, then the cell's column and row.
  IAngestelltenBefehl * produziereBefehlAbreissen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlBauenFortsetzen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlStrasseBauen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlFusswegBauen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlKartenStrassenBauen(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                            int zeile);
  IAngestelltenBefehl * produziereBefehlSchleuseBauen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  // The named command of the game view's land tool of that mode, its button as the view's land-tool
  // list describes it; a mode the list does not hold, or one without a named command, is named in the
  // log and makes nothing (null).
  IAngestelltenBefehl * produziereBefehlLandWerkzeug(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile,
                                                     TSpielansichtsModus modus);
  // The land tools of the list by name.
  IAngestelltenBefehl * produziereBefehlLandHeben(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlLandSenken(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlUntergrundZuGrasAendern(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                                int zeile);
  IAngestelltenBefehl * produziereBefehlUntergrundZuErdeAendern(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                                int zeile);
  IAngestelltenBefehl * produziereBefehlUntergrundZuStrandAendern(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                                  int zeile);
  IAngestelltenBefehl * produziereBefehlUntergrundZuTopStrandAendern(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                                     int zeile);
  IAngestelltenBefehl * produziereBefehlUntergrundZuFelsAendern(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                                int zeile);
  IAngestelltenBefehl * produziereBefehlBaumPflanzen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlPalmePflanzen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlBuschPflanzen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlBaumEntfernen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlHungerErhoehen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlSportErhoehen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlSpassErhoehen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlAbenteuerErhoehen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlErholungErhoehen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlHungerSenken(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlSportSenken(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlSpassSenken(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlAbenteuerSenken(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlErholungSenken(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlGebaeudeStillegen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlStillegenAufheben(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlPreisNiveauHeben(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlPreisNiveauSenken(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlWerbungAllgemein(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlWerbungFamilie(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlWerbungFitness(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlWerbungKultur(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlWerbungSzene(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlGebaeudeAusspionieren(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                              int zeile);
  IAngestelltenBefehl * produziereBefehlGebaeudeWegbomben(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlAngestelltenAusschalten(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                                int zeile);
  IAngestelltenBefehl * produziereBefehlSpionVerjagen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlWanderbaustelleErrichten(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                                 int zeile);
  IAngestelltenBefehl * produziereBefehlUrlauberVerschrecken(CAngestelltenBefehlsSammlung * seite, int spalte,
                                                             int zeile);
  IAngestelltenBefehl * produziereBefehlSabotageBeheben(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlSchleuseSabotieren(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * produziereBefehlEntlassen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  // The staff member's statistics overview on the page's cells (0, 0) to (5, 3), a child of the page's
  // group from then on; it is not listed as a product and nothing is returned.
  void produziereStatistikUebersicht(CAngestelltenBefehlsSammlung * seite, CAngestellter * angestellter);

  IAngestelltenBefehl * produziereBefehlGebaeudeBauen(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile,
                                                      const CGebaeudeTyp & typ);
  IAngestelltenBefehl * produziereBefehlSubMenueWechseln(CAngestelltenBefehlsSammlung * seite,
                                                         const std::string & normalBild,
                                                         const std::string & gedruecktBild,
                                                         CAngestelltenBefehlsSammlung ** aktuell,
                                                         CAngestelltenBefehlsSammlung ** ziel, int spalte, int zeile,
                                                         const std::string & toolTip);
  IAngestelltenBefehl * produziereBefehlEreignisFeuern(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile,
                                                       const std::string & normalBild,
                                                       const std::string & gedruecktBild, const std::string & toolTip,
                                                       CEreignis1<int> & ereignis, int wert);

  // Removes the product from the list and deletes it (a page with its commands); null deletes nothing.
  // A page's commands are never recycled on their own: their page deletes them.
  void recycleBefehl(IAngestelltenBefehl * produkt);

  // The logical key of a cell: the menu-matrix key of row 0 to 2 and column 0 to 5, column 6 sharing
  // column 5's; no key anywhere else.
  static int getMatrixTaste(int spalte, int zeile);
  // Whether the product is in the list (by address only; nothing reached through it).
  bool enthaelt(const IAngestelltenBefehl * produkt) const;
  int getAnzahlProdukte() const { return static_cast<int>(mProdukte.size()); }

private:
  template <class TBefehl>
  IAngestelltenBefehl * produziereWerkzeug(CAngestelltenBefehlsSammlung * seite, int spalte, int zeile);
  IAngestelltenBefehl * registriereBefehl(IAngestelltenBefehl * befehl, CAngestelltenBefehlsSammlung * seite);

  // Every page and command made, in creation order. A command leaves the list when its page is
  // recycled, so the list holds only live products.
  std::list<IAngestelltenBefehl *> mProdukte;
};
