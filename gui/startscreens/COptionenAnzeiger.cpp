/*
 * Builds the options page and carries its values into the settings held by CHelfer. There are two
 * paths: the volume spins have handlers that act and save on each change, while the other four
 * spins are read when wennKnopfAnwenden runs. That method compares them with the stored settings,
 * saves once if something differs, and then either signals a rebuild of the program or returns to
 * the main menu.
 */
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
  // Each handler is unregistered before it is freed, so that no event is left holding a pointer to
  // a deleted object.
  mpKnopfAnwenden->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerAnwenden.get());
  mpBehandlerAnwenden.reset();
  // The four spins that wait for the apply button have no handler and are skipped by the test.
  for (SSpinner * spinner : {&mDetail, &mAufloesung, &mFarbtiefe, &mGeforce6, &mLautstaerkeMusik, &mLautstaerkeSound})
    if (spinner->mpBehandler)
    {
      spinner->mpSpin->getEreignisAenderungWert().abmelden(spinner->mpBehandler.get());
      spinner->mpBehandler.reset();
    }
}

// schluessel selects the spin's place and liste its choices; they differ for the volume spins,
// which borrow another page's lists. A null methode creates a spin without a handler, whose value
// has to be fetched later. An obereGrenze of 0 or less leaves the spin's upper limit untouched.
void COptionenAnzeiger::erstelleSpinButton(SSpinner & spinner, const std::string & schluessel,
                                           const std::string & liste, const std::string & textSchluessel,
                                           void (COptionenAnzeiger::*methode)(int), int wert, int obereGrenze)
{
  CViewRechteck rechteck(getRechteck(schluessel), getGroesse());
  spinner.mpSpin = new TSpinButton<int>(rechteck, mcOptionenBilder, "pfeilbutton_rechts.png",
                                        "pfeilbutton_rechts_an.png", "pfeilbutton_links.png",
                                        "pfeilbutton_links_an.png", mcTC_NichtBelegt, liste);
  spinner.mpSpin->setBeschriftungsText(L"");
  if (methode != nullptr)
  {
    spinner.mpBehandler = std::make_unique<TSpinBehandler>(this, methode);
    spinner.mpSpin->getEreignisAenderungWert().anmelden(spinner.mpBehandler.get());
  }
  spinner.mpSpin->setDefaultWert(wert);
  if (obereGrenze > 0)
    spinner.mpSpin->setObereGrenze(obereGrenze);
  fuegeZu(spinner.mpSpin);
  erstelleTextAnzeigeObjekt(&spinner.mpText, textSchluessel, CUText(textSchluessel).getText(), 0x20, 0xFF000000u, 1);
}

void COptionenAnzeiger::erstelleSteuerung()
{
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_Optionen_Ueberschrift",
                            CUText("HM_Optionen_Ueberschrift").getText(), 1, 0xFFFFFFFFu, 3);

  mpBehandlerAnwenden = std::make_unique<TKnopfBehandler>(this, &COptionenAnzeiger::wennKnopfAnwenden);
  mpKnopfAnwenden = erstelleBeschriftetenKnopf(CViewRechteck(getRechteck("HM_Optionen_Anwenden"), getGroesse()),
                                               mcOrangerKnopf, mcTC_Enter, mpBehandlerAnwenden.get(),
                                               "HM_Optionen_Anwenden", "KNOPF_Standard_Schrift_Auf_Knopf");

  // Detail, resolution, colour depth and the compatibility switch wait for the apply button.
  erstelleSpinButton(mDetail, "HM_Optionen_DetailSpin", "HM_Optionen_DetailSpin", "HM_Optionen_DetailText", nullptr,
                     CHelfer::mDetailStufe);
  erstelleSpinButton(mAufloesung, "HM_Optionen_AufloesungSpin", "HM_Optionen_AufloesungSpin",
                     "HM_Optionen_AufloesungText", nullptr, getAufloesungAlsInt());
  // The two flag spins count in reverse: position 0 means the flag is set, position 1 that it is
  // not. wendeFlagAn relies on the same order.
  erstelleSpinButton(mFarbtiefe, "HM_Optionen_FarbtiefeSpin", "HM_Optionen_FarbtiefeSpin", "HM_Optionen_FarbtiefeText",
                     nullptr, CHelfer::istGlobalesFlagGesetzt("NiedrigeFarbtiefe") ? 0 : 1);
  erstelleSpinButton(mGeforce6, "HM_Optionen_Geforce6Spin", "HM_Optionen_Geforce6Spin", "HM_Optionen_Geforce6Text",
                     nullptr, CHelfer::istGlobalesFlagGesetzt("Geforce6") ? 0 : 1);
  // The volume lists are those of the in-game options page, in steps of ten per cent.
  erstelleSpinButton(mLautstaerkeMusik, "HM_Optionen_LautstaerkeMusikSpin", "IG_Tukan_LautstaerkeMusik_Spin",
                     "HM_Optionen_LautstaerkeMusikText", &COptionenAnzeiger::wennLautstaerkeMusikVeraendert,
                     CHelfer::mLautstaerkeMusik / 10, 10);
  // Stored volumes are percentages and the spin counts tens, so 70 appears as step 7 and the limit
  // 10 stands for 100. Integer division rounds down: 75 also appears as step 7.
  erstelleSpinButton(mLautstaerkeSound, "HM_Optionen_LautstaerkeSoundSpin", "IG_Tukan_LautstaerkeSound_Spin",
                     "HM_Optionen_LautstaerkeSoundText", &COptionenAnzeiger::wennLautstaerkeSoundVeraendert,
                     CHelfer::mLautstaerkeSound / 10, 10);
}

int COptionenAnzeiger::getAufloesungAlsInt()
{
  // Width and height must both match the same table entry. A resolution that is not in the table
  // is shown as entry 0.
  for (int i = 0; i < mcAnzahlAufloesungen; ++i)
    if (CHelfer::mAufloesungX == mcAufloesungX[i] && CHelfer::mAufloesungY == mcAufloesungY[i])
      return i;
  return 0;
}

int COptionenAnzeiger::getNeueAufloesungX() const
{
  const int i = mAufloesung.mpSpin->getWert();
  // The fallback pairs with the 768 in getNeueAufloesungY. Both methods test the same index, so
  // width and height come from one table entry or both from the fallback.
  return i >= 0 && i < mcAnzahlAufloesungen ? mcAufloesungX[i] : 1024;
}

int COptionenAnzeiger::getNeueAufloesungY() const
{
  const int i = mAufloesung.mpSpin->getWert();
  return i >= 0 && i < mcAnzahlAufloesungen ? mcAufloesungY[i] : 768;
}

// Brings the flag in line with a spin position and reports whether it changed. A set flag with
// position 1 is switched off, and a cleared flag with position 0 is switched on. Set with 0 or
// cleared with 1 already agree and give false, which spares the caller a save.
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
  // The event reports both switch states; acting on false alone applies the options once per press
  // and release.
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
  if (CHelfer::mDetailStufe != mDetail.mpSpin->getWert())
  {
    CHelfer::setDetailStufe(mDetail.mpSpin->getWert());
    detail = true;
  }
  // Both calls stand in statements of their own. Joined by || in the condition below, the second
  // flag would not be applied whenever an earlier term was true.
  const bool farbtiefe = wendeFlagAn("NiedrigeFarbtiefe", mFarbtiefe.mpSpin->getWert());
  const bool geforce6 = wendeFlagAn("Geforce6", mGeforce6.mpSpin->getWert());
  if (aufloesung || detail || farbtiefe || geforce6)
    CHelfer::speicherKonfiguration();
  // A new resolution or colour depth leaves the page through the rebuild flag, without a change of
  // menu. A change of detail or of "Geforce6" alone takes the ordinary way back to the main menu.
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

// The engines are switched on or off when the volume crosses zero. From 30 to step 0 they are
// switched off, from 0 to step 4 switched on, and from 30 to step 5 just the volume changes. The
// comparison needs the old stored value, so setLautstaerkeMusik has to come after it.
void COptionenAnzeiger::wennLautstaerkeMusikVeraendert(int wert)
{
  // The main program registers the engines before the start screens run; a run without sound
  // (tests, a failed start) has none.
  const bool schalten = (wert == 0) != (CHelfer::mLautstaerkeMusik == 0);
  for (IMusikEngine * engine : {CTonEngine::Musik(), CTonEngine::Athmo()})
    if (engine != nullptr && schalten)
      engine->setMusikZustand(wert != 0);
  // The volume is set on every change, after any switching; step 7 becomes 70 per cent. Music and
  // ambience share this one setting.
  for (IMusikEngine * engine : {CTonEngine::Musik(), CTonEngine::Athmo()})
    if (engine != nullptr)
      engine->setVolume(CIntProzentWert(10 * wert));
  CHelfer::setLautstaerkeMusik(10 * wert);
  CHelfer::speicherKonfiguration();
}

void COptionenAnzeiger::wennLautstaerkeSoundVeraendert(int wert)
{
  // Without a sound engine the block is skipped, but the chosen volume is still stored and saved
  // below.
  if (ISoundEngine * sound = CTonEngine::Sound())
  {
    // As with the music, this compares with the old stored value and has to run before
    // setLautstaerkeSound overwrites it.
    if ((wert == 0) != (CHelfer::mLautstaerkeSound == 0))
      sound->setSoundZustand(wert != 0);
    sound->setVolume(CIntProzentWert(10 * wert));
  }
  CHelfer::setLautstaerkeSound(10 * wert);
  CHelfer::speicherKonfiguration();
}
