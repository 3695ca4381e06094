#include "gui/framework/values/CSpinButtonDatenVerzeichnis.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <type_traits>
#include <limits>
#include <set>

struct CSpinButtonDatenVerzeichnis::STabellen
{
  int mAnzahlExemplare = 0;
  TSpinButtonDatenTypMap<int> mIntListe;
  TSpinButtonDatenTypMap<CIntvector2D> mIntVectorListe;
  TSpinButtonDatenTypMap<CProzentWert> mProzentWertListe;
  TSpinButtonDatenTypMap<CText> mStringListe;
  TSpinButtonDatenTypMap<CUrlauberMixtur> mUrlauberTypenMixtur;
  TSpinButtonDatenTypMap<CSpielEndeBedingungen> mSiegBedingungen;
  std::string mDatei; // the file the tables were read from, for the log
  std::map<const void *, std::string> mOrte; // each table's section and its lines, for the log
};

namespace
{
// The value of one entry in its own text form: a whole number as the stream reads it, a percentage a
// number and the one character after it (normally "%"), a text in quotes.
bool leseSpinButtonWert(std::istream & ein, int & wert, const std::string & was)
{
  return leseZahlImBereich(ein, wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), was);
}

bool leseSpinButtonWert(std::istream & ein, CProzentWert & wert, const std::string & was)
{
  double prozent = 0.0;
  if (!leseZahlImBereich(ein, prozent, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), was) ||
      !leseUngepruefteMarke(ein, '%', was))
    return false;
  // A share beyond the whole is read as written; it is named, as a digit added in an edit would be.
  if (prozent < 0.0 || prozent > 100.0)
    meldeEintragsFehler(ein, was + ": " + leseKommazahlVerstoss(prozent, 0.0, 100.0, "der Anteil") +
                               "; gelesen wie geschrieben");
  wert.setWert(prozent / 100.0);
  return true;
}

bool leseSpinButtonWert(std::istream & ein, CText & wert, const std::string & was)
{
  std::string text;
  if (!leseUngeprueftenText(ein, text, was, EOffenerText::BisZumEnde))
    return false;
  wert = CText(text);
  return true;
}

// Vectors, guest mixtures and end-of-game conditions have readers of their own; one that fails the
// stream without a word is named where it stopped.
template <class T>
bool leseSpinButtonWert(std::istream & ein, T & wert, const std::string & was)
{
  const CStummerFehlerWaechter waechter(ein);
  ein >> wert;
  waechter.pruefe(ein, was);
  return static_cast<bool>(ein);
}

// The texts of the "Texte" section are not free: a seat list offers the kinds of seat the set-up
// screens know, and the list of victory choices names lists of end-of-game conditions, which stand
// further down the file and are checked once it is read.
const char * const cSitzArten[] = {"Mensch", "Frei", "Computer", "Geschlossen", "Netz", "Host"};
const char * const cSiegAuswahl = "SiegBedingungenAuswahl";
const char * const cKeinSieg = "Keine";

struct SSiegVerweis
{
  std::int64_t mZeile = 0;
  std::string mName;
};

template <class T>
void pruefeTextWert(std::istream & ein, const std::string & liste, const T & wert, const std::string & was,
                    std::vector<SSiegVerweis> & siegVerweise)
{
  if constexpr (std::is_same_v<T, CText>)
  {
    const std::string & text = wert.getText();
    if (liste == cSiegAuswahl)
      siegVerweise.push_back({zeileImStrom(ein), text});
    else if (liste.rfind("SpielerAuswahl", 0) == 0 &&
             std::find(std::begin(cSitzArten), std::end(cSitzArten), text) == std::end(cSitzArten))
      meldeEintragsFehler(ein, was + ": die Art des Sitzes \"" + text.substr(0, 40) +
                                 "\" gibt es nicht (Mensch, Frei, Computer, Geschlossen, Netz oder Host)");
  }
}

// The next non-blank character without taking it; end of input included.
int schaueNachLeerem(std::istream & ein)
{
  ein >> std::ws;
  return ein.peek();
}

// One section: its title word, its opening character, then named lists "Name = { "Schluessel"=Wert ... }"
// up to a closing brace. The title, the list's separator and the opening characters are stepped over
// as they stand (an odd one is named with its line); only a closing brace is looked for. A reading that
// fails keeps the lists read before it, and the entries of its own list read so far; false then.
template <class T>
bool leseSpinButtonAbschnitt(std::istream & ein, const char * titel, TSpinButtonDatenTypMap<T> & tabelle,
                             std::map<const void *, std::string> & orte, std::vector<SSiegVerweis> & siegVerweise)
{
  const std::string abschnitt = std::string("der Abschnitt ") + titel;
  ein >> std::ws;
  const std::int64_t erste = zeileImStrom(ein);
  ein.clear(ein.rdstate() & ~std::ios::eofbit);
  std::string gelesenerTitel;
  if (!lesePflichtWort(ein, gelesenerTitel, abschnitt))
    return false;
  if (gelesenerTitel != titel)
    meldeEintragsFehler(ein, abschnitt + ": der Titel heisst \"" + gelesenerTitel.substr(0, 40) +
                               "\"; gelesen wird nach der Stelle des Abschnitts");
  if (!leseUngepruefteMarke(ein, '{', abschnitt))
    return false;
  const auto bisSchluss = [&](const std::string & was, auto liesEintrag) {
    for (;;)
    {
      const int naechstes = schaueNachLeerem(ein);
      if (naechstes == '}')
      {
        ein.get();
        return true;
      }
      if (naechstes == std::char_traits<char>::eof())
      {
        if (!ein.bad())
        {
          ein.clear(ein.rdstate() & ~std::ios::failbit);
          verletzeLeseRegel(ein, was + ": \"}\" fehlt, die Datei ist zu Ende");
        }
        return false;
      }
      if (!liesEintrag())
        return false;
    }
  };
  const bool ganz = bisSchluss(abschnitt, [&]() {
    std::string name;
    if (!lesePflichtWort(ein, name, abschnitt + ": der Name einer Liste") ||
        !leseUngepruefteMarke(ein, '=', abschnitt + ": die Liste " + name.substr(0, 60)) ||
        !leseUngepruefteMarke(ein, '{', abschnitt + ": die Liste " + name.substr(0, 60)))
      return false;
    const std::string was = "die Liste " + name.substr(0, 60);
    std::vector<TSpinButtonDatenTyp<T>> liste;
    const bool listeGanz = bisSchluss(was, [&]() {
      std::string schluessel;
      T wert{};
      if (!leseUngeprueftenText(ein, schluessel, was + ": der Schluessel", EOffenerText::BisZumEnde) ||
          !leseUngepruefteMarke(ein, '=', was + ": \"" + schluessel.substr(0, 60) + "\"") ||
          !leseSpinButtonWert(ein, wert, was + ": \"" + schluessel.substr(0, 60) + "\""))
        return false;
      // A key misspelt would show itself instead of its text: named while a dictionary is loaded.
      if (CUebersetzer::getAnzahlEintraege() > 0 && !CUebersetzer::kennt(CText(schluessel)))
        meldeEintragsFehler(ein, was + ": den Schluessel \"" + schluessel.substr(0, 60) + "\" gibt es im Woerterbuch nicht");
      pruefeTextWert(ein, name, wert, was + ": \"" + schluessel.substr(0, 60) + "\"", siegVerweise);
      liste.emplace_back(CUText(CText(schluessel)), wert);
      return true;
    });
    if (tabelle.count(name) != 0)
      meldeEintragsFehler(ein, abschnitt + ": die Liste " + name.substr(0, 60) + " steht zweimal; es gilt die letzte");
    tabelle[name] = std::move(liste);
    return listeGanz;
  });
  if (ganz)
    orte[&tabelle] = std::string("Abschnitt ") + titel + ", Zeile " + std::to_string(erste) + " bis " +
                     std::to_string(zeileImStrom(ein));
  return ganz;
}
} // namespace

CSpinButtonDatenVerzeichnis::STabellen & CSpinButtonDatenVerzeichnis::tabellen()
{
  static STabellen daten;
  return daten;
}

CSpinButtonDatenVerzeichnis::CSpinButtonDatenVerzeichnis()
{
  if (tabellen().mAnzahlExemplare == 0)
    lade();
  ++tabellen().mAnzahlExemplare;
}

CSpinButtonDatenVerzeichnis::~CSpinButtonDatenVerzeichnis()
{
  if (--tabellen().mAnzahlExemplare == 0)
    loescheDaten();
}

int CSpinButtonDatenVerzeichnis::getAnzahlExemplare() { return tabellen().mAnzahlExemplare; }

void CSpinButtonDatenVerzeichnis::lade()
{
  const CDateiName name{std::string(getDateiName())};
  if (!name.existiertDatei())
  {
    if (CDatei::pruefe(name.getName()) != CDatei::EZustand::Fehlt)
      CLog::fehler(CDatei::zustandsText(name.getName()) + "; die Auswahllisten bleiben leer");
    else
      CLog::warnung(CDatei::zustandsText(name.getName()) + "; die Auswahllisten bleiben leer");
    return;
  }
  CDatei datei(name);
  STabellen & t = tabellen();
  t.mDatei = CDatei::anzeigeName(name.getName());
  const CLeseQuelle quelle(t.mDatei, "SpinButtonDaten");
  std::vector<SSiegVerweis> siegVerweise;
  bool ganz = leseSpinButtonAbschnitt(datei, "Ganzzahlen", t.mIntListe, t.mOrte, siegVerweise) &&
              leseSpinButtonAbschnitt(datei, "Vektoren", t.mIntVectorListe, t.mOrte, siegVerweise) &&
              leseSpinButtonAbschnitt(datei, "Prozentwerte", t.mProzentWertListe, t.mOrte, siegVerweise) &&
              leseSpinButtonAbschnitt(datei, "Texte", t.mStringListe, t.mOrte, siegVerweise) &&
              leseSpinButtonAbschnitt(datei, "UrlauberMixturen", t.mUrlauberTypenMixtur, t.mOrte, siegVerweise);
  if (ganz)
  {
    // Every end-of-game conditions object makes itself the current one when it is made, and so do
    // the presets and their copies while the list grows: the game's own conditions stay current.
    CSpielEndeBedingungen * const aktuelle = CSpielEndeBedingungen::getAktuelle();
    ganz = leseSpinButtonAbschnitt(datei, "SpielEndeBedingungen", t.mSiegBedingungen, t.mOrte, siegVerweise) &&
           pruefeDateiEnde(datei, "SpinButtonDaten");
    CSpielEndeBedingungen::stelleAktuelleWiederHer(aktuelle);
  }
  if (!ganz)
    CLog::fehler(t.mDatei + ": es gelten die bis zum Fehler gelesenen Listen");
  else
    for (const SSiegVerweis & verweis : siegVerweise)
      if (verweis.mName != cKeinSieg && t.mSiegBedingungen.count(verweis.mName) == 0)
        meldeLeseVerstoss(t.mDatei, verweis.mZeile,
                          std::string("die Liste ") + cSiegAuswahl + ": die Spielendebedingungen \"" +
                            verweis.mName.substr(0, 60) + "\" gibt es nicht");
}

template <class T>
std::vector<TSpinButtonDatenTyp<T>> & CSpinButtonDatenVerzeichnis::liste(TSpinButtonDatenTypMap<T> & tabelle,
                                                                       const std::string & name)
{
  // A screen that asks for a list the file does not hold (a name misspelt there, a line deleted)
  // offers no choice: said once, with the file.
  const auto gefunden = tabelle.find(name);
  if (gefunden != tabelle.end())
    return gefunden->second;
  const STabellen & t = tabellen();
  if (!t.mDatei.empty())
  {
    const auto ort = t.mOrte.find(&tabelle);
    CLog::fehler(t.mDatei + (ort == t.mOrte.end() ? std::string() : ", " + ort->second) + ": die Liste \"" +
                 name.substr(0, 60) + "\" fehlt; sie bleibt leer");
  }
  return tabelle[name];
}

void CSpinButtonDatenVerzeichnis::loescheDaten()
{
  STabellen & t = tabellen();
  t.mIntListe.clear();
  t.mIntVectorListe.clear();
  t.mProzentWertListe.clear();
  t.mStringListe.clear();
  t.mUrlauberTypenMixtur.clear();
  t.mSiegBedingungen.clear();
  t.mDatei.clear();
  t.mOrte.clear();
}

std::vector<TSpinButtonDatenTyp<int>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name, int *)
{
  return liste(tabellen().mIntListe, name);
}

std::vector<TSpinButtonDatenTyp<CIntvector2D>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name,
                                                                                         CIntvector2D *)
{
  return liste(tabellen().mIntVectorListe, name);
}

std::vector<TSpinButtonDatenTyp<CProzentWert>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name,
                                                                                         CProzentWert *)
{
  return liste(tabellen().mProzentWertListe, name);
}

std::vector<TSpinButtonDatenTyp<CText>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name, CText *)
{
  return liste(tabellen().mStringListe, name);
}

std::vector<TSpinButtonDatenTyp<CUrlauberMixtur>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name,
                                                                                            CUrlauberMixtur *)
{
  return liste(tabellen().mUrlauberTypenMixtur, name);
}

std::vector<TSpinButtonDatenTyp<CSpielEndeBedingungen>> &
CSpinButtonDatenVerzeichnis::getVector(const std::string & name, CSpielEndeBedingungen *)
{
  return liste(tabellen().mSiegBedingungen, name);
}
