/*
 * Counts the local player's buildings by kind, comfort class and need, and writes the numbers into
 * text fields over a table picture. The constructor makes all fields and pictures, registers
 * aktualisiere with the GUI clock and calls it once, so the page does not wait a period for its
 * first numbers. Each count starts from zeroed local counters, walks the factory's product list
 * and rewrites all the number fields, so no running total can drift. The destructor leaves the
 * clock first, then detaches the pictures from their displays before giving them back.
 */
#include "agents/architect/CArchitektenMenueGebaeudeUebersicht.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/guests/TBeduerfnisse.h"
#include "simulation/players/ISpieler.h"

#include <string>

namespace
{
// The rows of the per-class table by need index: 0 hunger, 1 sport, 2 recreation, 3 fun, 4 adventure.
const char * const gUebersichtZeilen[5] = {"Gaststaetten", "Sportstaetten", "Erholungsstaetten", "Spassstaetten",
                                           "Abenteuerstaetten"};
} // namespace

CArchitektenMenueGebaeudeUebersicht::CArchitektenMenueGebaeudeUebersicht(const CViewRechteck & rechteck)
  : AAgentenUnterMenue(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "AgentenUnterMenueUeberschrift", CUText("Gebaeudeuebersicht").getText(),
                            0, 0xFFFFFFFFu, 1);
  // Picture 0 is the table background; it lies under the counts.
  erstelleGrafikObjekt(&mpBilder[0], "%Ingamemenue%agenten/architekt/tabelle_hintergrund.png");
  erstelleGrafikAnzeigeObjekt(&mpBildAnzeigen[0], "AMGU_Tabelle", mpBilder[0], nullptr);

  // Makes one number field and stores it through ziel. The 4 + 3 + 15 fields differ only in key
  // and target.
  const auto zahl = [this](CTextFeld ** ziel, const std::string & schluessel) {
    erstelleTextAnzeigeObjekt(ziel, schluessel, L"0", 1, 0xFFFFFFFFu, 1);
  };
  const char * summen[4] = {"AMGU_TIAnzahl", "AMGU_HotelAnzahl", "AMGU_AttraktionenAnzahl", "AMGU_BaustellenAnzahl"};
  for (int i = 0; i < 4; ++i)
    zahl(&mpSummen[i], summen[i]);
  // The keys carry the class, not the index: k = 2 gives AMGU_HotelKomfort5Anzahl.
  for (int k = 0; k < 3; ++k)
    zahl(&mpHotels[k], "AMGU_HotelKomfort" + std::to_string(k + 3) + "Anzahl");
  // The table's row order: hunger, sport, fun, adventure, recreation.
  const int zeilenFolge[5] = {0, 1, 3, 4, 2};
  // b stays the need index although the fields are made in table order, so aktualisiere can index
  // by need. The fourth pass has b = 4, and its first key is AMGU_AbenteuerstaettenKomfort3Anzahl.
  for (int b : zeilenFolge)
    for (int k = 0; k < 3; ++k)
      zahl(&mpBeduerfnisse[b][k], std::string("AMGU_") + gUebersichtZeilen[b] + "Komfort" + std::to_string(k + 3) +
                                    "Anzahl");

  // Each pair is the display's key and the picture's path, without the common prefix and the
  // ending that are added below.
  const char * bilder[12][2] = {
    {"AMGU_TIBild", "agenten/architekt/tabelle_ikon_ti"},
    {"AMGU_AttraktionenBild", "agenten/architekt/ikon_attraktionen"},
    {"AMGU_BaustellenBild", "agenten/architekt/tabelle_ikon_baustelle"},
    {"AMGU_Komfort3Bild1", "allgemein/ikon_komfort3"},
    {"AMGU_Komfort4Bild1", "allgemein/ikon_komfort4"},
    {"AMGU_Komfort5Bild1", "allgemein/ikon_komfort5"},
    {"AMGU_HotelsBild", "agenten/architekt/tabelle_ikon_hotel"},
    {"AMGU_GaststaettenBild", "agenten/architekt/tabelle_ikon_hunger"},
    {"AMGU_SportstaettenBild", "agenten/architekt/tabelle_ikon_sport"},
    {"AMGU_SpassstaettenBild", "agenten/architekt/tabelle_ikon_spass"},
    {"AMGU_AbenteuerstaettenBild", "agenten/architekt/tabelle_ikon_abenteuer"},
    {"AMGU_ErholungsstaettenBild", "agenten/architekt/tabelle_ikon_erholung"},
  };
  // Shifted by one because slot 0 holds the table background; the twelve pictures fill slots 1 to
  // 12 of the 13.
  for (int i = 0; i < 12; ++i)
    erstelleGrafikObjekt(&mpBilder[i + 1], std::string("%Ingamemenue%") + bilder[i][1] + ".png");
  for (int i = 0; i < 12; ++i)
    erstelleGrafikAnzeigeObjekt(&mpBildAnzeigen[i + 1], bilder[i][0], mpBilder[i + 1], nullptr);

  mpUeberschrift->setTextFormat(0x21);
  mpTaktBehandler = std::make_unique<CEreignisBehandler0<CArchitektenMenueGebaeudeUebersicht>>(
    this, &CArchitektenMenueGebaeudeUebersicht::aktualisiere);
  // The destructor signs off with the same handler and period, so a change of the period has to
  // reach both calls.
  anmeldenAnTakt(mpTaktBehandler.get(), mcTaktPeriode, 0);
  aktualisiere();
}

CArchitektenMenueGebaeudeUebersicht::~CArchitektenMenueGebaeudeUebersicht()
{
  // The clock can be gone before the page; then there is nothing to sign off from. This must come
  // before the reset, or the clock would call a freed handler.
  if (existiertTaktManager())
    abmeldenVonTakt(mpTaktBehandler.get(), mcTaktPeriode);
  mpTaktBehandler.reset();
  for (CHintergrundGrafikDekorierer *& anzeige : mpBildAnzeigen)
  {
    if (anzeige == nullptr)
      continue;
    // The display lets go of its picture first, because the pictures are recycled further down.
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
    anzeige = nullptr;
  }
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  for (IGrafikObjekt *& bild : mpBilder)
  {
    // Pictures go back to the graphics engine and are not deleted here; without an engine only the
    // pointers are cleared.
    if (bild != nullptr && grafik != nullptr)
      grafik->recycleGrafikObjekt(bild);
    bild = nullptr;
  }
}

void CArchitektenMenueGebaeudeUebersicht::aktualisiere()
{
  int summen[4] = {};
  int hotels[3] = {};
  TBeduerfnisse<int> beduerfnisse[3]; // zeros

  if (existiertSimulation())
    for (const CGebaeude * gebaeude : getGebaeudeFabrikConst().getProduktListe())
    {
      const ISpieler * besitzer = gebaeude->getBesitzer();
      // A building without an owner gives null, so that test has to come before the question to
      // the owner.
      if (besitzer == nullptr || !besitzer->istLokalerSpieler())
        continue;
      const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
      // Classes other than 3 to 5 count in the totals only.
      const int komfort = typ.getKomfortKlasse() - 3;
      // Class 4 gives index 1 and is in range; class 2 gives -1 and class 6 gives 3, neither of
      // which has a column.
      const bool mitKlasse = komfort >= 0 && komfort < 3;
      // The chain puts each building into exactly one of the four totals. A hotel of class 2
      // raises summen[1] but no entry of hotels.
      if (typ.istFeriantenInformation())
        ++summen[0];
      else if (typ.istHotel())
      {
        ++summen[1];
        if (mitKlasse)
          ++hotels[komfort];
      }
      else if (typ.istAttraktion())
      {
        ++summen[2];
        const int beduerfnis = typ.getBeduerfnis();
        // The range test keeps the index inside the five table rows. An attraction that fails it
        // is already in summen[2], so the table's cells can add up to less than the total.
        if (mitKlasse && beduerfnis >= 0 && beduerfnis < 5)
          beduerfnisse[komfort].set(beduerfnis, beduerfnisse[komfort].get(beduerfnis) + 1);
      }
      else
        ++summen[3];
    }

  for (int i = 0; i < 4; ++i)
    mpSummen[i]->setText(Int2WString(summen[i]));
  for (int k = 0; k < 3; ++k)
  {
    mpHotels[k]->setText(Int2WString(hotels[k]));
    // The counters are indexed by class and then need, the fields by need and then class.
    for (int b = 0; b < 5; ++b)
      mpBeduerfnisse[b][k]->setText(Int2WString(beduerfnisse[k].get(b)));
  }
}
