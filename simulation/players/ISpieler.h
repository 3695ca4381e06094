#pragma once

#include "foundation/ISchnittstelle.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>

class CAngestellter;
class CAngestelltenPool;
class CAngestelltenStatistik;
class CUrlauberStatistik;
class CBauFlaeche;
class CGebaeudeTyp;
class CGeld;
class CID;
class CKoordinate;
class IGebaeude;

// A player as the rest of the system sees it: identity, account, the information offices around
// which it may build, and what kind of player it is.
class NORVELT_API ISpieler : public ISchnittstelle
{
public:
  ~ISpieler() override = default;

  // The number of employees in the player's pool.
  virtual int getAnzahlAllerAngestellter() const = 0;
  // Demolishes every building of the player at once, without builder or payment.
  virtual void reisseAlleGebaeudeDesSpielersAb() = 0;
  virtual const CID & getObjektID() const = 0;
  virtual void setObjektID(const CID & id) = 0;
  virtual CGeld & getKonto() = 0;
  // The place in the list of all players, from 0.
  virtual int getSpielerNummer() = 0;
  // ARGB.
  virtual std::uint32_t getFarbe() = 0;
  virtual const std::string & getNamen() const = 0;
  // Control characters are refused (the name stays as it was); a double quote becomes an apostrophe.
  virtual void setName(const std::string & name) = 0;
  // The player's text in a save game, and reading it back.
  virtual void speichern(std::ostream & aus) const = 0;
  virtual void laden(std::istream & ein) = 0;
  // Whether the balance covers the amount.
  virtual bool hatGenugGeld(int betrag) = 0;
  // Whether the player may build the type now: an attraction, hotel, information office or the
  // lock, a price the balance covers, and one own building of any type the type requires.
  virtual bool darfGebaeudeBauen(const CGebaeudeTyp & typ) = 0;
  // The player's buildings whose type has the same name.
  virtual int AnzahlDerGebaeudeDiesesTyps(const CGebaeudeTyp & typ) = 0;
  virtual bool istLokalerSpieler() const = 0;
  virtual bool istDummySpieler() const = 0;
  virtual bool istComputerSpieler() const = 0;
  // The player's staff.
  virtual CAngestelltenPool * getAngestelltenPool() = 0;
  virtual const CAngestelltenPool * getAngestelltenPoolConst() const = 0;
  // The pool hires one employee of the kind ("Bauarbeiter", "Animateur", "Berater", "Spion") and
  // this player becomes its employer; null when the pool refuses.
  virtual CAngestellter * stelleAngestelltenEin(const std::string & art) = 0;
  // The employee leaves this player's pool and walks to its kind's sink; another player's employee
  // is refused with a log line.
  virtual void entlasseAngestellten(CAngestellter & angestellter) = 0;
  // Income and expenses by kind and period.
  virtual const CAngestelltenStatistik & getAngestelltenStatistik() const = 0;
  // Who stays in the player's hotels and how content they are.
  virtual const CUrlauberStatistik & getUrlauberStatistik() const = 0;
  // The player's buildings (their outermost add-ons), a new list each time; empty without a game.
  virtual std::list<IGebaeude *> getGebaeudeDesSpielers() = 0;
  // The catchment radius of every information office, in fields.
  virtual int getFeriantenInformationsEinzugsGebiet() const = 0;
  // Inside the catchment of one of the player's offices and of no national-park tower.
  virtual bool istKoordinateImEinzugsgebietDerFeriantenInformationen(const CKoordinate & koordinate) const = 0;
  // Inside the catchment of an office standing at the second coordinate.
  virtual bool istKoordinateImEinzugsgebietDieserFeriantenInformation(const CKoordinate & koordinate,
                                                                      const CKoordinate & feriantenInformation) const = 0;
  // Every field of the area passes the test above.
  virtual bool istBauflaecheImEinzugsgebietDerFeriantenInformationen(const CBauFlaeche & flaeche) = 0;
  // Whether an office at the coordinate would overlap the catchment of one of the player's own.
  virtual bool loestTIGebietsKonfliktAus(const CKoordinate & koordinate) = 0;
  virtual void fuegeFeriantenInformationZu(IGebaeude & gebaeude) = 0;
  virtual void entferneFeriantenInformation(IGebaeude & gebaeude) = 0;
  virtual const std::list<IGebaeude *> & getFeriantenInformationenListe() const = 0;
  // Same identity text.
  virtual bool istGleicherSpielerWie(const ISpieler & anderer) const = 0;
  virtual void setSiegBedingungErfuellt(bool erfuellt) = 0;
  // Places a new building of the type for this player at the field, without tests: a finished
  // construction site is replaced this way.
  virtual void platziereGebaude(const CGebaeudeTyp & typ, const CKoordinate & koordinate) = 0;
  virtual bool getSiegBedingungErfuellt() const = 0;

protected:
  ISpieler() = default;
  ISpieler(const ISpieler &) = default;
  ISpieler & operator=(const ISpieler &) = default;
};

// A reference to a player: "#0" for none, else the identity and one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const ISpieler * const & spieler);
// Reads an identity: "#0" gives none, else the player of that identity among all players. For an
// identity no player has the caller chooses (see TVerweisLeser.h): commands refuse, save games
// keep the reference empty.
NORVELT_API std::istream & leseSpielerVerweis(std::istream & ein, const ISpieler *& spieler, EVerweisOhneZiel ohneZiel);
// The save-game reading: a missing player is logged and gives none.
NORVELT_API std::istream & operator>>(std::istream & ein, const ISpieler *& spieler);
// Same identity text.
NORVELT_API bool operator==(const ISpieler & a, const ISpieler & b);
