#include "simulation/core/CSzenarioBeschreibung.h"

#include "foundation/CDatei.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"

#include <istream>
#include <limits>
#include <ostream>

namespace
{
template <class T> bool lese(std::istream & ein, T & feld)
{
  T wert{};
  if (!(ein >> wert))
    return false;
  feld = wert;
  return true;
}

// A scenario's staff bounds: -1 leaves a bound open. More staff than this could not walk a map.
constexpr int mcMaxAngestelltenGrenze = 1'000;
// Start money, as a building's price, stays where sums over a game keep the arithmetic in range.
constexpr int mcMaxStartGeld = 100'000'000;
// Weeks into a game (a century of play).
constexpr int mcMaxWochen = 5'200;

bool leseGrenzen(std::istream & ein, int & minimum, int & maximum, const std::string & was)
{
  return leseZahlImBereich(ein, minimum, -1, mcMaxAngestelltenGrenze, was + " (von)") &&
         leseZahlImBereich(ein, maximum, -1, mcMaxAngestelltenGrenze, was + " (bis)");
}
} // namespace

CSzenarioBeschreibung::CSzenarioBeschreibung()
  : mpSpielEndeBedingungen(std::make_unique<CSpielEndeBedingungen>()), mpUrlauberMixtur(std::make_unique<CUrlauberMixtur>()),
    mpWeitereUrlauberMixtur(std::make_unique<CUrlauberMixtur>()), mStartGeld(mcMaximaleSpielerAnzahl, 0),
    mMaximaleSpielerAnzahl(mcMaximaleSpielerAnzahl)
{
}

// A text that names no second mixture has none.
CSzenarioBeschreibung::CSzenarioBeschreibung(std::istream & ein) : CSzenarioBeschreibung()
{
  mpWeitereUrlauberMixtur.reset();
  ein >> *this;
}

CSzenarioBeschreibung::CSzenarioBeschreibung(const CSzenarioBeschreibung & andere)
  : KSpieler(andere), mTutorialDateiName(andere.mTutorialDateiName), mDateiName(andere.mDateiName),
    mMapBildDateiName(andere.mMapBildDateiName), mAufgabenText(andere.mAufgabenText), mSzenarioTyp(andere.mSzenarioTyp),
    mpSpielEndeBedingungen(std::make_unique<CSpielEndeBedingungen>(*andere.mpSpielEndeBedingungen)), mUrlaubsWelt(andere.mUrlaubsWelt),
    mMapDateiName(andere.mMapDateiName), mMapBildDatei(andere.mMapBildDatei), mMapDatei(andere.mMapDatei), mName(andere.mName), mBeschreibung(andere.mBeschreibung),
    mpUrlauberMixtur(std::make_unique<CUrlauberMixtur>(*andere.mpUrlauberMixtur)),
    mpWeitereUrlauberMixtur(andere.mpWeitereUrlauberMixtur
                              ? std::make_unique<CUrlauberMixtur>(*andere.mpWeitereUrlauberMixtur)
                              : nullptr),
    mUrlauberMixturWechselWoche(andere.mUrlauberMixturWechselWoche), mStartGeld(andere.mStartGeld),
    mMaximaleSpielerAnzahl(andere.mMaximaleSpielerAnzahl), mNurKomfortStufe3Baubar(andere.mNurKomfortStufe3Baubar),
    mKomfortStufe3und4Baubar(andere.mKomfortStufe3und4Baubar),
    mNichtWeltenspezifischBauen(andere.mNichtWeltenspezifischBauen), mAnzahlBauarbeiterMin(andere.mAnzahlBauarbeiterMin),
    mAnzahlBauarbeiterMax(andere.mAnzahlBauarbeiterMax), mAnzahlAnimateureMin(andere.mAnzahlAnimateureMin),
    mAnzahlAnimateureMax(andere.mAnzahlAnimateureMax), mAnzahlBeraterMin(andere.mAnzahlBeraterMin),
    mAnzahlBeraterMax(andere.mAnzahlBeraterMax), mAnzahlSpioneMin(andere.mAnzahlSpioneMin),
    mAnzahlSpioneMax(andere.mAnzahlSpioneMax), mAnzahlAngestellteMax(andere.mAnzahlAngestellteMax)
{
}

CSzenarioBeschreibung & CSzenarioBeschreibung::operator=(const CSzenarioBeschreibung & andere)
{
  if (this != &andere)
  {
    CSzenarioBeschreibung kopie(andere);
    std::swap(mTutorialDateiName, kopie.mTutorialDateiName);
    std::swap(mDateiName, kopie.mDateiName);
    std::swap(mMapBildDateiName, kopie.mMapBildDateiName);
    std::swap(mAufgabenText, kopie.mAufgabenText);
    std::swap(mSzenarioTyp, kopie.mSzenarioTyp);
    std::swap(mpSpielEndeBedingungen, kopie.mpSpielEndeBedingungen);
    std::swap(mUrlaubsWelt, kopie.mUrlaubsWelt);
    std::swap(mMapDateiName, kopie.mMapDateiName);
    std::swap(mMapBildDatei, kopie.mMapBildDatei);
    std::swap(mMapDatei, kopie.mMapDatei);
    std::swap(mName, kopie.mName);
    std::swap(mBeschreibung, kopie.mBeschreibung);
    std::swap(mpUrlauberMixtur, kopie.mpUrlauberMixtur);
    std::swap(mpWeitereUrlauberMixtur, kopie.mpWeitereUrlauberMixtur);
    mUrlauberMixturWechselWoche = kopie.mUrlauberMixturWechselWoche;
    std::swap(mStartGeld, kopie.mStartGeld);
    mMaximaleSpielerAnzahl = kopie.mMaximaleSpielerAnzahl;
    mNurKomfortStufe3Baubar = kopie.mNurKomfortStufe3Baubar;
    mKomfortStufe3und4Baubar = kopie.mKomfortStufe3und4Baubar;
    mNichtWeltenspezifischBauen = kopie.mNichtWeltenspezifischBauen;
    mAnzahlBauarbeiterMin = kopie.mAnzahlBauarbeiterMin;
    mAnzahlBauarbeiterMax = kopie.mAnzahlBauarbeiterMax;
    mAnzahlAnimateureMin = kopie.mAnzahlAnimateureMin;
    mAnzahlAnimateureMax = kopie.mAnzahlAnimateureMax;
    mAnzahlBeraterMin = kopie.mAnzahlBeraterMin;
    mAnzahlBeraterMax = kopie.mAnzahlBeraterMax;
    mAnzahlSpioneMin = kopie.mAnzahlSpioneMin;
    mAnzahlSpioneMax = kopie.mAnzahlSpioneMax;
    mAnzahlAngestellteMax = kopie.mAnzahlAngestellteMax;
  }
  return *this;
}

CSzenarioBeschreibung::~CSzenarioBeschreibung() = default;

bool CSzenarioBeschreibung::getReinenSzenarioDateiNamen(const std::string & name, std::string & rein)
{
  std::string rest = name;
  const std::string ordner = mcSzenarioOrdner;
  if (rest.compare(0, ordner.size(), ordner) == 0)
    rest = rest.substr(ordner.size());
  if (name.empty() || name == mcLeererDateiName)
  {
    rein.clear();
    return true;
  }
  if (rest.empty() || rest.find_first_of("/\\%:") != std::string::npos || rest.find("..") != std::string::npos)
    return false;
  rein = rest;
  return true;
}

void CSzenarioBeschreibung::leseSzenarioDateiNamen(std::istream & ein, std::string & rein, const std::string & was,
                                                   const std::string & szenario)
{
  std::string wort;
  if (!(ein >> wort))
    return;
  if (!getReinenSzenarioDateiNamen(wort, rein))
  {
    meldeEintragsFehler(ein, "Szenario " + szenario + ": " + was + " \"" + wort.substr(0, 80) +
                                     "\" abgelehnt; erlaubt ist nur ein Dateiname im Ordner " + mcSzenarioOrdner);
    rein.clear();
  }
}

namespace
{
std::string szenarioDateiImOrdner(const std::string & rein)
{
  return rein.empty() ? std::string() : std::string(CSzenarioBeschreibung::mcSzenarioOrdner) + rein;
}
} // namespace

std::string CSzenarioBeschreibung::getTutorialDateiName() const { return szenarioDateiImOrdner(mTutorialDateiName); }

void CSzenarioBeschreibung::loeseDateiNamenAuf()
{
  mMapBildDatei = mMapBildDateiName.empty() ? CDateiName() : CDateiName(szenarioDateiImOrdner(mMapBildDateiName));
  mMapDatei = mMapDateiName.empty() ? CDateiName() : CDateiName(szenarioDateiImOrdner(mMapDateiName));
}

bool CSzenarioBeschreibung::istEinUrlauberMixturWechsel() const
{
  if (mUrlauberMixturWechselWoche == 0 || !ASimulationsKlientIntern::existiertSimulation())
    return false;
  return static_cast<std::int64_t>(ASimulationsKlientIntern::getSimulation().getZeit().getWocheSeitBeginnAlsInt()) ==
         mUrlauberMixturWechselWoche;
}

CUrlauberMixtur CSzenarioBeschreibung::getNeueUrlauberMixturWennZeitErreicht() const
{
  if (!mpWeitereUrlauberMixtur)
  {
    CLog::fehler("Szenario " + mName.getText() + " hat keine zweite Urlaubermixtur");
    return CUrlauberMixtur();
  }
  return *mpWeitereUrlauberMixtur;
}

CUrlauberMixtur CSzenarioBeschreibung::werteUrlauberWachstumAus() { return mpUrlauberMixtur->werteUrlauberWachstumAus(); }

void CSzenarioBeschreibung::setNeueUrlauberMixtur(const CUrlauberMixtur & mixtur)
{
  mpUrlauberMixtur = std::make_unique<CUrlauberMixtur>(mixtur);
}

void CSzenarioBeschreibung::setNeueSpielEndeBedingungen(const CSpielEndeBedingungen & bedingungen)
{
  // Copied before the old ones go: the given conditions may be this description's own.
  auto kopie = std::make_unique<CSpielEndeBedingungen>(bedingungen);
  mpSpielEndeBedingungen = std::move(kopie);
}

int CSzenarioBeschreibung::getStartGeld(std::uint32_t nummer) const
{
  return nummer < mStartGeld.size() ? mStartGeld[nummer] : 0;
}

void CSzenarioBeschreibung::setStartGeld(std::uint32_t nummer, int betrag)
{
  if (nummer < mStartGeld.size())
    mStartGeld[nummer] = betrag;
  else
    CLog::fehler("Szenario " + mDateiName + ": Startgeld fuer Spieler " + std::to_string(nummer) + ", es gibt nur " +
                 std::to_string(mStartGeld.size()) + " Spieler");
}

std::istream & operator>>(std::istream & ein, CSzenarioBeschreibung & b)
{
  // The mixtures and the end conditions are read by readers of their own: a failure none of them
  // named is named here, with the line where the reading stopped.
  const CStummerFehlerWaechter waechter(ein);
  const auto ende = [&]() -> std::istream & {
    waechter.pruefe(ein, "die Szenariobeschreibung");
    return ein;
  };
  if (!lese(ein, b.mSzenarioTyp))
    return ende();
  // Read as CText reads, any first character would open a text: a lost quote would shift every
  // text after it and the game would be read askew without a word.
  const std::pair<CText *, const char *> texte[] = {
    {&b.mName, "der Name des Szenarios"}, {&b.mBeschreibung, "die Beschreibung"}, {&b.mAufgabenText, "die Aufgabe"}};
  for (const auto & [feld, was] : texte)
  {
    std::string text;
    if (!leseTextInAnfuehrungszeichen(ein, text, was))
      return ende();
    feld->set(text);
  }
  const std::string szenario = b.mName.getText();
  CSzenarioBeschreibung::leseSzenarioDateiNamen(ein, b.mMapDateiName, "Mapdatei", szenario);
  CSzenarioBeschreibung::leseSzenarioDateiNamen(ein, b.mMapBildDateiName, "Mapbild", szenario);
  b.loeseDateiNamenAuf();
  if (!ein)
    return ende();
  auto mixtur = std::make_unique<CUrlauberMixtur>();
  if (!(ein >> *mixtur))
    return ende();
  b.mpUrlauberMixtur = std::move(mixtur);
  auto bedingungen = std::make_unique<CSpielEndeBedingungen>();
  if (!(ein >> *bedingungen))
    return ende();
  // The result screen lays out three rows per medal; a fourth gold or silver row would land on the
  // next medal's first row. Bronze, shown last, may have four.
  for (const char * kategorie : {"Gold", "Silber"})
    if (bedingungen->getSiegBedingungen(kategorie)->getAnzahlSiegBedingungen() > 3)
    {
      verletzeLeseRegel(ein, "Szenario " + szenario + ": " + kategorie + " hat mehr als drei Siegbedingungen");
      return ende();
    }
  b.mpSpielEndeBedingungen = std::move(bedingungen);

  // Start money: entries up to the closing brace. An entry whose word ends in "t" ("StartGeldGesamt")
  // gives every seat without money the amount; otherwise the word's last digit names the seat. The
  // opening mark is taken whatever it is (another than "{" is named with its line).
  char zeichen = 0;
  if (!leseUngepruefteMarke(ein, '{', "Szenario " + szenario + ": das Startgeld"))
    return ende();
  std::vector<bool> sitzGenannt(b.mStartGeld.size(), false);
  while (ein >> zeichen && zeichen != '}')
  {
    ein.putback(zeichen);
    std::string wort;
    int betrag = 0;
    if (!(ein >> wort) ||
        !leseZahlImBereich(ein, betrag, 0, mcMaxStartGeld, "Szenario " + szenario + ": " + wort.substr(0, 40)))
      return ende();
    if (wort.back() == 't')
    {
      for (int & geld : b.mStartGeld)
        if (geld == 0)
          geld = betrag;
      sitzGenannt.assign(sitzGenannt.size(), true);
    }
    else
    {
      // A letter is read as the number 0, the first seat: a misspelt "StartGeldGesamt" would give
      // its money to that seat alone, so it is said.
      if (wort.back() < '0' || wort.back() > '9')
        meldeEintragsFehler(ein, "Szenario " + szenario + ": \"" + wort.substr(0, 40) +
                                   "\" nennt weder alle Spieler (\"t\" am Ende) noch einen Sitz; es gilt fuer Sitz 0");
      const auto sitz = static_cast<std::uint32_t>(String2Int(wort.substr(wort.size() - 1)));
      b.setStartGeld(sitz, betrag);
      if (sitz < sitzGenannt.size())
        sitzGenannt[sitz] = true;
    }
  }
  if (!ein)
    return ende();
  // A save writes the money of every seat, one a line; a seat it does not name lost its line and keeps
  // what it had: said, and read on.
  if (CSpielstandPruefung::istAktiv())
    for (std::size_t sitz = 0; sitz < sitzGenannt.size(); ++sitz)
      if (!sitzGenannt[sitz])
        meldeEintragsFehler(ein, "Szenario " + szenario + ": das Startgeld nennt Sitz " + std::to_string(sitz) +
                                   " nicht; er behaelt " + std::to_string(b.mStartGeld[sitz]));

  // Optional settings, each after a "#".
  while (ein >> zeichen)
  {
    if (zeichen != '#')
    {
      ein.putback(zeichen);
      break;
    }
    std::string schluessel;
    if (!(ein >> schluessel))
      return ende();
    if (schluessel == "DateiName")
    {
      if (lese(ein, b.mDateiName) && b.mDateiName == CSzenarioBeschreibung::mcLeererDateiName)
        b.mDateiName.clear();
    }
    else if (schluessel == "NurKomfortStufe3Baubar")
      b.mNurKomfortStufe3Baubar = true;
    else if (schluessel == "KomfortStufe3und4Baubar")
      b.mKomfortStufe3und4Baubar = true;
    else if (schluessel == "NichtWeltenspezifischBauen")
      b.mNichtWeltenspezifischBauen = true;
    else if (schluessel == "AnzahlBauarbeiter")
      leseGrenzen(ein, b.mAnzahlBauarbeiterMin, b.mAnzahlBauarbeiterMax, "Szenario " + szenario + ": AnzahlBauarbeiter");
    else if (schluessel == "AnzahlAnimateure")
      leseGrenzen(ein, b.mAnzahlAnimateureMin, b.mAnzahlAnimateureMax, "Szenario " + szenario + ": AnzahlAnimateure");
    else if (schluessel == "AnzahlBerater")
      leseGrenzen(ein, b.mAnzahlBeraterMin, b.mAnzahlBeraterMax, "Szenario " + szenario + ": AnzahlBerater");
    else if (schluessel == "AnzahlSpione")
      leseGrenzen(ein, b.mAnzahlSpioneMin, b.mAnzahlSpioneMax, "Szenario " + szenario + ": AnzahlSpione");
    else if (schluessel == "AnzahlAngestellte")
      leseZahlImBereich(ein, b.mAnzahlAngestellteMax, -1, mcMaxAngestelltenGrenze,
                        "Szenario " + szenario + ": AnzahlAngestellte");
    else if (schluessel == "TutorialDateiName")
      CSzenarioBeschreibung::leseSzenarioDateiNamen(ein, b.mTutorialDateiName, "Tutorialdatei", szenario);
    else if (schluessel == "NeueUrlauberMixtur")
    {
      if (leseZahlImBereich(ein, b.mUrlauberMixturWechselWoche, 0, mcMaxWochen,
                            "Szenario " + szenario + ": die Woche der neuen Urlaubermixtur"))
      {
        auto weitere = std::make_unique<CUrlauberMixtur>();
        if (ein >> *weitere)
          b.mpWeitereUrlauberMixtur = std::move(weitere);
      }
    }
    else
    {
      // Its values, if any, end the settings: a misspelt key would drop every setting after it.
      meldeEintragsFehler(ein, "Szenario " + szenario + ": die Einstellung \"# " + schluessel.substr(0, 40) +
                                       "\" gibt es nicht");
    }
    if (!ein)
      return ende();
  }
  if (ein.eof())
    ein.clear(std::ios::eofbit);

  // The setting and the number of players stand at the beginning of the map file; a missing map
  // file leaves both as they were. A name that is no setting's is refused here: the description
  // then names no setting, and nothing can be played in one.
  CDatei map(b.getMapDateiName());
  if (!map.is_open())
    return ende();
  const CLeseQuelle kopf(b.getMapDateiName().getName(), "Kartenkopf");
  std::string welt;
  int spieler = 0;
  if (!CUrlaubsWelt::leseWeltName(map, welt))
  {
    b.mUrlaubsWelt.clear();
    return ende();
  }
  // The count is held to the seats where a game is set up; here only a word in its place is refused.
  if (leseZahlImBereich(map, spieler, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                        "die Spielerzahl der Karte"))
  {
    b.mUrlaubsWelt = welt;
    b.mMaximaleSpielerAnzahl = spieler;
  }
  return ende();
}

std::ostream & operator<<(std::ostream & aus, const CSzenarioBeschreibung & b)
{
  auto dateiName = [](const std::string & rein) {
    return rein.empty() ? std::string(CSzenarioBeschreibung::mcLeererDateiName) : rein;
  };
  aus << b.mSzenarioTyp << " " << b.mName << " " << b.mBeschreibung << " " << b.mAufgabenText << " "
      << dateiName(b.mMapDateiName) << " " << dateiName(b.mMapBildDateiName) << " " << *b.mpUrlauberMixtur << " "
      << *b.mpSpielEndeBedingungen << " ";
  aus << "\n{";
  for (std::size_t sitz = 0; sitz < b.mStartGeld.size(); ++sitz)
    aus << "\nStartGeldSpieler" << sitz << " " << b.mStartGeld[sitz];
  aus << "\n}\n";
  // An empty name would let the reader take the next line's "#" as the name.
  aus << "# DateiName " << (b.mDateiName.empty() ? std::string(CSzenarioBeschreibung::mcLeererDateiName) : b.mDateiName) << "\n";
  if (b.mNurKomfortStufe3Baubar)
    aus << "# NurKomfortStufe3Baubar\n";
  if (b.mKomfortStufe3und4Baubar)
    aus << "# KomfortStufe3und4Baubar\n";
  if (b.mNichtWeltenspezifischBauen)
    aus << "# NichtWeltenspezifischBauen\n";
  const std::pair<const char *, std::pair<int, int>> grenzen[] = {
    {"# AnzahlBauarbeiter ", {b.mAnzahlBauarbeiterMin, b.mAnzahlBauarbeiterMax}},
    {"# AnzahlAnimateure ", {b.mAnzahlAnimateureMin, b.mAnzahlAnimateureMax}},
    {"# AnzahlBerater ", {b.mAnzahlBeraterMin, b.mAnzahlBeraterMax}},
    {"# AnzahlSpione ", {b.mAnzahlSpioneMin, b.mAnzahlSpioneMax}}};
  for (const auto & [schluessel, grenze] : grenzen)
    if (grenze.first != -1)
      aus << schluessel << grenze.first << " " << grenze.second << "\n";
  if (b.mAnzahlAngestellteMax != -1)
    aus << "# AnzahlAngestellte " << b.mAnzahlAngestellteMax << "\n";
  if (!b.mTutorialDateiName.empty())
    aus << "# TutorialDateiName " << b.mTutorialDateiName << "\n";
  if (b.mUrlauberMixturWechselWoche != 0)
  {
    aus << "# NeueUrlauberMixtur " << b.mUrlauberMixturWechselWoche << "\n";
    if (b.mpWeitereUrlauberMixtur)
      aus << *b.mpWeitereUrlauberMixtur << " ";
    else
      aus << CUrlauberMixtur() << " ";
  }
  return aus;
}

std::ostream & operator<<(std::ostream & aus, const CSzenarioBeschreibung * beschreibung)
{
  if (!beschreibung)
    return aus << "NULL ";
  return aus << "NICHTNULL " << *beschreibung;
}

std::istream & operator>>(std::istream & ein, std::unique_ptr<CSzenarioBeschreibung> & beschreibung)
{
  std::string wort;
  beschreibung.reset();
  if (ein >> wort && wort == "NICHTNULL")
    beschreibung = std::make_unique<CSzenarioBeschreibung>(ein);
  return ein;
}
