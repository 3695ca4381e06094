#pragma once

#include "foundation/CPrototyp.h"
#include "foundation/CText.h"
#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/CGebaeudeTypID.h"
#include "simulation/buildings/TPreisniveau.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/factories/TIDMap.h"
#include "simulation/guests/TAnsprueche.h"
#include "simulation/guests/TBeduerfnisTypen.h"
#include "simulation/guests/TBeduerfnisse.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <vector>

class AGebaeudeTypStrategie;
class CFeld;
class CGebaeudeFabrik;
class CID;
class IFabrik;

// The prototype from which buildings of one kind are made: name, footprint, prices, capacity,
// upkeep, build time, stay, comfort class, the demand levels and need satisfaction guests compare
// with their own, the add-ons the factory wraps around each building and the types a player must
// own first. The name is the key of the type everywhere (equality, references in save games).
// Where a building may stand, which path connection it needs, what kind of building it is and
// whether it is bound to the setting, the type leaves to its strategies, one of each category.
//
// Text record (building types file and save game): the quoted name, the two extents, the ground
// flag (0 or 1), "{ " four demand levels " }", "{ " five need values "}", capacity, build price,
// upkeep, entry price, build time, comfort class, stay, "{ " add-on names " }", "{ " quoted
// prerequisites " }", and for a full record "{ " the four strategy names " }". A broken record fails
// the stream; the reader of the file decides what to do with it.
class NORVELT_API CGebaeudeTyp : public CPrototyp, public KUntergrund, public ANorveltManagerKlient
{
public:
  static constexpr std::int32_t mcGroessteBauzeit = 100'000'000; // steps; what a type file or save may hold
  using TAddOnNamenListe = std::list<std::string>;
  using TTypNamenListe = std::list<CText>;

  // Named "generischerGebaeudeTyp"; needs a footpath, stands on land above sea level, is of no
  // particular kind and bound to no setting.
  CGebaeudeTyp();
  // The full record with its strategy block. A strategy name no strategy bears is logged and fails
  // the stream, so the reader drops the record.
  explicit CGebaeudeTyp(std::istream & ein);
  // A copy is a new type: it gets identities and strategies of its own.
  CGebaeudeTyp(const CGebaeudeTyp & anderer);
  CGebaeudeTyp & operator=(const CGebaeudeTyp &) = delete;
  ~CGebaeudeTyp() override;

  virtual const TBeduerfnisse<float> & getBefriedigung() const { return mBefriedigung; }
  virtual int getKapazitaet() const { return mKapazitaet; }
  virtual int getBauPreis() const { return mBauPreis; }
  // Price level 0 (reduced), 1 (normal) or 2 (raised); another level gives the normal price.
  virtual int getEintrittsPreis(int preisNiveau) const;
  virtual int getAusdehnungNO() const { return mAusdehnungNO; }
  virtual int getAusdehnungSO() const { return mAusdehnungSO; }
  virtual bool getUntergrundWirdBenoetigt() const { return mUntergrundWirdBenoetigt; }
  virtual bool istBaubarAufUntergrund(unsigned int untergrund) const;
  // The height of the west corner of a field the building would cover.
  virtual bool istBaubarAufHoehenStufe(int hoehe) const;
  virtual bool istNullGebaeudeTyp() const { return false; }
  // By name: "baustelle..." and "abriss..." in any letter case.
  virtual bool istBaustelle() const;
  // What kind of building, as its "Typ" strategy answers; a restaurant and the places for sport,
  // rest, fun and adventure are the attractions.
  virtual bool istHotel() const;
  virtual bool istGaststaette() const;
  virtual bool istSportstaette() const;
  virtual bool istErholungsstaette() const;
  virtual bool istSpassstaette() const;
  virtual bool istAbenteuerstaette() const;
  virtual bool istAttraktion() const;
  virtual bool istFlughafen() const;
  virtual bool istFeriantenInformation() const;
  virtual bool istNationalParkTurm() const;
  virtual const TAnsprueche<int> & getAnsprueche() const { return mAnsprueche; }
  // In simulation ticks.
  virtual std::uint32_t getAufenthaltszeit() const { return mAufenthaltszeit; }
  // 3 to 5; the digit of the comfort class the type belongs to.
  virtual int getKomfortKlasse() const { return mKomfortKlasse; }
  virtual int getUnterhalt() const { return mUnterhalt; }
  // Whether the building finds its road or footpath connection on that field.
  virtual bool istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const;
  // Letter case is ignored.
  virtual bool hatAddOn(const std::string & addOnName) const;
  virtual bool istAbrissstelle() const;
  // The registration name of the kind strategy, e.g. "TypHotel".
  virtual std::string getTypStrategieName();
  // Bound to its setting (category "WeltenSpezifisch").
  virtual bool istWeltenSpezifisch() const;
  virtual const std::string & getName() const { return mGebaeudeTypName.getText(); }
  virtual void setName(const std::string & name) { mGebaeudeTypName.set(name); }
  // Levels 0.75, 1 and 1.25 times the price, truncated toward zero.
  virtual void setPreisNiveaus(int basisPreis);

  // The name and a blank; reading changes nothing.
  void serialisiereNach(std::ostream & aus) const;
  void serialisiereVon(std::istream & ein);

  // What the player is told when the connection is missing.
  const std::string & getWegAnschlussFehlermeldung() const;
  // The first kind the type is, as the information windows name it: "Hotel", "Restaurant",
  // "Erholung", "Spass", "Abenteuer", "Attraktion", "Flughafen", "Information", "Nationalpark";
  // empty for none. A sport type is named an attraction.
  CText getGebaeudeKategorieName() const;
  // The need the type serves; 5 for none.
  TBeduerfnisTypen getBeduerfnis() const;

  // Takes a copy of the strategy in place of the one of its category; a strategy of an unknown
  // category changes nothing.
  void setStrategie(const AGebaeudeTypStrategie & strategie);

  const CText & getGebaeudeTypName() const { return mGebaeudeTypName; }
  const CGebaeudeTypID & getGebaeudeTypID() const { return mGebaeudeTypID; }
  int getBauzeit() const { return mBauzeit; }
  const TTypNamenListe & getErstBaubarWennGebaeudeVorhandenListe() const { return mErstBaubarWennGebaeudeVorhandenListe; }
  // In the order the factory wraps them, innermost first.
  const TAddOnNamenListe & getAddOnNamenListe() const { return mAddOnNamenListe; }

  // Lists the type under its identity; the entry goes with the type.
  void fuegeDichZuIDMapHinzu() { mGebaeudeTypListe().fuegeHinzu(mGebaeudeTypID, this); }
  void entferneDichAusIDMap() { mGebaeudeTypListe().entferne(mGebaeudeTypID, this); }

  // The first prototype of the building factory of exactly that name; the null type for its own
  // name. Without a factory, the first type listed under an identity. Null for a name no type
  // bears (a broken save game or command).
  static const CGebaeudeTyp * getGebaeudeTyp(const CText & name);
  // "#0" gives none; else the type listed under the identity, or null.
  static const CGebaeudeTyp * getGebaeudeTyp(const CID & id);

  static void setFabrik(IFabrik * fabrik) { mspFabrik = fabrik; }
  static IFabrik * getFabrik() { return mspFabrik; }
  static void setGebaeudeFabrik(CGebaeudeFabrik * fabrik) { mspGebaeudeFabrik = fabrik; }
  static CGebaeudeFabrik * getGebaeudeFabrik() { return mspGebaeudeFabrik; }

  // Same name, letter case included.
  bool operator==(const CGebaeudeTyp & anderer) const { return mGebaeudeTypName == anderer.mGebaeudeTypName; }

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CGebaeudeTyp & typ);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CGebaeudeTyp & typ);

protected:
  CText mGebaeudeTypName;
  std::int32_t mAusdehnungNO = 0;
  std::int32_t mAusdehnungSO = 0;
  bool mUntergrundWirdBenoetigt = true;
  TAnsprueche<int> mAnsprueche;
  TBeduerfnisse<float> mBefriedigung{0.0f, 100.0f};
  std::int32_t mKapazitaet = 0;
  std::int32_t mBauPreis = 0;
  std::int32_t mUnterhalt = 0;
  std::int32_t mEintrittsPreis = 0;
  std::int32_t mBauzeit = 0;       // build steps
  std::int32_t mKomfortKlasse = 0;
  std::uint32_t mAufenthaltszeit = 0; // simulation ticks
  TAddOnNamenListe mAddOnNamenListe;
  TTypNamenListe mErstBaubarWennGebaeudeVorhandenListe;

private:
  // The strategy block; false (logged) for an unknown strategy name or input that ends before
  // the closing brace.
  bool setzeGebaeudeTypStrategien(std::istream & ein);

  std::unique_ptr<AGebaeudeTypStrategie> mpWegAnschlussStrategie;
  std::unique_ptr<AGebaeudeTypStrategie> mpUntergrundStrategie;
  std::unique_ptr<AGebaeudeTypStrategie> mpTypStrategie;
  std::unique_ptr<AGebaeudeTypStrategie> mpWeltenSpezifischStrategie;
  static TIDMap<CGebaeudeTyp> & mGebaeudeTypListe();
  CGebaeudeTypID mGebaeudeTypID;
  std::vector<std::int32_t> mEintrittsPreise; // by price level

  static inline IFabrik * mspFabrik = nullptr;
  static inline CGebaeudeFabrik * mspGebaeudeFabrik = nullptr;
};

// Positions 1 to 15 of the record; the strategies stay as they are.
NORVELT_API std::istream & operator>>(std::istream & ein, CGebaeudeTyp & typ);
// The full record with the strategy block.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CGebaeudeTyp & typ);
// A reference to a type: its name (quoted) and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CGebaeudeTyp * const & typ);
// Reads a quoted name and finds the type of that name; an unknown name is logged, fails the
// stream and gives none.
NORVELT_API std::istream & operator>>(std::istream & ein, const CGebaeudeTyp *& typ);
