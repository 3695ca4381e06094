#include "simulation/core/CSzenarioBeschreibung.h"

#include "foundation/CDatei.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/core/CUrlaubsWelt.h"

#include <istream>
#include <ostream>

namespace
{
// The text forms of a new guest mixture and of new end-of-game conditions.
const char * const mcLeereUrlauberMixtur =
  "{ UrlauberKomfort3 0 UrlauberKomfort4 0 UrlauberKomfort5 0 UrlauberKomfort3Wachstum 0 UrlauberKomfort4Wachstum 0 "
  "UrlauberKomfort5Wachstum 0 Flugtage { Mo 0 Di 0 Mi 0 Do 0 Fr 0 Sa 0 So 0 } }";
const char * const mcLeereSpielEndeBedingungen = "Gold\nSiegbedingungen: \n{  }\nSilber\nSiegbedingungen: \n{  }\n"
                                                 "Bronze\nSiegbedingungen: \n{  }\n";

// One block in braces, nested blocks included, as it stands: the first non-blank character opens it
// whatever it is, as with every reader of the game. False, with the stream failed, when the input ends
// before the block closes.
bool leseKlammerBlock(std::istream & ein, std::string & block)
{
  char zeichen = 0;
  if (!(ein >> zeichen))
    return false;
  std::string gelesen(1, zeichen);
  int tiefe = 1;
  while (tiefe > 0 && ein.get(zeichen))
  {
    gelesen += zeichen;
    if (zeichen == '{')
      ++tiefe;
    else if (zeichen == '}')
      --tiefe;
  }
  if (tiefe > 0)
  {
    ein.setstate(std::ios::failbit);
    return false;
  }
  block = gelesen;
  return true;
}

// The end-of-game conditions: three times a category word and its set of conditions (a heading word
// and a block).
bool leseSpielEndeBedingungen(std::istream & ein, std::string & text)
{
  std::string gelesen;
  for (int kategorie = 0; kategorie < 3; ++kategorie)
  {
    std::string name, ueberschrift, block;
    if (!(ein >> name >> ueberschrift) || !leseKlammerBlock(ein, block))
      return false;
    gelesen += name + "\n" + ueberschrift + " \n" + block + "\n";
  }
  text = gelesen;
  return true;
}

template <class T> bool lese(std::istream & ein, T & feld)
{
  T wert{};
  if (!(ein >> wert))
    return false;
  feld = wert;
  return true;
}

bool leseGrenzen(std::istream & ein, int & minimum, int & maximum) { return lese(ein, minimum) && lese(ein, maximum); }
} // namespace

CSzenarioBeschreibung::CSzenarioBeschreibung()
  : mSpielEndeBedingungen(mcLeereSpielEndeBedingungen), mUrlauberMixtur(mcLeereUrlauberMixtur),
    mWeitereUrlauberMixtur(mcLeereUrlauberMixtur), mStartGeld(mcMaximaleSpielerAnzahl, 0),
    mMaximaleSpielerAnzahl(mcMaximaleSpielerAnzahl)
{
}

CSzenarioBeschreibung::CSzenarioBeschreibung(std::istream & ein) : CSzenarioBeschreibung() { ein >> *this; }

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
  if (!lese(ein, b.mSzenarioTyp) || !lese(ein, b.mName) || !lese(ein, b.mBeschreibung) || !lese(ein, b.mAufgabenText) ||
      !lese(ein, b.mMapDateiName) || !lese(ein, b.mMapBildDateiName) || !leseKlammerBlock(ein, b.mUrlauberMixtur) ||
      !leseSpielEndeBedingungen(ein, b.mSpielEndeBedingungen))
    return ein;

  // Start money: entries up to the closing brace. An entry whose word ends in "t" ("StartGeldAlle")
  // gives every seat without money the amount; otherwise the word's last digit names the seat.
  char zeichen = 0;
  if (!(ein >> zeichen))
    return ein;
  while (ein >> zeichen && zeichen != '}')
  {
    ein.putback(zeichen);
    std::string wort;
    int betrag = 0;
    if (!(ein >> wort >> betrag))
      return ein;
    if (wort.back() == 't')
    {
      for (int & geld : b.mStartGeld)
        if (geld == 0)
          geld = betrag;
    }
    else
      b.setStartGeld(static_cast<std::uint32_t>(String2Int(wort.substr(wort.size() - 1))), betrag);
  }
  if (!ein)
    return ein;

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
      return ein;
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
      leseGrenzen(ein, b.mAnzahlBauarbeiterMin, b.mAnzahlBauarbeiterMax);
    else if (schluessel == "AnzahlAnimateure")
      leseGrenzen(ein, b.mAnzahlAnimateureMin, b.mAnzahlAnimateureMax);
    else if (schluessel == "AnzahlBerater")
      leseGrenzen(ein, b.mAnzahlBeraterMin, b.mAnzahlBeraterMax);
    else if (schluessel == "AnzahlSpione")
      leseGrenzen(ein, b.mAnzahlSpioneMin, b.mAnzahlSpioneMax);
    else if (schluessel == "AnzahlAngestellte")
      lese(ein, b.mAnzahlAngestellteMax);
    else if (schluessel == "TutorialDateiName")
      lese(ein, b.mTutorialDateiName);
    else if (schluessel == "NeueUrlauberMixtur")
    {
      if (lese(ein, b.mUrlauberMixturWechselWoche))
        leseKlammerBlock(ein, b.mWeitereUrlauberMixtur);
    }
    if (!ein)
      return ein;
  }
  if (ein.eof())
    ein.clear(std::ios::eofbit);

  // The setting and the number of players stand at the beginning of the map file; a missing map
  // file leaves both as they were. A name that is no setting's is refused here: the description
  // then names no setting, and nothing can be played in one.
  CDatei map(b.mMapDateiName);
  if (!map.is_open())
    return ein;
  std::string welt;
  int spieler = 0;
  if (!CUrlaubsWelt::leseWeltName(map, welt))
  {
    b.mUrlaubsWelt.clear();
    return ein;
  }
  if (map >> spieler)
  {
    b.mUrlaubsWelt = welt;
    b.mMaximaleSpielerAnzahl = spieler;
  }
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSzenarioBeschreibung & b)
{
  aus << b.mSzenarioTyp << " " << b.mName << " " << b.mBeschreibung << " " << b.mAufgabenText << " " << b.mMapDateiName
      << " " << b.mMapBildDateiName << " " << b.mUrlauberMixtur << " " << b.mSpielEndeBedingungen << " ";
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
    aus << "# NeueUrlauberMixtur " << b.mUrlauberMixturWechselWoche << "\n" << b.mWeitereUrlauberMixtur << " ";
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
