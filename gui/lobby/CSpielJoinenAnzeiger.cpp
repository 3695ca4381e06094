/*
 * Builds the guest's side of a network lobby and keeps it in step with the host. The constructor
 * builds the rows and buttons, then signs five handlers on to events outside the panel: host
 * record, simulation start, exclusion, session end and refused start. Each host record passes
 * through StartBildschirmEinstellungsAenderung, which rebuilds the seat rows before it fills in
 * values, colour order and pictures. Leaving, whether by the button, exclusion, session end or
 * refused start, runs through wennKnopfJoinenAbbrechen, and mVerlassen lets that happen once. The
 * destructor signs off what the constructor signed on, so no event reaches a deleted panel.
 */
#include "gui/lobby/CSpielJoinenAnzeiger.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "gui/startscreens/CSpielStarter.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CNetzwerkNachrichtTerminateSession.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlBereitMeldung.h"
#include "network/CSimulationsBefehlSpielerAusschliessen.h"
#include "network/CSimulationsBefehlSpielerVerlaesstSpiel.h"
#include "network/CSimulationsBefehlStartScreenSynchronisation.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/ISpieler.h"

#include <utility>

namespace
{
// A picture named by the host is taken only as a plain file name of the scenario pictures' folder.
bool joinenIstReinerBildName(const std::string & name)
{
  // The percent sign is refused because paths here carry placeholders such as "%SzenarioBilder%",
  // so a name must not bring its own. "wald.png" passes; "../wald.png", "c:wald.png" and the empty
  // name fail, and so does "wald..png", since two points in a row are refused anywhere in the
  // name.
  return !name.empty() && name.find_first_of("/\\%:") == std::string::npos && name.find("..") == std::string::npos;
}
} // namespace

CSpielJoinenAnzeiger::CSpielJoinenAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario,
                                           std::string schwierigkeitsGrad)
  : AFreiesSpielUndMultiPlayerGrundAnzeiger(rechteck, szenario, std::move(schwierigkeitsGrad))
{
  erstelleSpielerKnoepfe();
  erstelleSpielStartKnoepfe();
  erstelleTextAnzeigeObjekt(&mpAufgabenText, "HM_Text_SzenarioFreiesSpielBeschreibung_Siegbedingungen",
                            CUText(mpSzenarioBeschreibung->getAufgabenText()).getText(), 0x10, 0xFF000000u,
                            mcAnzahlZeilenFreiesSpielBeschreibung);
  mpTextAufgabe->setText(L"");
  // A network game, as the host's lobby calls it, not the free game of the shared panel.
  mpTextTitel->setText(CUText("Mehrspieler").getText());
  // The fifth spin button, mpSpinSiegBedingungen, is not greyed here: it can be absent, and each
  // host record greys it again if it is there.
  mpSpinUrlauberMixtur->setAusgegraut(true);
  mpSpinStartGeld->setAusgegraut(true);
  mpSpinSpielDauer->setAusgegraut(true);
  mpSpinSiegBedingungenAuswahl->setAusgegraut(true);
  // The panel owns this handler and the event gets only its raw pointer, as with the four handlers
  // below. Each must therefore live until the destructor has signed it off.
  mpSynchronisationsVerbindung =
    std::make_unique<CEreignisBehandler1<CSpielJoinenAnzeiger, CMultiPlayerSynchronisationsDatenTyp>>(
      this, &CSpielJoinenAnzeiger::StartBildschirmEinstellungsAenderung);
  CSimulationsBefehlStartScreenSynchronisation::anmeldenAnSychnronisation(mpSynchronisationsVerbindung.get());
  CMultiPlayerMenue::zeigeChatEinerNeuenLobby();
  mpSimulationsStartVerbindung =
    std::make_unique<CEreignisBehandler0<CSpielJoinenAnzeiger>>(this, &CSpielJoinenAnzeiger::wennSimulationsStart);
  CSLSimulation::anmeldenAnSimulationInitialisieren(mpSimulationsStartVerbindung.get());
  mpAusschlussVerbindung = std::make_unique<CEreignisBehandler1<CSpielJoinenAnzeiger, ISpieler *>>(
    this, &CSpielJoinenAnzeiger::SpielerWurdeAusgeschlossen);
  CSimulationsBefehlSpielerAusschliessen::anmeldenAnAusschluss(mpAusschlussVerbindung.get());
  mpSitzungsEndeVerbindung =
    std::make_unique<CEreignisBehandler0<CSpielJoinenAnzeiger>>(this, &CSpielJoinenAnzeiger::wennSitzungBeendet);
  CNetzwerkNachrichtTerminateSession::anmeldenAnSitzungBeendet(mpSitzungsEndeVerbindung.get());
  mpStartAbgelehntVerbindung =
    std::make_unique<CEreignisBehandler0<CSpielJoinenAnzeiger>>(this, &CSpielJoinenAnzeiger::wennStartAbgelehnt);
  ABefehlsVermittlerNetzwerk::anmeldenAnStartAbgelehnt(mpStartAbgelehntVerbindung.get());
}

// The handlers hold a pointer to this panel and are members, so they are destroyed only after this
// body has run. Every sign-off has to happen in here, while the pointers passed to it are still
// valid.
CSpielJoinenAnzeiger::~CSpielJoinenAnzeiger()
{
  ABefehlsVermittlerNetzwerk::abmeldenVonStartAbgelehnt(mpStartAbgelehntVerbindung.get());
  CNetzwerkNachrichtTerminateSession::abmeldenVonSitzungBeendet(mpSitzungsEndeVerbindung.get());
  CSimulationsBefehlSpielerAusschliessen::abmeldenVonAusschluss(mpAusschlussVerbindung.get());
  if (mpBereitSchalter != nullptr)
  {
    // The event belongs to the switch, so the handler is signed off before the switch is removed.
    mpBereitSchalter->getEreignisAenderungSchaltZustand().abmelden(mpBereitVerbindung.get());
    entferne(mpBereitSchalter);
    mpBereitSchalter = nullptr;
  }
  CSimulationsBefehlStartScreenSynchronisation::abmeldenVonSychnronisation(mpSynchronisationsVerbindung.get());
  entferneSpielerKnoepfe();
  CSLSimulation::abmeldenVonSimulationInitialisieren(mpSimulationsStartVerbindung.get());
}

void CSpielJoinenAnzeiger::erstelleSpielerKnoepfe()
{
  // The smaller of the two limits decides. With a maximum of 3 players and at least 3 seats, rows
  // 0 to 2 are built; the record and colour code tests for null because higher rows can be
  // missing.
  for (int i = 0; i < getSitze() && i < getMaximaleAnzahlSpieler(); ++i)
  {
    const auto sitz = static_cast<std::size_t>(i);
    erstelleSitzReihe(sitz, netzwerkSitzReihe(i),
                      std::make_unique<TBehandlerEigenInt>(this, &CSpielJoinenAnzeiger::wennSpielerGeandertWird),
                      std::make_unique<TBehandlerEigenBool>(this, &CSpielJoinenAnzeiger::wennFarbKnopfVeraendertWurde));
    // The host sets the seats; here they only show.
    mpSpinSpieler[sitz]->setAusgegraut(true);
    mpFarbSchalter[sitz]->setAusgegraut(true);
    mpSpinSpieler[sitz]->setAnzeigeTextFarbe(CMultiPlayerSzenarioAnzeiger::mcFarbeNeutral);
  }
}

void CSpielJoinenAnzeiger::entferneSpielerKnoepfe()
{
  // Runs over all mcSitze rows and not just the current maximum, so rows are found whatever the
  // maximum is when this is called.
  for (std::size_t i = 0; i < mcSitze; ++i)
    entferneSitzReihe(i);
}

void CSpielJoinenAnzeiger::erstelleSpielStartKnoepfe()
{
  mpBehandlerZurueck = std::make_unique<TBehandlerEigenBool>(this, &CSpielJoinenAnzeiger::wennKnopfJoinenAbbrechen);
  mpKnopfZurueck = erstelleBeschriftetenKnopf(platziere("HM_Kampagne_AusSzenarioZurueck"), mcOrangerKnopf,
                                              mcTC_FreiesSpielScreen_Zurueck, mpBehandlerZurueck.get(), "abbrechen",
                                              mcKnopfSchrift);

  CViewRechteck rechteck = platziere("HM_Kampagne_SzenarioStarten");
  const std::string bild = mcOrangerKnopf;
  mpBereitSchalter = new CSchalter(rechteck, bild + ".png", bild + "_an.png", mcTC_NichtBelegt, false);
  mpBereitVerbindung = std::make_unique<TBehandlerEigenBool>(this, &CSpielJoinenAnzeiger::wennKnopfBereit);
  mpBereitSchalter->getEreignisAenderungSchaltZustand().anmelden(mpBereitVerbindung.get());
  // The percentages refer to the switch's own width and height, not to the panel's: the strip
  // begins at 90 percent of the height and is 10 percent high, so on a switch 50 pixels high it
  // covers the lowest 5.
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), mpBereitSchalter->getBreite(),
                                          mpBereitSchalter->getHoehe());
  mpBereitSchalter->fuegeZu(new CKnopfUnterschrift(unterschrift, 0xFF000000u, 0, L""));
  fuegeZu(mpBereitSchalter);
  mpBereitSchalter->fuegeSchattiertenTextZu(CUText("Bereit").getText(), mcKnopfSchrift);
  // The switch's pressed picture alone hardly differs: its label says the state.
  erstelleTextAnzeigeObjekt(&mpNurGastgeberText, "HM_MultiPlayer_NurGastgeber", CUText("Lobby nur Gastgeber").getText(),
                            0x11, mcGrundFarbe, 2);
}

void CSpielJoinenAnzeiger::wennKnopfBereit(bool bereit)
{
  // The switch can still change after the lobby was left, when the network is already closed;
  // nothing may be reported then.
  if (mVerlassen)
    return;
  // The label changes at once, without waiting for the host. The colour of the player's seat
  // follows only with the host's next record, from mSpielerBereit.
  mpBereitSchalter->setSchattiertenText(CUText(bereit ? "Lobby bereit an" : "Bereit").getText());
  CLog::info(bereit ? "Lobby: bereit gemeldet" : "Lobby: nicht mehr bereit");
  CSimulationsBefehlBereitMeldung meldung(bereit);
  meldung.schickeAb();
}

void CSpielJoinenAnzeiger::wennKnopfJoinenAbbrechen(bool an)
{
  // Left once: a second release, or the exclusion of a player who has just left, sends nothing more.
  if (an || mVerlassen)
    return;
  // Set before anything is sent or closed, so that an event arriving during the steps below finds
  // the lobby already left and does not start them again.
  mVerlassen = true;
  {
    CSimulationsBefehlSpielerVerlaesstSpiel verlassen;
    verlassen.schickeAb();
  }
  // The leave command has to go out before this, as it needs the open connection. The panel is
  // only hidden afterwards and still exists, so its handlers can still be called and
  // mAbschiedsText can still be read.
  CSLNetzwerk::close();
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(false);
  setSichtbar(false);
}

void CSpielJoinenAnzeiger::wennFarbKnopfVeraendertWurde(bool) { setzeDieFarbAuswahlSchalterNeu(); }

void CSpielJoinenAnzeiger::SpielerWurdeAusgeschlossen(ISpieler * spieler)
{
  // The event names whichever player was excluded, so every other guest's exclusion ends here. The
  // local player's existence is tested before he is fetched.
  if (spieler == nullptr || !existiertLokalerSpieler() || !spieler->istGleicherSpielerWie(getLokalerSpieler()))
    return;
  CLog::info("Netzwerk: vom Host aus dem Spiel ausgeschlossen");
  verlasseMitMeldung("Lobby Sie wurden rausgeworfen");
}

void CSpielJoinenAnzeiger::verlasseMitMeldung(const char * schluessel)
{
  // The first reason stands: if the host excludes the player and then closes the game, the text
  // still speaks of the exclusion. After the player's own cancel it stays empty. Once the
  // simulation is initialised, the lobby no longer leaves this way.
  if (mVerlassen || CSLSimulation::istInitialisiert())
    return;
  CLog::warnung(std::string("Netzwerk: Lobby verlassen: ") + schluessel);
  // Stored before leaving, so the reason is already there when the panel becomes invisible.
  mAbschiedsText = CUText(schluessel).getText();
  wennKnopfJoinenAbbrechen(false);
}

void CSpielJoinenAnzeiger::wennSitzungBeendet() { verlasseMitMeldung("Der Host hat das Spiel geschlossen."); }

void CSpielJoinenAnzeiger::wennStartAbgelehnt()
{
  verlasseMitMeldung("Das Spiel des Hosts konnte hier nicht beginnen: seine Spielerliste passt nicht.");
}

void CSpielJoinenAnzeiger::wennSimulationsStart()
{
  if (CHauptMenueHinterGurndUndSteuerung * steuerung = getHauptMenueHinterGurndUndSteuerung())
    steuerung->beenden();
}

void CSpielJoinenAnzeiger::StartBildschirmEinstellungsAenderung(CMultiPlayerSynchronisationsDatenTyp daten)
{
  // The old rows go first, then the maximum changes, then the new rows are built from it. A record
  // for 2 players after one for 4 thus leaves no rows 2 and 3 behind.
  entferneSpielerKnoepfe();
  // A count outside 1 to mcSitze is ignored and the former maximum stays, so a received number
  // never drives the row arrays out of range.
  if (daten.mMaximaleSpielerAnzahl >= 1 && daten.mMaximaleSpielerAnzahl <= mcSitze)
    setMaximaleAnzahlSpieler(daten.mMaximaleSpielerAnzahl);
  erstelleSpielerKnoepfe();
  // The rebuilt colour switches stand in their first order: the names follow them, and the record's
  // order is then made from there.
  mFarben = CMultiPlayerSynchronisationsDatenTyp::getFarbNamen();
  for (std::size_t i = 0; i < mcSitze; ++i)
  {
    TSpinButton<CText> * spin = mpSpinSpieler[i];
    const int wert = daten.mSpielerWerte[i];
    // In a record, -1 means that no value is given; the row then keeps the state it was built
    // with. The same mark is used for the settings below.
    if (spin == nullptr || wert == -1)
      continue;
    spin->setWert(wert);
    spin->erneuereTextAnzeige();
    const bool computer = spin->getAktuellenWert().getText() == "Computer";
    if (existiertSimulationsParameter())
      getSimulationsParameter().setSchalter(i, computer);
    spin->setBeschriftungsText(CUText(daten.mSpielerNamen[i]).getText());
    spin->setAnzeigeTextFarbe(CMultiPlayerSzenarioAnzeiger::getFarbeDesSitzes(spin->getAktuellenWert().getText(),
                                                                             daten.mSpielerBereit[i]));
  }
  if (mpSpinSiegBedingungenAuswahl != nullptr && daten.mSiegBedingungsArt != -1)
  {
    mpSpinSiegBedingungenAuswahl->setWert(daten.mSiegBedingungsArt);
    mpSpinSiegBedingungenAuswahl->erneuereTextAnzeige();
    // Called by hand so that the panel follows the new kind of condition. The value row's pointer
    // is tested only after this call, because it may differ from before.
    wennSiegBedingungenAuswahlGeandertWird(daten.mSiegBedingungsArt);
  }
  if (mpSpinSiegBedingungen != nullptr && daten.mSiegBedingungsWert != -1)
  {
    mpSpinSiegBedingungen->setWert(daten.mSiegBedingungsWert);
    mpSpinSiegBedingungen->erneuereTextAnzeige();
  }
  // The host's panel shows no value row (its game has no victory condition): this one shows none either.
  if (daten.mSiegBedingungsWert == -1)
    entferneSiegBedingungen();
  // Tested anew, since the row may just have been removed.
  if (mpSpinSiegBedingungen != nullptr)
    mpSpinSiegBedingungen->setAusgegraut(true);
  for (auto [spin, wert] : {std::pair<CSpinButton *, int>{mpSpinSpielDauer, daten.mSpielDauer},
                            std::pair<CSpinButton *, int>{mpSpinUrlauberMixtur, daten.mUrlauberMixtur},
                            std::pair<CSpinButton *, int>{mpSpinStartGeld, daten.mStartGeld}})
    if (spin != nullptr && wert != -1)
    {
      spin->setWert(wert);
      spin->erneuereTextAnzeige();
    }
  // Needs the freshly built switches and the reset mFarben: both must describe the same order, or
  // the swaps would move the wrong icons.
  ordneFarbenWie(daten.mFarbReihenfolge);
  zeigeBilder(daten.mMapBildDateiName.getText(), daten.mSchwierigkeitsGrad);
  mpTextName->setText(CUText(daten.mSzenarioName).getText());
  mpAufgabenText->setText(CUText(daten.mAufgabenText).getText());
}

void CSpielJoinenAnzeiger::ordneFarbenWie(const std::array<std::string, mcSitze> & farben)
{
  // Row k takes its colour from the lower row that has it: the two rows' icons change places. The
  // icon of a colour is the switch built for it. A colour no lower row has, or a row without its
  // icon, ends the ordering where it is.
  const std::array<std::string, mcSitze> & namen = CMultiPlayerSynchronisationsDatenTyp::getFarbNamen();
  // Finds a switch by its colour's place in the fixed name list, not by the row it stands in now.
  // Swaps change positions on the screen but never the entries of mpFarbSchalter.
  auto icon = [this, &namen](const std::string & farbe) -> CSchalter * {
    for (std::size_t i = 0; i < mcSitze; ++i)
      if (namen[i] == farbe)
        return mpFarbSchalter[i];
    return nullptr;
  };
  // With the order A, B, C and the wanted order C, A, B, row 0 swaps with row 2 and gives C, B, A;
  // row 1 then swaps with row 2 and gives C, A, B. The last row needs no turn, as it gets the
  // colour left over.
  for (std::size_t k = 0; k + 1 < mcSitze; ++k)
  {
    if (mFarben[k] == farben[k])
      continue;
    std::size_t j = k + 1;
    while (j < mcSitze && mFarben[j] != farben[k])
      ++j;
    // A colour wanted twice ends here too: its only holder already stands in an upper row, and the
    // search looks only below row k. Rows already ordered keep their places.
    if (j == mcSitze)
      return;
    CSchalter * oben = icon(mFarben[k]);
    CSchalter * unten = icon(mFarben[j]);
    if (oben == nullptr || unten == nullptr)
      return;
    const CIntvector2D posOben = oben->getPosition();
    oben->setPosition(unten->getPosition());
    unten->setPosition(posOben);
    // The names move together with the icons, so the next round searches the order that is now on
    // the screen.
    std::swap(mFarben[k], mFarben[j]);
  }
}

void CSpielJoinenAnzeiger::zeigeBilder(const std::string & mapBild, const std::string & grad)
{
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  // The order protects the picture in use: the view lets go of it before it is recycled, and only
  // then is the new one loaded and set. An empty file name loads nothing and leaves the view
  // without a picture.
  auto ersetze = [this, grafik](CHintergrundGrafikDekorierer * anzeige, IGrafikObjekt *& bild, const std::string & datei) {
    if (anzeige != nullptr)
      anzeige->setHintergrundGrafik(nullptr);
    if (bild != nullptr && grafik != nullptr)
      grafik->recycleGrafikObjekt(bild);
    bild = nullptr;
    if (!datei.empty())
      erstelleGrafikObjekt(&bild, datei);
    if (anzeige != nullptr)
      anzeige->setHintergrundGrafik(bild);
  };
  // Cleared first, so a refused or empty name also takes away the picture of the previous record.
  mMapBild.clear();
  if (joinenIstReinerBildName(mapBild))
    mMapBild = "%SzenarioBilder%" + mapBild;
  else if (!mapBild.empty())
    CLog::warnung("Netzwerk: Kartenbild \"" + mapBild + "\" des Hosts ist kein reiner Dateiname; nicht geladen");
  ersetze(mpAnzeigeMapBild, mpGrafikMapBild, mMapBild);
  // The grade names a picture only when it is one of the known grades.
  std::string pokal = CSpielStarter::getPokalBildName("%Startmenue%szenarien/szenario_nuss_", grad);
  // A cup picture whose file is missing is treated like an unknown grade: the view is emptied and
  // no load is tried.
  if (!pokal.empty() && !CDateiName(pokal).existiertDatei())
    pokal.clear();
  ersetze(mpAnzeigePokal, mpGrafikPokal, pokal);
}
