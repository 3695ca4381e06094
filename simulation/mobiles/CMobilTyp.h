#pragma once

#include "foundation/CPrototyp.h"
#include "simulation/NorveltAPI.h"
#include "simulation/mobiles/CAussehen.h"

#include <list>
#include <map>
#include <string>

// The prototype a moving object is made from: its look, speed, kind of movement, and what each
// kind of rail costs it in the route search. Guest, staff, car and aircraft types derive from it.
// Every live type is in a class-wide list in the order of construction.
class NORVELT_API CMobilTyp : public CPrototyp
{
public:
  CMobilTyp();
  CMobilTyp(const CMobilTyp & anderer);
  CMobilTyp & operator=(const CMobilTyp &) = default;
  ~CMobilTyp() override;

  virtual const std::string & getName() const { return mName; }
  virtual void setName(std::string name) { mName = std::move(name); }
  // "KfzZugang" for a plain type; guest, staff and car types name their own networks.
  virtual const std::string & getZugangsArt() const { return getZugangsArtStatic(); }

  const CAussehen & getAussehen() const { return mAussehen; }
  void setAussehen(const CAussehen & aussehen) { mAussehen = CAussehen(aussehen.getName()); }
  int getGeschwindigkeit() const { return mGeschwindigkeit; }
  void setGeschwindigkeit(int geschwindigkeit) { mGeschwindigkeit = geschwindigkeit; }
  bool istFussgaenger() const { return mIstFussgaenger; }
  bool istKraftfahrzeug() const { return mIstKraftfahrzeug; }
  bool istLuftfahrzeug() const { return mIstLuftfahrzeug; }
  void setFussgaenger(bool ja) { mIstFussgaenger = ja; }
  void setKraftfahrzeug(bool ja) { mIstKraftfahrzeug = ja; }
  void setLuftfahrzeug(bool ja) { mIstLuftfahrzeug = ja; }

  // The cost listed for that rail type name; 0.0 when none is listed (the edge's length applies).
  float getKostenFuerSchienenTyp(const std::string & schienenTyp) const;

  // The first type in construction order whose look has that name, or null.
  static CMobilTyp * getMobilTyp(const std::string & name);
  static const std::string & getZugangsArtStatic();

protected:
  // Replaces an earlier cost for the same name.
  void fuegeSchienenTypKostenHinzu(const std::string & schienenTyp, float kosten);

private:
  static std::list<CMobilTyp *> & alleTypen();

  std::map<std::string, float> mSchienenTypKosten;
  int mGeschwindigkeit = 1; // rail length units per simulation step
  bool mIstFussgaenger = false;
  bool mIstKraftfahrzeug = false;
  bool mIstLuftfahrzeug = false;
  CAussehen mAussehen;
  std::string mName;
};
