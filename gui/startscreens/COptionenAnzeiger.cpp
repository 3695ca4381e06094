#include "gui/startscreens/COptionenAnzeiger.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CIntProzentWert.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "gui/startscreens/COptionenMenue.h"
#include "sound/CTonEngine.h"
#include "sound/IMusikEngine.h"
#include "sound/ISoundEngine.h"

namespace
{
const std::string mcOptionenBilder = "%Startmenue%allgemein/";
} // namespace

COptionenAnzeiger::COptionenAnzeiger(const CViewRechteck & rechteck) : AUnterMenue(rechteck) { erstelleSteuerung(); }

COptionenAnzeiger::~COptionenAnzeiger()
{
  mpKnopfAnwenden->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerAnwenden.get());
  mpBehandlerAnwenden.reset();
  const std::pair<TSpinButton<int> *, std::unique_ptr<TSpinBehandler> *> spinner[] = {
    {mpSpinDetail, &mpBehandlerDetail},
    {mpSpinAufloesung, &mpBehandlerAufloesung},
    {mpSpinFarbtiefe, &mpBehandlerFarbtiefe},
    {mpSpinLautstaerkeMusik, &mpBehandlerLautstaerkeMusik},
    {mpSpinLautstaerkeSound, &mpBehandlerLautstaerkeSound},
    {mpSpinGeforce6, &mpBehandlerGeforce6}};
  for (const auto & [spin, behandler] : spinner)
  {
    spin->getEreignisAenderungWert().abmelden(behandler->get());
    behandler->reset();
  }
}

TSpinButton<int> * COptionenAnzeiger::erstelleSpinButton(const std::string & schluessel, const std::string & liste,
                                                         const std::string & textSchluessel,
                                                         std::unique_ptr<TSpinBehandler> & behandler,
                                                         void (COptionenAnzeiger::*methode)(int), int wert,
                                                         CTextFeld ** text)
{
  CViewRechteck rechteck(getRechteck(schluessel), getGroesse());
  auto * spin = new TSpinButton<int>(rechteck, mcOptionenBilder, "pfeilbutton_rechts.png", "pfeilbutton_rechts_an.png",
                                     "pfeilbutton_links.png", "pfeilbutton_links_an.png", mcTC_NichtBelegt, liste);
  spin->setBeschriftungsText(L"");
  behandler = std::make_unique<TSpinBehandler>(this, methode);
  spin->getEreignisAenderungWert().anmelden(behandler.get());
  spin->setDefaultWert(wert);
  if (methode == &COptionenAnzeiger::wennLautstaerkeMusikVeraendert ||
      methode == &COptionenAnzeiger::wennLautstaerkeSoundVeraendert)
    spin->setObereGrenze(10);
  fuegeZu(spin);
  erstelleTextAnzeigeObjekt(text, textSchluessel, CUText(textSchluessel).getText(), 0x20, 0xFF000000u, 1);
  return spin;
}

void COptionenAnzeiger::erstelleSteuerung()
{
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_Optionen_Ueberschrift",
                            CUText("HM_Optionen_Ueberschrift").getText(), 1, 0xFFFFFFFFu, 3);

  mpKnopfAnwenden = new CKnopf(CViewRechteck(getRechteck("HM_Optionen_Anwenden"), getGroesse()),
                               mcOptionenBilder + "hauptmenue_knopf_orange.png",
                               mcOptionenBilder + "hauptmenue_knopf_orange_an.png", mcTC_NichtBelegt, true, false);
  mpBehandlerAnwenden = std::make_unique<TKnopfBehandler>(this, &COptionenAnzeiger::wennKnopfAnwenden);
  mpKnopfAnwenden->getEreignisAenderungSchaltZustand().anmelden(mpBehandlerAnwenden.get());
  CRechteck feld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), mpKnopfAnwenden->getBreite(),
                                  mpKnopfAnwenden->getHoehe());
  mpKnopfAnwenden->fuegeTexteFeldZu(feld, L"");
  fuegeZu(mpKnopfAnwenden);
  mpKnopfAnwenden->fuegeSchattiertenTextZu(CUText("HM_Optionen_Anwenden").getText(),
                                           "KNOPF_Standard_Schrift_Auf_Knopf");

  mpSpinDetail = erstelleSpinButton("HM_Optionen_DetailSpin", "HM_Optionen_DetailSpin", "HM_Optionen_DetailText",
                                    mpBehandlerDetail, &COptionenAnzeiger::wennDetailVeraendert, CHelfer::mDetailStufe,
                                    &mpTextDetail);
  mpSpinAufloesung = erstelleSpinButton("HM_Optionen_AufloesungSpin", "HM_Optionen_AufloesungSpin",
                                        "HM_Optionen_AufloesungText", mpBehandlerAufloesung,
                                        &COptionenAnzeiger::wennAufloesungVeraendert, getAufloesungAlsInt(),
                                        &mpTextAufloesung);
  mpSpinFarbtiefe = erstelleSpinButton("HM_Optionen_FarbtiefeSpin", "HM_Optionen_FarbtiefeSpin",
                                       "HM_Optionen_FarbtiefeText", mpBehandlerFarbtiefe,
                                       &COptionenAnzeiger::wennFarbtiefeVeraendert,
                                       CHelfer::istGlobalesFlagGesetzt("NiedrigeFarbtiefe") ? 0 : 1, &mpTextFarbtiefe);
  mpSpinGeforce6 = erstelleSpinButton("HM_Optionen_Geforce6Spin", "HM_Optionen_Geforce6Spin",
                                      "HM_Optionen_Geforce6Text", mpBehandlerGeforce6,
                                      &COptionenAnzeiger::wennGeforce6Veraendert,
                                      CHelfer::istGlobalesFlagGesetzt("Geforce6") ? 0 : 1, &mpTextGeforce6);
  // The volume lists are those of the in-game options page.
  mpSpinLautstaerkeMusik =
    erstelleSpinButton("HM_Optionen_LautstaerkeMusikSpin", "IG_Tukan_LautstaerkeMusik_Spin",
                       "HM_Optionen_LautstaerkeMusikText", mpBehandlerLautstaerkeMusik,
                       &COptionenAnzeiger::wennLautstaerkeMusikVeraendert, CHelfer::mLautstaerkeMusik / 10,
                       &mpTextLautstaerkeMusik);
  mpSpinLautstaerkeSound =
    erstelleSpinButton("HM_Optionen_LautstaerkeSoundSpin", "IG_Tukan_LautstaerkeSound_Spin",
                       "HM_Optionen_LautstaerkeSoundText", mpBehandlerLautstaerkeSound,
                       &COptionenAnzeiger::wennLautstaerkeSoundVeraendert, CHelfer::mLautstaerkeSound / 10,
                       &mpTextLautstaerkeSound);
}

int COptionenAnzeiger::getAufloesungAlsInt()
{
  for (int i = 0; i < mcAnzahlAufloesungen; ++i)
    if (CHelfer::mAufloesungX == mcAufloesungX[i] && CHelfer::mAufloesungY == mcAufloesungY[i])
      return i;
  return 0;
}

int COptionenAnzeiger::getNeueAufloesungX() const
{
  const int i = mpSpinAufloesung->getWert();
  return i >= 0 && i < mcAnzahlAufloesungen ? mcAufloesungX[i] : 1024;
}

int COptionenAnzeiger::getNeueAufloesungY() const
{
  const int i = mpSpinAufloesung->getWert();
  return i >= 0 && i < mcAnzahlAufloesungen ? mcAufloesungY[i] : 768;
}

bool COptionenAnzeiger::wendeFlagAn(const char * flag, int wert)
{
  const bool an = CHelfer::istGlobalesFlagGesetzt(flag);
  if (an && wert == 1)
  {
    CHelfer::schalteGlobalesFlagAus(flag);
    return true;
  }
  if (!an && wert == 0)
  {
    CHelfer::schalteGlobalesFlagEin(flag);
    return true;
  }
  return false;
}

void COptionenAnzeiger::wennKnopfAnwenden(bool zustand)
{
  if (zustand)
    return;
  bool aufloesung = false;
  if (CHelfer::mAufloesungX != getNeueAufloesungX() || CHelfer::mAufloesungY != getNeueAufloesungY())
  {
    CHelfer::mAufloesungX = getNeueAufloesungX();
    CHelfer::mAufloesungY = getNeueAufloesungY();
    aufloesung = true;
  }
  bool detail = false;
  if (CHelfer::mDetailStufe != mpSpinDetail->getWert())
  {
    CHelfer::setDetailStufe(mpSpinDetail->getWert());
    detail = true;
  }
  const bool farbtiefe = wendeFlagAn("NiedrigeFarbtiefe", mpSpinFarbtiefe->getWert());
  const bool geforce6 = wendeFlagAn("Geforce6", mpSpinGeforce6->getWert());
  if (aufloesung || detail || farbtiefe || geforce6)
    CHelfer::speicherKonfiguration();
  if (aufloesung || farbtiefe)
  {
    CLog::info("Optionen: neue Aufloesung " + std::to_string(CHelfer::mAufloesungX) + " x " +
               std::to_string(CHelfer::mAufloesungY) + ", das Programm baut alles neu auf");
    CPavrinManager::setAufloesungGeaendert(true);
    return;
  }
  if (COptionenMenue * menue = getOptionenMenue())
    menue->wechsleMenue(CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);
}

void COptionenAnzeiger::wennDetailVeraendert(int) {}
void COptionenAnzeiger::wennAufloesungVeraendert(int) {}
void COptionenAnzeiger::wennFarbtiefeVeraendert(int) {}
void COptionenAnzeiger::wennGeforce6Veraendert(int) {}

void COptionenAnzeiger::wennLautstaerkeMusikVeraendert(int wert)
{
  // The main program registers the engines before the start screens run; a run without sound
  // (tests, a failed start) has none.
  const bool schalten = (wert == 0) != (CHelfer::mLautstaerkeMusik == 0);
  for (IMusikEngine * engine : {CTonEngine::Musik(), CTonEngine::Athmo()})
    if (engine != nullptr && schalten)
      engine->setMusikZustand(wert != 0);
  for (IMusikEngine * engine : {CTonEngine::Musik(), CTonEngine::Athmo()})
    if (engine != nullptr)
      engine->setVolume(CIntProzentWert(10 * wert));
  CHelfer::setLautstaerkeMusik(10 * wert);
  CHelfer::speicherKonfiguration();
}

void COptionenAnzeiger::wennLautstaerkeSoundVeraendert(int wert)
{
  if (ISoundEngine * sound = CTonEngine::Sound())
  {
    if ((wert == 0) != (CHelfer::mLautstaerkeSound == 0))
      sound->setSoundZustand(wert != 0);
    sound->setVolume(CIntProzentWert(10 * wert));
  }
  CHelfer::setLautstaerkeSound(10 * wert);
  CHelfer::speicherKonfiguration();
}
