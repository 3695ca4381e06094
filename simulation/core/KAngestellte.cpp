/*
 * Gives the employee durations, costs and need limits their values, each looked up by name with a
 * default beside it. The key is the member's name without the mc prefix, so an entry in the
 * settings has to repeat that spelling. The lookups run once, in the order written here, while the
 * program's static objects are set up; they must already work by then, and a later change of the
 * settings does not reach these constants. Static objects in other source files must not read them
 * during their own set-up, as the order between files is not fixed.
 */
#include "simulation/core/KAngestellte.h"

// Raising and lowering a need are set apart: by default raising takes longer (1250 against 1000)
// but costs half as much (500 against 1000).
const int KAngestellte::mcDauerVonBeduerfnisHeben = KAngestellte::getInt("DauerVonBeduerfnisHeben", 1250);
const int KAngestellte::mcDauerVonBeduerfnisSenken = KAngestellte::getInt("DauerVonBeduerfnisSenken", 1000);
const int KAngestellte::mcKostenFuerBeduerfnisHeben = KAngestellte::getInt("KostenFuerBeduerfnisHeben", 500);
const int KAngestellte::mcKostenFuerBeduerfnisSenken = KAngestellte::getInt("KostenFuerBeduerfnisSenken", 1000);
const float KAngestellte::mcBeduerfnisErhoehungsSchranke =
  KAngestellte::getFloat("BeduerfnisErhoehungsSchranke", 60.0f);
// The sign belongs to the value: the targeted need has a negative default and the other needs a
// positive one, so a replacement has to bring its own minus.
const float KAngestellte::mcBeduerfnisErhoehungsWertZielBeduerfnis =
  KAngestellte::getFloat("BeduerfnisErhoehungsWertZielBeduerfnis", -10.0f);
const float KAngestellte::mcBeduerfnisErhoehungsWertAndereBeduerfnisse =
  KAngestellte::getFloat("BeduerfnisErhoehungsWertAndereBeduerfnisse", 2.0f);
// The names of the two values after these limits carry the defaults 50 and 75; moving a limit does
// not rename its band or key.
const float KAngestellte::mcBeduerfnisSenkSchrankeMin = KAngestellte::getFloat("BeduerfnisSenkSchrankeMin", 50.0f);
const float KAngestellte::mcBeduerfnisSenkSchrankeMax = KAngestellte::getFloat("BeduerfnisSenkSchrankeMax", 75.0f);
const float KAngestellte::mcBeduerfnisSenkWertZiel0bis50 =
  KAngestellte::getFloat("BeduerfnisSenkWertZiel0bis50", 15.0f);
const float KAngestellte::mcBeduerfnisSenkWertZiel50bis75 =
  KAngestellte::getFloat("BeduerfnisSenkWertZiel50bis75", 10.0f);
const int KAngestellte::mcDauerVonDenkblasenAnzeige = KAngestellte::getInt("DauerVonDenkblasenAnzeige", 100);
const int KAngestellte::mcDauerVonPreisHeben = KAngestellte::getInt("DauerVonPreisHeben", 1000);
const int KAngestellte::mcDauerVonPreisSenken = KAngestellte::getInt("DauerVonPreisSenken", 1000);
// The default is a tenth of that of the two other advertising durations.
const int KAngestellte::mcDauerVonWerbungGebaeude = KAngestellte::getInt("DauerVonWerbungGebaeude", 100);
const int KAngestellte::mcDauerVonWerbungFlughafen = KAngestellte::getInt("DauerVonWerbungFlughafen", 1000);
const int KAngestellte::mcDauerVonWerbungTI = KAngestellte::getInt("DauerVonWerbungTI", 1000);
const int KAngestellte::mcDauerVonStillegen = KAngestellte::getInt("DauerVonStillegen", 1000);
const int KAngestellte::mcDauerVonStillegenAufheben = KAngestellte::getInt("DauerVonStillegenAufheben", 1000);
const int KAngestellte::mcKostenFuerPreisHeben = KAngestellte::getInt("KostenFuerPreisHeben", 1000);
const int KAngestellte::mcKostenFuerPreisSenken = KAngestellte::getInt("KostenFuerPreisSenken", 1000);
const int KAngestellte::mcKostenFuerStillegen = KAngestellte::getInt("KostenFuerStillegen", 1000);
const int KAngestellte::mcKostenFuerStillegenAufheben = KAngestellte::getInt("KostenFuerStillegenAufheben", 1000);
// Five kinds of advertising have a key each, so one price can change without the rest, though all
// default to 1000.
const int KAngestellte::mcKostenFuerWerbungAllgemein = KAngestellte::getInt("KostenFuerWerbungAllgemein", 1000);
const int KAngestellte::mcKostenFuerWerbungFamilie = KAngestellte::getInt("KostenFuerWerbungFamilie", 1000);
const int KAngestellte::mcKostenFuerWerbungFitness = KAngestellte::getInt("KostenFuerWerbungFitness", 1000);
const int KAngestellte::mcKostenFuerWerbungKultur = KAngestellte::getInt("KostenFuerWerbungKultur", 1000);
const int KAngestellte::mcKostenFuerWerbungSzene = KAngestellte::getInt("KostenFuerWerbungSzene", 1000);
const int KAngestellte::mcDauerGebaeudeAusspionieren = KAngestellte::getInt("DauerGebaeudeAusspionieren", 20);
const int KAngestellte::mcKostenFuerGebaeudeAusspionieren =
  KAngestellte::getInt("KostenFuerGebaeudeAusspionieren", 10000);
const int KAngestellte::mcDauerUrlauberVerschrecken = KAngestellte::getInt("DauerUrlauberVerschrecken", 20);
const int KAngestellte::mcKostenFuerUrlauberVerschrecken =
  KAngestellte::getInt("KostenFuerUrlauberVerschrecken", 10000);
const int KAngestellte::mcDauerWanderBaustelleErrichten = KAngestellte::getInt("DauerWanderBaustelleErrichten", 20);
const int KAngestellte::mcKostenFuerWanderBaustelleErrichten =
  KAngestellte::getInt("KostenFuerWanderBaustelleErrichten", 10000);
const int KAngestellte::mcDauerSabotageBeheben = KAngestellte::getInt("DauerSabotageBeheben", 20);
const int KAngestellte::mcKostenFuerSabotageBeheben = KAngestellte::getInt("KostenFuerSabotageBeheben", 10000);
// Only a cost is set for this action, with no duration beside it as for its neighbours.
const int KAngestellte::mcKostenFuerSpionVerjagen = KAngestellte::getInt("KostenFuerSpionVerjagen", 10000);
const int KAngestellte::mcDauerAngestelltenAusschalten = KAngestellte::getInt("DauerAngestelltenAusschalten", 50);
// The effect is timed apart from the action: by default 4250 against 50, or 85 times as long.
const int KAngestellte::mcDauerAuswirkungAuschalten = KAngestellte::getInt("DauerAuswirkungAuschalten", 4250);
const int KAngestellte::mcKostenFuerAngestellenAusschalten =
  KAngestellte::getInt("KostenFuerAngestellenAusschalten", 10000);
const int KAngestellte::mcDauerSchleuseSabotieren = KAngestellte::getInt("DauerSchleuseSabotieren", 10);
// Both effect durations of the lock actions default to 0, while the actions themselves default to
// 10.
const int KAngestellte::mcDauerAuswirkungSchleuseSabotieren =
  KAngestellte::getInt("DauerAuswirkungSchleuseSabotieren", 0);
const int KAngestellte::mcKostenFuerSchleuseSabotieren = KAngestellte::getInt("KostenFuerSchleuseSabotieren", 1000);
const int KAngestellte::mcDauerSabotageAnSchleuseBeheben = KAngestellte::getInt("DauerSabotageAnSchleuseBeheben", 10);
const int KAngestellte::mcDauerAuswirkungSabotageAnSchleuseBeheben =
  KAngestellte::getInt("DauerAuswirkungSabotageAnSchleuseBeheben", 0);
const int KAngestellte::mcKostenFuerSabotageAnSchleuseBeheben =
  KAngestellte::getInt("KostenFuerSabotageAnSchleuseBeheben", 1000);
const int KAngestellte::mcDauerVonSpionAusgeschaltetSein = KAngestellte::getInt("DauerVonSpionAusgeschaltetSein", 20);

// Not a setting: column and row lie below 0, where fields begin, so it equals no field of a map.
const CKoordinate KAngestellte::mcUnmoeglicheKoordinate(-1, -1);
