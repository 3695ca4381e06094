#pragma once

#include "foundation/CEreignisVerbindung2.h"
#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/KSpieler.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/players/CSpielerListe.h"
#include "simulation/players/ISpieler.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <utility>

class CAngestellter;
class CAngestelltenPool;
class CAngestelltenStatistik;
class CStatistikWertAttraktionenAuslastung;
class CStatistikWertGesamtAuslastung;
class CStatistikWertHotelAuslastung;
class CStatistikWertAnimateure;
class CStatistikWertBauarbeiter;
class CStatistikWertBerater;
class CStatistikWertSpione;
class CUrlauberStatistik;
class CMap;

// What every kind of player shares: identity, account, name, the information offices and the
// catchment areas around them, and the list of all players, which each player enters when it is
// made and leaves when it is destroyed. The list's order numbers the players; the list owns the
// players made through erstelle (every player of the game), and removing one destroys it.
//
// National-park towers of any owner keep their surroundings free of building: a field in the
// catchment of a tower lies in no player's catchment area.
class NORVELT_API ASpieler : public ISpieler, public ASimulationsKlientIntern, public KSpieler, public KStrassen
{
public:
  ASpieler(const ASpieler &) = delete;
  ASpieler & operator=(const ASpieler &) = delete;
  // Leaves the list of all players; buildings and offices are not touched.
  ~ASpieler() override;

  const CID & getObjektID() const override { return mSpielerID; }
  void setObjektID(const CID & id) override { mSpielerID = id; }
  CGeld & getKonto() override { return mKonto; }
  // 0 also for a player missing from the list.
  int getSpielerNummer() override;
  // Yellow, red, green and blue for the first four seats.
  std::uint32_t getFarbe() override;
  // The text colour of a player number (from 0): yellow, red, green, blue for the four seats.
  static std::uint32_t getFarbeDerNummer(int nummer);
  const std::string & getNamen() const override { return mName.getText(); }
  void setName(const std::string & name) override;
  // The body of the player's text: account, name, identity, the towers' radius, the statistics
  // and the victory flag. Reading sets the towers' radius for every player.
  void speichern(std::ostream & aus) const override;
  void laden(std::istream & ein) override;
  bool hatGenugGeld(int betrag) override { return betrag <= mKonto.getSaldo(); }
  bool istLokalerSpieler() const override { return false; }
  bool istDummySpieler() const override { return false; }
  bool istComputerSpieler() const override { return false; }
  const CAngestelltenStatistik & getAngestelltenStatistik() const override { return *mpAngestelltenStatistik; }
  CAngestelltenPool * getAngestelltenPool() override { return mpAngestelltenPool.get(); }
  const CAngestelltenPool * getAngestelltenPoolConst() const override { return mpAngestelltenPool.get(); }
  CAngestellter * stelleAngestelltenEin(const std::string & art) override;
  void entlasseAngestellten(CAngestellter & angestellter) override;
  int getAnzahlAllerAngestellter() const override;
  // Every own employee, first to last, through entlasseAngestellten.
  virtual void entlasseAlleAngestellten();
  void reisseAlleGebaeudeDesSpielersAb() override;
  bool darfGebaeudeBauen(const CGebaeudeTyp & typ) override;
  int AnzahlDerGebaeudeDiesesTyps(const CGebaeudeTyp & typ) override;
  // Whether the player owns a building (by identity text) whose type has that name.
  bool besitztGebaeudeDesTyps(const std::string & typName) const;
  const CUrlauberStatistik & getUrlauberStatistik() const override { return *mpUrlauberStatistik; }
  const CStatistikWertHotelAuslastung & getStatistikWertHotelAuslastung() const { return *mpHotelAuslastung; }
  const CStatistikWertAttraktionenAuslastung & getStatistikWertAttraktionenAuslastung() const
  {
    return *mpAttraktionenAuslastung;
  }
  const CStatistikWertGesamtAuslastung & getStatistikWertGesamtAuslastung() const { return *mpGesamtAuslastung; }
  const CStatistikWertAnimateure & getStatistikWertAnimateure() const { return *mpStatistikWertAnimateure; }
  const CStatistikWertBauarbeiter & getStatistikWertBauarbeiter() const { return *mpStatistikWertBauarbeiter; }
  const CStatistikWertBerater & getStatistikWertBerater() const { return *mpStatistikWertBerater; }
  const CStatistikWertSpione & getStatistikWertSpione() const { return *mpStatistikWertSpione; }
  std::list<IGebaeude *> getGebaeudeDesSpielers() override;
  int getFeriantenInformationsEinzugsGebiet() const override { return mcFeriantenInformationsEinzugsGebiet; }
  bool istKoordinateImEinzugsgebietDerFeriantenInformationen(const CKoordinate & koordinate) const override;
  bool istKoordinateImEinzugsgebietDieserFeriantenInformation(const CKoordinate & koordinate,
                                                              const CKoordinate & feriantenInformation) const override;
  bool istBauflaecheImEinzugsgebietDerFeriantenInformationen(const CBauFlaeche & flaeche) override;
  bool loestTIGebietsKonfliktAus(const CKoordinate & koordinate) override;
  // No check for doubles.
  void fuegeFeriantenInformationZu(IGebaeude & gebaeude) override;
  // Every entry equal to the building.
  void entferneFeriantenInformation(IGebaeude & gebaeude) override;
  const std::list<IGebaeude *> & getFeriantenInformationenListe() const override { return mFeriantenInformationen; }
  bool istGleicherSpielerWie(const ISpieler & anderer) const override;
  // Produces the building with its add-ons, gives it its place and this owner, puts it on the map,
  // announces the changed fields and lets the catchment conflicts be looked for.
  void platziereGebaude(const CGebaeudeTyp & typ, const CKoordinate & koordinate) override;
  void setSiegBedingungErfuellt(bool erfuellt) override { mbSiegBedingungErfuellt = erfuellt; }
  // The seven averaging values draw their sampling phases again, always in the same order; see
  // AStatistikWertDurchschnittlicherAnteil::zieheTaktPhaseNeu.
  void zieheStatistikPhasenNeu();
  // A loaded player is read before the game's calendar: once that is read, his statistics take up
  // the steps they sampled in before the save.
  void richteStatistikTakteNachLadenAus();
  bool getSiegBedingungErfuellt() const override { return mbSiegBedingungErfuellt; }

  // Inside the catchment of that office by one field less, and in its outermost ring.
  bool istKoordinateImInnerenDesEinzugsgebietsDieserFeriantenInformation(const CKoordinate & koordinate,
                                                                         const CKoordinate & feriantenInformation) const;
  bool istKoordinateAmRandDesEinzugsgebietDieserFeriantenInformation(const CKoordinate & koordinate,
                                                                     const CKoordinate & feriantenInformation) const;
  bool istKoordinateImInnerenDesEinzugsgebietEinerFeriantenInformation(const CKoordinate & koordinate) const;

  static const CSpielerListe & getSpielerListe() { return spielerListe(); }
  // Counted from 1; null outside the list.
  static ISpieler * getSpielerMitDerNummer(int nummer);
  static ISpieler * getSpieler(const CSpielerID & id) { return spielerListe().getSpieler(id); }
  // Makes a player of that kind and gives it to the list of all players, which destroys it; the
  // pointer returned is the caller's to use, not to keep past the player's removal.
  template <class TSpieler, class... TArgumente>
  static TSpieler * erstelle(TArgumente &&... argumente)
  {
    return uebernimm(std::unique_ptr<TSpieler>(new TSpieler(std::forward<TArgumente>(argumente)...)));
  }
  // Gives a player made by a kind's own factory to the list of all players.
  template <class TSpieler>
  static TSpieler * uebernimm(std::unique_ptr<TSpieler> spieler)
  {
    TSpieler * roh = spieler.get();
    spielerListe().uebernimm(std::unique_ptr<ISpieler>(std::move(spieler)));
    return roh;
  }
  // Destroys a player of the list of all players; one owned elsewhere is left alone.
  static void loescheSpieler(ISpieler * spieler) { spielerListe().loesche(spieler); }
  // The same players in the order of `liste` (a network game takes the host's seat order); players
  // missing from it leave the order but stay owned until the list is cleared.
  static void ersetzeSpielerListe(const CSpielerListe & liste) { spielerListe() = liste; }
  // Destroys every player of the list.
  static void loeschAlleSpielerAusListe() { spielerListe().loescheAlle(); }
  // Reads the kind word and makes that kind of player from the rest of its text; null for a word
  // it does not know, of which nothing more is read.
  static ASpieler * newSpieler(std::istream & ein);
  // Whether a name can stand in the save: no control characters.
  static bool istZulaessigerName(const std::string & name);
  // Rebuilds the list of all players from a list block (see CSpielerListe).
  static std::istream & ladeSpielerListe(std::istream & ein) { return ein >> spielerListe(); }

  static const std::list<IGebaeude *> & getNationalParkTurmListe() { return nationalParkTuerme(); }
  static void fuegeNationalParkTurmZu(IGebaeude & turm);
  static void entferneNationalParkTurm(IGebaeude & turm);
  static int getNationalParkTurmEinzugsGebiet() { return nationalParkTurmEinzugsGebiet(); }
  static void setNationalParkTurmEinzugsgebiet(int radius) { nationalParkTurmEinzugsGebiet() = radius; }
  static bool istKoordinateImEinzugsgebietDiesesNationalParkTurm(const CKoordinate & koordinate, const IGebaeude & turm);
  static bool istKoordinateImEinzugsgebietDerNationalParkTuerme(const CKoordinate & koordinate);
  // Some field of the area lies in the catchment of some tower.
  static bool istBauflaecheImEinzugsgebietDesNationalParkTurm(const CBauFlaeche & flaeche);
  // The field of a park nearest to `von`, counted in steps along the map's axes (the larger of the
  // two coordinate differences), that lies on `map` (any field when map is null); among equally
  // near ones the first tower's, then the smallest row and column. False without a tower.
  static bool findeNaechstesFeldImNationalPark(const CKoordinate & von, const CMap * map, CKoordinate & naechstes);

protected:
  // A new identity, the starting money on the account, the name "noname"; enters the order of the
  // list of all players (owned by it only once handed over) and resets the towers' radius.
  ASpieler();
  // For an heir that carries on the figures of the player it stands for.
  CAngestelltenStatistik & angestelltenStatistik() { return *mpAngestelltenStatistik; }

private:
  using TKreisTest = std::function<bool(const CKoordinate &, const CKoordinate &)>;

  // Outside every national-park tower's catchment, and the test holds for one of the offices.
  bool istBeiEinerFeriantenInformation(const CKoordinate & koordinate, const TKreisTest & test) const;
  // The truncated squared distance from the office within the squared radius.
  static bool istImKreis(const CKoordinate & koordinate, const CKoordinate & mitte, int radius);
  static CSpielerListe & spielerListe();
  static std::list<IGebaeude *> & nationalParkTuerme();
  static int & nationalParkTurmEinzugsGebiet();

  // Every employee's spending reaches every player; each pays for its own staff only.
  void wennGeldAusgabeAngestellter(const CAngestellter & angestellter, std::uint32_t betrag);

  bool mbSiegBedingungErfuellt = false;
  CSpielerID mSpielerID;
  CGeld mKonto;
  CText mName;
  std::list<IGebaeude *> mFeriantenInformationen;
  // Made in this order: each draws its sampling phase when it is made.
  std::unique_ptr<CStatistikWertHotelAuslastung> mpHotelAuslastung;
  std::unique_ptr<CStatistikWertAttraktionenAuslastung> mpAttraktionenAuslastung;
  std::unique_ptr<CStatistikWertGesamtAuslastung> mpGesamtAuslastung;
  std::unique_ptr<CStatistikWertAnimateure> mpStatistikWertAnimateure;
  std::unique_ptr<CStatistikWertBauarbeiter> mpStatistikWertBauarbeiter;
  std::unique_ptr<CStatistikWertBerater> mpStatistikWertBerater;
  std::unique_ptr<CStatistikWertSpione> mpStatistikWertSpione;
  std::unique_ptr<CUrlauberStatistik> mpUrlauberStatistik;
  std::unique_ptr<CAngestelltenStatistik> mpAngestelltenStatistik;
  std::unique_ptr<CEreignisVerbindung2<const CAngestellter &, std::uint32_t>> mpBehandlerGeldAusgabeAngestellter;
  std::unique_ptr<CAngestelltenPool> mpAngestelltenPool;
};
