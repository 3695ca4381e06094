#include "agents/buildings/CSiegUnterMenueMultiPlayer.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "platform/windows/WindowsTypen.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/players/ISpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
constexpr std::uint32_t mcSiegVergleichWeiss = 0xFFFFFFFFu;
// A name wraps at its spaces, and one long word within itself, so no part of it runs out of its cell.
constexpr std::uint32_t mcNamensFormat = DT_WORDBREAK | DT_EDITCONTROL;
const char * const mcSiegVergleichIkonen[] = {
  "%Ingamemenue%allgemein/ikon_spieler_gelb.png", "%Ingamemenue%allgemein/ikon_spieler_rot.png",
  "%Ingamemenue%allgemein/ikon_spieler_gruen.png", "%Ingamemenue%allgemein/ikon_spieler_blau.png"};
} // namespace

CSiegUnterMenueMultiPlayer::CSiegUnterMenueMultiPlayer(const CViewRechteck & rechteck, std::string kategorie)
  : AUnterMenue(rechteck), mKategorie(std::move(kategorie))
{
  erstelleGrafikObjekt(&mpGrafikHintergrund, "%Ingamemenue%siegbedingungen/freiesspiel_backdrop.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "IM_Sieg_Multi_BackDrop", mpGrafikHintergrund, this);
  std::size_t zeilen = 0;
  for (int nummer = 1; nummer <= 4 && zeilen < 4; ++nummer)
    if (const ISpieler * spieler = ASpieler::getSpielerMitDerNummer(nummer); spieler != nullptr && hatZeile(*spieler))
      mSitzDerZeile[zeilen++] = nummer;
  for (std::size_t i = 0; i < zeilen; ++i)
  {
    erstelleGrafikObjekt(&mpGrafikSpieler[i], mcSiegVergleichIkonen[static_cast<std::size_t>(mSitzDerZeile[i] - 1)]);
    erstelleGrafikAnzeigeObjekt(&mpSpielerFarbe[i], "IM_Sieg_Multi_Farbe" + std::to_string(i), mpGrafikSpieler[i],
                                this);
  }
  for (std::size_t i = 0; i < zeilen; ++i)
  {
    ISpieler * spieler = getSpielerDerZeile(i);
    if (spieler == nullptr)
      continue;
    const std::string zeile = std::to_string(i);
    erstelleTextAnzeigeObjekt(&mpSpielerName[i], "IM_Sieg_Multi_Spieler" + zeile, L"", mcNamensFormat,
                              mcSiegVergleichWeiss, 1);
    erstelleTextAnzeigeObjekt(&mpBilanz[i], "IM_Sieg_Multi_Bilanz" + zeile, L"", 0, mcSiegVergleichWeiss, 1);
    erstelleTextAnzeigeObjekt(&mpUrlauber[i], "IM_Sieg_Multi_Urlauber" + zeile, L"", 0, mcSiegVergleichWeiss, 1);
    erstelleTextAnzeigeObjekt(&mpPunkte[i], "IM_Sieg_Multi_Punkte" + zeile, L"", 0, mcSiegVergleichWeiss, 1);
    // The name's cell reaches down beside the row's second line, so that a long name goes on over
    // two lines rather than being cut; it starts in the size of the row's values, level with them.
    mpSpielerName[i]->setTextGroesse(mpBilanz[i]->getSchriftGroesse());
    const std::uint32_t farbe = spieler->getFarbe();
    for (CTextFeld * feld : {mpSpielerName[i], mpBilanz[i], mpUrlauber[i], mpPunkte[i]})
      feld->setTextFarbe(farbe);
    zeigeName(i, *spieler);
  }
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "IM_Sieg_Multi_Ueberschrift", CUText("Spielervergleich").getText(), 1,
                            mcSiegVergleichWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpPunkteUeberschrift, "IM_Sieg_Multi_PunkteUeberschrift", CUText("Punkte").getText(), 0,
                            mcSiegVergleichWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpMaxDauer, "IM_Sieg_Multi_MaxDauer", L"", 0, mcSiegVergleichWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpBilanzZiel, "IM_Sieg_Multi_BilanzZiel", L"", 0, mcSiegVergleichWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpUrlauberZiel, "IM_Sieg_Multi_UrlauberZiel", L"", 0, mcSiegVergleichWeiss, 1);
  fuelleZiele();
  erstelleTextAnzeigeObjekt(&mpSpielerUeberschrift, "IM_Sieg_Multi_SpielerUeberschrift", CUText("Spieler").getText(), 0,
                            mcSiegVergleichWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpBilanzUeberschrift, "IM_Sieg_Multi_BilanzUeberschrift", CUText("Bilanz").getText(), 0,
                            mcSiegVergleichWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpUrlauberUeberschrift, "IM_Sieg_Multi_UrlauberUeberschrift", CUText("Urlauber").getText(),
                            0, mcSiegVergleichWeiss, 1);
  aktualisiere();
  mpTaktBehandler = std::make_unique<CEreignisBehandler0<CSiegUnterMenueMultiPlayer>>(
    this, &CSiegUnterMenueMultiPlayer::aktualisiere);
  anmeldenAnTakt(mpTaktBehandler.get(), mcTaktPeriode, 0);
}

CSiegUnterMenueMultiPlayer::~CSiegUnterMenueMultiPlayer()
{
  IGrafik * engine = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  if (engine != nullptr)
    engine->recycleGrafikObjekt(mpGrafikHintergrund);
  for (std::size_t i = 0; i < 4; ++i)
  {
    if (mpSpielerFarbe[i] == nullptr)
      continue;
    mpSpielerFarbe[i]->setHintergrundGrafik(nullptr);
    entferne(mpSpielerFarbe[i]);
    if (engine != nullptr)
      engine->recycleGrafikObjekt(mpGrafikSpieler[i]);
  }
  if (existiertTaktManager())
    abmeldenVonTakt(mpTaktBehandler.get(), mcTaktPeriode);
  mpTaktBehandler.reset();
}

void CSiegUnterMenueMultiPlayer::fuelleZiele()
{
  // The free game's settings give every cup its own balance target: the tab of a cup shows that one.
  const CSiegBedingungen * satz =
    existiertSpielEndeBedingungen() ? getSpielEndeBedingungen().getSiegBedingungen(mKategorie) : nullptr;
  if (satz == nullptr)
    return;
  for (int j = 0; j < 4; ++j)
  {
    const ASiegBedingung * bedingung = satz->getNtSiegBedingung(j);
    if (bedingung == nullptr)
      continue;
    const std::string art = bedingung->getName();
    if (art == "Urlauber")
      mpUrlauberZiel->setText(bedingung->getSiegBedingungBeschreibung());
    else if (art == "Spielzeit" || art == "Hoechstzeit")
      mpMaxDauer->setText(bedingung->getSiegBedingungBeschreibung());
    else if (art == "Bilanzsumme")
      mpBilanzZiel->setText(bedingung->getSiegBedingungBeschreibung());
  }
}

bool CSiegUnterMenueMultiPlayer::hatZeile(const ISpieler & spieler)
{
  return !spieler.istDummySpieler() || CDummySpieler::hatVerlassen(spieler);
}

ISpieler * CSiegUnterMenueMultiPlayer::getSpielerDerZeile(std::size_t zeile) const
{
  return zeile < 4 && mSitzDerZeile[zeile] != 0 ? ASpieler::getSpielerMitDerNummer(mSitzDerZeile[zeile]) : nullptr;
}

void CSiegUnterMenueMultiPlayer::zeigeName(std::size_t zeile, const ISpieler & spieler)
{
  mpSpielerName[zeile]->setText(CUText(spieler.getNamen()).getText());
  if (!CDummySpieler::hatVerlassen(spieler))
    return;
  // On a line of its own under his balance, guests and points, which stay readable beside it, since
  // his resort goes on counting for his points. White, as the page's headings: a player's colour such
  // as red hardly reads on the page's dark ground.
  if (mpVerlassen[zeile] == nullptr)
    erstelleTextAnzeigeObjekt(&mpVerlassen[zeile], "IM_Sieg_Multi_Verlassen" + std::to_string(zeile), mcOhneSpielerMarke, 0,
                              mcSiegVergleichWeiss, 1);
}

void CSiegUnterMenueMultiPlayer::aktualisiere()
{
  for (std::size_t i = 0; i < 4; ++i)
  {
    ISpieler * spieler = getSpielerDerZeile(i);
    // A player numbered after the page was made has no row to fill.
    if (spieler == nullptr || mpSpielerName[i] == nullptr)
      continue;
    // A player who left keeps his row, under his name, marked as gone.
    zeigeName(i, *spieler);
    mpBilanz[i]->setText(Int2Geld(spieler->getAngestelltenStatistik().getBilanzSumme(mcBilanzZeitraumGesamt)));
    mpUrlauber[i]->setText(Int2WString(spieler->getUrlauberStatistik().getAktuellEingecheckteUrlauber()));
    if (existiertSpielEndeBedingungen())
      mpPunkte[i]->setText(Int2WString(getSpielEndeBedingungen().getPunktZahl(spieler)));
  }
}
