#include "simulation/core/CKapitel.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <set>

namespace
{
const char * const mcSzenarioOrdner = "%Szenarien%";

// A file name without any folder: nothing that could lead elsewhere.
bool istReinerDateiName(const std::string & name)
{
  return !name.empty() && name.find_first_of("/\\%:") == std::string::npos && name.find("..") == std::string::npos;
}

// A fulfilment word is written as one word and read as one.
bool istEinWort(const std::string & text)
{
  return !text.empty() && text.find_first_of(" \t\r\n\v\f") == std::string::npos;
}
} // namespace

CKapitel::CKapitel(std::istream & ein) { ein >> *this; }

const CSzenarioBeschreibung & CKapitel::getSzenarioBeschreibung(int nummer) const
{
  const auto eintrag = mSzenarien.find(nummer);
  if (eintrag != mSzenarien.end())
    return eintrag->second;
  static const CSzenarioBeschreibung leer;
  return leer;
}

const CDateiName & CKapitel::getMapBildDateiName(int nummer) const
{
  return getSzenarioBeschreibung(nummer).getMapBildDateiName();
}

CDateiName CKapitel::getSzenarioBildName(int nummer) const { return getMapBildDateiName(nummer); }

std::string CKapitel::getWieGutIstSzenarioErfuellt(int nummer) const
{
  const auto eintrag = mErfuellung.find(nummer);
  return eintrag == mErfuellung.end() ? std::string() : eintrag->second;
}

bool CKapitel::istSzenarioAnwaehlbar(int nummer) const
{
  const std::string erfuellung = getWieGutIstSzenarioErfuellt(nummer);
  if (erfuellung != "Nicht" && erfuellung != "Freigespielt")
    return true;
  return nummer == 0 || !istNicht(nummer - 1);
}

bool CKapitel::istLetzteAnwaehlbareSzenario(int nummer) const { return mSzenarien.size() < 2 || !istNicht(nummer - 1); }

bool CKapitel::sindAlleSzenarienAnwaehlbar() const
{
  for (const auto & [nummer, erfuellung] : mErfuellung)
    if (erfuellung == "Nicht")
      return false;
  return true;
}

bool CKapitel::sindAlleSzenarienFreigespielt() const { return sindAlleSzenarienAnwaehlbar(); }

bool CKapitel::istTyp(int nummer, const char * typ) const
{
  return getSzenarioBeschreibung(nummer).getSzenarioTyp() == typ;
}
bool CKapitel::istSzenario(int nummer) const { return istTyp(nummer, "TypSzenario"); }
bool CKapitel::istFreiesSpiel(int nummer) const { return istTyp(nummer, "TypFreiesSpiel"); }
bool CKapitel::istMultiPlayerSpiel(int nummer) const { return istTyp(nummer, "TypMultiPlayer"); }

void CKapitel::setzeErfuellungsGradDesSzenarios(std::string szenarioName, std::string erfuellung)
{
  if (!istEinWort(erfuellung))
  {
    CLog::fehler("Kapitel " + mName.getText() + ": Erfuellungsgrad \"" + erfuellung + "\" fuer " + szenarioName +
                 " ist kein einzelnes Wort und wird nicht uebernommen");
    return;
  }
  for (const auto & [nummer, beschreibung] : mSzenarien)
    if (beschreibung.getName().getText() == szenarioName)
      mErfuellung[nummer] = erfuellung;
}

bool CKapitel::istErlaubterSzenarioDateiName(const std::string & name)
{
  const std::string ordner = mcSzenarioOrdner;
  return name.compare(0, ordner.size(), ordner) == 0 && istReinerDateiName(name.substr(ordner.size()));
}

bool CKapitel::istErlaubterVorschauBildName(const std::string & name)
{
  // The name comes back resolved when the chapter is written ("global/grafik/szenarien/..."), so any
  // relative name below the data root is fine; it must not climb out of it or start at the root.
  if (name.empty())
    return true;
  if (name[0] == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
    return false;
  std::size_t anfang = 0;
  while (anfang <= name.size())
  {
    const std::size_t ende = std::min(name.find_first_of("/%", anfang), name.size());
    if (name.compare(anfang, ende - anfang, "..") == 0)
      return false;
    anfang = ende + 1;
  }
  return true;
}

bool CKapitel::istErfuellungsWort(const std::string & wort)
{
  static const std::set<std::string> worte = {"Nicht",  "Freigespielt", "Gold",      "Silber",
                                              "Bronze", "GoldNuss",     "SilberNuss", "BronzeNuss"};
  return worte.count(wort) != 0;
}

std::istream & operator>>(std::istream & ein, CKapitel & kapitel)
{
  std::string name, beschreibung, bild;
  if (!leseUngeprueftenText(ein, name, "Kapitelname", EOffenerText::BisZumEnde) ||
      !leseUngeprueftenText(ein, beschreibung, "Kapiteltext", EOffenerText::BisZumEnde) ||
      !lesePflichtWort(ein, bild, "Vorschaubild"))
  {
    CLog::fehler("Kapitel " + name + ": Kopf unvollstaendig");
    return ein;
  }
  kapitel.mName.set(name);
  kapitel.mBeschreibung.set(beschreibung);
  if (bild == CSzenarioBeschreibung::mcLeererDateiName)
    bild.clear();
  if (CKapitel::istErlaubterVorschauBildName(bild))
    kapitel.mVorschauBildName.assign(bild);
  else
  {
    CLog::fehler("Kapitel " + kapitel.mName.getText() + ": Vorschaubild " + bild + " abgelehnt (ausserhalb der Daten)");
    kapitel.mVorschauBildName = CDateiName();
  }

  kapitel.mSzenarien.clear();
  kapitel.mErfuellung.clear();
  const std::string was = "Kapitel " + kapitel.mName.getText();
  std::int32_t nummer = 0;
  CZeilenZaehler zaehler;
  // The list's opening bracket is stepped over as it stands.
  if (!leseUngepruefteMarke(ein, '{', was + ": Szenarioliste"))
  {
    CLog::fehler(was + ": Szenarioliste endet vor ihrer schliessenden Klammer");
    return ein;
  }
  // Each scenario is its file word and then its fulfilment word, wherever the line ends fall. A
  // scenario the game cannot play is left out with its line and the others still show; a bracket or
  // quote where a file word begins means the list lost its end.
  const bool geschlossen = leseEintraegeBisSchluss(
    ein, was,
    [&]() {
      const std::int64_t zeile = zaehler.zeile(ein);
      std::string datei, erfuellung;
      if (!lesePflichtWort(ein, datei, was + ": Szenariodatei"))
        return false;
      if (schaueNaechstesZeichen(ein) == '}')
      {
        meldeEintragsFehler(ein, was + ": Szenario " + datei + " ohne Freischaltwort vor dem Ende der Liste uebergangen",
                            zeile);
        return true;
      }
      if (!lesePflichtWort(ein, erfuellung, was + ": Freischaltwort"))
        return false;
      if (!CKapitel::istErlaubterSzenarioDateiName(datei))
      {
        meldeEintragsFehler(ein, was + ": Szenariodatei " + datei + " abgelehnt; erlaubt ist nur ein Dateiname im Ordner " +
                                   mcSzenarioOrdner, zeile);
        return true;
      }
      // Any word but "Nicht" and "Freigespielt" means completed; one the screens do not use is named.
      if (!CKapitel::istErfuellungsWort(erfuellung))
        meldeEintragsFehler(ein, was + ": Szenario " + datei + ": das Freischaltwort \"" + erfuellung.substr(0, 40) +
                                   "\" ist keines der bekannten; es gilt als erledigt", zeile);
      const CDateiName name(datei);
      CSzenarioBeschreibung beschreibung;
      // A missing file keeps its place in the chapter, as it always did; the list names it.
      if (!name.existiertDatei())
        meldeEintragsFehler(ein, was + ": Szenariodatei " + CDatei::zustandsText(name.getName()), zeile);
      else
      {
        CDatei szenario(name);
        const CLeseQuelle quelle(name.getName(), "Szenario");
        if (!(szenario >> beschreibung))
        {
          // The broken rule is logged with its file and line; a scenario read in part is not played.
          meldeEintragsFehler(ein, was + ": Szenario " + datei + " abgelehnt; es ist nicht ganz lesbar", zeile);
          return true;
        }
      }
      if (!CUrlaubsWelt::istWeltName(beschreibung.getUrlaubsWelt()))
      {
        meldeEintragsFehler(ein, was + ": Szenario " + datei + " abgelehnt; unbekannte Welt \"" +
                                   beschreibung.getUrlaubsWelt() + "\"", zeile);
        return true;
      }
      beschreibung.setDateiName(datei);
      kapitel.mSzenarien[nummer] = beschreibung;
      kapitel.mErfuellung[nummer] = erfuellung;
      ++nummer;
      return true;
    },
    '}', "{[]\"");
  if (!geschlossen)
    CLog::fehler(was + ": Szenarioliste endet vor ihrer schliessenden Klammer");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CKapitel & kapitel)
{
  aus << kapitel.mName << "\n" << kapitel.mBeschreibung << "\n" << kapitel.mVorschauBildName << "\n{\n";
  for (const auto & [nummer, beschreibung] : kapitel.mSzenarien)
    aus << beschreibung.getDateiName() << " " << kapitel.getWieGutIstSzenarioErfuellt(nummer) << "\n";
  return aus << "}\n";
}
