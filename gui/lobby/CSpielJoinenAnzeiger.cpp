#include "gui/lobby/CSpielJoinenAnzeiger.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlBereitMeldung.h"
#include "network/CSimulationsBefehlSpielerVerlaesstSpiel.h"
#include "simulation/core/CSzenarioBeschreibung.h"

#include <utility>

CSpielJoinenAnzeiger::CSpielJoinenAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario,
                                           std::string schwierigkeitsGrad)
  : AFreiesSpielUndMultiPlayerGrundAnzeiger(rechteck, szenario, std::move(schwierigkeitsGrad))
{
  erstelleSpielStartKnoepfe();
  erstelleTextAnzeigeObjekt(&mpAufgabenText, "HM_Text_SzenarioFreiesSpielBeschreibung_Siegbedingungen",
                            CUText(mpSzenarioBeschreibung->getAufgabenText()).getText(), 0x10, 0xFF000000u,
                            mcAnzahlZeilenFreiesSpielBeschreibung);
  mpTextAufgabe->setText(L"");
  mpSpinUrlauberMixtur->setAusgegraut(true);
  mpSpinStartGeld->setAusgegraut(true);
  mpSpinSpielDauer->setAusgegraut(true);
  mpSpinSiegBedingungenAuswahl->setAusgegraut(true);
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(true);
}

CSpielJoinenAnzeiger::~CSpielJoinenAnzeiger()
{
  if (mpBereitSchalter != nullptr)
  {
    mpBereitSchalter->getEreignisAenderungSchaltZustand().abmelden(mpBereitVerbindung.get());
    entferne(mpBereitSchalter);
    mpBereitSchalter = nullptr;
  }
}

void CSpielJoinenAnzeiger::erstelleSpielStartKnoepfe()
{
  const std::string ordner = "%Startmenue%allgemein/";
  mpKnopfZurueck = new CKnopf(platziere("HM_Kampagne_AusSzenarioZurueck"), ordner + "hauptmenue_knopf_orange.png",
                              ordner + "hauptmenue_knopf_orange_an.png", mcTC_FreiesSpielScreen_Zurueck, true, false);
  mpBehandlerZurueck = std::make_unique<TBehandlerEigenBool>(this, &CSpielJoinenAnzeiger::wennKnopfJoinenAbbrechen);
  mpKnopfZurueck->getEreignisAenderungSchaltZustand().anmelden(mpBehandlerZurueck.get());
  CRechteck feld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), mpKnopfZurueck->getBreite(),
                                  mpKnopfZurueck->getHoehe());
  mpKnopfZurueck->fuegeTexteFeldZu(feld, L"");
  fuegeZu(mpKnopfZurueck);
  mpKnopfZurueck->fuegeSchattiertenTextZu(CUText("abbrechen").getText(), "HM_Kampagne_SzenarioStartenText");

  CViewRechteck rechteck = platziere("HM_Kampagne_SzenarioStarten");
  mpBereitSchalter = new CSchalter(rechteck, ordner + "hauptmenue_knopf_orange.png",
                                   ordner + "hauptmenue_knopf_orange_an.png", mcTC_NichtBelegt, false);
  mpBereitVerbindung = std::make_unique<TBehandlerEigenBool>(this, &CSpielJoinenAnzeiger::wennKnopfBereit);
  mpBereitSchalter->getEreignisAenderungSchaltZustand().anmelden(mpBereitVerbindung.get());
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), mpBereitSchalter->getBreite(),
                                          mpBereitSchalter->getHoehe());
  mpBereitSchalter->fuegeZu(new CKnopfUnterschrift(unterschrift, 0xFF000000u, 0, L""));
  fuegeZu(mpBereitSchalter);
  mpBereitSchalter->fuegeSchattiertenTextZu(CUText("Bereit").getText(), "HM_Kampagne_SzenarioStartenText");
}

void CSpielJoinenAnzeiger::wennKnopfBereit(bool bereit)
{
  CSimulationsBefehlBereitMeldung meldung(bereit);
  meldung.schickeAb();
}

void CSpielJoinenAnzeiger::wennKnopfJoinenAbbrechen(bool an)
{
  if (an)
    return;
  {
    CSimulationsBefehlSpielerVerlaesstSpiel verlassen;
    verlassen.schickeAb();
  }
  CSLNetzwerk::close();
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(false);
  setSichtbar(false);
}
