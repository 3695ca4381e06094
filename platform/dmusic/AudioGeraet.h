#pragma once

// Inside the sound stand-in only: the one SDL2_mixer device that the performance, the segments and
// the filter graphs share, and the reference counting of their objects.

#include "platform/dmusic/Com.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <initializer_list>

struct Mix_Chunk;

class CAudioGeraet
{
public:
  // Channels kept apart for the filter graphs; the effects play on the channels after them.
  static constexpr int mcMusikKanaele = 4;
  static constexpr int mcStandardEffektKanaele = 64;

  // Opens the device on first use (every user opens and closes once). Without a usable device SDL's
  // dummy driver takes over, which plays silently; false only when not even that opens.
  static bool oeffne(int effektKanaele = mcStandardEffektKanaele);
  static void schliesse();
  static bool istOffen();
  static const char * getTreiberName();

  static int getErsterEffektKanal() { return mcMusikKanaele; }
  static int getAnzahlKanaele();
  // A channel of its own for a filter graph; -1 when all are taken.
  static int belegeMusikKanal();
  static void gibMusikKanalFrei(int kanal);

  // Bytes per second of the mixer's output format (0 while closed).
  static int getBytesProSekunde();
  // Mixer volume 0..128 for a level in hundredths of a decibel; at or below the silence level 0.
  static int mixLautstaerke(std::int32_t pegel, std::int32_t stille);

  // Loads a sound file in any format the mixer reads; the wide name becomes a UTF-8 path. A file that
  // failed once is reported once and not read again while the program runs: a player that asks for
  // its next track every frame would otherwise read a broken file over and over.
  static Mix_Chunk * ladeProbe(const wchar_t * datei);
  // Lets every file be tried again (for tests, and after the data root changed).
  static void vergissFehlgeschlageneProben();
};

// Reference counting for our COM objects; the object deletes itself when the last reference goes.
template <class... TSchnittstellen>
class TDMusikComObjekt : public TSchnittstellen...
{
public:
  TDMusikComObjekt() = default;
  TDMusikComObjekt(const TDMusikComObjekt &) = delete;
  TDMusikComObjekt & operator=(const TDMusikComObjekt &) = delete;

  ULONG AddRef() override { return ++mReferenzen; }
  ULONG Release() override
  {
    const ULONG rest = --mReferenzen;
    if (rest == 0)
      delete this;
    return rest;
  }

protected:
  virtual ~TDMusikComObjekt() = default;

  // The query of an object that shows one interface: IUnknown or any of its own ids give that
  // interface with a new reference.
  template <class TSchnittstelle>
  HRESULT frageEineSchnittstelle(REFIID iid, void ** objekt, std::initializer_list<IID> eigeneIds)
  {
    if (!objekt)
      return E_POINTER;
    *objekt = nullptr;
    if (iid != IID_IUnknown && std::find(eigeneIds.begin(), eigeneIds.end(), iid) == eigeneIds.end())
      return E_NOINTERFACE;
    AddRef();
    *objekt = static_cast<TSchnittstelle *>(this);
    return S_OK;
  }

private:
  std::atomic<ULONG> mReferenzen{1};
};

HRESULT erzeugeDirectMusicObjekt(REFCLSID klasse, REFIID iid, void ** objekt);
HRESULT erzeugeFilterGraph(REFIID iid, void ** objekt);
