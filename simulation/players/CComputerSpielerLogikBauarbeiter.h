#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/KComputerSpieler.h"
#include "simulation/core/KSpieler.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/AComputerSpielerLogik.h"
#include "simulation/guests/TBeduerfnisTypen.h"

#include <list>
#include <memory>
#include <vector>

class CBauarbeiter;
class CBauFlaeche;
class CGebaeudeTyp;

// One field of the footpath pattern: where to pave, and from which fields it is reached.
struct CFusswegMusterFeld
{
  CKoordinate mZiel;
  std::list<CKoordinate> mVorgaenger;
};

// The footpaths a computer player lays around an information office, as offsets from the office:
// a ring of eight fields, its four tips, and four groups of four diagonal rays growing outward.
class NORVELT_API CFusswegMusterUmTI : public KComputerSpieler
{
public:
  static constexpr int mcStrahlLaenge = 8;
  using TStrahl = std::vector<CFusswegMusterFeld>;

  CFusswegMusterUmTI();
  ~CFusswegMusterUmTI() override = default;

  std::list<CKoordinate> mRing;
  std::list<CFusswegMusterFeld> mSpitzen;
  std::list<std::list<TStrahl>> mStrahlen;
};

// The computer player's builders share one plan in phases: roads to the border of the catchment
// areas, footpaths around the offices, beach ground in a beach setting, hotels and attractions,
// after repeated failures a further office, and finally giving up.
class NORVELT_API CComputerSpielerLogikBauarbeiter : public AComputerSpielerLogik,
                                                     public KStrassen,
                                                     public KUntergrund,
                                                     public ASimulationsParameterKlient
{
public:
  static constexpr int mcStrahlLaenge = CFusswegMusterUmTI::mcStrahlLaenge;

  explicit CComputerSpielerLogikBauarbeiter(CComputerSpieler * computerSpieler);
  ~CComputerSpielerLogikBauarbeiter() override;

  void entscheideDichFuerAngestellten(CAngestellter * angestellter) override;

  int getPhase() const { return mPhase; }
  int getAnzahlFehlschlaege() const { return mAnzahlFehlschlaege; }
  void setPhase(int phase, int fehlschlaege)
  {
    mPhase = phase;
    mAnzahlFehlschlaege = fehlschlaege;
  }
  const CFusswegMusterUmTI & getWegeMuster() const { return mWegeMuster; }

  // The border of the catchment areas that no other office's inner area covers, in ring order.
  std::vector<CKoordinate> getRandFelder() const;
  std::vector<CKoordinate> getRandFelderMitStrasse(const std::vector<CKoordinate> & randFelder) const;
  bool istHotelNoetig() const;
  const CGebaeudeTyp * getZufaelligenHotelTyp() const;
  const CGebaeudeTyp * getZufaelligenAttraktionenTyp(TBeduerfnisTypen beduerfnis) const;
  // The attraction the guests need most among the needs with the fewest own attractions; null
  // when the attractions hold more guests than the hotels.
  const CGebaeudeTyp * waehleAttraktion() const;
  // The step from b to a may cross the other roads on b only along their diagonals.
  static bool bestehtKreuzungsTest(const CKoordinate & von, const CKoordinate & nach);
  bool istVorgaengerBegehbar(const CKoordinate & buero, const CFusswegMusterFeld & feld) const;

private:
  void bearbeiteRandStrassen(CBauarbeiter & bauarbeiter);
  bool baueStrasseZumRand(CBauarbeiter & bauarbeiter, const std::vector<CKoordinate> & randFelder,
                          const std::vector<CKoordinate> & strassenFelder);
  void bearbeiteFusswege(CBauarbeiter & bauarbeiter);
  bool bearbeiteFusswegeAnBuero(CBauarbeiter & bauarbeiter, const CKoordinate & buero);
  bool baueFussweg(CBauarbeiter & bauarbeiter, const CKoordinate & feld);
  void bearbeiteStrandUntergrund(CBauarbeiter & bauarbeiter);
  void bearbeiteGebaeudeBau(CBauarbeiter & bauarbeiter);
  bool sucheBauplatz(CBauarbeiter & bauarbeiter);
  void bearbeiteNeueFeriantenInformation(CBauarbeiter & bauarbeiter);
  bool baueFeriantenInformation(CBauarbeiter & bauarbeiter, const CKoordinate & feld, int radius);

  static bool hatStrasse(const CKoordinate & feld);
  static bool hatFussweg(const CKoordinate & feld);
  // Own finished buildings and own construction sites, in list order.
  std::vector<const CGebaeudeTyp *> getEigeneTypen(bool baustellen) const;
  int getAnzahlEigenerHotels() const;

  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
  const CGebaeudeTyp * mpGebaeudeTyp = nullptr;
  CFusswegMusterUmTI mWegeMuster;
  int mPhase = 0;
  int mAnzahlFehlschlaege = 0;
  std::list<CKoordinate> mStrandFlaechenVersatz;
};
