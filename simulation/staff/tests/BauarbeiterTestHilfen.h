#pragma once

// A running game over a copy of the shipped data with what a builder needs: the airport as staff
// building, a footpath of eight fields from its staff access along the south-east axis to (12,12),
// the first player's information office beside that path, and builders hired by that player.

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CEreignisVerbindung2.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/players/ASpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"

#include <string>
#include <vector>

// The state names and progress reports of every employee, with the first site's steps left at each
// report.
class CBauarbeiterBuch : public CEreignisVerbindung1<CAngestellter *>, public CEreignisVerbindung2<CAngestellter *, int>
{
public:
  CBauarbeiterBuch()
  {
    CAngestellter::anmeldenAnAenderungZustand(this);
    CAngestellter::anmeldenAnFortschrittBeimArbeitenAendernSich(this);
  }
  ~CBauarbeiterBuch() override
  {
    CAngestellter::abmeldenVonAenderungZustand(this);
    CAngestellter::abmeldenVonFortschrittBeimArbeitenAendernSich(this);
  }
  CBauarbeiterBuch(const CBauarbeiterBuch &) = delete;
  CBauarbeiterBuch & operator=(const CBauarbeiterBuch &) = delete;
  void aufrufen(CAngestellter * angestellter) override { mZustaende.push_back(angestellter->getZustandsBeschreibung()); }
  void aufrufen(CAngestellter *, int fortschritt) override
  {
    mFortschritte.push_back(fortschritt);
    mRestSchritte.push_back(CBaustelle::getBaustellenListe().empty()
                              ? -1
                              : CBaustelle::getBaustellenListe().front()->getVerbleibendeSchritte());
  }
  std::vector<std::string> mZustaende;
  std::vector<int> mFortschritte;
  std::vector<int> mRestSchritte;
};

class ABauarbeiterSpielTest : public AZugangsSpielTest
{
protected:
  static ISpieler & ersterSpieler() { return **ASpieler::getSpielerListe().begin(); }

  // The world above on a map of 40 fields a side; the player has 100000 to spend.
  void baueWelt()
  {
    starte(40);
    ersterSpieler().getKonto().setStartGeld(100000);
    stelleAuf("Flughafen", CKoordinate(20, 20));
    for (int schritt = 1; schritt <= 8; ++schritt)
      legeWeg(CKoordinate(20 - schritt, 20 - schritt), 4, schritt == 8 ? 0x2 : 0xA);
    ersterSpieler().platziereGebaude(fabrik().getPrototyp("FeriantenInformation"), CKoordinate(12, 16));
  }

  // A new builder of the first player, waiting at the airport's staff access.
  static CBauarbeiter & stelleBauarbeiterEin()
  {
    return *dynamic_cast<CBauarbeiter *>(ersterSpieler().stelleAngestelltenEin("Bauarbeiter"));
  }

  template <class FBedingung>
  int laufeBis(FBedingung bedingung, int hoechstens = 30000)
  {
    int schritte = 0;
    for (; schritte < hoechstens && !bedingung(); ++schritte)
      simulation().schritt();
    return schritte;
  }

  // The beach hotel's north-west side touches the footpath at (14,14).
  static CKoordinate hotelAnker() { return CKoordinate(15, 13); }
};
