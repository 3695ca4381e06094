/*
 * Decides what an advisor does at each arrival: entscheide asks him where he stands, then either
 * changes the state through aendereZustand or leaves the step to ankunftsRegel. A job runs from
 * the way there through working and finishing to waiting. The verlasse and betrete hooks keep his
 * waiting and the building's job entry in step with the state. Waiting and dismissed start no
 * change themselves, so the way out of them has to be set from outside these states.
 */
#include "simulation/staff/ABeraterZustand.h"

#include "simulation/buildings/IGebaeude.h"
#include "simulation/staff/CBerater.h"

#include <istream>
#include <ostream>

// The name is the key a save carries; change one of the strings in the header and getZustand
// answers null for records holding the old one.
ABeraterZustand::ABeraterZustand(const std::string & name) : TAngestelltenZustand(name) { registriere(name, this); }

ABeraterZustand * ABeraterZustand::getZustand(const std::string & name)
{
  // The singletons are made on first use; a look-up from a save may come before any of them.
  CBeZAufDemWegZumJob::getInstanz();
  CBeZAufDemWegZumWarten::getInstanz();
  CBeZWarten::getInstanz();
  CBeZBearbeiteJob::getInstanz();
  CBeZBeendeJob::getInstanz();
  CBeZEntlassen::getInstanz();
  return findeZustand(name);
}

void ABeraterZustand::aendereZustand(CBerater & berater, ABeraterZustand * neu, const CText & aktionsText,
                                     const CText & bildName)
{
  berater.aendereBeraterZustand(neu, aktionsText, bildName);
}

void ABeraterZustand::ankunftsRegel(CBerater & berater) { berater.wennAngekommenVomAngestellten(); }

std::ostream & operator<<(std::ostream & aus, ABeraterZustand * const & zustand)
{
  ABeraterZustand::schreibeZustand(aus, zustand);
  return aus;
}

std::istream & operator>>(std::istream & ein, ABeraterZustand *& zustand)
{
  CText name;
  // Cleared first, so a failed read does not leave the caller's old state standing. An unknown
  // name also gives null but the stream stays good, so a caller has to test the pointer too.
  zustand = nullptr;
  if (ein >> name)
    zustand = ABeraterZustand::getZustand(name.getText());
  return ein;
}

CBeZAufDemWegZumJob & CBeZAufDemWegZumJob::getInstanz()
{
  static CBeZAufDemWegZumJob instanz;
  return instanz;
}

void CBeZAufDemWegZumJob::entscheide(CBerater & berater)
{
  if (berater.istAmZiel())
  {
    // Has to precede the change, because the picture name passed on is read from the advisor after
    // the work has begun.
    berater.beginneArbeiten();
    aendereZustand(berater, &CBeZBearbeiteJob::getInstanz(), CText("BeZBearbeiteJob"),
                   CText(berater.getAktionsBildDateiName()));
  }
  else
    ankunftsRegel(berater);
}

CBeZAufDemWegZumWarten & CBeZAufDemWegZumWarten::getInstanz()
{
  static CBeZAufDemWegZumWarten instanz;
  return instanz;
}

void CBeZAufDemWegZumWarten::entscheide(CBerater & berater)
{
  if (berater.istAmZiel())
    aendereZustand(berater, &CBeZWarten::getInstanz(), CText("BeZWarten"), CText(""));
  else
    ankunftsRegel(berater);
}

void CBeZAufDemWegZumWarten::verlasse(CBerater & berater)
{
  // The arrival rule can have started a wait in this state, but need not have, hence the test.
  if (berater.istWartend())
    berater.wartenBeenden();
}

void CBeZAufDemWegZumWarten::betrete(CBerater & berater)
{
  if (berater.istWartend())
    berater.wartenBeenden();
}

CBeZWarten & CBeZWarten::getInstanz()
{
  static CBeZWarten instanz;
  return instanz;
}

void CBeZWarten::entscheide(CBerater & berater) { ankunftsRegel(berater); }

// Ends the wait untested, counting on betrete to have left him waiting.
void CBeZWarten::verlasse(CBerater & berater) { berater.wartenBeenden(); }

void CBeZWarten::betrete(CBerater & berater)
{
  if (!berater.istWartend())
    berater.wartenBeginnen();
}

CBeZBearbeiteJob & CBeZBearbeiteJob::getInstanz()
{
  static CBeZBearbeiteJob instanz;
  return instanz;
}

void CBeZBearbeiteJob::entscheide(CBerater & berater)
{
  if (berater.istMitDemJobFertig())
  {
    // Change first, so that verlasse ends the work before he walks on.
    aendereZustand(berater, &CBeZBeendeJob::getInstanz(), CText("BeZBeendeJob"), CText(""));
    ankunftsRegel(berater);
  }
  else
    berater.weiterArbeiten();
}

void CBeZBearbeiteJob::verlasse(CBerater & berater)
{
  if (berater.hatGebaeudeFuerJob())
    berater.getJobGebaeude()->setBeraterJob(KeinBeraterJob);
  berater.beendeArbeiten();
}

void CBeZBearbeiteJob::betrete(CBerater & berater)
{
  // Pairs with verlasse, which resets this entry to KeinBeraterJob.
  if (berater.hatGebaeudeFuerJob())
    berater.getJobGebaeude()->setBeraterJob(berater.getJob());
}

CBeZBeendeJob & CBeZBeendeJob::getInstanz()
{
  static CBeZBeendeJob instanz;
  return instanz;
}

void CBeZBeendeJob::entscheide(CBerater & berater)
{
  if (berater.istAmZiel())
    aendereZustand(berater, &CBeZWarten::getInstanz(), CText("BeZWarten"), CText(""));
  else
    ankunftsRegel(berater);
}

CBeZEntlassen & CBeZEntlassen::getInstanz()
{
  static CBeZEntlassen instanz;
  return instanz;
}

void CBeZEntlassen::entscheide(CBerater & berater) { ankunftsRegel(berater); }
