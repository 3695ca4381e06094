#include "foundation/CHelfer.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "foundation/CText.h"
#include "foundation/CUText.h"
#include "foundation/CWindowsRegistry.h"
#include "foundation/LeseRegel.h"
#include "foundation/Textumwandlung.h"
#include "platform/windows/Meldungsfenster.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <limits>
#include <locale>
#include <map>
#include <ostream>
#include <sstream>

int CHelfer::mAufloesungX = 640;
int CHelfer::mAufloesungY = 480;
int CHelfer::mDetailStufe = 0;
int CHelfer::mLautstaerkeMusik = 100;
int CHelfer::mLautstaerkeSound = 100;
int CHelfer::mAutoSpeicherung = 0;
std::string CHelfer::mTextDatei = "TexteDeutsch";
std::string CHelfer::mFont = "Arial";
int CHelfer::mDoppelklickZeit = 500;
int CHelfer::mAnzeigeBreite = 0;
int CHelfer::mAnzeigeHoehe = 0;

namespace
{
std::map<std::string, bool> & flags()
{
  static std::map<std::string, bool> f;
  return f;
}

int begrenze(int wert, int min, int max) { return std::clamp(wert, min, max); }

// The switches the program asks for. The settings file may name others (every key it holds names a
// switch); those are kept and written back, and the log names them, since they are mostly typing errors.
constexpr const char * mcBekannteFlags[] = {
  "ABSPANN", "CURSORAUSBLENDEN", "DEBUGGEBAEUDETXT", "DEBUGOUT", "EDITIEREN", "ERSTETUTORIALSOFORTSTARTEN",
  "FENSTERMODUS", "FESTERMAUSABLAUF", "FRAMESANZEIGE", "FRAMESLOGGEN", "FREIERVIDEOSPEICHER",
  "FUSSGAENGERLAUFENINDIEHAEUSER", "GEFORCE6", "KEINEGEBAEUDEANIMATIONEN", "MAUSABLAUFLOGGEN", "MUSIK",
  "NIEDRIGEFARBTIEFE", "SOUND", "SPEICHERNDISABLEN", "TRIPLEBUFFERING", "UEBERSETZUNGSFEHLEINTRAEGE",
  "URLAUBERPOOLANZEIGE", "VORSPANN", "ZUFALL", "ZUFALLSZAHLANZEIGER"};

bool istBekanntesFlag(const std::string & gross)
{
  return std::any_of(std::begin(mcBekannteFlags), std::end(mcBekannteFlags),
                     [&](const char * flag) { return gross == flag; });
}

// The resolution and window mode of the shipped settings: where the user's resolution cannot be
// taken, the game opens as shipped (a window of this size), never full screen in a guessed mode.
struct SVorgabeAnzeige
{
  int x = 640;
  int y = 480;
  bool fensterModus = false;
};
SVorgabeAnzeige & vorgabeAnzeige()
{
  static SVorgabeAnzeige vorgabe;
  return vorgabe;
}
} // namespace

namespace
{
// A key of the settings file is a name: letters, digits and underscores, beginning with a letter.
// Anything else (random bytes, a file in UTF-16) is no setting and must not become a flag.
bool istKonfigurationsSchluessel(const std::string & wort)
{
  if (wort.empty() || wort.size() > 64 || !std::isalpha(static_cast<unsigned char>(wort[0])))
    return false;
  return std::all_of(wort.begin(), wort.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 && (std::isalnum(b) || c == '_');
  });
}
} // namespace

void CHelfer::setAufloesung(int x, int y)
{
  // The same bounds as the settings file: a window larger than this cannot be made.
  if (!istAufloesungErlaubt(x, y))
  {
    CLog::fehler("Aufloesung " + std::to_string(x) + "x" + std::to_string(y) + " abgelehnt");
    return;
  }
  mAufloesungX = x;
  mAufloesungY = y;
}
void CHelfer::setDetailStufe(int stufe) { mDetailStufe = begrenze(stufe, 0, 2); }
void CHelfer::setLautstaerkeMusik(int l) { mLautstaerkeMusik = begrenze(l, 0, 100); }
void CHelfer::setLautstaerkeSound(int l) { mLautstaerkeSound = begrenze(l, 0, 100); }
void CHelfer::setAutoSpeicherung(int stufe) { mAutoSpeicherung = begrenze(stufe, 0, 3); }
void CHelfer::setTextDatei(const std::string & name)
{
  // The name becomes part of two file names: it must stay inside the configuration folder.
  if (!istKonfigurationsSchluessel(name))
  {
    CLog::fehler("Textdatei \"" + name + "\" abgelehnt: nur Buchstaben, Ziffern und _ sind erlaubt");
    return;
  }
  mTextDatei = name;
}

void CHelfer::setFont(const std::string & name)
{
  if (name.size() > mcMaxFontNamenLaenge)
  {
    CLog::warnung("Schriftname zu lang, gekuerzt: " + name);
    mFont = name.substr(0, mcMaxFontNamenLaenge);
  }
  else
    mFont = name;
}

void CHelfer::setDoppelklickZeit(int ms)
{
  // Outside what a mouse setting can mean: keep the platform's default.
  mDoppelklickZeit = (ms >= 100 && ms <= 5000) ? ms : 500;
  // The GUI asks the registry for the double-click speed; the setting is what it finds there.
  CWindowsRegistry::setzeMausDoppelklickZeit(mDoppelklickZeit);
}

void CHelfer::schalteGlobalesFlagEin(const std::string & name) { flags()[UpperCaseString(name)] = true; }
void CHelfer::schalteGlobalesFlagAus(const std::string & name) { flags()[UpperCaseString(name)] = false; }

bool CHelfer::istGlobalesFlagGesetzt(const std::string & name)
{
  auto it = flags().find(UpperCaseString(name));
  return it != flags().end() && it->second;
}

int CHelfer::getAnzahlGlobalerFlags() { return static_cast<int>(flags().size()); }

bool istGlobalesFlagGesetzt(const std::string & name) { return CHelfer::istGlobalesFlagGesetzt(name); }


bool CHelfer::istAufloesungErlaubt(int x, int y)
{
  const int maxX = mAnzeigeBreite > 0 ? std::min(mcMaxAufloesungX, mAnzeigeBreite) : mcMaxAufloesungX;
  const int maxY = mAnzeigeHoehe > 0 ? std::min(mcMaxAufloesungY, mAnzeigeHoehe) : mcMaxAufloesungY;
  return x >= mcMinAufloesungX && y >= mcMinAufloesungY && x <= maxX && y <= maxY;
}

void CHelfer::setAnzeigeGroesse(int breite, int hoehe)
{
  mAnzeigeBreite = breite;
  mAnzeigeHoehe = hoehe;
  if (breite > 0 && hoehe > 0 && !istAufloesungErlaubt(mAufloesungX, mAufloesungY))
  {
    // The shipped resolution where it fits the display, else the smallest every display has.
    const SVorgabeAnzeige & vorgabe = vorgabeAnzeige();
    const bool vorgabePasst = vorgabe.x <= breite && vorgabe.y <= hoehe;
    const int x = vorgabePasst ? vorgabe.x : 640;
    const int y = vorgabePasst ? vorgabe.y : 480;
    CLog::warnung("Aufloesung " + std::to_string(mAufloesungX) + "x" + std::to_string(mAufloesungY) +
                  " passt nicht auf die Anzeige (" + std::to_string(breite) + "x" + std::to_string(hoehe) +
                  "); es gilt " + std::to_string(x) + "x" + std::to_string(y));
    mAufloesungX = x;
    mAufloesungY = y;
  }
}

void CHelfer::ladeKonfiguration()
{
  // The shipped settings first, the user's over them: a setting the user's file lacks keeps its
  // shipped value, so that a file cut short leaves the game neither silent nor full screen.
  const CDateiName vorgaben(std::string("%DefaultsDir%konfiguration.ini"));
  const std::string vorgabenAnzeige = CDatei::anzeigeName(vorgaben.getName());
  if (vorgaben.existiertDatei())
  {
    if (leseKonfigurationsDatei(vorgaben, nullptr) == 0)
      CLog::fehler(vorgabenAnzeige + " enthaelt keine Einstellung; es gelten die eingebauten Werte");
  }
  else if (CDatei::pruefe(vorgaben.getName()) != CDatei::EZustand::Fehlt)
    CLog::fehler(CDatei::zustandsText(vorgaben.getName()));
  vorgabeAnzeige() = {mAufloesungX, mAufloesungY, istGlobalesFlagGesetzt("FensterModus")};

  const CDateiName name(std::string("%ConfigDir%konfiguration.ini"));
  if (!name.existiertDatei())
  {
    if (CDatei::pruefe(name.getName()) != CDatei::EZustand::Fehlt)
      CLog::fehler(CDatei::zustandsText(name.getName()) + "; es gelten die Vorgaben");
    return;
  }
  // The player's file stays where it is whatever it holds: what it names oddly is in the log.
  bool aufloesungAbgelehnt = false;
  leseKonfigurationsDatei(name, &aufloesungAbgelehnt);
  if (aufloesungAbgelehnt)
  {
    // A resolution no window can have says nothing about the display either: the shipped size in a
    // window, which the player can always see and change.
    mAufloesungX = vorgabeAnzeige().x;
    mAufloesungY = vorgabeAnzeige().y;
    schalteGlobalesFlagEin("FensterModus");
    CLog::fehler(CDatei::anzeigeName(name.getName()) + ": es gilt die mitgelieferte Aufloesung " +
                 std::to_string(mAufloesungX) + "x" + std::to_string(mAufloesungY) + " im Fenster");
  }
}

namespace
{
// The settings that are whole numbers, each set through its setter.
struct SZahlenEinstellung
{
  const char * schluessel;
  void (*setze)(int);
  const int * wert;
};
const SZahlenEinstellung mcZahlenEinstellungen[] = {
  {"DETAILSTUFE", &CHelfer::setDetailStufe, &CHelfer::mDetailStufe},
  {"LAUTSTAERKEMUSIK", &CHelfer::setLautstaerkeMusik, &CHelfer::mLautstaerkeMusik},
  {"LAUTSTAERKESOUND", &CHelfer::setLautstaerkeSound, &CHelfer::mLautstaerkeSound},
  {"AUTOSPEICHERUNG", &CHelfer::setAutoSpeicherung, &CHelfer::mAutoSpeicherung},
  {"DOPPELKLICKZEIT", &CHelfer::setDoppelklickZeit, &CHelfer::mDoppelklickZeit},
};
} // namespace

int CHelfer::leseKonfigurationsDatei(const CDateiName & name, bool * aufloesungAbgelehnt)
{
  CDatei datei(name);
  if (!datei.is_open())
    return 0;
  datei.imbue(std::locale::classic());
  const std::string anzeige = CDatei::anzeigeName(name.getName());
  const CLeseQuelle quelle(anzeige, "");

  // An editor saving in UTF-8 puts its mark in front of the first key.
  if (datei.peek() == 0xEF)
  {
    char marke[3] = {};
    if (!datei.read(marke, 3) || std::string(marke, 3) != "\xEF\xBB\xBF")
    {
      datei.clear();
      datei.seekg(0);
    }
  }

  // Word by word, wherever the lines end; an odd value is named with its line and read as written.
  constexpr int cMaxMeldungen = 10;
  int meldungen = 0;
  int eintraege = 0;
  CZeilenZaehler zaehler;
  std::int64_t zeile = 0;
  std::string schluessel;
  const auto melde = [&](std::int64_t hier, const std::string & grund) {
    if (++meldungen <= cMaxMeldungen)
      meldeEintragsFehler(datei, "\"" + schluessel.substr(0, 40) + "\": " + grund, hier);
  };
  // A whole number as the stream reads it. One it cannot read is named; when it stood on the key's
  // line the rest of that line goes with it, else (the value left out) its word is the next key.
  const auto leseZahl = [&](long long & wert) {
    if (datei >> wert)
      return true;
    if (datei.bad())
      return false;
    const bool ende = datei.eof();
    datei.clear();
    const std::int64_t hier = zaehler.zeile(datei);
    if (ende)
    {
      melde(zeile, "der Wert fehlt, die Datei ist zu Ende");
      datei.setstate(std::ios::eofbit);
      return false;
    }
    melde(hier, hier == zeile ? "der Wert ist keine Zahl; der Rest der Zeile wird uebergangen"
                              : "der Wert fehlt; das naechste Wort gilt als naechste Einstellung");
    if (hier == zeile)
      datei.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return false;
  };

  while (datei >> schluessel)
  {
    zeile = zaehler.zeile(datei);
    ++eintraege;
    const std::string gross = UpperCaseString(schluessel);
    if (gross == "AUFLOESUNG")
    {
      long long x = 0, y = 0;
      if (!leseZahl(x) || !leseUngepruefteMarke(datei, 'x', "\"AUFLOESUNG\"") || !leseZahl(y))
        continue;
      if (!istAufloesungErlaubt(static_cast<int>(std::clamp<long long>(x, -1, 1 << 20)),
                                static_cast<int>(std::clamp<long long>(y, -1, 1 << 20))))
      {
        melde(zeile, std::to_string(x) + "x" + std::to_string(y) + " liegt ausserhalb von " +
                       std::to_string(mcMinAufloesungX) + "x" + std::to_string(mcMinAufloesungY) + " bis " +
                       std::to_string(mcMaxAufloesungX) + "x" + std::to_string(mcMaxAufloesungY));
        if (aufloesungAbgelehnt != nullptr)
          *aufloesungAbgelehnt = true;
        continue;
      }
      mAufloesungX = static_cast<int>(x);
      mAufloesungY = static_cast<int>(y);
    }
    else if (const auto zahl = std::find_if(std::begin(mcZahlenEinstellungen), std::end(mcZahlenEinstellungen),
                                            [&](const SZahlenEinstellung & e) { return gross == e.schluessel; });
             zahl != std::end(mcZahlenEinstellungen))
    {
      long long wert = 0;
      if (!leseZahl(wert))
        continue;
      // Through the setters, which hold each value to what it can mean.
      zahl->setze(static_cast<int>(
        std::clamp<long long>(wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
      if (*zahl->wert != wert)
        melde(zeile, "der Wert " + std::to_string(wert) + " liegt ausserhalb; es gilt " + std::to_string(*zahl->wert));
    }
    else if (gross == "TEXTDATEI")
    {
      std::string wert;
      if (!(datei >> wert))
        continue;
      // The name becomes part of two file names: it must stay inside the configuration folder.
      if (istKonfigurationsSchluessel(wert))
        setTextDatei(wert);
      else
        melde(zeile, "\"" + wert.substr(0, 40) + "\" abgelehnt: nur Buchstaben, Ziffern und _ sind erlaubt");
    }
    else if (gross == "FONT")
    {
      // A text in quotes, which may hold blanks; its opening character is stepped over as it stands.
      std::string schrift;
      if (!leseUngeprueftenText(datei, schrift, "\"FONT\"", EOffenerText::BisZumEnde))
        continue;
      setFont(schrift);
    }
    else
    {
      // Every other key names a switch: on for "an", off for any other value.
      std::string wert;
      datei >> wert;
      const std::string grossWert = UpperCaseString(wert);
      if (grossWert == "AN")
        schalteGlobalesFlagEin(gross);
      else
        schalteGlobalesFlagAus(gross);
      if (!istBekanntesFlag(gross))
        melde(zeile, std::string("kein Schalter, den das Spiel kennt; er gilt als Schalter, ") +
                       (grossWert == "AN" ? "an" : "aus"));
      else if (grossWert != "AN" && grossWert != "AUS")
        melde(zaehler.zeile(datei), "\"" + wert.substr(0, 40) + "\" ist weder an noch aus; der Schalter ist aus");
    }
  }
  if (meldungen > cMaxMeldungen)
    CLog::fehler(anzeige + ": " + std::to_string(meldungen - cMaxMeldungen) + " weitere Meldungen uebergangen");
  return eintraege;
}

void CHelfer::speicherKonfiguration()
{
  CDatei datei;
  datei.openForWrite(CDateiName(std::string("%ConfigDir%konfiguration.ini")));
  if (!datei)
  {
    CLog::fehler("konfiguration.ini kann nicht geschrieben werden");
    return;
  }
  datei.imbue(std::locale::classic());
  for (const auto & [name, an] : flags())
    datei << name << (an ? " an" : " aus") << '\n';
  datei << "AUFLOESUNG " << mAufloesungX << 'x' << mAufloesungY << '\n';
  datei << "DETAILSTUFE " << mDetailStufe << '\n';
  datei << "LAUTSTAERKEMUSIK " << mLautstaerkeMusik << '\n';
  datei << "LAUTSTAERKESOUND " << mLautstaerkeSound << '\n';
  datei << "AUTOSPEICHERUNG " << mAutoSpeicherung << '\n';
  datei << "DOPPELKLICKZEIT " << mDoppelklickZeit << '\n';
  datei << "TEXTDATEI " << mTextDatei << '\n';
  datei << "FONT " << CText(mFont);
  datei.flush();
  if (!datei)
    CLog::fehler("konfiguration.ini wurde nicht vollstaendig geschrieben");
}

std::string CHelfer::ladeNamen()
{
  CDateiName name(std::string("%ConfigDir%SpielerName.Dat"));
  if (!name.existiertDatei())
    return "Spieler";
  CDatei datei(name);
  std::string wort;
  datei >> wort;
  return wort;
}

std::wstring CHelfer::string2wstring(const std::string & text) { return cp1252NachWide(text); }
std::string CHelfer::wstring2string(const std::wstring & text) { return wideNachCp1252(text); }

void CHelfer::reset()
{
  mAufloesungX = 640;
  mAufloesungY = 480;
  mDetailStufe = 0;
  mLautstaerkeMusik = 100;
  mLautstaerkeSound = 100;
  mAutoSpeicherung = 0;
  mTextDatei = "TexteDeutsch";
  mFont = "Arial";
  setDoppelklickZeit(500);
  mAnzeigeBreite = 0;
  mAnzeigeHoehe = 0;
  vorgabeAnzeige() = SVorgabeAnzeige();
  flags().clear();
}

std::string Int2String(int wert) { return std::to_string(wert); }
std::string Long2String(std::int32_t wert) { return std::to_string(wert); }
std::string UInt2String(unsigned wert) { return std::to_string(wert); }
std::string ULong2String(std::uint32_t wert) { return std::to_string(wert); }

std::string Float2String(float wert)
{
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.2f", static_cast<double>(wert));
  return puffer;
}

std::wstring Int2WString(int wert) { return CHelfer::string2wstring(Int2String(wert)); }

std::wstring Int2Geld(int betrag)
{
  std::wstring s = Int2WString(betrag);
  const std::wstring t = CUText("WaehrungsTausenderpunkt").getText();
  const long long betragAbs = betrag < 0 ? -static_cast<long long>(betrag) : betrag;
  auto fuegeEin = [&](long long grenze, std::size_t abstand) {
    if (betragAbs > grenze && s.size() >= abstand)
      s.insert(s.size() - abstand, t);
  };
  fuegeEin(999, 3);
  fuegeEin(999999, 7);
  fuegeEin(999999999, 11);
  return CUText("Waehrungsprefix").getText() + s + CUText("Waehrungspostfix").getText();
}

int String2Int(const std::string & text)
{
  std::istringstream ein(text);
  ein.imbue(std::locale::classic());
  int wert = 0;
  if (!(ein >> wert))
    return 0;
  return wert;
}

std::string IntVektor2D2String(const CIntvector2D & v)
{
  return "(" + Int2String(v.getX()) + "," + Int2String(v.getY()) + ")";
}

int RoundFloat2Int(float x) { return static_cast<int>(x + 0.5f); }

int ProzentToPixel(float prozent, int n)
{
  return std::clamp(RoundFloat2Int(static_cast<float>(n) * prozent / 100.0f), 0, std::max(n, 0));
}

float PixelToProzent(int a, int n) { return static_cast<float>(a) / static_cast<float>(n) * 100.0f; }

char * String2newPChar(const std::string & text)
{
  char * kopie = new char[text.size() + 1];
  std::memcpy(kopie, text.c_str(), text.size() + 1);
  return kopie;
}

std::string UpperCaseString(const std::string & text)
{
  std::string aus = text;
  for (char & c : aus)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return aus;
}

wchar_t unicodechar(char c) { return cp1252NachUnicode(c); }

void speicher(std::ostream & aus, const bool & wert) { aus << (wert ? "J " : "N "); }

void lade(std::istream & ein, bool & wert)
{
  char c = 0;
  if (!(ein >> c))
    return;
  if (c == 'J' || c == '1')
    wert = true;
  else if (c == 'N' || c == '0')
    wert = false;
}

bool getNaechsteZeichenMitWS(std::istream & ein, unsigned short & c)
{
  char b[2];
  if (!ein.read(b, 2))
    return false;
  if (static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xFE)
    if (!ein.read(b, 2))
      return false;
  c = static_cast<unsigned short>(static_cast<unsigned char>(b[0]) + 256 * static_cast<unsigned char>(b[1]));
  return true;
}

bool getNaechsteZeichen(std::istream & ein, unsigned short & c)
{
  do
  {
    if (!getNaechsteZeichenMitWS(ein, c))
      return false;
  } while (c == 13 || c == 10 || c == 32);
  return true;
}

void putbackwchar(std::istream & ein, unsigned short c)
{
  ein.putback(static_cast<char>(c >> 8));
  ein.putback(static_cast<char>(c & 0xFF));
}

void Msg(const std::string & text, const std::string & titel) { MessageBoxA(nullptr, text.c_str(), titel.c_str(), MB_OK); }
