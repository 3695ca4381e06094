/*
 * Shows the airport's flight days, the last plane on approach, the last one landed and where its
 * guests went. Plane events drive the two plane lines and reset the guest counters when another
 * plane lands; hotel decisions then raise those counters one guest at a time. The counters live
 * only in this page and begin at its creation, unlike the weekday colours, which are recomputed
 * from the scenario and the clock. The two remembered plane ids keep repeated events for one plane
 * from starting over.
 */
#include "agents/buildings/CGebaeudeInfoFensterFlughafenUeberblick.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberMixtur.h"
#include "simulation/mobiles/CLFZ.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/ISpieler.h"

#include <string>

CGebaeudeInfoFensterFlughafenUeberblick::CGebaeudeInfoFensterFlughafenUeberblick(const CViewRechteck & rechteck)
  : AGebaeudeInfoUnterFenster(rechteck)
{
  constexpr std::uint32_t weiss = 0xFFFFFFFFu;
  erstelleGrafikObjekt(&mpGrafikHintergrund, "%Ingamemenue%gebaeude/uebersicht_backdrop_Flughafen.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "GIFFlughafen_Hintergrund", mpGrafikHintergrund, this);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "GIFFlughafen_Ueberschrift", CUText("Flugtage").getText(), 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpAnkommendesFlugzeugName, "GIF_AnkommendesFlugzeugName", L"", 0, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpAnkommendesFlugzeugPassagiere, "GIF_AnkommendesFlugzeugPassagiere", L"", 2, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpGelandetesFlugzeugName, "GIF_GelandetesFlugzeugName", L"", 0, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpGelandetesFlugzeugPassagiere, "GIF_GelandetesFlugzeugPassagiere", L"", 2, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpVerteilungsUeberschrift, "GIF_VerteilungsUeberschrift",
                            CUText("Urlauberaufteilung").getText(), 0x20, weiss, 1);
  // The long name completes the layout key, the short one is the label. The order matters:
  // setzeWochenTagsFarben addresses the fields by the same index as the scenario's percentages and
  // the clock's weekday.
  static constexpr const char * tage[7][2] = {{"Montag", "Mo"},  {"Dienstag", "Di"}, {"Mittwoch", "Mi"},
                                              {"Donnerstag", "Do"}, {"Freitag", "Fr"}, {"Samstag", "Sa"},
                                              {"Sonntag", "So"}};
  for (std::size_t tag = 0; tag < 7; ++tag)
    erstelleTextAnzeigeObjekt(&mpWochenTag[tag], std::string("GIFFlughafen_Woche") + tage[tag][0],
                              CUText(tage[tag][1]).getText(), 0x21, weiss, 1);
  // Writes to all seven weekday fields, so it can run only once they exist.
  setzeWochenTagsFarben();
  erstelleTextAnzeigeObjekt(&mpStornoUeberschrift, "GIFFlughafen_StornoUeberschrift",
                            CUText("Reise storniert").getText(), 0x20, weiss, 1);
  erstelleTextAnzeigeObjekt(&mpStornoGrund, "GIFFlughafen_StornoGrund", L"", 0x20, weiss, 1);
  erstelleGrafikObjekt(&mpGrafikStorno, "%Ingamemenue%gebaeude/flughafen_spieler_abgereist.png");
  erstelleGrafikAnzeigeObjekt(&mpStornoGrafik, "GIFFlughafen_StornoGrafik", mpGrafikStorno, this);
  mpStornoGrafik->setToolTip("GIFFlughafen_StornoGrafik");
  static constexpr const char * farben[mcSpieler] = {"gelb", "rot", "gruen", "blau"};
  for (int k = 0; k < mcSpieler; ++k)
  {
    // The first seat gets its panel in any case, the others only if a player holds them. Skipped
    // seats keep null pointers, which the destructor has to allow for.
    if (k > 0 && ASpieler::getSpielerMitDerNummer(k + 1) == nullptr)
      continue;
    const std::size_t i = static_cast<std::size_t>(k);
    erstelleGrafikObjekt(&mpGrafikSpieler[i], std::string("%Ingamemenue%gebaeude/flughafen_spieler_") + farben[k] + ".png");
    erstelleGrafikAnzeigeObjekt(&mpSpielerHintergrund[i], "GIFFlughafen_SpielerHintergrund" + std::to_string(k),
                                mpGrafikSpieler[i], this);
  }
  // Made for all seats, even unoccupied ones, so the counting code can write to a field without
  // asking who plays. Index 4, after the four seats, is for guests who found no hotel.
  for (std::size_t i = 0; i < mpPassagierVerteilung.size(); ++i)
    erstelleTextAnzeigeObjekt(&mpPassagierVerteilung[i], "GIF_PassagierVerteilung" + std::to_string(i), L"", 2, weiss, 1);
  // Only occupied seats take their player's colour; the remaining fields stay white.
  for (int k = 0; k < mcSpieler; ++k)
    if (ISpieler * spieler = ASpieler::getSpielerMitDerNummer(k + 1))
      mpPassagierVerteilung[static_cast<std::size_t>(k)]->setTextFarbe(spieler->getFarbe());

  mpBehandlerFlugzeug = std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterFlughafenUeberblick, CLFZ *>>(
    this, &CGebaeudeInfoFensterFlughafenUeberblick::wennFlugZeugGestartet);
  CLFZ::anmeldenAnFlugzeugWurdeAktualisiert(mpBehandlerFlugzeug.get());
  mpBehandlerHotelEntschieden =
    std::make_unique<CEreignisBehandler1<CGebaeudeInfoFensterFlughafenUeberblick, CUrlauber *>>(
      this, &CGebaeudeInfoFensterFlughafenUeberblick::wennUrlauberHatSichFuerEinHotelEntschieden);
  CUrlauber::anmeldenAnFuerEinHotelEntschieden(mpBehandlerHotelEntschieden.get());
}

CGebaeudeInfoFensterFlughafenUeberblick::~CGebaeudeInfoFensterFlughafenUeberblick()
{
  // Events are cut off first, so that no handler writes to a page that is being taken apart.
  CLFZ::abmeldenVonFlugzeugWurdeAktualisiert(mpBehandlerFlugzeug.get());
  mpBehandlerFlugzeug.reset();
  CUrlauber::abmeldenVonFuerEinHotelEntschieden(mpBehandlerHotelEntschieden.get());
  mpBehandlerHotelEntschieden.reset();
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  // Detaches the picture from its display before recycling it. Either pointer may be null, as for
  // a seat without a player, and without a graphics engine the display is still removed.
  auto weg = [&](CHintergrundGrafikDekorierer * anzeige, IGrafikObjekt * bild) {
    if (anzeige != nullptr)
    {
      anzeige->setHintergrundGrafik(nullptr);
      entferne(anzeige);
    }
    if (bild != nullptr && grafik != nullptr)
      grafik->recycleGrafikObjekt(bild);
  };
  weg(mpHintergrund, mpGrafikHintergrund);
  weg(mpStornoGrafik, mpGrafikStorno);
  // What was made at construction goes, whoever plays now.
  for (std::size_t k = 0; k < mpSpielerHintergrund.size(); ++k)
    weg(mpSpielerHintergrund[k], mpGrafikSpieler[k]);
}

void CGebaeudeInfoFensterFlughafenUeberblick::aktualisiere() { setzeWochenTagsFarben(); }

void CGebaeudeInfoFensterFlughafenUeberblick::setzeWochenTagsFarben()
{
  // Stays null when the parameters, the scenario or its mixture are absent; all days then count as
  // days without flights.
  const CUrlauberMixtur * mixtur = nullptr;
  if (existiertSimulationsParameter())
    if (const CSzenarioBeschreibung * szenario = getSimulationsParameter().getSzenarioBeschreibung())
      mixtur = szenario->getUrlauberMixtur();
  for (int tag = 0; tag < 7; ++tag)
  {
    // A share of exactly 0 means no flights and gives black, anything above it white.
    const bool fluege = mixtur != nullptr && mixtur->getProzentAmWochenTag(tag) > 0.0f;
    mpWochenTag[static_cast<std::size_t>(tag)]->setTextFarbe(fluege ? 0xFFFFFFFFu : 0xFF000000u);
  }
  // Runs after the loop so that red for today replaces white or black. Yesterday's red is gone by
  // then, because the loop has recoloured all seven days.
  if (ASimulationsKlientIntern::existiertSimulation())
  {
    const int heute = ASimulationsKlientIntern::getSimulation().getZeit().getWochenTagAlsInt();
    if (heute >= 0 && heute < 7)
      mpWochenTag[static_cast<std::size_t>(heute)]->setTextFarbe(0xFFFF0000u);
  }
}

void CGebaeudeInfoFensterFlughafenUeberblick::wennFlugZeugGestartet(CLFZ * flugzeug)
{
  if (flugzeug == nullptr)
    return;
  // Plane events also serve to move the highlight to the current day, even when the plane itself
  // changes nothing below.
  setzeWochenTagsFarben();
  const CMobilID & id = flugzeug->getMobilID();
  const std::wstring passagiere =
    Int2WString(flugzeug->getAnzahlPassagiere()) + L" " + CUText("Urlauber_ziele").getText();
  if (flugzeug->istImAnflug())
  {
    // Further events for the same approaching plane leave the texts alone; only a different id
    // rewrites them.
    if (mLetztesAnkommendesFlugzeug != id)
    {
      mpAnkommendesFlugzeugName->setText(CUText("Im Anflug:").getText());
      mpStornoGrund->setText(CUText("Kein Hotel gef.:").getText());
      mpAnkommendesFlugzeugPassagiere->setText(passagiere);
    }
    mLetztesAnkommendesFlugzeug = id;
    // An approaching plane must not reach the landing part, which would clear the counts of the
    // plane before it.
    return;
  }
  // Any plane not on approach is treated as landed. Only its first such event resets the counters;
  // a later one for the same id must not wipe the guests counted since.
  if (mLetztesGelandetesFlugzeug != id)
  {
    mAnzahlUrlauber.fill(0);
    for (CTextFeld * feld : mpPassagierVerteilung)
      feld->setText(L"");
    // The approach line is cleared only if it describes this plane. If A and then B were announced
    // and A lands, the remembered id is B and its line stays.
    if (mLetztesAnkommendesFlugzeug == id)
    {
      mpAnkommendesFlugzeugName->setText(L"");
      mpStornoGrund->setText(L"");
      mpAnkommendesFlugzeugPassagiere->setText(L"");
    }
    mpGelandetesFlugzeugName->setText(CUText("Letzter Flieger:").getText());
    mpGelandetesFlugzeugPassagiere->setText(passagiere);
  }
  mLetztesGelandetesFlugzeug = id;
}

void CGebaeudeInfoFensterFlughafenUeberblick::wennUrlauberHatSichFuerEinHotelEntschieden(CUrlauber * urlauber)
{
  if (urlauber == nullptr)
    return;
  const IGebaeude * hotel = urlauber->getHotel();
  if (hotel == nullptr)
  {
    // Slot 4 lies outside the player range checked below, so guests without a hotel never mix with
    // a player's count.
    ++mAnzahlUrlauber[4];
    mpPassagierVerteilung[4]->setText(Int2WString(mAnzahlUrlauber[4]) + L" " + CUText("Urlauber_ziele").getText());
    return;
  }
  // A hotel without an owner, or of a player beyond the four seats, has no field to count in.
  ISpieler * besitzer = hotel->getBesitzer();
  // A missing owner becomes -1 and fails the same range check as a number that is too high.
  const int nummer = besitzer != nullptr ? besitzer->getSpielerNummer() : -1;
  if (nummer < 0 || nummer >= mcSpieler)
    return;
  const std::size_t n = static_cast<std::size_t>(nummer);
  // The count and the text field share the index, so only this one field needs rewriting.
  ++mAnzahlUrlauber[n];
  mpPassagierVerteilung[n]->setText(Int2WString(mAnzahlUrlauber[n]));
}
