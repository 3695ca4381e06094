#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/TKonstante.h"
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
  static const TKonstante<int> mcDauerVonBeduerfnisHeben;
  static const TKonstante<int> mcDauerVonBeduerfnisSenken;
  static const TKonstante<int> mcKostenFuerBeduerfnisHeben;
  static const TKonstante<int> mcKostenFuerBeduerfnisSenken;
  static const TKonstante<float> mcBeduerfnisErhoehungsSchranke;
  static const TKonstante<float> mcBeduerfnisErhoehungsWertZielBeduerfnis;
  static const TKonstante<float> mcBeduerfnisErhoehungsWertAndereBeduerfnisse;
  static const TKonstante<float> mcBeduerfnisSenkSchrankeMin;
  static const TKonstante<float> mcBeduerfnisSenkSchrankeMax;
  static const TKonstante<float> mcBeduerfnisSenkWertZiel0bis50;
  static const TKonstante<float> mcBeduerfnisSenkWertZiel50bis75;
  // How long an influenced guest shows its thought bubble.
  static const TKonstante<int> mcDauerVonDenkblasenAnzeige;

  // Advisor: price level, advertising, shutting down; the advertising durations are also the base of
  // the advertisements' lifetimes.
  static const TKonstante<int> mcDauerVonPreisHeben;
  static const TKonstante<int> mcDauerVonPreisSenken;
  static const TKonstante<int> mcDauerVonWerbungGebaeude;
  static const TKonstante<int> mcDauerVonWerbungFlughafen;
  static const TKonstante<int> mcDauerVonWerbungTI;
  static const TKonstante<int> mcDauerVonStillegen;
  static const TKonstante<int> mcDauerVonStillegenAufheben;
  static const TKonstante<int> mcKostenFuerPreisHeben;
  static const TKonstante<int> mcKostenFuerPreisSenken;
  static const TKonstante<int> mcKostenFuerStillegen;
  static const TKonstante<int> mcKostenFuerStillegenAufheben;
  static const TKonstante<int> mcKostenFuerWerbungAllgemein;
  static const TKonstante<int> mcKostenFuerWerbungFamilie;
  static const TKonstante<int> mcKostenFuerWerbungFitness;
  static const TKonstante<int> mcKostenFuerWerbungKultur;
  static const TKonstante<int> mcKostenFuerWerbungSzene;

  // Spy jobs: duration, duration of the lasting effect, price.
  static const TKonstante<int> mcDauerGebaeudeAusspionieren;
  static const TKonstante<int> mcKostenFuerGebaeudeAusspionieren;
  static const TKonstante<int> mcDauerUrlauberVerschrecken;
  static const TKonstante<int> mcKostenFuerUrlauberVerschrecken;
  static const TKonstante<int> mcDauerWanderBaustelleErrichten;
  static const TKonstante<int> mcKostenFuerWanderBaustelleErrichten;
  static const TKonstante<int> mcDauerSabotageBeheben;
  static const TKonstante<int> mcKostenFuerSabotageBeheben;
  static const TKonstante<int> mcKostenFuerSpionVerjagen;
  static const TKonstante<int> mcDauerAngestelltenAusschalten;
  // Spelled so in the file.
  static const TKonstante<int> mcDauerAuswirkungAuschalten;
  // Spelled so in the file.
  static const TKonstante<int> mcKostenFuerAngestellenAusschalten;
  static const TKonstante<int> mcDauerSchleuseSabotieren;
  static const TKonstante<int> mcDauerAuswirkungSchleuseSabotieren;
  static const TKonstante<int> mcKostenFuerSchleuseSabotieren;
  static const TKonstante<int> mcDauerSabotageAnSchleuseBeheben;
  static const TKonstante<int> mcDauerAuswirkungSabotageAnSchleuseBeheben;
  static const TKonstante<int> mcKostenFuerSabotageAnSchleuseBeheben;
  static const TKonstante<int> mcDauerVonSpionAusgeschaltetSein;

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
