#pragma once

#include "foundation/CPrototyp.h"
#include "foundation/CText.h"
#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/CGebaeudeTypID.h"
#include "simulation/factories/TIDMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AGebaeudeTypStrategie;
class CFeld;

// The prototype from which buildings of one kind are made: name, footprint, prices, capacity.
// The name is the key of the type everywhere (equality, references in save games). Where a building
// may stand, which path connection it needs and what kind of building it is, the type leaves to
// its strategies, one of each category.
class NORVELT_API CGebaeudeTyp : public CPrototyp, public KUntergrund
{
public:
  // Needs a footpath, stands on land above sea level, is of no particular kind.
  CGebaeudeTyp();
  // A copy is a new type: it gets identities and strategies of its own.
  CGebaeudeTyp(const CGebaeudeTyp & anderer);
  CGebaeudeTyp & operator=(const CGebaeudeTyp &) = delete;
  ~CGebaeudeTyp() override;

  virtual int getKapazitaet() const { return mKapazitaet; }
  virtual int getBauPreis() const { return mBauPreis; }
  // Price level 0 (reduced), 1 (normal) or 2 (raised); another level gives the normal price.
  virtual int getEintrittsPreis(int preisNiveau) const;
  virtual int getAusdehnungNO() const { return mAusdehnungNO; }
  virtual int getAusdehnungSO() const { return mAusdehnungSO; }
  virtual bool getUntergrundWirdBenoetigt() const { return mUntergrundWirdBenoetigt; }
  virtual bool istNullGebaeudeTyp() const { return false; }
  // By name: "Baustelle..." and "Abriss..." in any letter case.
  virtual bool istBaustelle() const;
  virtual bool istAbrissstelle() const;
  virtual int getUnterhalt() const { return mUnterhalt; }
  virtual const std::string & getName() const { return mGebaeudeTypName.getText(); }
  virtual void setName(const std::string & name) { mGebaeudeTypName.set(name); }
  virtual void setPreisNiveaus(int basisPreis);
  virtual bool istBaubarAufUntergrund(unsigned int untergrund) const;
  // The height of the west corner of a field the building would cover.
  virtual bool istBaubarAufHoehenStufe(int hoehe) const;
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
  // Bound to its setting (category "WeltenSpezifisch"); without such a strategy it is not.
  virtual bool istWeltenSpezifisch() const;
  // 3 to 5; the digit of the comfort class the type belongs to.
  virtual int getKomfortKlasse() const { return mKomfortKlasse; }
  // Whether the building finds its road or footpath connection on that field.
  virtual bool istWegeAnschlussAufFeldVorhanden(const CFeld & feld) const;
  // What the player is told when the connection is missing.
  const std::string & getWegAnschlussFehlermeldung() const;

  // Takes a copy of the strategy in place of the one of its category; a strategy of an unknown
  // category changes nothing.
  void setStrategie(const AGebaeudeTypStrategie & strategie);

  const CText & getGebaeudeTypName() const { return mGebaeudeTypName; }
  const CGebaeudeTypID & getGebaeudeTypID() const { return mGebaeudeTypID; }
  int getBauzeit() const { return mBauzeit; }

  // Lists the type under its identity, so that save games find it by name.
  void fuegeDichZuIDMapHinzu() { mGebaeudeTypListe().fuegeHinzu(mGebaeudeTypID, this); }
  // The first listed type of that name, or null.
  static const CGebaeudeTyp * getGebaeudeTyp(const CText & name);

  // Same name, letter case included.
  bool operator==(const CGebaeudeTyp & anderer) const { return mGebaeudeTypName == anderer.mGebaeudeTypName; }

protected:
  CText mGebaeudeTypName;
  std::int32_t mAusdehnungNO = 0;
  std::int32_t mAusdehnungSO = 0;
  bool mUntergrundWirdBenoetigt = true;
  std::int32_t mKapazitaet = 0;
  std::int32_t mBauPreis = 0;
  std::int32_t mUnterhalt = 0;
  std::int32_t mEintrittsPreis = 0;
  std::int32_t mBauzeit = 0;
  std::int32_t mKomfortKlasse = 0;

private:
  std::unique_ptr<AGebaeudeTypStrategie> mpWegAnschlussStrategie;
  std::unique_ptr<AGebaeudeTypStrategie> mpUntergrundStrategie;
  std::unique_ptr<AGebaeudeTypStrategie> mpTypStrategie;
  std::unique_ptr<AGebaeudeTypStrategie> mpWeltenSpezifischStrategie; // null: not bound to a setting
  static TIDMap<CGebaeudeTyp> & mGebaeudeTypListe();
  CGebaeudeTypID mGebaeudeTypID;
  std::vector<std::int32_t> mEintrittsPreise;
};

// A reference to a type: its name (quoted) and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CGebaeudeTyp * const & typ);
// Reads a quoted name and finds the listed type of that name; an unknown name is logged, fails
// the stream and gives none.
NORVELT_API std::istream & operator>>(std::istream & ein, const CGebaeudeTyp *& typ);
