#include "gui/framework/input/CDITastaturVerarbeiter.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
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

// The logical keys by their codes from 1 on, as the views ask for them: the n-th definition of the
// key file defines code n, and its name word should be the n-th name here. A definition under
// another name is named in the log (a line lost or put in shifts every key after it).
const char * const cLogischeTasten[] = {
  "SofortBeenden", "LangsamesLinksScrollen", "LangsamesRechtsScrollen", "LangsamesHochScrollen",
  "LangsamesRunterScrollen", "Debug_View", "ZoomOut", "ZoomIn", "BauMenue", "InfoMenue", "LandMenue", "DummyMenue",
  "RueckKnopf", "StrasseBauen", "SpielansichtZentrieren", "MusikTrackZurueck", "MusikTrackVor", "MusikAusAn",
  "SoundAusAn", "ShiftLinks", "ShiftRechts", "ShiftOben", "ShiftUnten", "ShiftS", "Shift", "StrgLinks", "StrgRechts",
  "StrgOben", "StrgUnten", "Strg", "ShiftPlus", "ShiftMinus", "StrgPlus", "StrgMinus", "Alt", "ShiftAlt",
  "ShiftStrg", "AusmasseSpeichern", "StartScreen_Tutorial", "StartScreen_Kampagne", "StartScreen_FreiesSpiel",
  "StartScreen_Multiplayer", "StartScreen_SpielLaden", "StartScreen_Beenden", "FreiesSpielScreen_Sonnenwelt",
  "FreiesSpielScreen_Funwelt", "FreiesSpielScreen_Winterwelt", "FreiesSpielScreen_Unterwasserwelt",
  "FreiesSpielScreen_Starten", "FreiesSpielScreen_Zurueck", "FreiesSpielScreen_Vorschau", "Tukan_Laden",
  "Tukan_Speichern", "Tukan_Musik", "Tukan_Sound", "AgentenMenue_Schliessen", "Tukan", "AgentenSlot1",
  "AgentenSlot2", "AgentenSlot3", "AgentenSlot4", "AgentenSlot5", "AgentenSlot6", "AgentenSlot7",
  "Scrollbalken_Hoch", "Scrollbalken_Runter", "BauarbeiterUmschalten", "ReiseleiterUmschalten", "BeraterUmschalten",
  "SpioneUmschalten", "BauarbeiterEinstellen", "ReiseleiterEinstellen", "BeraterEinstellen", "SpioneEinstellen",
  "VorspannWeiter", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G", "H", "I",
  "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "a", "b", "c", "d", "e", "f",
  "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "Backspace",
  "Enter", "Tab", "Punkt", "MenueMatrix0x0", "MenueMatrix0x1", "MenueMatrix0x2", "MenueMatrix0x3", "MenueMatrix0x4",
  "MenueMatrix0x5", "MenueMatrix0x6", "MenueMatrix1x0", "MenueMatrix1x1", "MenueMatrix1x2", "MenueMatrix1x3",
  "MenueMatrix1x4", "MenueMatrix1x5", "MenueMatrix1x6", "MenueMatrix2x0", "MenueMatrix2x1", "MenueMatrix2x2",
  "MenueMatrix2x3", "MenueMatrix2x4", "MenueMatrix2x5", "MenueMatrix2x6", "GeldCheat",
  "BauarbeiterZenrtierenUmschalten", "ReiseleiterZenrtierenUmschalten", "BeraterZenrtierenUmschalten",
  "SpioneZenrtierenUmschalten", "LeerZeichen", "ESC"};

// Reads "hex-number name" pairs up to the pair whose number is FF (its name is defined too). A name
// stands for the low byte of its number; a later pair of the same name replaces the earlier one. A
// file without the FF pair ends at its end, one with a word where a number belongs there: both named
// with file and line, and the names read before stay.
std::map<std::string, std::uint8_t> leseScanCodeNamen(const CDateiName & datei)
{
  std::map<std::string, std::uint8_t> namen;
  CDatei ein(datei);
  const CLeseQuelle quelle(CDatei::anzeigeName(datei.getName()), "Tastencodes");
  merkeLesenNachRegel(ein);
  unsigned long long zahl = 0;
  std::string name;
  while (ein >> std::hex >> zahl >> std::dec >> name)
  {
    if (zahl > 0xFF)
      meldeEintragsFehler(ein, "der Tastencode " + name.substr(0, 40) + " ist groesser als FF; es gilt sein unteres Byte");
    namen[name] = static_cast<std::uint8_t>(zahl & 0xFF);
    if (zahl == 0xFF)
      return namen;
  }
  const bool zuEnde = ein.eof();
  ein.clear(ein.rdstate() & std::ios::badbit);
  meldeEintragsFehler(ein, std::string(zuEnde ? "die Datei endet ohne das Paar FF" : "hier steht kein Paar aus Tastencode und Name") +
                             "; es gelten die " + std::to_string(namen.size()) + " Namen davor");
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
  // Word by word: the n-th definition, its name word and then up to five alternatives of up to four
  // key names each, closed by "," or ";", defines logical key n. A name the scan codes lack stands for
  // 0, so its alternative never matches.
  std::map<std::string, std::uint8_t> namen = leseScanCodeNamen(scanCodeNamen);
  auto & zeilen = tabelle();
  for (TZeile & zeile : zeilen)
    zeile = TZeile{};
  CDatei ein(logischeTasten);
  const std::string anzeige = CDatei::anzeigeName(logischeTasten.getName());
  const CLeseQuelle quelle(anzeige, "Tastaturbelegung");
  const std::string scanCodeAnzeige = CDatei::anzeigeName(scanCodeNamen.getName());
  merkeLesenNachRegel(ein);
  constexpr int anzahlBenannt = static_cast<int>(std::size(cLogischeTasten));
  int taste = 0; // the code of the last definition read
  int verschoben = 0;
  std::int64_t ersteVerschobene = 0;
  bool ende = false;
  std::string wort;
  while (taste + 1 < mcAnzahlZeilen && ein >> wort)
  {
    if (wort == cEndeDerLogischenTasten)
    {
      ende = true;
      break;
    }
    ++taste;
    if (taste <= anzahlBenannt && wort != cLogischeTasten[taste - 1] && verschoben++ == 0)
    {
      ersteVerschobene = zeileImStrom(ein);
      meldeEintragsFehler(ein, "die " + std::to_string(taste) + ". Definition heisst \"" + wort.substr(0, 40) +
                                 "\" statt \"" + cLogischeTasten[taste - 1] + "\"; sie gilt fuer " +
                                 cLogischeTasten[taste - 1]);
    }
    TZeile & zeile = zeilen[static_cast<std::size_t>(taste)];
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
      }
      else
      {
        const auto code = namen.find(wort);
        if (code == namen.end())
        {
          meldeEintragsFehler(ein, "die Taste \"" + wort.substr(0, 40) + "\" nennt " + scanCodeAnzeige +
                                     " nicht; die Alternative gilt nicht");
          namen[wort] = 0;
        }
        zeile[static_cast<std::size_t>(alternative)][static_cast<std::size_t>(stelle)] =
          code == namen.end() ? 0 : code->second;
        if (++stelle == 4)
        {
          ++alternative;
          stelle = 0;
        }
      }
    }
  }
  ein.clear(ein.rdstate() & std::ios::badbit);
  if (verschoben > 1)
    meldeEintragsFehler(ein, "ab Zeile " + std::to_string(ersteVerschobene) + " stehen " + std::to_string(verschoben) +
                               " Definitionen nicht unter ihrem Namen");
  if (!ende && taste + 1 < mcAnzahlZeilen)
    meldeEintragsFehler(ein, std::string("das Ende ") + cEndeDerLogischenTasten + " fehlt");
  if (taste < anzahlBenannt)
    meldeEintragsFehler(ein, "die Datei definiert " + std::to_string(taste) + " logische Tasten; " +
                               std::to_string(anzahlBenannt - taste) + " ab " + cLogischeTasten[taste] +
                               " haben keine Tasten");
  for (TZeile & zeile : zeilen)
    for (TAlternative & a : zeile)
      a[4] = maskeVon(a);
  if (taste == 0)
    CLog::warnung(anzeige + ": keine logischen Tasten gelesen; keine Taste wirkt");
  return taste;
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
