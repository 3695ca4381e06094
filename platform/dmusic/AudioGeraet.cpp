#include "platform/dmusic/AudioGeraet.h"

#include "foundation/CLog.h"
#include "foundation/Textumwandlung.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace
{
struct SAudioGeraetZustand
{
  int mNutzer = 0;
  int mKanaele = 0;
  std::array<bool, CAudioGeraet::mcMusikKanaele> mMusikKanalBelegt{};
  std::string mTreiber;
};

SAudioGeraetZustand & audioGeraetZustand()
{
  static SAudioGeraetZustand zustand;
  return zustand;
}

// The mixer adds its channels in floating point, where a sum above full scale is kept rather than
// cut off; this limiter then brings every frame below the ceiling before the device gets it. It
// lowers the gain at once where the sum would exceed the ceiling and lets it recover slowly, so a
// loud moment sounds softer instead of clipped. Runs on the audio thread only.
struct SBegrenzer
{
  static constexpr float mcDecke = 0.89f; // about -1 dB below full scale
  float mVerstaerkung = 1.0f;
  float mErholung = 0.0f; // share of the way back to 1 per frame
  int mKanaele = 0;       // 0 while the mixer does not mix in floating point
};

SBegrenzer & begrenzer()
{
  static SBegrenzer zustand;
  return zustand;
}

void begrenzeSumme(void *, Uint8 * strom, int laenge)
{
  SBegrenzer & b = begrenzer();
  const int kanaele = b.mKanaele;
  if (kanaele <= 0)
    return;
  float * proben = reinterpret_cast<float *>(strom);
  const int rahmen = laenge / static_cast<int>(sizeof(float)) / kanaele;
  for (int r = 0; r < rahmen; ++r)
  {
    float * rahmenProben = proben + static_cast<std::ptrdiff_t>(r) * kanaele;
    float spitze = 0.0f;
    for (int k = 0; k < kanaele; ++k)
      spitze = std::max(spitze, std::fabs(rahmenProben[k]));
    b.mVerstaerkung += (1.0f - b.mVerstaerkung) * b.mErholung;
    if (spitze * b.mVerstaerkung > SBegrenzer::mcDecke)
      b.mVerstaerkung = SBegrenzer::mcDecke / spitze;
    for (int k = 0; k < kanaele; ++k)
      rahmenProben[k] *= b.mVerstaerkung;
  }
}

// ALSA writes its complaints straight to the terminal; a machine without a sound card would greet
// the player with a screen of them before our own one-line warning. They are the library's own
// chatter: written only when the log is asked for debug lines.
void alsaMeldung(const char * datei, int zeile, const char * funktion, int fehler, const char * format, ...)
{
  char text[512];
  va_list argumente;
  va_start(argumente, format);
  std::vsnprintf(text, sizeof text, format, argumente);
  va_end(argumente);
  CLog::debug(std::string("ALSA ") + (datei ? datei : "") + ":" + std::to_string(zeile) + " (" +
             (funktion ? funktion : "") + "): " + text + (fehler ? std::string(": ") + snd_strerror(fehler) : ""));
}

bool oeffneAudioMitTreiber(const char * treiber)
{
  if (treiber)
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, treiber, SDL_HINT_OVERRIDE);
  snd_lib_error_set_handler(&alsaMeldung);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return false;
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0)
  {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}
} // namespace

bool CAudioGeraet::oeffne(int effektKanaele)
{
  SAudioGeraetZustand & zustand = audioGeraetZustand();
  if (zustand.mNutzer > 0)
  {
    ++zustand.mNutzer;
    return true;
  }
  if (!oeffneAudioMitTreiber(nullptr))
  {
    CLog::warnung(std::string("Kein Audiogeraet (") + SDL_GetError() + "), es wird stumm gespielt");
    const bool stumm = oeffneAudioMitTreiber("dummy");
    // The next opening tries a real device again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!stumm)
    {
      CLog::fehler(std::string("Audio laesst sich nicht starten: ") + SDL_GetError());
      return false;
    }
  }
  const char * treiber = SDL_GetCurrentAudioDriver();
  zustand.mTreiber = treiber ? treiber : "";
  zustand.mKanaele = mcMusikKanaele + std::max(1, effektKanaele);
  Mix_AllocateChannels(zustand.mKanaele);
  Mix_ReserveChannels(mcMusikKanaele);
  Mix_GroupChannels(mcMusikKanaele, zustand.mKanaele - 1, 1);
  int frequenz = 0;
  int kanaele = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequenz, &format, &kanaele);
  begrenzer().mKanaele = format == AUDIO_F32SYS ? kanaele : 0;
  begrenzer().mVerstaerkung = 1.0f;
  begrenzer().mErholung = 1.0f - std::exp(-1.0f / (0.25f * static_cast<float>(std::max(frequenz, 1))));
  Mix_SetPostMix(&begrenzeSumme, nullptr);
  zustand.mMusikKanalBelegt.fill(false);
  zustand.mNutzer = 1;
  CLog::info("Audio ueber den Treiber \"" + zustand.mTreiber + "\"");
  return true;
}

void CAudioGeraet::schliesse()
{
  SAudioGeraetZustand & zustand = audioGeraetZustand();
  if (zustand.mNutzer <= 0 || --zustand.mNutzer > 0)
    return;
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  zustand.mKanaele = 0;
  zustand.mTreiber.clear();
}

bool CAudioGeraet::istOffen() { return audioGeraetZustand().mNutzer > 0; }

const char * CAudioGeraet::getTreiberName() { return audioGeraetZustand().mTreiber.c_str(); }

int CAudioGeraet::getAnzahlKanaele() { return audioGeraetZustand().mKanaele; }

int CAudioGeraet::belegeMusikKanal()
{
  SAudioGeraetZustand & zustand = audioGeraetZustand();
  for (int kanal = 0; kanal < mcMusikKanaele; ++kanal)
    if (!zustand.mMusikKanalBelegt[kanal])
    {
      zustand.mMusikKanalBelegt[kanal] = true;
      return kanal;
    }
  return -1;
}

void CAudioGeraet::gibMusikKanalFrei(int kanal)
{
  if (kanal >= 0 && kanal < mcMusikKanaele)
    audioGeraetZustand().mMusikKanalBelegt[kanal] = false;
}

int CAudioGeraet::getBytesProSekunde()
{
  int frequenz = 0;
  Uint16 format = 0;
  int kanaele = 0;
  if (!istOffen() || Mix_QuerySpec(&frequenz, &format, &kanaele) == 0)
    return 0;
  return frequenz * kanaele * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
}

int CAudioGeraet::mixLautstaerke(std::int32_t pegel, std::int32_t stille)
{
  if (pegel <= stille)
    return 0;
  const double faktor = std::pow(10.0, std::min(pegel, 0) / 2000.0);
  return std::clamp(static_cast<int>(std::lround(MIX_MAX_VOLUME * faktor)), 0, MIX_MAX_VOLUME);
}

namespace
{
struct SFehlgeschlageneProben
{
  std::mutex mSperre; // music streams are opened from the player's thread as well
  std::set<std::string> mPfade;
};

SFehlgeschlageneProben & fehlgeschlageneProben()
{
  static SFehlgeschlageneProben proben;
  return proben;
}
} // namespace

Mix_Chunk * CAudioGeraet::ladeProbe(const wchar_t * datei)
{
  if (!istOffen() || datei == nullptr)
    return nullptr;
  const std::string pfad = cp1252NachUtf8(wideNachCp1252(datei));
  SFehlgeschlageneProben & fehlgeschlagen = fehlgeschlageneProben();
  {
    const std::lock_guard<std::mutex> sperre(fehlgeschlagen.mSperre);
    if (fehlgeschlagen.mPfade.count(pfad) != 0)
      return nullptr;
  }
  // The file is closed here rather than by the mixer, which forgets to close a file too short for
  // its format test.
  SDL_RWops * datenStrom = SDL_RWFromFile(pfad.c_str(), "rb");
  Mix_Chunk * probe = datenStrom ? Mix_LoadWAV_RW(datenStrom, 0) : nullptr;
  if (datenStrom)
    SDL_RWclose(datenStrom);
  if (!probe)
  {
    CLog::fehler("Klangdatei " + wideNachCp1252(datei) + " nicht lesbar: " + Mix_GetError() +
                 "; sie wird nicht wieder geladen");
    const std::lock_guard<std::mutex> sperre(fehlgeschlagen.mSperre);
    fehlgeschlagen.mPfade.insert(pfad);
  }
  return probe;
}

void CAudioGeraet::vergissFehlgeschlageneProben()
{
  SFehlgeschlageneProben & fehlgeschlagen = fehlgeschlageneProben();
  const std::lock_guard<std::mutex> sperre(fehlgeschlagen.mSperre);
  fehlgeschlagen.mPfade.clear();
}
