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

// The logical keys by their codes from 1 on, as the views ask for them and as the key file lists
// them: the file's names place each line's keys, so that a line lost or misspelt leaves that one key
// without keys (named with its line) instead of shifting every key after it.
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

// Reads "hex-number name" pairs, one a line, up to the FF pair. A number beyond FF, a pair cut short or
// a name given twice is named with file and line and left out; the pairs after it are read.
std::map<std::string, std::uint8_t> leseScanCodeNamen(const CDateiName & datei)
{
  std::map<std::string, std::uint8_t> namen;
  CDatei ein(datei);
  const std::string anzeige = CDatei::anzeigeName(datei.getName());
  const CLeseQuelle quelle(anzeige, "Tastencodes");
  std::map<std::string, std::int64_t> zeilen;
  while (schaueNaechstesZeichen(ein) != std::char_traits<char>::eof())
  {
    unsigned int zahl = 0;
    std::string name;
    ein >> std::hex;
    const bool gelesen = leseZahlImBereich(ein, zahl, 0u, 0xFFu, "der Tastencode") &&
                         lesePflichtWort(ein, name, "der Name des Tastencodes");
    ein >> std::dec;
    if (!gelesen)
    {
      if (ein.bad())
        break;
      ein.clear();
      ein.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      continue;
    }
    const std::int64_t zeile = zeileImStrom(ein);
    if (const auto vorher = zeilen.find(name); vorher != zeilen.end())
      meldeEintragsFehler(ein, "der Name \"" + name.substr(0, 40) + "\" steht schon in Zeile " +
                                 std::to_string(vorher->second) + "; es gilt der erste");
    else
    {
      namen[name] = static_cast<std::uint8_t>(zahl);
      zeilen[name] = zeile;
    }
    if (zahl == 0xFF)
      return namen;
  }
  ein.clear(ein.rdstate() & std::ios::badbit);
  meldeEintragsFehler(ein, "die Datei endet ohne das Paar FF; es gelten " + std::to_string(namen.size()) + " Namen");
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
  // One logical key a line: its name, then its alternatives of up to four keys each, separated by
  // ",", ended by ";". The name places the line's keys; a name that is no logical key, a key name the
  // scan codes lack, a line without its ";" or a logical key without its line is named with file and
  // line, and every other key keeps working.
  std::map<std::string, std::uint8_t> namen = leseScanCodeNamen(scanCodeNamen);
  auto & zeilen = tabelle();
  constexpr int anzahlTasten = static_cast<int>(std::size(cLogischeTasten));
  for (int taste = 1; taste <= anzahlTasten; ++taste)
    zeilen[static_cast<std::size_t>(taste)] = TZeile{};
  CDatei ein(logischeTasten);
  const std::string anzeige = CDatei::anzeigeName(logischeTasten.getName());
  const CLeseQuelle quelle(anzeige, "Tastaturbelegung");
  const std::string scanCodeAnzeige = CDatei::anzeigeName(scanCodeNamen.getName());
  merkeLesenNachRegel(ein);
  std::map<int, std::int64_t> gesehen; // the line of each logical key
  std::int64_t nummer = 0;
  bool ende = false;
  std::string text;
  while (!ende && std::getline(ein, text))
  {
    ++nummer;
    std::istringstream woerter(text);
    std::string wort;
    if (!(woerter >> wort))
      continue;
    if (wort == cEndeDerLogischenTasten)
    {
      ende = true;
      break;
    }
    const auto * gefunden = std::find(std::begin(cLogischeTasten), std::end(cLogischeTasten), wort);
    if (gefunden == std::end(cLogischeTasten))
    {
      meldeEintragsFehler(ein, "die logische Taste \"" + wort.substr(0, 40) + "\" gibt es nicht; die Zeile gilt nicht", nummer);
      continue;
    }
    const int taste = static_cast<int>(gefunden - std::begin(cLogischeTasten)) + 1;
    if (const auto vorher = gesehen.find(taste); vorher != gesehen.end())
    {
      meldeEintragsFehler(ein, "die logische Taste " + wort + " steht schon in Zeile " + std::to_string(vorher->second) +
                                 "; es gilt die erste",
                          nummer);
      continue;
    }
    gesehen[taste] = nummer;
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
    bool geschlossen = false;
    while (!geschlossen && woerter >> wort)
    {
      if (alternative >= mcAnzahlAlternativen)
      {
        meldeEintragsFehler(ein, "die logische Taste " + std::string(*gefunden) + " hat mehr als " +
                                   std::to_string(mcAnzahlAlternativen) + " Alternativen; der Rest gilt nicht",
                            nummer);
        break;
      }
      if (wort == ",")
        schliesse();
      else if (wort == ";")
      {
        schliesse();
        for (; alternative < mcAnzahlAlternativen; ++alternative)
          zeile[static_cast<std::size_t>(alternative)] = TAlternative{cNieUnten, cImmerUnten, cImmerUnten, cImmerUnten, 0};
        geschlossen = true;
      }
      else
      {
        // An unknown name stays 0, so its combination never matches.
        const auto code = namen.find(wort);
        if (code == namen.end())
          meldeEintragsFehler(ein, "die Taste \"" + wort.substr(0, 40) + "\" nennt " + scanCodeAnzeige +
                                     " nicht; die Alternative gilt nicht",
                              nummer);
        zeile[static_cast<std::size_t>(alternative)][static_cast<std::size_t>(stelle)] =
          code == namen.end() ? 0 : code->second;
        if (++stelle == 4)
        {
          ++alternative;
          stelle = 0;
        }
      }
    }
    if (!geschlossen)
      meldeEintragsFehler(ein, "die logische Taste " + std::string(*gefunden) + ": das \";\" fehlt", nummer);
    else if (woerter >> wort)
      meldeEintragsFehler(ein, "nach dem \";\" steht noch \"" + wort.substr(0, 40) + "\"", nummer);
  }
  if (!ende)
    meldeEintragsFehler(ein, std::string("das Ende ") + cEndeDerLogischenTasten + " fehlt", nummer);
  std::string fehlende;
  int anzahlFehlende = 0;
  for (int taste = 1; taste <= anzahlTasten; ++taste)
    if (gesehen.count(taste) == 0 && ++anzahlFehlende <= 8)
      fehlende += std::string(fehlende.empty() ? "" : ", ") + cLogischeTasten[taste - 1];
  if (anzahlFehlende > 0)
    meldeEintragsFehler(ein, std::to_string(anzahlFehlende) + " logische Tasten fehlen und haben keine Tasten: " +
                               fehlende + (anzahlFehlende > 8 ? ", ..." : ""),
                        nummer);
  for (int taste = 1; taste <= anzahlTasten; ++taste)
    for (TAlternative & a : zeilen[static_cast<std::size_t>(taste)])
      a[4] = maskeVon(a);
  if (gesehen.empty())
    CLog::warnung(anzeige + ": keine logischen Tasten gelesen; keine Taste wirkt");
  return static_cast<int>(gesehen.size());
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
