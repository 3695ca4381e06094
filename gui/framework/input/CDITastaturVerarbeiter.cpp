#include "gui/framework/input/CDITastaturVerarbeiter.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"

#include <map>
#include <string>
#include <utility>

std::uint8_t CDITastaturVerarbeiter::msModifikatorMaske = 0;

namespace
{
// The six modifier keys and their bits in a mask.
const std::pair<std::uint8_t, std::uint8_t> cModifikatorTasten[] = {
  {0x2A, 0x01}, {0x1D, 0x02}, {0x38, 0x04}, {0x36, 0x08}, {0x9D, 0x10}, {0xB8, 0x20}};

constexpr std::uint8_t cNieUnten = 0xFE;
constexpr std::uint8_t cImmerUnten = 0xFF;
const char * const cEndeDerLogischenTasten = "ENDEDERLOGISCHENTASTEN";

// Reads "hex-number name" pairs up to the FF pair, the end of the file or a failed read.
std::map<std::string, std::uint8_t> leseScanCodeNamen(const CDateiName & datei)
{
  std::map<std::string, std::uint8_t> namen;
  CDatei ein(datei);
  unsigned int zahl = 0;
  std::string name;
  while (ein >> std::hex >> zahl >> name)
  {
    namen[name] = static_cast<std::uint8_t>(zahl & 0xFF);
    if (zahl == 0xFF)
      return namen;
  }
  CLog::warnung(datei.getName() + ": endet ohne das Paar FF; es gelten " + std::to_string(namen.size()) + " Namen");
  return namen;
}
} // namespace

std::array<CDITastaturVerarbeiter::TZeile, CDITastaturVerarbeiter::mcAnzahlZeilen> & CDITastaturVerarbeiter::tabelle()
{
  static std::array<TZeile, mcAnzahlZeilen> zeilen{};
  return zeilen;
}

const CDITastaturVerarbeiter::TZeile & CDITastaturVerarbeiter::getZeile(int taste)
{
  return tabelle()[static_cast<std::size_t>(taste) % mcAnzahlZeilen];
}

CDITastaturVerarbeiter::CDITastaturVerarbeiter(IDirectInput8A *& directInput, HINSTANCE instanz, HWND fenster)
{
  ladeTastaturbelegung(CDateiName(std::string("data/tastaturbelegung_ger.txt")),
                       CDateiName(std::string("data/ScanCodeDolmetscher_ger.txt")));
  if (directInput == nullptr &&
      FAILED(DirectInput8Create(instanz, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                reinterpret_cast<void **>(&directInput), nullptr)))
    directInput = nullptr;
  if (directInput != nullptr && SUCCEEDED(directInput->CreateDevice(GUID_SysKeyboard, &mpGeraet, nullptr)) &&
      mpGeraet != nullptr)
  {
    mpGeraet->SetDataFormat(&c_dfDIKeyboard);
    mpGeraet->SetCooperativeLevel(fenster, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
    mpGeraet->Acquire();
  }
  else
  {
    mpGeraet = nullptr;
    CLog::fehler("Tastatur: kein Geraet; es gilt keine Taste als gedrueckt");
  }
  reset();
}

CDITastaturVerarbeiter::~CDITastaturVerarbeiter()
{
  if (mpGeraet == nullptr)
    return;
  mpGeraet->Unacquire();
  mpGeraet->Release();
  mpGeraet = nullptr;
}

int CDITastaturVerarbeiter::ladeTastaturbelegung(const CDateiName & scanCodeNamen, const CDateiName & logischeTasten)
{
  std::map<std::string, std::uint8_t> namen = leseScanCodeNamen(scanCodeNamen);
  auto & zeilen = tabelle();
  CDatei ein(logischeTasten);
  int letzte = 0;
  std::string wort;
  for (int taste = 1; taste < mcAnzahlZeilen && ein >> wort && wort != cEndeDerLogischenTasten; ++taste)
  {
    TZeile & zeile = zeilen[static_cast<std::size_t>(taste)];
    zeile = TZeile{};
    letzte = taste;
    int alternative = 0;
    int stelle = 0;
    // Closes the current alternative: an empty one reads as never down, unused places as always down.
    auto schliesse = [&] {
      TAlternative & a = zeile[static_cast<std::size_t>(alternative)];
      if (stelle == 0)
        a[0] = cNieUnten;
      for (int i = stelle == 0 ? 1 : stelle; i < 4; ++i)
        a[static_cast<std::size_t>(i)] = cImmerUnten;
      ++alternative;
      stelle = 0;
    };
    while (alternative < mcAnzahlAlternativen && ein >> wort)
    {
      if (wort == ",")
        schliesse();
      else if (wort == ";")
      {
        schliesse();
        for (; alternative < mcAnzahlAlternativen; ++alternative)
          zeile[static_cast<std::size_t>(alternative)] = TAlternative{cNieUnten, cImmerUnten, cImmerUnten, cImmerUnten, 0};
        break;
      }
      else
      {
        // An unknown name stays 0, so its combination never matches.
        zeile[static_cast<std::size_t>(alternative)][static_cast<std::size_t>(stelle)] = namen[wort];
        if (++stelle == 4)
        {
          ++alternative;
          stelle = 0;
        }
      }
    }
  }
  for (int taste = 1; taste <= letzte; ++taste)
    for (TAlternative & a : zeilen[static_cast<std::size_t>(taste)])
      a[4] = maskeVon(a);
  if (letzte == 0)
    CLog::warnung(logischeTasten.getName() + ": keine logischen Tasten gelesen; keine Taste wirkt");
  return letzte;
}

std::uint8_t CDITastaturVerarbeiter::maskeVon(const TAlternative & alternative)
{
  std::uint8_t maske = 0;
  for (std::size_t i = 0; i < 4; ++i)
    for (const auto & [scanCode, bit] : cModifikatorTasten)
      if (alternative[i] == scanCode)
        maske |= bit;
  return maske;
}

void CDITastaturVerarbeiter::verarbeiteWndTastaturMsg(unsigned int, unsigned int, long) {}

void CDITastaturVerarbeiter::verarbeiteDITastatur()
{
  // The device gives one change of each key per read: read until nothing changes, so that every press
  // since the last poll waits here, in order, for the frame's keyboard walks.
  for (std::size_t lesung = 0; lesung < mcHoechstensWartend && mWartend.size() < mcHoechstensWartend; ++lesung)
  {
    SStand stand;
    if (mpGeraet != nullptr && FAILED(mpGeraet->GetDeviceState(static_cast<DWORD>(stand.tasten.size()), stand.tasten.data())))
    {
      aquiriereTastatur();
      if (FAILED(mpGeraet->GetDeviceState(static_cast<DWORD>(stand.tasten.size()), stand.tasten.data())))
        stand.tasten.fill(0);
    }
    if (mpGeraet == nullptr || FAILED(mpGeraet->holeGetippterText(stand.text)))
      stand.text.clear();
    stand.tasten[cNieUnten] = 0;
    stand.tasten[cImmerUnten] = 0x80;
    const TTasten & zuletzt = mWartend.empty() ? mTasten : mWartend.back().tasten;
    if (stand.tasten == zuletzt && stand.text.empty())
      return;
    if (mGesehen && mWartend.empty())
      uebernimm(std::move(stand));
    else
      mWartend.push_back(std::move(stand));
    if (mpGeraet == nullptr)
      return;
  }
}

bool CDITastaturVerarbeiter::naechsterZustand()
{
  mGesehen = true;
  if (mWartend.empty())
  {
    mGetippt.clear();
    return false;
  }
  SStand stand = std::move(mWartend.front());
  mWartend.pop_front();
  uebernimm(std::move(stand));
  return true;
}

void CDITastaturVerarbeiter::uebernimm(SStand && stand)
{
  mTasten = stand.tasten;
  mGetippt = std::move(stand.text);
  mGesehen = false;
  setzeFesteEintraege();
  const std::uint8_t vorher = msModifikatorMaske;
  msModifikatorMaske = 0;
  for (const auto & [scanCode, bit] : cModifikatorTasten)
    if (mTasten[scanCode] == 0x80)
      msModifikatorMaske |= bit;
  // A key held while a modifier is let go was pressed for the chord (Ctrl+F2, Ctrl up first, F2 still
  // down): it is latched, so it does not count as a fresh press of the key alone.
  if ((vorher & ~msModifikatorMaske) != 0)
    for (std::size_t taste = 0; taste < 0xFE; ++taste)
      if (mTasten[taste] == 0x80)
        mRiegel[taste] = 1;
}

bool CDITastaturVerarbeiter::alleUnten(const TAlternative & alternative) const
{
  return istUnten(alternative[0]) && istUnten(alternative[1]) && istUnten(alternative[2]) && istUnten(alternative[3]);
}

bool CDITastaturVerarbeiter::istTasteGedrueckt(int taste)
{
  if (!istGueltig(taste))
    return false;
  for (const TAlternative & a : getZeile(taste))
    if (a[0] != cNieUnten && a[4] == msModifikatorMaske && alleUnten(a))
      return true;
  return false;
}

bool CDITastaturVerarbeiter::wurdeTasteGeradeGedrueckt(int taste, bool einmal)
{
  if (!istGueltig(taste))
    return false;
  for (const TAlternative & a : getZeile(taste))
  {
    if (a[0] != cNieUnten && a[4] == msModifikatorMaske && mRiegel[a[0]] == 0 && alleUnten(a))
    {
      mRiegel[a[0]] = einmal ? 1 : 0;
      return true;
    }
    if (!istUnten(a[0]))
      mRiegel[a[0]] = 0;
  }
  return false;
}

bool CDITastaturVerarbeiter::wurdeTasteGeradeLosgelassen(int taste)
{
  if (!istGueltig(taste))
    return false;
  for (const TAlternative & a : getZeile(taste))
  {
    if (a[0] != cNieUnten && mRiegel[a[0]] != 0 && !alleUnten(a))
    {
      mRiegel[a[0]] = 0;
      return true;
    }
    if (istUnten(a[0]))
      mRiegel[a[0]] = 1;
  }
  return false;
}

void CDITastaturVerarbeiter::aquiriereTastatur()
{
  // Once: while the window is in the background the device stays lost, and the next poll asks again.
  if (mpGeraet != nullptr)
    mpGeraet->Acquire();
}

void CDITastaturVerarbeiter::reset()
{
  mTasten.fill(0);
  mRiegel.fill(0);
  mWartend.clear();
  mGetippt.clear();
  mGesehen = true;
  setzeFesteEintraege();
}

void CDITastaturVerarbeiter::setzeFesteEintraege()
{
  mTasten[cNieUnten] = 0;
  mTasten[cImmerUnten] = 0x80;
}
