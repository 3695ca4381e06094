#pragma once

#include "foundation/CPrototyp.h"
#include "foundation/CText.h"
#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/CGebaeudeTypID.h"

#include <cstdint>
#include <string>
#include <vector>

// The prototype from which buildings of one kind are made: name, footprint, prices, capacity.
// The name is the key of the type everywhere (equality, references in save games).
class NORVELT_API CGebaeudeTyp : public CPrototyp, public KUntergrund
{
public:
  CGebaeudeTyp();
  // A copy is a new type: it gets identities of its own.
  CGebaeudeTyp(const CGebaeudeTyp & anderer);
  CGebaeudeTyp & operator=(const CGebaeudeTyp &) = delete;
  ~CGebaeudeTyp() override = default;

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

  const CText & getGebaeudeTypName() const { return mGebaeudeTypName; }
  const CGebaeudeTypID & getGebaeudeTypID() const { return mGebaeudeTypID; }
  int getBauzeit() const { return mBauzeit; }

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

private:
  CGebaeudeTypID mGebaeudeTypID;
  std::vector<std::int32_t> mEintrittsPreise;
};
