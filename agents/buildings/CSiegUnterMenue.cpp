/*
 * Builds one cup's condition rows once, in the constructor, and afterwards only updates their
 * texts and switch states. Construction and every later change event end in the same refresh,
 * which looks the condition set up afresh rather than keeping a pointer to it. Own conditions fill
 * the rows from the top, while index 3 is kept for the lower cup on the pages that have one. A row
 * that was not made stays null in the arrays, and both refresh and destructor go by that.
 */
#include "agents/buildings/CSiegUnterMenue.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"

namespace
{
const std::string mcSiegSeiteBilder = "%Ingamemenue%siegbedingungen/";
} // namespace

CSiegUnterMenue::CSiegUnterMenue(const CViewRechteck & rechteck, std::string kategorie)
  : AUnterMenue(rechteck), mKategorie(std::move(kategorie))
{
  // The rows must exist before the first refresh below, because the lower-cup part of it uses the
  // pointers at index 3 without a null check.
  erstelleAnzeigeSchalter();
  mpSiegBedingungenBehandler = std::make_unique<CEreignisBehandler0<CSiegUnterMenue>>(
    this, &CSiegUnterMenue::wennSiegBedingungenHabenSichGeandert);
  anmeldenAnSiegBedingungenAendernSichsEreignis(mpSiegBedingungenBehandler.get());
  // Sets the boxes at once, since the event brings the next refresh only when it fires.
  wennSiegBedingungenHabenSichGeandert();
}

CSiegUnterMenue::~CSiegUnterMenue()
{
  // The event was given a bare pointer to the handler, so the handler is taken off before it is
  // destroyed. The switches' handlers below follow the same order.
  abmeldenVonSiegBedingungenAendernSichsEreignis(mpSiegBedingungenBehandler.get());
  mpSiegBedingungenBehandler.reset();
  // The rows made at construction, whatever the sets hold by now.
  for (std::size_t i = 0; i < mpBedingungsSchalter.size(); ++i)
  {
    if (mpBedingungsSchalter[i] == nullptr)
      continue;
    mpBedingungsSchalter[i]->getEreignisAenderungSchaltZustand().abmelden(mpBedingungsSchalterBehandler[i].get());
    mpBedingungsSchalterBehandler[i].reset();
    entferne(mpBedingungsSchalter[i]);
    mpBedingungsSchalter[i] = nullptr;
  }
}

CSiegBedingungen * CSiegUnterMenue::getSatz(const std::string & kategorie) const
{
  return existiertSpielEndeBedingungen() ? getSpielEndeBedingungen().getSiegBedingungen(kategorie) : nullptr;
}

void CSiegUnterMenue::erstelleAnzeigeSchalter()
{
  const CSiegBedingungen * satz = getSatz(mKategorie);
  auto erstelleZeile = [this](std::size_t i, const std::wstring & bedingung, const std::wstring & erfuellung)
  {
    // Layout keys count from 1 and the arrays from 0: index 0 uses "IM_Szenario_Reiter_Check1",
    // index 3 the key ending in 4.
    const std::string r = Int2String(static_cast<int>(i) + 1);
    mpBedingungsSchalter[i] = erstelleSiegSchalter(
      *this, "IM_Szenario_Reiter_Check" + r, mcSiegSeiteBilder + "checkbox_frei.png",
      mcSiegSeiteBilder + "checkbox_gruen.png", mcSiegSeiteBilder + "checkbox_rot.png",
      &CSiegUnterMenue::wennSchalterWurdeAngewaehlt, mpBedingungsSchalterBehandler[i]);
    erstelleTextAnzeigeObjekt(&mpBedingungsText[i], "IM_Szenario_Reiter_Bedingungtext" + r, bedingung, 0,
                              0xFFFFFFFFu, 1);
    erstelleTextAnzeigeObjekt(&mpErfuellungsText[i], "IM_Szenario_Reiter_Erfuellungstext" + r, erfuellung, 0,
                              0xFFFFFFFFu, 1);
  };
  for (int i = 0; i < getAnzahlBedingungsZeilen(); ++i)
  {
    const ASiegBedingung * bedingung = satz != nullptr ? satz->getNtSiegBedingung(i) : nullptr;
    // A missing condition leaves its row empty and the later ones keep their places, so that index
    // i means the same condition here and in the refresh.
    if (bedingung != nullptr)
      erstelleZeile(static_cast<std::size_t>(i), bedingung->getSiegBedingungBeschreibung(),
                    bedingung->getSiegBedingungErfuellung());
  }
  if (hatNiedrigereKategorie())
    erstelleZeile(3, getAnzeigeTextNiedrigeSB_Bedingung(), getAnzeigeTextNiedrigeSB_Erfuellung());
}

void CSiegUnterMenue::wennSiegBedingungenHabenSichGeandert()
{
  const CSiegBedingungen * satz = getSatz(mKategorie);
  for (int i = 0; i < getAnzahlBedingungsZeilen(); ++i)
  {
    const auto zeile = static_cast<std::size_t>(i);
    ASiegBedingung * bedingung = satz != nullptr ? satz->getNtSiegBedingung(i) : nullptr;
    // A row is refreshed only where construction made it.
    if (bedingung == nullptr || mpBedingungsSchalter[zeile] == nullptr)
      continue;
    mpErfuellungsText[zeile]->setText(bedingung->getSiegBedingungErfuellung());
    // Set in both directions, so a box goes off again when its condition no longer holds. Without
    // a local player it is off.
    mpBedingungsSchalter[zeile]->setSchaltZustand(existiertLokalerSpieler() &&
                                                  bedingung->istErfuellt(&getLokalerSpieler()));
    if (bedingung->kannNichtMehrErfuelltWerden())
      mpBedingungsSchalter[zeile]->setGeHighLighted(true);
  }
  aktualisiereGoldUndSilberAnzeiger();
}

void CSiegUnterMenue::zaehleNiedrigere(int & erfuellt, int & gesamt)
{
  const std::string niedrigere = getNiedrigereKategorie();
  CSiegBedingungen * satz = getSatz(niedrigere);
  // A lower cup above bronze has one more item than its set has conditions: the flag for the cup
  // below it. On the gold page, a silver set of two conditions gives 3; on the silver page, a
  // bronze set of two gives 2.
  gesamt = (satz != nullptr ? static_cast<int>(satz->getAnzahlSiegBedingungen()) : 0) +
           (niedrigere != "Bronze" ? 1 : 0);
  erfuellt = satz != nullptr && existiertLokalerSpieler()
               ? static_cast<int>(satz->getAnzahlErfuellteSiegBedingungen(&getLokalerSpieler()))
               : 0;
}

void CSiegUnterMenue::aktualisiereGoldUndSilberAnzeiger()
{
  if (!hatNiedrigereKategorie())
    return;
  const std::string niedrigere = getNiedrigereKategorie();
  // Evaluating the lower cup brings its counts up to date; who met it first is the daily check's
  // business, which also gives the flag.
  if (existiertSpielEndeBedingungen())
    getSpielEndeBedingungen().sindSiegbedingungenErfuellt(niedrigere);
  // The texts count through zaehleNiedrigere, so they are written only after the evaluation above.
  mpBedingungsText[3]->setText(getAnzeigeTextNiedrigeSB_Bedingung());
  mpErfuellungsText[3]->setText(getAnzeigeTextNiedrigeSB_Erfuellung());
  int erfuellt = 0;
  int gesamt = 0;
  zaehleNiedrigere(erfuellt, gesamt);
  // With 2 of 3 met the box is left as it is, or turns red if the cup is out of reach; at 3 of 3
  // it goes on and reachability is not asked.
  if (erfuellt == gesamt)
    mpBedingungsSchalter[3]->setSchaltZustand(true);
  else if (existiertSpielEndeBedingungen() && getSpielEndeBedingungen().nichtMehrErreichbar(niedrigere))
    mpBedingungsSchalter[3]->setGeHighLighted(true);
}

std::wstring CSiegUnterMenue::getAnzeigeTextNiedrigeSB_Bedingung() const
{
  // The second part may be no more than the sentence's full stop, which follows the cup's name directly.
  const std::wstring ende = CUText("SB_VorherigeKategorie_Bedingung2").getText();
  // Only the first character decides: "." joins the cup's name directly, while a word gets a space
  // before it.
  const bool satzzeichen = !ende.empty() && std::wstring(L".,;:!?").find(ende.front()) != std::wstring::npos;
  return CUText("SB_VorherigeKategorie_Bedingung1").getText() + L" " + CUText(getNiedrigereKategorie()).getText() +
         (satzzeichen ? L"" : L" ") + ende;
}

std::wstring CSiegUnterMenue::getAnzeigeTextNiedrigeSB_Erfuellung()
{
  int erfuellt = 0;
  int gesamt = 0;
  zaehleNiedrigere(erfuellt, gesamt);
  return Int2WString(erfuellt) + L" " + CUText("SB_VorherigeKategorie_Erfuellung1").getText() + L" " +
         Int2WString(gesamt) + L" " + CUText("SB_VorherigeKategorie_Erfuellung2").getText();
}

void CSiegUnterMenue::wennSchalterWurdeAngewaehlt(bool) {}
