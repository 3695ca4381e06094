/*
 * Sends aircraft from a source into the air graph, at most one per day event. The constructor
 * enters the source in the shared list and, when a simulation exists, subscribes to its day event.
 * On that event wennNeuerTag turns weekday, guest counts and arrival percentage into a passenger
 * number, and produziereFlugzeug builds the aircraft and sets it off. The destructor takes the
 * source out of the list again, which the deletion methods rely on.
 */
#include "simulation/mobiles/CLFZQuelle.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/CUrlauberMixtur.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/paths/IWegeSystem.h"

#include <istream>
#include <ostream>

CLFZQuelle::CLFZQuelle(CWegeKnoten * knoten, IGebaeude * gebaeude)
  : TMobilQuelle<CMobilTyp, CLFZFabrik>(gebaeude, getWegeSystem().getLFZFabrik(), knoten)
{
  trageEin(this);
  if (existiertSimulation())
  {
    mpTagVerbindung = std::make_unique<CEreignisBehandler0<CLFZQuelle>>(this, &CLFZQuelle::wennNeuerTag);
    getSimulation().anmeldenAnEreignisNeuerTag(mpTagVerbindung.get());
  }
}

CLFZQuelle::~CLFZQuelle()
{
  trageAus(this);
  // Signs off before the handler is freed with its owner, so the event keeps no pointer to it.
  if (mpTagVerbindung && existiertSimulation())
    getSimulation().abmeldenVonEreignisNeuerTag(mpTagVerbindung.get());
}

CLFZQuelle & CLFZQuelle::erstelle(CWegeKnoten * knoten, IGebaeude * gebaeude) { return *new CLFZQuelle(knoten, gebaeude); }

int CLFZQuelle::berechneTagesPassagiere(int anzahlUrlauber, float prozent)
{
  // 300 guests at 10 percent give 30, a quarter of that is 7.5, and the cast cuts it to 7.
  return static_cast<int>(static_cast<float>(anzahlUrlauber) * (prozent / 100.0f) * 0.25f);
}

const char * CLFZQuelle::getFlugzeugTypName(int passagiere)
{
  if (passagiere > 20)
    return "Flugzeug_Gross";
  if (passagiere > 10)
    return "Flugzeug_Mittel";
  return "Flugzeug_Klein";
}

void CLFZQuelle::wennNeuerTag()
{
  if (istGlobalesFlagGesetzt("Editieren"))
    return;
  CSzenarioBeschreibung * szenario =
    existiertSimulationsParameter() ? getSimulationsParameter().getSzenarioBeschreibung() : nullptr;
  // Without a scenario there is no mixture to count by: a small aircraft flies with its initial 10
  // passengers.
  if (szenario == nullptr || !existiertSimulation())
  {
    if (CLFZ * flugzeug = produziereFlugzeug("Flugzeug_Klein"))
      flugzeug->setFlughafen(mpGebaeude);
    return;
  }
  const int wochenTag = getSimulation().getZeit().getWochenTagAlsInt();
  // The weekly growth comes before the count below, so the new guests already raise this day's
  // passenger number.
  if (wochenTag == 0)
    erweitereUrlauberPoolAmWochenAnfang();
  const CUrlauberMixtur * mixtur = szenario->getUrlauberMixtur();
  CUrlauberPool * pool = getSimulation().getUrlauberPool();
  const float prozent = mixtur != nullptr ? mixtur->getProzentAmWochenTag(wochenTag) : 0.0f;
  const int urlauber = (pool != nullptr ? pool->getAnzahlUrlauber() : 0) + getSimulation().getAnzahlUrlauber();
  const int passagiere = berechneTagesPassagiere(urlauber, prozent);
  if (passagiere <= 0)
    return;
  if (CLFZ * flugzeug = produziereFlugzeug(getFlugzeugTypName(passagiere)))
  {
    flugzeug->setFlughafen(mpGebaeude);
    flugzeug->setAnzahlPassagiere(passagiere);
  }
}

void CLFZQuelle::erweitereUrlauberPoolAmWochenAnfang()
{
  CSzenarioBeschreibung & szenario = *getSimulationsParameter().getSzenarioBeschreibung();
  CUrlauberPool * pool = getSimulation().getUrlauberPool();
  if (pool == nullptr)
    return;
  // A mixture change comes on top of the ordinary growth below; both can enlarge the pool in the
  // same week.
  if (szenario.istEinUrlauberMixturWechsel())
    pool->erweitereUrlauberPool(szenario.getNeueUrlauberMixturWennZeitErreicht());
  pool->erweitereUrlauberPool(szenario.werteUrlauberWachstumAus());
}

CLFZ * CLFZQuelle::produziereFlugzeug(const std::string & typName)
{
  CWegeKnoten * start = getStartKnoten();
  if (getFabrik().getAnzahlPrototypen() == 0)
    return nullptr;
  if (start == nullptr)
  {
    CLog::fehler("Eine Flugzeugquelle ohne Knoten schickt kein Flugzeug");
    return nullptr;
  }
  CLFZ * flugzeug = getFabrik().produziere(getFabrik().getPrototyp(typName));
  ++mAnzahlProduziert;
  // The place must be set before the arrival call, which chooses the way from there. Airport and
  // passengers follow in the caller, so that first call runs without them.
  flugzeug->setAufenthaltsort(*start);
  flugzeug->wennAngekommen();
  return flugzeug;
}

void CLFZQuelle::loescheAlle()
{
  while (!getListe().empty())
    delete getListe().front();
}

void CLFZQuelle::loescheAlleVon(const IGebaeude * gebaeude)
{
  // Works on a copy, because each delete removes an entry from the real list.
  const std::list<CLFZQuelle *> alle = getListe();
  for (CLFZQuelle * quelle : alle)
    if (quelle->mpGebaeude == gebaeude)
      delete quelle;
}

void CLFZQuelle::speicherAlle(std::ostream & aus)
{
  schreibeEndpunktBlock(aus, "LfzQuellen", getListe(),
                        [](const CLFZQuelle & quelle, std::ostream & a) { quelle.schreibeQuelle(a); });
}

void CLFZQuelle::ladeAlle(std::istream & ein)
{
  loescheAlle();
  leseEndpunktBlock<CLFZQuelle>(
    ein, "LfzQuellen", [] { return &erstelle(nullptr, nullptr); },
    [](CLFZQuelle & quelle, std::istream & e) { return quelle.leseQuelle(e); });
}
