#include "foundation/CUebersetzer.h"

#include "foundation/CDatei.h"
#include "foundation/DateiLeseProtokoll.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/GanzeDatei.h"
#include "foundation/LeseRegel.h"
#include "foundation/Textumwandlung.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <iterator>
#include <utility>

namespace
{
struct SWoerterbuchZustand
{
  std::map<CText, CWText> woerterbuch;
  CDateiName dateiName{std::string("%ConfigDir%textedeutsch.txt")};
  bool schonGeladen = false;
  std::unique_ptr<CDatei> fehleintraege;
};

SWoerterbuchZustand & woerterbuchZustand()
{
  static SWoerterbuchZustand z;
  return z;
}
} // namespace

CUebersetzer::CUebersetzer(const std::string & woerterbuchName)
{
  SWoerterbuchZustand & z = woerterbuchZustand();
  if (z.schonGeladen)
    return;
  lade(CDateiName("%ConfigDir%" + woerterbuchName + "_code_auto.txt"),
       CDateiName("%ConfigDir%" + woerterbuchName + "_uni_auto.txt"));
  if (istGlobalesFlagGesetzt("UebersetzungsFehleintraege"))
  {
    z.fehleintraege = std::make_unique<CDatei>();
    z.fehleintraege->openForWrite(CDateiName(std::string("%ConfigDir%Fehleintraege.txt")));
    if (!*z.fehleintraege)
      CLog::fehler("Fehleintraege.txt kann nicht geschrieben werden");
  }
}

namespace
{
// The dictionary files are small; a larger one is no dictionary.
constexpr std::size_t cHoechstensBytes = 16 * 1024 * 1024;

// One of the two parallel lists, held whole and walked as the stream forms of the two text kinds read
// them: a character after blanks, a text from any opening character up to the next double quote.
// The key list (narrow) skips every blank, the text list (16-bit) only carriage returns, line feeds
// and spaces. What a reader takes without looking at it is named with file and line when it is not
// the usual character.
template <typename TZeichen>
class CWoerterbuchListe
{
public:
  CWoerterbuchListe(std::basic_string<TZeichen> inhalt, std::string datei)
    : mInhalt(std::move(inhalt)), mDatei(std::move(datei))
  {
  }

  const std::string & getDatei() const { return mDatei; }
  std::int64_t getZeile() const { return mZeile; }

  // The next character after blanks; false at the end of the list.
  bool naechstes(TZeichen & zeichen)
  {
    while (mPos < mInhalt.size() && istLeer(mInhalt[mPos]))
      mZeile += mInhalt[mPos++] == '\n' ? 1 : 0;
    if (mPos >= mInhalt.size())
      return false;
    zeichen = mInhalt[mPos++];
    return true;
  }

  // Gives back the character naechstes took (never a blank, so the line stays).
  void zurueck() { --mPos; }

  // A character read where the format puts a mark: another than the usual one is named.
  void pruefeMarke(TZeichen zeichen, char ueblich, std::int64_t zeile, const std::string & was) const
  {
    if (zeichen != static_cast<TZeichen>(ueblich))
      meldeLeseVerstoss(mDatei, zeile, was + ": \"" + std::string(1, ueblich) + "\" erwartet, \"" + alsText(zeichen) +
                                         "\" gelesen und an seiner Stelle genommen");
  }

  // A text: its opening character, whatever it is, then everything up to the next double quote, line
  // ends included. A text the list ends in is named and not taken.
  bool leseText(std::basic_string<TZeichen> & text)
  {
    TZeichen oeffnend{};
    if (!naechstes(oeffnend))
      return false;
    const std::int64_t anfang = mZeile;
    pruefeMarke(oeffnend, '"', anfang, "ein Eintrag");
    const std::size_t ende = mInhalt.find(static_cast<TZeichen>('"'), mPos);
    if (ende == std::basic_string<TZeichen>::npos)
    {
      meldeLeseVerstoss(mDatei, anfang, "die Datei endet vor dem schliessenden Anfuehrungszeichen dieses Eintrags; er gilt nicht");
      mPos = mInhalt.size();
      return false;
    }
    text = mInhalt.substr(mPos, ende - mPos);
    mZeile += std::count(text.begin(), text.end(), static_cast<TZeichen>('\n'));
    mPos = ende + 1;
    return true;
  }

private:
  static bool istLeer(TZeichen zeichen)
  {
    if constexpr (sizeof(TZeichen) == 1)
      return std::isspace(static_cast<unsigned char>(zeichen)) != 0;
    else
      return zeichen == 13 || zeichen == 10 || zeichen == 32;
  }
  static std::string alsText(TZeichen zeichen)
  {
    if constexpr (sizeof(TZeichen) == 1)
      return std::string(1, zeichen);
    else
      return wideNachCp1252(std::wstring(1, zeichen));
  }

  std::basic_string<TZeichen> mInhalt;
  std::string mDatei;
  std::size_t mPos = 0;
  std::int64_t mZeile = 1;
};

std::string lesbarerPfad(const CDateiName & name) { return CDatei::findeSchreibweise(name.getName()); }
} // namespace

void CUebersetzer::lade(const CDateiName & schluesselDatei, const CDateiName & textDatei)
{
  SWoerterbuchZustand & z = woerterbuchZustand();
  z.schonGeladen = true;
  if (!schluesselDatei.existiertDatei() || !textDatei.existiertDatei())
  {
    // A missing dictionary is no error (every text shows its key); one that cannot be read is.
    for (const CDateiName * name : {&schluesselDatei, &textDatei})
      if (CDatei::pruefe(name->getName()) != CDatei::EZustand::Fehlt &&
          CDatei::pruefe(name->getName()) != CDatei::EZustand::Lesbar)
        CLog::fehler("Woerterbuch: " + CDatei::zustandsText(name->getName()));
    return;
  }
  std::string schluesselBytes;
  std::string texteBytes;
  std::string fehler;
  for (auto [name, bytes] : {std::pair{&schluesselDatei, &schluesselBytes}, std::pair{&textDatei, &texteBytes}})
    if (!leseGanzeDatei(lesbarerPfad(*name), cHoechstensBytes, *bytes, &fehler))
    {
      CLog::fehler("Woerterbuch: " + fehler);
      return;
    }
  z.dateiName = schluesselDatei;
  // The lists are taken through the file's own stream, which the record of reads counts as the file
  // opened and read by the grammar: the marks of both lists are judged below as the shared readers
  // judge them, from memory, since the texts are UTF-16. Nothing is cut short of the file's own size.
  SLeseGrenzen grenzen;
  grenzen.mMaxWort = grenzen.mMaxZeile = grenzen.mMaxDatei = cHoechstensBytes;
  for (auto [name, bytes] : {std::pair{&schluesselDatei, &schluesselBytes}, std::pair{&textDatei, &texteBytes}})
  {
    CDateiTextStrom strom(std::move(*bytes), lesbarerPfad(*name), grenzen);
    merkeLesenNachRegel(strom);
    bytes->assign(std::istreambuf_iterator<char>(strom), std::istreambuf_iterator<char>());
  }
  // The texts are UTF-16; a byte-order mark is skipped wherever it stands.
  std::wstring texteInhalt = utf16leNachWide(texteBytes);
  std::erase(texteInhalt, static_cast<wchar_t>(0xFEFF));
  CWoerterbuchListe<char> schluessel(std::move(schluesselBytes), CDatei::anzeigeName(schluesselDatei.getName()));
  CWoerterbuchListe<wchar_t> texte(std::move(texteInhalt), CDatei::anzeigeName(textDatei.getName()));

  // Both lists open with one character each, the brace; then the n-th key gets the n-th text until
  // either list reaches its closing brace.
  char k = 0;
  wchar_t t = 0;
  bool weiter = schluessel.naechstes(k) && texte.naechstes(t);
  if (weiter)
  {
    schluessel.pruefeMarke(k, '{', schluessel.getZeile(), "die Liste");
    texte.pruefeMarke(t, '{', texte.getZeile(), "die Liste");
    weiter = schluessel.naechstes(k) && texte.naechstes(t);
  }
  int anzahl = 0;
  std::string letzter;
  while (weiter && k != '}' && t != L'}')
  {
    schluessel.zurueck();
    texte.zurueck();
    std::string text;
    std::wstring uebersetzung;
    const bool schluesselGelesen = schluessel.leseText(text);
    if (!schluesselGelesen || !texte.leseText(uebersetzung))
      return;
    z.woerterbuch[CText(text)] = CWText(uebersetzung);
    ++anzahl;
    letzter = text;
    weiter = schluessel.naechstes(k) && texte.naechstes(t);
  }
  const std::string bisher = "; es gelten " + std::to_string(anzahl) + " Eintraege" +
                             (letzter.empty() ? std::string() : ", der letzte ist \"" + letzter.substr(0, 40) + "\"");
  if (!weiter)
  {
    // One list ended before its closing brace (the key list is asked first, as it is read first).
    const std::string grund = "die Datei endet vor der schliessenden Klammer" + bisher;
    if (!schluessel.naechstes(k))
      meldeLeseVerstoss(schluessel.getDatei(), schluessel.getZeile(), grund);
    else
      meldeLeseVerstoss(texte.getDatei(), texte.getZeile(), grund);
  }
  else if ((k == '}') != (t == L'}'))
  {
    // The n-th key gets the n-th text: the shorter list ends the dictionary.
    const bool wenigerTexte = t == L'}';
    meldeLeseVerstoss(wenigerTexte ? texte.getDatei() : schluessel.getDatei(),
                      wenigerTexte ? texte.getZeile() : schluessel.getZeile(),
                      std::string(wenigerTexte ? "die Texte" : "die Schluessel") + " enden hier, " +
                        (wenigerTexte ? schluessel.getDatei() + " hat ab Zeile " + std::to_string(schluessel.getZeile()) +
                                          " weitere Schluessel"
                                      : texte.getDatei() + " hat ab Zeile " + std::to_string(texte.getZeile()) +
                                          " weitere Texte") +
                        bisher);
  }
}

CWText CUebersetzer::uebersetze(const CText & schluessel) const
{
  SWoerterbuchZustand & z = woerterbuchZustand();
  auto it = z.woerterbuch.find(schluessel);
  if (it != z.woerterbuch.end())
    return it->second;
  if (istGlobalesFlagGesetzt("UebersetzungsFehleintraege") && z.fehleintraege && *z.fehleintraege)
  {
    *z.fehleintraege << schluessel.getText() << '\n';
    z.fehleintraege->flush();
  }
  return CWText(CHelfer::string2wstring(schluessel.getText()));
}

bool CUebersetzer::kennt(const CText & schluessel)
{
  const SWoerterbuchZustand & z = woerterbuchZustand();
  return z.woerterbuch.find(schluessel) != z.woerterbuch.end();
}

const CDateiName & CUebersetzer::getWoerterbuchDateiName() const { return woerterbuchZustand().dateiName; }

int CUebersetzer::getAnzahlEintraege() { return static_cast<int>(woerterbuchZustand().woerterbuch.size()); }

void CUebersetzer::reset()
{
  SWoerterbuchZustand & z = woerterbuchZustand();
  z.woerterbuch.clear();
  z.dateiName = CDateiName(std::string("%ConfigDir%textedeutsch.txt"));
  z.schonGeladen = false;
  z.fehleintraege.reset();
}
