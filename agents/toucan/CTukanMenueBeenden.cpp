/*
 * Builds the quit page in the constructor: a heading, then for each of the two ways out a command
 * button from the factory and an icon of its own. The destructor returns the pictures first and
 * the commands after them. The page handles no clicks itself; the commands do the work.
 */
#include "agents/toucan/CTukanMenueBeenden.h"

#include "agents/commands/CAgentenBefehlsFabrik.h"
#include "agents/toucan/TukanSeitenHilfe.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"

CTukanMenueBeenden::CTukanMenueBeenden(const CViewRechteck & rechteck) : AAgentenUnterMenue(rechteck)
{
  erstelleGrafikObjekt(&mpReiterUeberschriftGrafik, "%Ingamemenue%allgemein/reiter_ueberschrift.png");
  erstelleGrafikAnzeigeObjekt(&mpReiterUeberschriftAnzeige, "IG_Tukan_Reiter_Ueberschrift_back",
                              mpReiterUeberschriftGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpReiterUeberschrift, "IG_Tukan_Reiter_Ueberschrift_text", CUText("Spielende").getText(),
                            0x21, 0xFFFFFFFFu, 1);
  CAgentenBefehlsFabrik * fabrik = getAgentenBefehlsFabrik();
  CViewRechteck ende = platziere("IG_Tukan_Ende_Text");
  // Without a factory the page still appears with heading and icons, but both commands stay null,
  // and so do their getters.
  if (fabrik != nullptr)
    mpBefehlSpielBeenden = fabrik->produziereBefehlSpielBeenden(this, ende);
  erstelleGrafikObjekt(&mpEndeGrafik, "%Ingamemenue%tukan/knopf_ende.png");
  erstelleGrafikAnzeigeObjekt(&mpEndeAnzeige, "IG_Tukan_Ende_Button", mpEndeGrafik, nullptr);
  CViewRechteck hauptmenue = platziere("IG_Tukan_Hauptmenue_Text");
  if (fabrik != nullptr)
    mpBefehlZurueckZumMenue = fabrik->produziereBefehlZurueckZumMenue(this, hauptmenue);
  erstelleGrafikObjekt(&mpHauptmenueGrafik, "%Ingamemenue%tukan/knopf_hauptmenue.png");
  erstelleGrafikAnzeigeObjekt(&mpHauptmenueAnzeige, "IG_Tukan_Hauptmenue_Button", mpHauptmenueGrafik, nullptr);
}

CTukanMenueBeenden::~CTukanMenueBeenden()
{
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  // Each display goes back together with the picture it shows, so neither is left behind.
  gibTukanBildZurueck(*this, grafik, mpReiterUeberschriftAnzeige, mpReiterUeberschriftGrafik);
  gibTukanBildZurueck(*this, grafik, mpEndeAnzeige, mpEndeGrafik);
  gibTukanBildZurueck(*this, grafik, mpHauptmenueAnzeige, mpHauptmenueGrafik);
  // The factory is asked for again at the end, as the page keeps no pointer to it. Commands that
  // were not made are skipped.
  if (CAgentenBefehlsFabrik * fabrik = getAgentenBefehlsFabrik(); fabrik != nullptr)
  {
    if (mpBefehlSpielBeenden != nullptr)
      fabrik->recycleBefehl(mpBefehlSpielBeenden);
    if (mpBefehlZurueckZumMenue != nullptr)
      fabrik->recycleBefehl(mpBefehlZurueckZumMenue);
  }
}
