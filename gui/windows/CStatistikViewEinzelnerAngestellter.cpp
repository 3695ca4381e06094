/*
 * Feeds a percentage chart from one staff member's weekly averages. The constructor loads three
 * pictures, hands them to the base, fills in the values and only then registers for the change
 * event that all these statistics values share. An event for this member makes the chart read the
 * whole table again. The destructor first unregisters, then removes the bars and gives the
 * pictures back.
 */
#include "gui/windows/CStatistikViewEinzelnerAngestellter.h"

#include "graphics/IGrafik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/statistics/AStatistikWertEinzelnerAngestellter.h"

namespace
{
// Entry `woche` of a category's row, cut toward zero; a row shorter than that counts as 0.
int angestelltenAnteil(const AStatistikWertEinzelnerAngestellter & wert, int kategorie, int woche)
{
  // The category is checked first, since the row's length may be read only when the row exists. A
  // row of three entries gives 0 for week 3.
  const auto & tabelle = wert.mWochenDurchschnitte;
  if (kategorie >= static_cast<int>(tabelle.size()) || woche >= static_cast<int>(tabelle[kategorie].size()))
    return 0;
  return static_cast<int>(tabelle[kategorie][woche]);
}
} // namespace

CStatistikViewEinzelnerAngestellter::CStatistikViewEinzelnerAngestellter(const CViewRechteck & rechteck,
                                                                         CAngestellter * angestellter)
  : AStatistikViewProzent(rechteck), mpAngestellter(angestellter)
{
  erstelleGrafikObjekt(&mpWartenGrafik, "%Ingamemenue%allgemein/statistik_warten.png");
  erstelleGrafikObjekt(&mpUnterwegsGrafik, "%Ingamemenue%allgemein/statistik_unterwegs.png");
  erstelleGrafikObjekt(&mpAktionenGrafik, "%Ingamemenue%allgemein/statistik_aktionen.png");
  initialisiere(mpWartenGrafik, mpUnterwegsGrafik, mpAktionenGrafik);
  aktualisiereWerte();
  mpAenderungsVerbindung = std::make_unique<
    CEreignisBehandler1<CStatistikViewEinzelnerAngestellter, const AStatistikWertEinzelnerAngestellter *>>(
    this, &CStatistikViewEinzelnerAngestellter::wennAenderungStatistik);
  AStatistikWertEinzelnerAngestellter::anmeldenAnEreignisAenderung(mpAenderungsVerbindung.get());
}

CStatistikViewEinzelnerAngestellter::~CStatistikViewEinzelnerAngestellter()
{
  // The event was given only a raw pointer, so the handler must be unregistered before it is
  // deleted.
  AStatistikWertEinzelnerAngestellter::abmeldenVonEreignisAenderung(mpAenderungsVerbindung.get());
  mpAenderungsVerbindung.reset();
  // The bars only borrow the pictures: they go first, so no bar shows a picture given back.
  entferneGruppen();
  if (existiertPavrinManager())
    for (IGrafikObjekt * bild : {mpWartenGrafik, mpUnterwegsGrafik, mpAktionenGrafik})
      if (bild != nullptr)
        getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
}

void CStatistikViewEinzelnerAngestellter::aktualisiereWerte()
{
  if (mpAngestellter == nullptr)
    return;
  const AStatistikWertEinzelnerAngestellter & w = mpAngestellter->getStatistik();
  const auto anteil = [&w](int kategorie, int woche) { return angestelltenAnteil(w, kategorie, woche); };
  // Entries 3, 2 and 1 fill the three groups in turn; entry 0 is not shown. Within a group the
  // order must match the pictures given to initialisiere, or a share would appear under the wrong
  // picture.
  aktualisiere(anteil(mcKategorieAngestellterWartend, 3), anteil(mcKategorieAngestellterUnterwegs, 3),
               anteil(mcKategorieAngestellterAktiv, 3), anteil(mcKategorieAngestellterWartend, 2),
               anteil(mcKategorieAngestellterUnterwegs, 2), anteil(mcKategorieAngestellterAktiv, 2),
               anteil(mcKategorieAngestellterWartend, 1), anteil(mcKategorieAngestellterUnterwegs, 1),
               anteil(mcKategorieAngestellterAktiv, 1));
}

void CStatistikViewEinzelnerAngestellter::wennAenderungStatistik(const AStatistikWertEinzelnerAngestellter * wert)
{
  // Compared by address, not by content: two members with equal numbers are still told apart.
  if (mpAngestellter != nullptr && wert == &mpAngestellter->getStatistik())
    aktualisiereWerte();
}
