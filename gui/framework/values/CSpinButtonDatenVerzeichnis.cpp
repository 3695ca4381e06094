#include "gui/framework/values/CSpinButtonDatenVerzeichnis.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"

#include <istream>

struct CSpinButtonDatenVerzeichnis::STabellen
{
  int mAnzahlExemplare = 0;
  TSpinButtonDatenTypMap<int> mIntListe;
  TSpinButtonDatenTypMap<CIntvector2D> mIntVectorListe;
  TSpinButtonDatenTypMap<CProzentWert> mProzentWertListe;
  TSpinButtonDatenTypMap<CText> mStringListe;
  TSpinButtonDatenTypMap<CUrlauberMixtur> mUrlauberTypenMixtur;
  TSpinButtonDatenTypMap<CSpielEndeBedingungen> mSiegBedingungen;
};

namespace
{
// One section: a title, an opening character, then named lists "Name = { entries }" up to the closing
// brace. A list is stored only when it was read whole. False at the end of input or on a read error.
template <class T>
bool leseSpinButtonAbschnitt(std::istream & ein, TSpinButtonDatenTypMap<T> & tabelle)
{
  std::string titel;
  char zeichen = 0;
  if (!(ein >> titel) || !(ein >> zeichen) || !(ein >> zeichen))
    return false;
  while (zeichen != '}')
  {
    ein.unget();
    std::string name;
    char trenner = 0;
    char oeffnung = 0;
    if (!(ein >> name) || !(ein >> trenner) || !(ein >> oeffnung) || !(ein >> zeichen))
      return false;
    std::vector<TSpinButtonDatenTyp<T>> liste;
    while (zeichen != '}')
    {
      ein.unget();
      TSpinButtonDatenTyp<T> eintrag;
      if (!eintrag.ladeVon(ein))
        return false;
      liste.push_back(eintrag);
      if (!(ein >> zeichen))
        return false;
    }
    tabelle[name] = std::move(liste);
    if (!(ein >> zeichen))
      return false;
  }
  return true;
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
    return;
  CDatei datei(name);
  STabellen & t = tabellen();
  const char * abschnitt = nullptr;
  if (!leseSpinButtonAbschnitt(datei, t.mIntListe))
    abschnitt = "Ganzzahlen";
  else if (!leseSpinButtonAbschnitt(datei, t.mIntVectorListe))
    abschnitt = "Vektoren";
  else if (!leseSpinButtonAbschnitt(datei, t.mProzentWertListe))
    abschnitt = "Prozentwerte";
  else if (!leseSpinButtonAbschnitt(datei, t.mStringListe))
    abschnitt = "Texte";
  else if (!leseSpinButtonAbschnitt(datei, t.mUrlauberTypenMixtur))
    abschnitt = "Urlaubermixturen";
  else
  {
    // Every end-of-game conditions object makes itself the current one when it is made, and so do
    // the presets and their copies while the list grows: the game's own conditions stay current.
    CSpielEndeBedingungen * const aktuelle = CSpielEndeBedingungen::getAktuelle();
    if (!leseSpinButtonAbschnitt(datei, t.mSiegBedingungen))
      abschnitt = "Spielendebedingungen";
    CSpielEndeBedingungen::stelleAktuelleWiederHer(aktuelle);
  }
  if (abschnitt != nullptr)
    CLog::fehler(name.getName() + ": Abschnitt " + abschnitt +
                 " endet vor seiner schliessenden Klammer; es gelten die bis dahin ganz gelesenen Listen");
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
}

std::vector<TSpinButtonDatenTyp<int>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name, int *)
{
  return tabellen().mIntListe[name];
}

std::vector<TSpinButtonDatenTyp<CIntvector2D>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name,
                                                                                         CIntvector2D *)
{
  return tabellen().mIntVectorListe[name];
}

std::vector<TSpinButtonDatenTyp<CProzentWert>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name,
                                                                                         CProzentWert *)
{
  return tabellen().mProzentWertListe[name];
}

std::vector<TSpinButtonDatenTyp<CText>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name, CText *)
{
  return tabellen().mStringListe[name];
}

std::vector<TSpinButtonDatenTyp<CUrlauberMixtur>> & CSpinButtonDatenVerzeichnis::getVector(const std::string & name,
                                                                                            CUrlauberMixtur *)
{
  return tabellen().mUrlauberTypenMixtur[name];
}

std::vector<TSpinButtonDatenTyp<CSpielEndeBedingungen>> &
CSpinButtonDatenVerzeichnis::getVector(const std::string & name, CSpielEndeBedingungen *)
{
  return tabellen().mSiegBedingungen[name];
}
