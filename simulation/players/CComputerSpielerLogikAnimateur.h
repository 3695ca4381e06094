#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/AComputerSpielerLogik.h"

#include <array>
#include <list>

class CAnimateur;

// The computer player's entertainers: the second one of the pool raises the need its attractions
// serve most, every other one lowers the need they serve least, each on a footpath near one of the
// player's information offices.
class NORVELT_API CComputerSpielerLogikAnimateur : public AComputerSpielerLogik, public KStrassen
{
public:
  explicit CComputerSpielerLogikAnimateur(CComputerSpieler * computerSpieler);
  ~CComputerSpielerLogikAnimateur() override = default;

  void entscheideDichFuerAngestellten(CAngestellter * angestellter) override;

  // The offices' search offsets in their current order.
  const std::list<CKoordinate> & getFusswegSuchFelder() const { return mFusswegSuchFelder; }
  // Takes the order a save held; false, and the order unchanged, unless the fields are the same.
  bool setFusswegSuchFelder(const std::list<CKoordinate> & felder);
  // Capacity of the player's finished attractions per need, hunger to adventure.
  std::array<int, 5> getKapazitaeten() const;
  // A footpath field without roads near an office; (0,0) for none. Reorders the offsets first.
  CKoordinate sucheFusswegFeld();

private:
  void entscheideBeduerfnisErhoehung(CAnimateur & animateur);
  void entscheideBeduerfnisSenkung(CAnimateur & animateur);
  void mixFusswegSuchFelderUmTI();
  void beauftrage(CAnimateur & animateur, int beduerfnis, bool erhoehen);

  std::list<CKoordinate> mFusswegSuchFelder;
};
