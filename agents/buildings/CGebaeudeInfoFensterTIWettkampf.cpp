/*
 * Shows what the guests of up to four players spent around the selected information office and
 * what the office costs. The constructor creates the pictures and text fields and registers the
 * refresh with the GUI clock, so the figures are polled and not pushed by money events. Each
 * refresh writes the income rows with their sum and then the upkeep, which checks the selection
 * for itself. The destructor detaches the views from their pictures, hands the pictures back to
 * the graphics engine and leaves the clock.
 */
#include "agents/buildings/CGebaeudeInfoFensterTIWettkampf.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CWText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeFeriantInfoDekorierer.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/ISpieler.h"

#include <string>

CGebaeudeInfoFensterTIWettkampf::CGebaeudeInfoFensterTIWettkampf(const CViewRechteck & rechteck)
  : AGebaeudeInfoUnterFenster(rechteck)
{
  constexpr std::uint32_t weiss = 0xFFFFFFFFu;
  erstelleGrafikObjekt(&mpGrafikHintergrund, "%Ingamemenue%gebaeude/uebersicht_backdrop_TI_wettkampf.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "GIFTI_Hintergrund", mpGrafikHintergrund, this);
  erstelleTextAnzeigeObjekt(&mpUnterhaltUeberschrift, "GIF_TI_Unterhalt_Ueberschrift", CUText("Unterhalt").getText(),
                            0x21, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpEinnahmenUeberschrift, "GIF_TI_Einnahmen_Ueberschrift",
                            CUText("Einnahmen im Umkreis").getText(), 0x21, weiss, 1);
  // The layout keys count from 1 and the arrays from 0: index 0 belongs to
  // GIF_TI_Einnahmen_Im_EZG1, and its amount to the same key with "Zahl" added.
  for (std::size_t n = 0; n < 4; ++n)
    erstelleTextAnzeigeObjekt(&mpSpielerText[n], "GIF_TI_Einnahmen_Im_EZG" + std::to_string(n + 1), L"", 0, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpSummeText, "GIF_TI_Einnahmen_Im_EZGGesammt", L"", 0, weiss, 1);
  for (std::size_t n = 0; n < 4; ++n)
    erstelleTextAnzeigeObjekt(&mpSpielerBetrag[n], "GIF_TI_Einnahmen_Im_EZG" + std::to_string(n + 1) + "Zahl", L"", 2,
                              weiss, 1);
  erstelleTextAnzeigeObjekt(&mpSummeBetrag, "GIF_TI_Einnahmen_Im_EZGGesammtZahl", L"", 2, weiss, 1);
  // The picture has to be loaded before its view is made, since the view receives it as its first
  // background.
  erstelleGrafikObjekt(&mpGrafikKonflikt, "%Ingamemenue%gebaeude/ti_konflikt.png");
  erstelleGrafikAnzeigeObjekt(&mpAufschlagAnzeige, "GIF_TI_UnterhaltAufschlag", mpGrafikKonflikt, this);
  erstelleTextAnzeigeObjekt(&mpUnterhaltWoche, "GIF_TI_Unterhalt", CUText("Diese Woche").getText(), 0, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpUnterhaltProTag, "GIF_TI_UnterhaltProTag", CUText("Unterhalt pro Tag").getText(), 0,
                            weiss, 1);
  erstelleTextAnzeigeObjekt(&mpUnterhaltWocheBetrag, "GIF_TI_UnterhaltZahl", L"", 1, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpAufschlagBetrag, "GIF_TI_UnterhaltAufschlagZahl", L"", 2, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpUnterhaltProTagBetrag, "GIF_TI_UnterhaltProTagZahl", L"", 2, weiss, 1);
  mpBehandlerTakt = std::make_unique<CEreignisBehandler0<CGebaeudeInfoFensterTIWettkampf>>(
    this, &CGebaeudeInfoFensterTIWettkampf::aktualisiere);
  anmeldenAnTakt(mpBehandlerTakt.get(), mcTaktPeriode, 0);
}

CGebaeudeInfoFensterTIWettkampf::~CGebaeudeInfoFensterTIWettkampf()
{
  // The views drop their pictures before these are recycled below, so that no view is left
  // pointing at a picture that was handed back.
  mpAufschlagAnzeige->setHintergrundGrafik(nullptr);
  entferne(mpAufschlagAnzeige);
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  if (existiertPavrinManager())
  {
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpGrafikKonflikt);
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpGrafikHintergrund);
  }
  // The period has to be the one used when registering.
  if (existiertTaktManager())
    abmeldenVonTakt(mpBehandlerTakt.get(), mcTaktPeriode);
  mpBehandlerTakt.reset();
}

void CGebaeudeInfoFensterTIWettkampf::aktualisiere()
{
  IGebaeude * ti = mpSelektiertesGebaeude;
  // Only the income part needs an owner; the upkeep below is refreshed for an office without one
  // too.
  if (ti != nullptr && ti->getBesitzer() != nullptr && ti->getGebaeudeTyp().istFeriantenInformation())
  {
    mpAufschlagAnzeige->setToolTip("Test");
    // Four int amounts can exceed the range of an int, for example 4 times 2,000,000,000, so the
    // sum is kept in 64 bits.
    long long summe = 0;
    for (int n = 1; n <= 4; ++n)
    {
      // Player numbers run from 1 to 4, hence n - 1 for the arrays. A missing player is skipped
      // and adds nothing to the sum.
      ISpieler * spieler = ASpieler::getSpielerMitDerNummer(n);
      if (spieler == nullptr)
        continue;
      const int einnahmen = CGebaeudeFeriantInfoDekorierer::zaehleEinnahmenDurchUrlauberEinesSpielers(*ti, spieler);
      summe += einnahmen;
      CTextFeld * text = mpSpielerText[static_cast<std::size_t>(n - 1)];
      CTextFeld * betrag = mpSpielerBetrag[static_cast<std::size_t>(n - 1)];
      // Player 1 keeps the white set in the constructor; the others take their player colour.
      if (n > 1)
      {
        text->setTextFarbe(spieler->getFarbe());
        betrag->setTextFarbe(spieler->getFarbe());
      }
      // The row of player 1 is shown even with an income of 0, the others only with an amount.
      // Otherwise both fields are emptied, so that no figure from an earlier refresh remains.
      if (n == 1 || einnahmen != 0)
      {
        text->setText(CUText("Urlauber von").getText() + L" " + CWText(spieler->getNamen()).getText());
        betrag->setText(Int2Geld(einnahmen));
      }
      else
      {
        text->setText(L"");
        betrag->setText(L"");
      }
    }
    mpSummeText->setText(CUText("Summe der Einnahmen").getText());
    const long long grenze = 0x7FFFFFFF;
    // The sum is limited to what an int holds before the cast: 3,000,000,000 is shown as
    // 2,147,483,647.
    mpSummeBetrag->setText(Int2Geld(static_cast<int>(summe > grenze ? grenze : (summe < -grenze ? -grenze : summe))));
  }
  aktualisiereUnterhalt();
}

void CGebaeudeInfoFensterTIWettkampf::aktualisiereUnterhalt()
{
  IGebaeude * ti = mpSelektiertesGebaeude;
  if (ti == nullptr || !ti->getGebaeudeTyp().istFeriantenInformation() || mpUnterhaltWoche == nullptr)
    return;
  const std::uint32_t ausgaben = ti->getGebaeudeKonto().getAusgaben();
  // The expenses are unsigned, and a value above 0x7FFFFFFF does not fit into the int that is
  // shown, so it is capped there.
  mpUnterhaltWocheBetrag->setText(Int2Geld(ausgaben > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(ausgaben)));
  mpUnterhaltProTagBetrag->setText(Int2Geld(ti->getAktuellenUnterhaltProTag()));
  const int aufschlag = ti->getKonfliktAufschlagProTag();
  // Amount and picture change together. The else branch is needed because the same views serve
  // every office: without it the surcharge would stay visible after the conflict ends or another
  // office is selected.
  if (aufschlag > 0)
  {
    mpAufschlagBetrag->setText(Int2Geld(aufschlag));
    mpAufschlagAnzeige->setHintergrundGrafik(mpGrafikKonflikt);
  }
  else
  {
    mpAufschlagBetrag->setText(L"");
    mpAufschlagAnzeige->setHintergrundGrafik(mpPlatzhalterGrafik);
  }
}
