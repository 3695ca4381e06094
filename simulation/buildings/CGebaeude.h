#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/CGebaeudeID.h"
#include "simulation/buildings/IGebaeude.h"

#include <cstdint>
#include <map>

class CGebaeudeTyp;
class ISpieler;

// One building standing on the map, made from a building type. Every building that exists is in
// the class-wide list under its identifier, so that references read from a save game find it.
class NORVELT_API CGebaeude : public IGebaeude, public KUntergrund
{
public:
  explicit CGebaeude(const CGebaeudeTyp & typ);
  CGebaeude(const CGebaeude &) = delete;
  CGebaeude & operator=(const CGebaeude &) = delete;
  ~CGebaeude() override;

  bool hatZugang(const std::string & zugangsName) const override;
  const CID & getGebaeudeID() const override { return mGebaeudeID; }
  int getAusdehnungSO() const override;
  int getAusdehnungNO() const override;
  bool istGebaeudeTyp(const CGebaeudeTyp & typ) const override;
  const CGebaeudeTyp & getGebaeudeTyp() const override { return *mpGebaeudeTyp; }
  const std::string & getName() const override;
  int getKapazitaet() const override;
  const CKoordinate & getKoordinate() const override { return mKoordinate; }
  bool istNullGebaeude() const override { return false; }
  bool istBaustelle() const override;
  bool istPlatziert() const override;
  CGebaeude * getGrundGebaeude() override { return this; }
  ISpieler * getBesitzer() const override { return mpBesitzer; }
  bool hatBesitzer() const override { return mpBesitzer != nullptr; }
  void setBesitzer(ISpieler & besitzer) override;
  int getAuslastung() const override { return mAuslastung; }
  void setKoordinaten(const CKoordinate & koordinate) override;
  void setKompositum(IGebaeude & kompositum) override { mpKompositum = &kompositum; }
  IGebaeude & getKompositum() override { return *mpKompositum; }
  bool operator==(const IGebaeude & anderes) const override;
  // The building's identifier followed by " [ ".
  void speicher(std::ostream & aus) const override;

  // The outermost add-on of the building with that identifier; none when no such building exists.
  static IGebaeude * getKompositum(const CID & id);
  static int getAnzahlGebaeude();
  // Every building that exists, by identity.
  static const std::map<CID, CGebaeude *> & getGebaeudeListe() { return gebaeudeListe(); }
  // Empties the list without deleting a building (tests, a new game).
  static void reset();

protected:
  // A building whose identifier is fixed (the null building).
  CGebaeude(const CGebaeudeTyp & typ, const CGebaeudeID & id);

  bool istGebaeudeDekorierer() const override { return false; }
  bool istGebaeude() const override { return true; }

  void fuegeZuGebaeudeListe();
  void entferneAusGebaeudeListe();

private:
  static std::map<CID, CGebaeude *> & gebaeudeListe();

  IGebaeude * mpKompositum;
  const CGebaeudeTyp * mpGebaeudeTyp;
  CKoordinate mKoordinate;
  std::int32_t mAuslastung = 0;
  ISpieler * mpBesitzer = nullptr;
  CGebaeudeID mGebaeudeID;
};
