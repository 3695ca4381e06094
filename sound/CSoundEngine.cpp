/*
 * Turns sound names into playing DirectMusic segments and reports when they have ended. A list
 * fills mSounds; playSound looks the name up there, notes the start in mAbgespielt and starts the
 * segment, loading it if need be. The ground clock drives AbgespielteSoundsAufraeumen, which asks
 * whether the noted sounds still play and hands the ended ones to erledigeEnden, where the end
 * event fires, on-demand segments go back and the notes are removed. Entries may share a segment
 * without counting it, so a release first makes sure that no other entry holds it or that it
 * happens once.
 */
#include "sound/CSoundEngine.h"

#include "foundation/CDatei.h"
#include "foundation/CEreignis0.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/Textumwandlung.h"
#include "platform/dmusic/DirectMusic.h"
#include "platform/windows/Meldungsfenster.h"
#include "sound/CLautstaerkeTabelle.h"

#include <algorithm>
#include <istream>
#include <locale>
#include <set>

namespace
{
constexpr std::uint32_t mcSoundTaktPeriode = 5;
constexpr std::size_t mcMaxSoundPfadLaenge = 260; // terminator included
} // namespace

CSoundEngine::CSoundEngine()
{
  // COM has to be initialised before the objects below are created; the destructor balances this
  // after the last Release.
  CoInitialize(nullptr);
  void * objekt = nullptr;
  if (CoCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC, IID_IDirectMusicPerformance8, &objekt) != S_OK)
    setSoundZustand(false);
  mpPerformance = static_cast<IDirectMusicPerformance8 *>(objekt);
  if (mpPerformance && mpPerformance->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_DYNAMIC_STEREO, 64,
                                                DMUS_AUDIOF_ALL, nullptr) != S_OK)
  {
    // Called while mpPerformance is still live, because switching off also runs stopAllSounds on
    // it. The null set below makes later calls skip playback.
    setSoundZustand(false);
    // Nothing can be played on a performance without audio.
    mpPerformance->Release();
    mpPerformance = nullptr;
  }
  objekt = nullptr;
  if (CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8, &objekt) != S_OK)
    setSoundZustand(false);
  mpLoader = static_cast<IDirectMusicLoader8 *>(objekt);

  mpTaktVerbindung = std::make_unique<CEreignisBehandler0<CSoundEngine>>(this, &CSoundEngine::SoundManagement);
  anmeldenAnTakt(mpTaktVerbindung.get(), mcSoundTaktPeriode, 0);
  setVolume(CHelfer::getLautstaerkeSound());
}

CSoundEngine::~CSoundEngine()
{
  // The end events fire first, since they need the table; the table is emptied next, since Unload
  // needs a live performance. Only then does the clock connection go and the performance close.
  AlleSoundZuruecksetzen();
  AlleSounsLoeschen();
  abmeldenVonTakt(mpTaktVerbindung.get(), mcSoundTaktPeriode);
  mpTaktVerbindung.reset();
  if (mpPerformance)
  {
    mpPerformance->Stop(nullptr, nullptr, 0, 0);
    mpPerformance->CloseDown();
  }
  if (mpAudioPfad)
    mpAudioPfad->Release();
  if (mpLoader)
    mpLoader->Release();
  if (mpPerformance)
    mpPerformance->Release();
  CoUninitialize();
}

void CSoundEngine::playSound(const std::string & name)
{
  // Reading the setting at each start lets a changed volume take effect without anyone telling the
  // engine.
  setVolume(CHelfer::getLautstaerkeSound());
  if (!getSoundZustand())
    return;
  auto eintrag = mSounds.find(name);
  if (eintrag == mSounds.end())
  {
    // A name misspelt in a list, or its line lost, leaves the sound silent: said once a name.
    if (mFehlendeKlaenge.insert(name).second)
      CLog::warnung("Klang \"" + name.substr(0, 60) + "\" steht in keiner geladenen Soundliste");
    return;
  }
  // Noted before loading, so a sound whose file is missing still gets its end event: it is never
  // heard and counts as ended at the second clean-up. Two starts of one name make two notes.
  mAbgespielt.push_back(name);
  mUngehoert.erase(name);
  CSound & sound = eintrag->second;
  if (sound.getDatenZeiger())
  {
    spieleSegment(sound.getDatenZeiger());
    sound.setWarVorherSchonAmSpielen(false);
  }
  else
    playTempSound(sound, name);
}

void CSoundEngine::playTempSound(CSound & sound, std::string)
{
  setVolume(CHelfer::getLautstaerkeSound());
  sound.setWarVorherSchonAmSpielen(false);
  sound.setDatenZeiger(ladeSound(sound.getDateiName()));
  if (sound.getDatenZeiger())
    spieleSegment(sound.getDatenZeiger());
}

void CSoundEngine::spieleSegment(IDirectMusicSegment8 * segment)
{
  // Secondary segments sound over one another, so a new effect does not cut off those already
  // playing.
  if (mpPerformance)
    mpPerformance->PlaySegmentEx(segment, nullptr, nullptr, DMUS_SEGF_SECONDARY, 0, nullptr, nullptr, nullptr);
}

bool CSoundEngine::istSegmentAmSpielen(IDirectMusicSegment8 * segment)
{
  // Without a segment nothing of this sound can sound (asking about none would ask about all).
  return mpPerformance && segment && mpPerformance->IsPlaying(segment, mpSegmentZustand) == S_OK;
}

void CSoundEngine::stopSound(std::string & name)
{
  auto eintrag = mSounds.find(name);
  if (eintrag == mSounds.end() || !mpPerformance)
    return;
  // A stop request without a segment would stop every sound.
  if (IDirectMusicSegment8 * segment = eintrag->second.getDatenZeiger())
    mpPerformance->StopEx(segment, 0, 0);
}

void CSoundEngine::stopAllSounds()
{
  if (mpPerformance)
    mpPerformance->Stop(nullptr, nullptr, 0, 0);
}

bool CSoundEngine::stehtInAbgespielt(const std::string & name) const
{
  return std::find(mAbgespielt.begin(), mAbgespielt.end(), name) != mAbgespielt.end();
}

// Subscribing works only between playSound and the settled end of the sound. Before or after that
// the answer is false and the connection is not registered.
bool CSoundEngine::anmeldenAnSoundEndeInfo(std::string name, CEreignisVerbindung0 * verbindung)
{
  auto eintrag = mSounds.find(name);
  if (!stehtInAbgespielt(name) || eintrag == mSounds.end())
    return false;
  eintrag->second.getEndeEreignis()->anmelden(verbindung);
  return true;
}

bool CSoundEngine::abmeldenVonSoundEndeInfo(std::string name, CEreignisVerbindung0 * verbindung)
{
  auto eintrag = mSounds.find(name);
  // While an end event fires, the name is still in mAbgespielt, so a handler can unsubscribe from
  // within it.
  if (!stehtInAbgespielt(name) || eintrag == mSounds.end())
    return false;
  eintrag->second.getEndeEreignis()->abmeldenVerspaetet(verbindung);
  return true;
}

CSound * CSoundEngine::getSound(const std::string & name)
{
  auto eintrag = mSounds.find(name);
  return eintrag == mSounds.end() ? nullptr : &eintrag->second;
}

void CSoundEngine::SoundManagement() { AbgespielteSoundsAufraeumen(); }

// A sound heard at one look and silent at the next ends at once. One never heard needs
// mcUngehoertBisEnde silent looks: the first raises its count to 1 and it stays, the second raises
// it to 2 and it ends.
void CSoundEngine::AbgespielteSoundsAufraeumen()
{
  if (mAbgespielt.empty())
    return;
  // Ended names are collected here and settled after the loop, because a handler may start sounds
  // or reload the table while its event fires.
  std::vector<std::string> fertig;
  std::set<std::string> gesehen;
  const std::vector<std::string> abgespielt = mAbgespielt;
  for (const std::string & name : abgespielt)
  {
    // Every start of a name shares one segment, so one look per name tells it all.
    if (!gesehen.insert(name).second)
      continue;
    auto eintrag = mSounds.find(name);
    if (eintrag == mSounds.end())
      continue;
    CSound & sound = eintrag->second;
    if (istSegmentAmSpielen(sound.getDatenZeiger()))
    {
      sound.setWarVorherSchonAmSpielen(true);
      mUngehoert.erase(name);
    }
    else if (sound.getWarVorherSchonAmSpielen())
    {
      sound.setWarVorherSchonAmSpielen(false);
      fertig.push_back(name);
    }
    else if (++mUngehoert[name] >= mcUngehoertBisEnde)
      fertig.push_back(name); // over before the first look could hear it
  }
  erledigeEnden(fertig);
}

void CSoundEngine::erledigeEnden(const std::vector<std::string> & namen)
{
  for (const std::string & name : namen)
  {
    mUngehoert.erase(name);
    // Starts of the name made by a handler of this end are not settled with it.
    const auto bisher = std::count(mAbgespielt.begin(), mAbgespielt.end(), name);
    auto eintrag = mSounds.find(name);
    if (eintrag != mSounds.end())
    {
      eintrag->second.getEndeEreignis()->feuern();
      // A handler may have changed the table.
      eintrag = mSounds.find(name);
      if (eintrag != mSounds.end() && !eintrag->second.istSoundImRam())
        TempSoundFreigeben(eintrag->second);
    }
    // Only as many notes go as were counted before the event fired. With two starts noted and a
    // third added by a handler, rest falls from 2 to 0 on the first two, and the third stays for a
    // later clean-up.
    auto rest = bisher;
    std::erase_if(mAbgespielt, [&](const std::string & n) { return n == name && rest-- > 0; });
  }
}

void CSoundEngine::TempSoundFreigeben(CSound & sound)
{
  IDirectMusicSegment8 * segment = sound.getDatenZeiger();
  // A handler may have started the sound again; a segment still playing is kept until a later end.
  if (!segment || istSegmentAmSpielen(segment))
    return;
  gibSegmentFreiWennUngeteilt(segment, &sound);
  sound.setDatenZeiger(nullptr);
}

// Entries hold plain pointers, so this search stands in for a reference count: with two names on
// one segment, giving up the first leaves it loaded and giving up the second releases it. The
// caller must then clear or erase the pointer of the excluded entry.
void CSoundEngine::gibSegmentFreiWennUngeteilt(IDirectMusicSegment8 * segment, const CSound * ausser)
{
  if (!segment)
    return;
  for (auto & [name, sound] : mSounds)
    if (&sound != ausser && sound.getDatenZeiger() == segment)
      return;
  if (mpPerformance)
    segment->Unload(mpPerformance);
  segment->Release();
}

void CSoundEngine::AlleSoundZuruecksetzen()
{
  // Stopped first, because TempSoundFreigeben keeps a segment that is still playing.
  stopAllSounds();
  std::vector<std::string> fertig;
  for (const std::string & name : mAbgespielt)
  {
    if (std::find(fertig.begin(), fertig.end(), name) != fertig.end())
      continue;
    auto eintrag = mSounds.find(name);
    if (eintrag != mSounds.end())
      eintrag->second.setWarVorherSchonAmSpielen(false);
    fertig.push_back(name);
  }
  erledigeEnden(fertig);
}

void CSoundEngine::AlleSounsLoeschen()
{
  // Each segment is given back once, however many entries share it.
  std::set<IDirectMusicSegment8 *> segmente;
  for (auto & [name, sound] : mSounds)
    if (sound.getDatenZeiger())
      segmente.insert(sound.getDatenZeiger());
  // Cleared before the releases, so no entry is left pointing at a released segment. The end
  // events die with their entries, so pending ends have to be settled beforehand.
  mSounds.clear();
  mUngehoert.clear();
  for (IDirectMusicSegment8 * segment : segmente)
  {
    if (mpPerformance)
      segment->Unload(mpPerformance);
    segment->Release();
  }
}

IDirectMusicSegment8 * CSoundEngine::getSoundDatenZeigerAusDemRam(CDateiName datei)
{
  for (auto & [name, sound] : mSounds)
    if (sound.getDateiName().getName() == datei.getName())
      return sound.getDatenZeiger();
  return nullptr;
}

IDirectMusicSegment8 * CSoundEngine::ladeSound(CDateiName datei)
{
  // A segment found in the table is handed out without a further reference or Download.
  if (IDirectMusicSegment8 * geladen = getSoundDatenZeigerAusDemRam(datei))
    return geladen;
  if (!datei.existiertDatei())
    return nullptr;
  // Without a performance a segment could never sound.
  if (!mpLoader || !mpPerformance)
    return nullptr;
  std::wstring breit = cp1252NachWide(datei.getName());
  if (breit.size() >= mcMaxSoundPfadLaenge)
    breit.resize(mcMaxSoundPfadLaenge - 1);
  void * objekt = nullptr;
  mpLetztesSegment = nullptr;
  if (FAILED(mpLoader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, breit.data(), &objekt)))
  {
    // Reached by a file that exists but does not load as a segment; the message box holds up the
    // caller until it is closed.
    CLog::fehler("Sound nicht gefunden: " + datei.getName());
    MessageBoxA(nullptr, "Sound nicht gefunden", "Fehler", MB_OK);
    return nullptr;
  }
  mpLetztesSegment = static_cast<IDirectMusicSegment8 *>(objekt);
  // Brings the segment's sound data to the performance, which needs it before the segment can be
  // heard.
  mpLetztesSegment->Download(mpPerformance);
  return mpLetztesSegment;
}

void CSoundEngine::ladeNeueSoundListe(CDateiName datei)
{
  if (!datei.existiertDatei())
    return;
  if (!mSounds.empty())
  {
    // Ends are settled while the old entries still exist; afterwards their subscribers could no
    // longer be told.
    AlleSoundZuruecksetzen();
    AlleSounsLoeschen();
  }
  ergaenzeSoundListe(datei);
}

void CSoundEngine::ergaenzeSoundListe(CDateiName datei)
{
  if (!datei.existiertDatei())
    return;
  CDatei ein(datei);
  ein.imbue(std::locale::classic());
  leseSoundListe(ein, datei.getName());
}

void CSoundEngine::leseSoundListe(std::istream & ein, const std::string & dateiName)
{
  // Entries "Name = Datei MODUS" in braces. The opening brace and the separator are taken whatever
  // they are (another character is named with its line; a list without its brace loses the first
  // letter of its first name). An entry cut short, a list that never closes, a mode that is none or a sound file that is not there is named with file and line; the entries read before a
  // broken one are kept, as are those with an unknown mode or a missing file (they sound as far as
  // they can: an unknown mode loads at once, a missing file stays silent).
  const CLeseQuelle quelle(CDatei::anzeigeName(dateiName), "Soundliste");
  if (schaueNaechstesZeichen(ein) == std::char_traits<char>::eof())
    return;
  const bool ganz = leseUngepruefteMarke(ein, '{', "die Soundliste") && leseEintraegeBisSchluss(ein, "die Soundliste", [&]() {
    std::string name, dateiWort, modus;
    if (!lesePflichtWort(ein, name, "der Name eines Klangs"))
      return false;
    const std::string was = "der Klang " + name.substr(0, 60);
    if (!leseUngepruefteMarke(ein, '=', was) || !lesePflichtWort(ein, dateiWort, was + ": die Datei") ||
        !lesePflichtWort(ein, modus, was + ": die Art des Ladens"))
      return false;
    if (modus != "NACHLADEN" && modus != "SOFORT")
      meldeEintragsFehler(ein, was + ": die Art des Ladens \"" + modus.substr(0, 40) +
                                 "\" gibt es nicht (NACHLADEN oder SOFORT); er wird sofort geladen");
    CDateiName soundDatei(dateiWort);
    const bool vorhanden = soundDatei.existiertDatei();
    if (!vorhanden)
      meldeEintragsFehler(ein, was + ": " + CDatei::zustandsText(soundDatei.getName()));
    CSound neu;
    neu.setDateiName(soundDatei);
    neu.setWarVorherSchonAmSpielen(false);
    if (modus == "NACHLADEN")
      neu.setIstSoundImRam(false);
    else
    {
      // Keeps the segment loaded after the sound has ended, as erledigeEnden gives back only those
      // without this flag.
      neu.setIstSoundImRam(true);
      if (vorhanden)
        neu.setDatenZeiger(ladeSound(soundDatei));
    }
    // A name read again replaces its entry. If both use the same file, ladeSound may have returned
    // the old segment; the comparison keeps it from being released while the new entry needs it.
    auto alt = mSounds.find(name);
    if (alt != mSounds.end())
    {
      IDirectMusicSegment8 * altesSegment = alt->second.getDatenZeiger();
      if (altesSegment && altesSegment != neu.getDatenZeiger())
        gibSegmentFreiWennUngeteilt(altesSegment, &alt->second);
      mSounds.erase(alt);
    }
    mSounds.emplace(name, neu);
    return true;
  });
  if (ganz)
    meldeUngelesenenRest(ein, "die Soundliste");
  else
    CLog::fehler("Soundliste " + CDatei::anzeigeName(dateiName) + ": es gelten die Klaenge bis zum Fehler");
}

void CSoundEngine::setSoundZustand(bool an)
{
  if (an)
    CHelfer::schalteGlobalesFlagEin("Sound");
  else
  {
    // No end event fires here. The clean-up does not look at the flag, so it finds the sounds
    // silent and settles their ends as usual.
    stopAllSounds();
    CHelfer::schalteGlobalesFlagAus("Sound");
  }
  CHelfer::speicherKonfiguration();
}

bool CSoundEngine::getSoundZustand() { return istGlobalesFlagGesetzt("Sound"); }

void CSoundEngine::setVolume(CIntProzentWert lautstaerke)
{
  if (!getSoundZustand() || !mpPerformance)
    return;
  if (mpAudioPfad)
  {
    // GetDefaultAudioPath hands out a counted reference each time, so the previous one is given
    // back first.
    mpAudioPfad->Release();
    mpAudioPfad = nullptr;
  }
  if (mpPerformance->GetDefaultAudioPath(&mpAudioPfad) != S_OK || !mpAudioPfad)
    return;
  // For example, 75 percent falls into the row from 70 and gives -500, that is -5 dB, while 5
  // percent gives mcStilleSound. The 0 makes the change immediate.
  mpAudioPfad->SetVolume(CLautstaerkeTabelle::getPegel(lautstaerke, CLautstaerkeTabelle::mcStilleSound), 0);
}
