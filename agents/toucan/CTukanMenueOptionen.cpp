/*
 * Offers two volume selectors, one for music and one for effects. They count in steps from 0 to
 * 10, while the configuration and the sound engines work with 0 to 100, so values are divided by
 * ten on the way in and multiplied on the way out. A change runs from the selector through its
 * handler to the engines, then into the stored setting and the saved configuration.
 */
#include "agents/toucan/CTukanMenueOptionen.h"

#include "agents/toucan/TukanSeitenHilfe.h"
#include "foundation/CHelfer.h"
#include "foundation/CIntProzentWert.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/TSpinButton.h"
#include "sound/CTonEngine.h"
#include "sound/IMusikEngine.h"
#include "sound/ISoundEngine.h"

CTukanMenueOptionen::CTukanMenueOptionen(const CViewRechteck & rechteck) : AAgentenUnterMenue(rechteck)
{
  erstelleGrafikObjekt(&mpReiterUeberschriftGrafik, "%Ingamemenue%allgemein/reiter_ueberschrift.png");
  erstelleGrafikAnzeigeObjekt(&mpReiterUeberschriftAnzeige, "IG_Tukan_Reiter_Ueberschrift_back",
                              mpReiterUeberschriftGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpReiterUeberschrift, "IG_Tukan_Reiter_Ueberschrift_text",
                            CUText("Soundoptionen").getText(), 0x21, 0xFFFFFFFFu, 1);
  mpMusikSpinButton = erstelleLautstaerkeSpinButton("IG_Tukan_LautstaerkeMusik_Spin", CHelfer::mLautstaerkeMusik,
                                                    mpBehandlerMusik,
                                                    &CTukanMenueOptionen::wennLautstaerkeMusikVeraendert);
  erstelleTextAnzeigeObjekt(&mpMusikText, "IG_Tukan_LautstaerkeMusik_Text",
                            CUText("IG_Tukan_LautstaerkeMusik_Text").getText(), 0x22, 0xFFFFFFFFu, 1);
  mpSoundSpinButton = erstelleLautstaerkeSpinButton("IG_Tukan_LautstaerkeSound_Spin", CHelfer::mLautstaerkeSound,
                                                    mpBehandlerSound,
                                                    &CTukanMenueOptionen::wennLautstaerkeSoundVeraendert);
  erstelleTextAnzeigeObjekt(&mpSoundText, "IG_Tukan_LautstaerkeSound_Text",
                            CUText("IG_Tukan_LautstaerkeSound_Text").getText(), 0x22, 0xFFFFFFFFu, 1);
  erstelleGrafikObjekt(&mpMusikGrafik, "%Ingamemenue%tukan/knopf_musik.png");
  erstelleGrafikAnzeigeObjekt(&mpMusikAnzeige, "IG_Tukan_Musik_Button", mpMusikGrafik, nullptr);
  erstelleGrafikObjekt(&mpSoundGrafik, "%Ingamemenue%tukan/knopf_sound.png");
  erstelleGrafikAnzeigeObjekt(&mpSoundAnzeige, "IG_Tukan_Sound_Button", mpSoundGrafik, nullptr);
}

// Makes one selector, ties it to the given method and adds it to the page. The page owns the
// handler through `behandler`; the selector's event has only its pointer.
TSpinButton<int> * CTukanMenueOptionen::erstelleLautstaerkeSpinButton(
  const std::string & schluessel, int lautstaerke,
  std::unique_ptr<CEreignisBehandler1<CTukanMenueOptionen, int>> & behandler, void (CTukanMenueOptionen::*methode)(int))
{
  CViewRechteck rechteck = platziere(schluessel);
  auto * spin = new TSpinButton<int>(rechteck, "%Ingamemenue%tukan/", "pfeilbutton_rechts.png",
                                     "pfeilbutton_rechts_an.png", "pfeilbutton_links.png", "pfeilbutton_links_an.png",
                                     mcTC_NichtBelegt, schluessel);
  spin->setBeschriftungsText(L"");
  spin->setAuswahlTextAnzeigeFarbe(0xFFFFFFFFu); // the pages write white
  behandler = std::make_unique<CEreignisBehandler1<CTukanMenueOptionen, int>>(this, methode);
  spin->getEreignisAenderungWert().anmelden(behandler.get());
  // Whole-number division drops what lies between two steps: a stored 70 shows as 7, a stored 55
  // as 5.
  spin->setDefaultWert(lautstaerke / 10);
  spin->setObereGrenze(10);
  fuegeZu(spin);
  return spin;
}

// The handlers come off the events before they are deleted, while the selectors still exist. The
// constructor makes both selectors in every case, so they need no null check.
CTukanMenueOptionen::~CTukanMenueOptionen()
{
  mpMusikSpinButton->getEreignisAenderungWert().abmelden(mpBehandlerMusik.get());
  mpBehandlerMusik.reset();
  mpSoundSpinButton->getEreignisAenderungWert().abmelden(mpBehandlerSound.get());
  mpBehandlerSound.reset();
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  gibTukanBildZurueck(*this, grafik, mpReiterUeberschriftAnzeige, mpReiterUeberschriftGrafik);
  gibTukanBildZurueck(*this, grafik, mpMusikAnzeige, mpMusikGrafik);
  gibTukanBildZurueck(*this, grafik, mpSoundAnzeige, mpSoundGrafik);
}

// Music and atmosphere share this one setting. Either engine may be missing; the setting is stored
// and saved all the same.
void CTukanMenueOptionen::wennLautstaerkeMusikVeraendert(int wert)
{
  IMusikEngine * musik = CTonEngine::Musik();
  IMusikEngine * athmo = CTonEngine::Athmo();
  // True only when crossing between silence and sound: from 30 to step 0, or from 0 to step 4, but
  // not from 30 to step 4. It compares with the old setting, so it must be worked out before
  // setLautstaerkeMusik overwrites that.
  const bool schalten = (wert == 0) != (CHelfer::mLautstaerkeMusik == 0);
  for (IMusikEngine * engine : {musik, athmo})
  {
    if (engine == nullptr)
      continue;
    if (schalten)
      engine->setMusikZustand(wert != 0);
  }
  // The volume follows in a second round, once both engines have been switched on or off.
  for (IMusikEngine * engine : {musik, athmo})
    if (engine != nullptr)
      engine->setVolume(CIntProzentWert(wert * 10));
  CHelfer::setLautstaerkeMusik(wert * 10);
  CHelfer::speicherKonfiguration();
  CLog::info("Tukanmenue: Musiklautstaerke " + std::to_string(CHelfer::mLautstaerkeMusik));
}

// The same for effects, with a single engine: step 4 sets a volume of 40.
void CTukanMenueOptionen::wennLautstaerkeSoundVeraendert(int wert)
{
  ISoundEngine * sound = CTonEngine::Sound();
  if (sound != nullptr)
  {
    // Reads the old setting, so it has to stand before setLautstaerkeSound; afterwards both sides
    // would agree and the engine would not be switched.
    if ((wert == 0) != (CHelfer::mLautstaerkeSound == 0))
      sound->setSoundZustand(wert != 0);
    sound->setVolume(CIntProzentWert(wert * 10));
  }
  // Runs without a sound engine too, so the choice is kept in the configuration.
  CHelfer::setLautstaerkeSound(wert * 10);
  CHelfer::speicherKonfiguration();
  CLog::info("Tukanmenue: Effektlautstaerke " + std::to_string(CHelfer::mLautstaerkeSound));
}
