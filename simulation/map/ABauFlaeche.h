#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/paths/KStrassen.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <set>

class CGebaeudeTyp;
class CHochgenommeneMobile;
class CRechteck;
class IGebaeude;
class ISpieler;

// An area of the map on which something is tested and changed: a building's ground, a patch of land
// to raise, lower or level, a patch whose ground or trees change. It is a parallelogram of fields
// (anchor at the west corner, extents along the north-east and the south-east axis) walked by its
// own cursor. Changes of fields are recorded for the caller, who fires the map's change event;
// raising and lowering are prepared by a test that keeps its result, so that the check and the
// later change of a command work on the same corners, also after the command travelled as text.
//
// With a player set, terrain, ground and tree changes stay inside that player's catchment area
// (unless the map is being edited).
class NORVELT_API ABauFlaeche : public KStrassen, public KUntergrund, public ASimulationsParameterKlient
{
public:
  using TKoordinatenMenge = std::set<CKoordinate>;

  // Own cursor, the source's prepared sets and flags; no recorded changes and no player.
  ABauFlaeche(const ABauFlaeche & andere);
  ABauFlaeche & operator=(const ABauFlaeche &) = delete;
  ~ABauFlaeche() override;

  // Carry out a prepared lowering or raise; true when a corner moved. Without preparation, or when
  // the preparation has been used, nothing changes and the result is false, so that nothing is paid
  // for nothing.
  virtual bool senken();
  virtual bool heben();
  // Lowers the highest and raises the lowest corners by turns, each step tested afresh, at most as
  // many times as the heights differ; true when the area ends flat.
  virtual bool einebnen();
  // The tests of a building of the type on the area, in a fixed order; the first that fails leaves
  // its reason as the command error text. A passing test leaves the text alone.
  virtual bool istGebaeudeBauenMoeglich(const CGebaeudeTyp & typ) const;

  CMap * getMap() const { return mFlaechenIterator->getMap(); }
  const CKoordinate & getFeldKoordinate() const { return mFlaechenIterator->getAnfangsKoordinate(); }
  int getAusdehnungNO() const { return mFlaechenIterator->getAusdehnungNO(); }
  int getAusdehnungSO() const { return mFlaechenIterator->getAusdehnungSO(); }
  int getAnzahlFelder() const { return mFlaechenIterator->getAnzahlFelder(); }
  // A copy of the cursor, for walking the fields oneself.
  CBauFlaechenIterator getIterator() const { return *mFlaechenIterator; }
  CMap::TVeraenderungsListe & getMapVeraenderungen() { return mMapVeraenderungen; }
  void clearMapVeraenderungen() { mMapVeraenderungen.clear(); }
  void setSpieler(ISpieler * spieler) { mSpieler = spieler; }

  // Over all corners of all fields; 0 and 1000 for an area without fields.
  int getMaxHoehe() const;
  int getMinHoehe() const;
  // n fields more on every side.
  void RundherumErweitern(int n);

  // Tests that demand something of every field hold for an area without fields; tests that ask for
  // some field do not.
  bool istTeilDerMap() const;
  bool istOhneGebaeude() const;
  bool istOhneStrasse() const;
  bool istUnbebaut() const;
  // Roads and footpaths only where two catchment areas are in conflict.
  bool istOhneStrasseEsSeiDennImKonfliktgebiet() const;
  bool istOhneWasser() const;
  bool istEben() const;
  // On the map, unbuilt, dry and flat.
  bool istBebaubar() const;
  // No building on the area nor on the ring of fields around it.
  bool istOhneGebaeudeUmFeldErweitert() const;
  bool hatUntergrund(unsigned int untergrund) const;
  bool istInMapAusschnitt(const CRechteck & ausschnitt) const;
  bool istKoordinateTeilDerBauflaeche(const CKoordinate & koordinate) const;
  bool schneidetBauflaeche(const ABauFlaeche & andere) const;
  // Every field in the catchment of the player's information offices; set the player first.
  bool istKomplettInEinflussgebiet() const;
  bool istKomplettOhneStrassenArt(unsigned int strassenArt) const;

  int getAnzahlFelderMitUntergrund(unsigned char untergrund) const;
  int getAnzahlFelderOhneStrassenArt(unsigned char strassenArt) const;

  // Prepare a raise (lowering) by one step: the lowest (highest) corners move, and with them every
  // corner that would otherwise lie more than one step from its neighbour. False when a corner or
  // an affected field refuses, or when nothing would move.
  bool istHebbar();
  bool istSenkbar();
  // The rule by which the last of these two preparations refused, as the player reads it (German,
  // Windows-1252): the catchment area, a building, a path, rock, the sea, the height's bound, a
  // conflict, each on the area itself or on the slope it would drag along. Null after one that passed.
  const char * getHoehenGrund() const { return mpHoehenGrund; }

  // Each field the ground rule allows gets the kind, or its next picture of the kind when it has it
  // already; each is recorded. The result counts the fields whose kind changed: the paid ones.
  int setUntergrund(unsigned char untergrund);
  // The same for the trees.
  int setBaumArt(unsigned char baumArt);
  // The fields the rule allows and whose kind differs: the fields a change costs money for.
  int getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(unsigned char untergrund) const;
  int getAnzahlFelderAufDenenDieBaumArtAenderungWasKostet(unsigned char baumArt) const;
  // Why the change would touch no field of the area, as the player reads it (German, Windows-1252):
  // the rule that refused the first field; for clearing an area without trees that there are none;
  // outside the editor, for a ground every field has already, that nothing changes. Null when a
  // field takes the change.
  const char * warumKeineUntergrundAenderung(unsigned char untergrund) const;
  const char * warumKeineBaumArtAenderung(unsigned char baumArt) const;

  // Writes the building into every field, numbering its parts in walking order, and records the
  // changes; the building's anchor becomes the area's. No test and no event: callers test first
  // and fire the map's change event with the recorded changes.
  void GebaeudeBauenOhneSicherheitsabfrage(IGebaeude & gebaeude);

  // Before a change of the fields: lifts the moving objects of every field, in cursor order, off
  // the path graphs. After the change setzeMobileAb sets them down again or brings them into
  // safety; without a preceding lift it sets down nothing.
  void nimmMobileHoch();
  void setzeMobileAb();

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const ABauFlaeche & flaeche);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, ABauFlaeche & flaeche);

protected:
  // No cursor yet: the concrete constructors install one.
  ABauFlaeche();
  // The text form; the cursor comes from the stream.
  explicit ABauFlaeche(std::istream & ein);

  void setFlaechenIterator(std::unique_ptr<CBauFlaechenIterator> iterator) { mFlaechenIterator = std::move(iterator); }
  // The area's own cursor, which the walks of the tests move; kinds with their own walk step it
  // to neighbours and back.
  CBauFlaechenIterator & getFlaechenIterator() const { return *mFlaechenIterator; }
  const ISpieler * getFlaechenSpieler() const { return mSpieler; }

private:
  using TFeldTest = std::function<bool(const CBauFlaechenIterator &)>;

  // Walks the own cursor; stops at the first field that decides.
  bool fuerAlleFelder(const TFeldTest & test) const;
  bool fuerEinFeld(const TFeldTest & test) const;
  int zaehleFelder(const TFeldTest & test) const;

  // Edit mode off, a player set, and the field outside the player's catchment.
  bool istAusserhalbDesEinflussgebiets(const CKoordinate & feld) const;
  bool istUntergrundAenderungErlaubt(const CBauFlaechenIterator * iterator, unsigned int untergrund) const;
  bool istBaumArtAenderungErlaubt(const CBauFlaechenIterator * iterator) const;
  // The rule that refuses the field, as the player reads it; null where the change is allowed.
  const char * getUntergrundAenderungsGrund(const CBauFlaechenIterator * iterator, unsigned int untergrund) const;
  const char * getBaumArtAenderungsGrund(const CBauFlaechenIterator * iterator) const;
  // The first field's reason when every field has one, else null.
  const char * getGrundFuerKeinFeld(const std::function<const char *(const CBauFlaechenIterator &)> & grund) const;
  // Whether sea lies within five rings of the field.
  bool istMeerInDerNaehe(const CKoordinate & feld) const;

  // What raising and lowering share: the direction is +1 or -1.
  bool bereiteHoehenAenderungVor(int richtung, TKoordinatenMenge & ecken, TKoordinatenMenge & felder, bool & geprueft);
  // The first rule a prepared height change breaks, or null: the area's reach first, then the area's
  // own fields and corners, then the slope's; on each, what stands on a field before the corners'
  // heights. A corner or field of the area itself has its own text; one that only the slope reaches,
  // the slope's.
  const char * findeHoehenGrund(int richtung, const TKoordinatenMenge & ecken, const TKoordinatenMenge & felder,
                                const TKoordinatenMenge & eigeneEcken) const;
  // The first rule of the area's own fields (eigen) or of the slope's that refuses the change.
  const char * findeFeldGrund(int richtung, const TKoordinatenMenge & felder, bool eigen) const;
  // The first corner of the area's own (eigen) or of the slope's that cannot move by the direction.
  const char * findeEckenGrund(int richtung, const TKoordinatenMenge & ecken, const TKoordinatenMenge & eigeneEcken,
                               bool eigen) const;
  bool fuehreHoehenAenderungAus(int richtung, TKoordinatenMenge & ecken, TKoordinatenMenge & felder, bool & geprueft);
  // What ground and tree changes share.
  int aendereFelder(const TFeldTest & erlaubt, const std::function<bool(const CMapIterator &)> & hatArt,
                    const std::function<void(CMapIterator &)> & setzeArt,
                    const std::function<void(CMapIterator &)> & naechsteVariation);

  std::unique_ptr<CBauFlaechenIterator> mFlaechenIterator;
  CMap::TVeraenderungsListe mMapVeraenderungen;
  TKoordinatenMenge mZuHebendeEcken;
  TKoordinatenMenge mBetroffeneFelderHeben;
  bool mHebenGeprueft = false;
  TKoordinatenMenge mZuSenkendeEcken;
  TKoordinatenMenge mBetroffeneFelderSenken;
  bool mSenkenGeprueft = false;
  const char * mpHoehenGrund = nullptr; // a static text; see getHoehenGrund
  ISpieler * mSpieler = nullptr;
  // Made on the first lift, reused by later ones; a copy of the area starts without.
  std::unique_ptr<CHochgenommeneMobile> mHochgenommeneMobile;
};

// The cursor, " ", the raise flag ("J "/"N "), its corners and fields as "{ " coordinates " }", the
// same for lowering, then the player reference ("#0" for none).
NORVELT_API std::ostream & operator<<(std::ostream & aus, const ABauFlaeche & flaeche);
// Reads that form; a set stops at its "}" or where the text ends or breaks.
NORVELT_API std::istream & operator>>(std::istream & ein, ABauFlaeche & flaeche);
