#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/KKonstanten.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The staff constants, section "Angestellte": durations of the jobs of entertainers, advisors and spies
// in simulation steps, and their prices.
class NORVELT_API KAngestellte : public KKonstanten
{
public:
  KAngestellte() = default;
  KAngestellte(const KAngestellte &) = default;
  KAngestellte & operator=(const KAngestellte &) = default;
  ~KAngestellte() override = default;

protected:
  // Entertainer: raising and lowering a need of the guests at a building.
  static const int mcDauerVonBeduerfnisHeben;
  static const int mcDauerVonBeduerfnisSenken;
  static const int mcKostenFuerBeduerfnisHeben;
  static const int mcKostenFuerBeduerfnisSenken;
  static const float mcBeduerfnisErhoehungsSchranke;
  static const float mcBeduerfnisErhoehungsWertZielBeduerfnis;
  static const float mcBeduerfnisErhoehungsWertAndereBeduerfnisse;
  static const float mcBeduerfnisSenkSchrankeMin;
  static const float mcBeduerfnisSenkSchrankeMax;
  static const float mcBeduerfnisSenkWertZiel0bis50;
  static const float mcBeduerfnisSenkWertZiel50bis75;
  // How long an influenced guest shows its thought bubble.
  static const int mcDauerVonDenkblasenAnzeige;

  // Advisor: price level, advertising, shutting down; the advertising durations are also the base of
  // the advertisements' lifetimes.
  static const int mcDauerVonPreisHeben;
  static const int mcDauerVonPreisSenken;
  static const int mcDauerVonWerbungGebaeude;
  static const int mcDauerVonWerbungFlughafen;
  static const int mcDauerVonWerbungTI;
  static const int mcDauerVonStillegen;
  static const int mcDauerVonStillegenAufheben;
  static const int mcKostenFuerPreisHeben;
  static const int mcKostenFuerPreisSenken;
  static const int mcKostenFuerStillegen;
  static const int mcKostenFuerStillegenAufheben;
  static const int mcKostenFuerWerbungAllgemein;
  static const int mcKostenFuerWerbungFamilie;
  static const int mcKostenFuerWerbungFitness;
  static const int mcKostenFuerWerbungKultur;
  static const int mcKostenFuerWerbungSzene;

  // Spy jobs: duration, duration of the lasting effect, price.
  static const int mcDauerGebaeudeAusspionieren;
  static const int mcKostenFuerGebaeudeAusspionieren;
  static const int mcDauerUrlauberVerschrecken;
  static const int mcKostenFuerUrlauberVerschrecken;
  static const int mcDauerWanderBaustelleErrichten;
  static const int mcKostenFuerWanderBaustelleErrichten;
  static const int mcDauerSabotageBeheben;
  static const int mcKostenFuerSabotageBeheben;
  static const int mcKostenFuerSpionVerjagen;
  static const int mcDauerAngestelltenAusschalten;
  // Spelled so in the file.
  static const int mcDauerAuswirkungAuschalten;
  // Spelled so in the file.
  static const int mcKostenFuerAngestellenAusschalten;
  static const int mcDauerSchleuseSabotieren;
  static const int mcDauerAuswirkungSchleuseSabotieren;
  static const int mcKostenFuerSchleuseSabotieren;
  static const int mcDauerSabotageAnSchleuseBeheben;
  static const int mcDauerAuswirkungSabotageAnSchleuseBeheben;
  static const int mcKostenFuerSabotageAnSchleuseBeheben;
  static const int mcDauerVonSpionAusgeschaltetSein;

  // An entertainer whose job coordinate equals it is not at a job.
  static const CKoordinate mcUnmoeglicheKoordinate;

private:
  static int getInt(const std::string & key, int standard)
  {
    return KKonstanten::getInt("Angestellte" + key, standard);
  }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Angestellte" + key, standard);
  }
};
