#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "network/CSLNetzwerk.h"
#include "simulation/core/CSzenarioBeschreibung.h"

#include <utility>

CMultiPlayerSzenarioAnzeiger::CMultiPlayerSzenarioAnzeiger(const CViewRechteck & rechteck,
                                                           CSzenarioBeschreibung * szenario,
                                                           std::string schwierigkeitsGrad)
  : AFreiesSpielUndMultiPlayerGrundAnzeiger(rechteck, szenario, std::move(schwierigkeitsGrad))
{
  erstelleSpielStartKnoepfe();
  std::string name = CHelfer::ladeNamen();
  if (name.empty())
    name = "HostSpieler";
  erstelleTextAnzeigeObjekt(&mpAufgabenText, "HM_Text_SzenarioFreiesSpielBeschreibung_Siegbedingungen",
                            CUText(mpSzenarioBeschreibung->getAufgabenText()).getText(), 0x10, 0xFF000000u,
                            mcAnzahlZeilenFreiesSpielBeschreibung);
  mpTextAufgabe->setText(L"");
  mpTextTitel->setText(CUText("Mehrspieler").getText());
  mpSpielerInfo = std::make_unique<CPlayerInfo>(name);
  const HRESULT ergebnis = CSLNetzwerk::host(*mpSpielerInfo, *mpSzenarioBeschreibung);
  melde(ergebnis == 0 ? "Game created." : "Fehler!");
  if (ergebnis != 0)
    CLog::fehler("Netzwerk: das Spiel \"" + mpSzenarioBeschreibung->getName().getText() +
                 "\" konnte nicht eroeffnet werden");
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(true);
}

CMultiPlayerSzenarioAnzeiger::~CMultiPlayerSzenarioAnzeiger() = default;

void CMultiPlayerSzenarioAnzeiger::erstelleSpielStartKnoepfe()
{
  auto knopf = [this](CKnopf ** ziel, std::unique_ptr<CEreignisVerbindung1<bool>> & behandler,
                      const char * schluessel, int taste, void (CMultiPlayerSzenarioAnzeiger::*methode)(bool),
                      const char * beschriftung) {
    const std::string ordner = "%Startmenue%allgemein/";
    *ziel = new CKnopf(platziere(schluessel), ordner + "hauptmenue_knopf_orange.png",
                       ordner + "hauptmenue_knopf_orange_an.png", taste, true, false);
    behandler = std::make_unique<TBehandlerEigenBool>(this, methode);
    (*ziel)->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
    CRechteck feld =
      ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), (*ziel)->getBreite(), (*ziel)->getHoehe());
    (*ziel)->fuegeTexteFeldZu(feld, L"");
    fuegeZu(*ziel);
    (*ziel)->fuegeSchattiertenTextZu(CUText(beschriftung).getText(), "HM_Kampagne_SzenarioStartenText");
  };
  knopf(&mpKnopfStarten, mpBehandlerStarten, "HM_Kampagne_SzenarioStarten", mcTC_FreiesSpielScreen_Starten,
        &CMultiPlayerSzenarioAnzeiger::wennKnopfMultiPlayerStarten, "Starten");
  knopf(&mpKnopfZurueck, mpBehandlerZurueck, "HM_Kampagne_AusSzenarioZurueck", mcTC_FreiesSpielScreen_Zurueck,
        &CMultiPlayerSzenarioAnzeiger::wennKnopfVomMultiPlayerSzenarioZurueck, "Zurueck");
  mpKnopfStarten->setAusgegraut(true);
}

void CMultiPlayerSzenarioAnzeiger::wennKnopfMultiPlayerStarten(bool an)
{
  if (!an)
    CLog::warnung("Netzwerk: der Start eines Netzwerkspiels ist noch nicht moeglich");
}

void CMultiPlayerSzenarioAnzeiger::wennKnopfVomMultiPlayerSzenarioZurueck(bool an)
{
  if (an)
    return;
  CSLNetzwerk::terminateSession();
  // A terminated session object can neither host nor join again, and the host's broker would stay
  // installed: closing gives both back for the next game from this menu.
  CSLNetzwerk::close();
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(false);
  setSichtbar(false);
}
