#include "foundation/CHelfer.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "foundation/CText.h"
#include "foundation/CUText.h"
#include "foundation/CWindowsRegistry.h"
#include "foundation/Textumwandlung.h"
#include "platform/windows/Meldungsfenster.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <istream>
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

namespace
{
std::map<std::string, bool> & flags()
{
  static std::map<std::string, bool> f;
  return f;
}

int begrenze(int wert, int min, int max) { return std::clamp(wert, min, max); }
} // namespace

void CHelfer::setAufloesung(int x, int y)
{
  mAufloesungX = x;
  mAufloesungY = y;
}
void CHelfer::setDetailStufe(int stufe) { mDetailStufe = begrenze(stufe, 0, 2); }
void CHelfer::setLautstaerkeMusik(int l) { mLautstaerkeMusik = begrenze(l, 0, 100); }
void CHelfer::setLautstaerkeSound(int l) { mLautstaerkeSound = begrenze(l, 0, 100); }
void CHelfer::setAutoSpeicherung(int stufe) { mAutoSpeicherung = begrenze(stufe, 0, 3); }
void CHelfer::setTextDatei(const std::string & name) { mTextDatei = name; }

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

void CHelfer::ladeKonfiguration()
{
  CDateiName name(std::string("%ConfigDir%konfiguration.ini"));
  if (!name.existiertDatei())
    name = CDateiName(std::string("%DefaultsDir%konfiguration.ini"));
  if (!name.existiertDatei())
    return;
  CDatei datei(name);
  datei.imbue(std::locale::classic());
  // Stops at the end of the file and at the first value that cannot be read.
  std::string schluessel;
  while (datei >> schluessel)
  {
    const std::string gross = UpperCaseString(schluessel);
    if (gross == "AUFLOESUNG")
    {
      int x = 0, y = 0;
      char mal = 0;
      if (!(datei >> x >> mal >> y))
        break;
      mAufloesungX = x;
      mAufloesungY = y;
    }
    else if (gross == "DETAILSTUFE" || gross == "LAUTSTAERKEMUSIK" || gross == "LAUTSTAERKESOUND" ||
             gross == "AUTOSPEICHERUNG" || gross == "DOPPELKLICKZEIT")
    {
      int wert = 0;
      if (!(datei >> wert))
        break;
      if (gross == "DETAILSTUFE")
        setDetailStufe(wert);
      else if (gross == "LAUTSTAERKEMUSIK")
        setLautstaerkeMusik(wert);
      else if (gross == "LAUTSTAERKESOUND")
        setLautstaerkeSound(wert);
      else if (gross == "AUTOSPEICHERUNG")
        setAutoSpeicherung(wert);
      else
        setDoppelklickZeit(wert);
    }
    else if (gross == "TEXTDATEI")
    {
      std::string wert;
      if (!(datei >> wert))
        break;
      setTextDatei(wert);
    }
    else if (gross == "FONT")
    {
      CText font;
      if (!(datei >> font))
        break;
      setFont(font.getText());
    }
    else
    {
      std::string wert;
      if (!(datei >> wert))
        break;
      if (UpperCaseString(wert) == "AN")
        schalteGlobalesFlagEin(gross);
      else
        schalteGlobalesFlagAus(gross);
    }
  }
  if (datei.fail() && !datei.eof())
    CLog::fehler("konfiguration.ini: unlesbarer Wert nach \"" + schluessel + "\", Rest der Datei uebergangen");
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
