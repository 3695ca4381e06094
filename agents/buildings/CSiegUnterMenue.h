#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/framework/views/KTasten.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/players/ASpielEndeBedingungenKlient.h"

#include <array>
#include <memory>
#include <string>

class CSiegBedingungen;
class CTextFeld;

// A display switch of the victory window and its pages: a switch at the owner's layout key with an
// empty caption strip in its lowest tenth, a highlight picture, and no input of its own, so a click
// changes nothing. The connection to its switch-state event goes to the caller, who owns it.
template <class TBesitzer>
CSchalter * erstelleSiegSchalter(TBesitzer & besitzer, const std::string & schluessel, const std::string & bildAus,
                                 const std::string & bildAn, const std::string & bildHighLight,
                                 void (TBesitzer::*methode)(bool),
                                 std::unique_ptr<CEreignisBehandler1<TBesitzer, bool>> & behandler)
{
  CViewRechteck rechteck(schluessel, besitzer.getGroesse());
  auto * schalter = new CSchalter(rechteck, bildAus, bildAn, KTasten::mcTC_NichtBelegt, false);
  behandler = std::make_unique<CEreignisBehandler1<TBesitzer, bool>>(&besitzer, methode);
  schalter->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0, 90, 100, 10), rechteck.getBreite(), rechteck.getHoehe());
  schalter->fuegeZu(new CKnopfUnterschrift(unterschrift, 0xFF000000u, 0, L""));
  besitzer.fuegeZu(schalter);
  schalter->fuegeHighLightGrafikZu(bildHighLight);
  schalter->setWillDieEingabeHaben(false);
  return schalter;
}

// One tab page of the victory window in a scenario game: the victory conditions of one cup ("Gold",
// "Silber" or "Bronze"), a row each with a check box, the condition's description and its current
// fulfilment. The gold and silver pages end with a row for the next lower cup, whose figures are the
// local player's count of met conditions of that cup against their number. The page refreshes on
// the end-of-game conditions' daily change event; it only reads: the flag that a player met the
// lower cup is the daily check's to set. A box whose condition can no longer be met turns red and
// stays red; the lower-cup box, once on, stays on.
//
// The layout has four rows. Gold and silver give row 4 to the lower cup, so they show at most three
// conditions of their own (the scenario reader refuses more).
class TESSMAR_API CSiegUnterMenue : public AUnterMenue,
                                   public ASpielEndeBedingungenKlient,
                                   public ALokalerSpielerKlient
{
public:
  CSiegUnterMenue(const CViewRechteck & rechteck, std::string kategorie);
  ~CSiegUnterMenue() override;

  const std::string & getKategorie() const { return mKategorie; }

private:
  friend class CSiegFensterTestZugang;

  using TSchalterBehandler = CEreignisBehandler1<CSiegUnterMenue, bool>;

  void erstelleAnzeigeSchalter();
  void wennSiegBedingungenHabenSichGeandert();
  void aktualisiereGoldUndSilberAnzeiger();
  std::wstring getAnzeigeTextNiedrigeSB_Bedingung() const;
  std::wstring getAnzeigeTextNiedrigeSB_Erfuellung();
  void wennSchalterWurdeAngewaehlt(bool an);

  bool hatNiedrigereKategorie() const { return mKategorie != "Bronze"; }
  std::string getNiedrigereKategorie() const { return mKategorie == "Gold" ? "Silber" : "Bronze"; }
  // How many rows of the cup's own conditions the page shows: up to four, up to three with a lower cup.
  int getAnzahlBedingungsZeilen() const { return hatNiedrigereKategorie() ? 3 : 4; }
  // Null without end-of-game conditions or for a missing set.
  CSiegBedingungen * getSatz(const std::string & kategorie) const;
  // The local player's count of met conditions of the lower cup (its flag included) and their number.
  void zaehleNiedrigere(int & erfuellt, int & gesamt);

  std::string mKategorie;                                 // also the key of the page's condition set
  std::array<CSchalter *, 4> mpBedingungsSchalter{};      // child views; null for rows not made
  std::array<std::unique_ptr<TSchalterBehandler>, 4> mpBedingungsSchalterBehandler;
  std::array<CTextFeld *, 4> mpBedingungsText{};          // child views
  std::array<CTextFeld *, 4> mpErfuellungsText{};         // child views
  std::unique_ptr<CEreignisBehandler0<CSiegUnterMenue>> mpSiegBedingungenBehandler;
};
