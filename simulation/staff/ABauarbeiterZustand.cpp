/*
 * Steers a builder through waiting, constructing and demolishing, one decision per arrival at a
 * node. The states are shared instances, so all data about the man, his site and his timing comes
 * from the CBauarbeiter passed in. Construction and demolition have the same shape: the way there,
 * the work, and the way back, which ends in waiting. entscheide picks the next state, and verlasse
 * does the closing work, such as ending the work or settling the site, so that it also happens
 * when a state is left for another reason. The ways to a site or waiting place and the dismissed
 * state are set from outside.
 */
#include "simulation/staff/ABauarbeiterZustand.h"

#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>

ABauarbeiterZustand::ABauarbeiterZustand(const std::string & name) : TAngestelltenZustand(name)
{
  // Registers the instance under the name that saves store; findeZustand can only find states that
  // were constructed before, which is why getZustand makes them all first.
  registriere(name, this);
}

ABauarbeiterZustand * ABauarbeiterZustand::getZustand(const std::string & name)
{
  // The singletons are made on first use; a look-up from a save may come before any of them.
  CBaZWarten::getInstanz();
  CBaZAufDemWegZumWarten::getInstanz();
  CBaZAufDemWegZumGebaeudeBauen::getInstanz();
  CBaZGebaeudeBauen::getInstanz();
  CBaZAufDemWegVomGebaeudeBauen::getInstanz();
  CBaZAufDemWegZumGebaeudeAbreissen::getInstanz();
  CBaZGebaeudeAbreissen::getInstanz();
  CBaZAufDemWegVomGebaeudeAbreissen::getInstanz();
  CBaZEntlassen::getInstanz();
  return findeZustand(name);
}

void ABauarbeiterZustand::aendereZustand(CBauarbeiter & bauarbeiter, ABauarbeiterZustand * neu,
                                         const CText & aktionsText, const CText & bildName)
{
  bauarbeiter.aendereBauarbeiterZustand(neu, aktionsText, bildName);
}

// The same change for an action text made of several parts, as when construction begins and the
// type's name is appended.
void ABauarbeiterZustand::aendereZustand(CBauarbeiter & bauarbeiter, ABauarbeiterZustand * neu,
                                         const std::list<CText> & aktionsText, const CText & bildName)
{
  bauarbeiter.aendereBauarbeiterZustand(neu, aktionsText, bildName);
}

void ABauarbeiterZustand::ankunftsRegel(CBauarbeiter & bauarbeiter) { bauarbeiter.wennAngekommenVomAngestellten(); }

std::ostream & operator<<(std::ostream & aus, ABauarbeiterZustand * const & zustand)
{
  ABauarbeiterZustand::schreibeZustand(aus, zustand);
  return aus;
}

std::istream & operator>>(std::istream & ein, ABauarbeiterZustand *& zustand)
{
  CText name;
  // An unreadable name leaves null, not the previous state.
  zustand = nullptr;
  if (ein >> name)
    zustand = ABauarbeiterZustand::getZustand(name.getText());
  return ein;
}

// ---- waiting ----

CBaZWarten & CBaZWarten::getInstanz()
{
  static CBaZWarten instanz;
  return instanz;
}

void CBaZWarten::entscheide(CBauarbeiter & bauarbeiter) { ankunftsRegel(bauarbeiter); }

void CBaZWarten::verlasse(CBauarbeiter & bauarbeiter) { bauarbeiter.wartenBeenden(); }

void CBaZWarten::betrete(CBauarbeiter & bauarbeiter)
{
  // Two ways lead here with waiting already begun, since the way back from construction begins it
  // in verlasse and the way back from demolition in entscheide; the check keeps it from beginning
  // twice.
  if (!bauarbeiter.istWartend())
    bauarbeiter.wartenBeginnen();
}

CBaZAufDemWegZumWarten & CBaZAufDemWegZumWarten::getInstanz()
{
  static CBaZAufDemWegZumWarten instanz;
  return instanz;
}

void CBaZAufDemWegZumWarten::entscheide(CBauarbeiter & bauarbeiter)
{
  // The arrival rule runs in both cases, so a builder who has just begun to wait is handled by it
  // as well.
  if (bauarbeiter.istAmZiel())
    aendereZustand(bauarbeiter, &CBaZWarten::getInstanz(), CText("BaZWarten"), CText(""));
  ankunftsRegel(bauarbeiter);
}

void CBaZAufDemWegZumWarten::verlasse(CBauarbeiter & bauarbeiter)
{
  if (bauarbeiter.istWartend())
    bauarbeiter.wartenBeenden();
}

void CBaZAufDemWegZumWarten::betrete(CBauarbeiter & bauarbeiter)
{
  if (bauarbeiter.istWartend())
    bauarbeiter.wartenBeenden();
}

// ---- construction ----

CBaZAufDemWegZumGebaeudeBauen & CBaZAufDemWegZumGebaeudeBauen::getInstanz()
{
  static CBaZAufDemWegZumGebaeudeBauen instanz;
  return instanz;
}

void CBaZAufDemWegZumGebaeudeBauen::entscheide(CBauarbeiter & bauarbeiter)
{
  // Three outcomes: not yet at the site, he walks on; at a site lying fallow, he starts building;
  // at a site that is not fallow, he steps in front of it and waits.
  if (!bauarbeiter.istGeradeAnBaustelleAngekommen())
  {
    ankunftsRegel(bauarbeiter);
    return;
  }
  if (bauarbeiter.liegtBaustelleBrach())
  {
    // The work begins before the state changes, so the building state is entered with the work
    // already under way.
    bauarbeiter.beginneBauArbeiten();
    const std::string & typ = bauarbeiter.getBaustellenTypName();
    // The type's name serves twice: as the last part of the action text, giving
    // "BaZGebaeudeBauen", a space and the name, and as the picture name.
    aendereZustand(bauarbeiter, &CBaZGebaeudeBauen::getInstanz(),
                   std::list<CText>{CText("BaZGebaeudeBauen"), CText(" "), CText(typ)}, CText(typ));
    return;
  }
  bauarbeiter.geheVorBaustelle();
  ankunftsRegel(bauarbeiter);
  aendereZustand(bauarbeiter, &CBaZWarten::getInstanz(), CText("BaZWarten"), CText(""));
}

CBaZGebaeudeBauen & CBaZGebaeudeBauen::getInstanz()
{
  static CBaZGebaeudeBauen instanz;
  return instanz;
}

void CBaZGebaeudeBauen::entscheide(CBauarbeiter & bauarbeiter)
{
  if (bauarbeiter.istBaustelleFertig())
  {
    // Leaving this state ends the work through verlasse; only then does the arrival rule start him
    // on the way back.
    aendereZustand(bauarbeiter, &CBaZAufDemWegVomGebaeudeBauen::getInstanz(), CText("BaZAufDemWegVomGebaeudeBauen"),
                   CText(""));
    ankunftsRegel(bauarbeiter);
  }
  else
    bauarbeiter.weiterBauen();
}

void CBaZGebaeudeBauen::verlasse(CBauarbeiter & bauarbeiter)
{
  // A site that went while he worked on it still leaves him on his work edge.
  if (bauarbeiter.hatBaustelle() || bauarbeiter.istArbeitend())
    bauarbeiter.beendeBauArbeiten();
}

CBaZAufDemWegVomGebaeudeBauen & CBaZAufDemWegVomGebaeudeBauen::getInstanz()
{
  static CBaZAufDemWegVomGebaeudeBauen instanz;
  return instanz;
}

void CBaZAufDemWegVomGebaeudeBauen::entscheide(CBauarbeiter & bauarbeiter)
{
  if (bauarbeiter.istAmZiel())
    aendereZustand(bauarbeiter, &CBaZWarten::getInstanz(), CText("BaZWarten"), CText(""));
  ankunftsRegel(bauarbeiter);
}

// Runs on every exit from the way back, not only on arrival, so the site is exchanged for the
// building even if he is called away before he reaches the target.
void CBaZAufDemWegVomGebaeudeBauen::verlasse(CBauarbeiter & bauarbeiter)
{
  if (!bauarbeiter.istWartend())
    bauarbeiter.wartenBeginnen();
  bauarbeiter.wechselBaustelleMitGebaeudeAus();
}

// ---- demolition ----

CBaZAufDemWegZumGebaeudeAbreissen & CBaZAufDemWegZumGebaeudeAbreissen::getInstanz()
{
  static CBaZAufDemWegZumGebaeudeAbreissen instanz;
  return instanz;
}

void CBaZAufDemWegZumGebaeudeAbreissen::entscheide(CBauarbeiter & bauarbeiter)
{
  // All three must hold: he stands at the target, he is waiting, and the demolition can begin.
  // Until then each arrival goes through the ordinary rule and the question is asked again next
  // time.
  if (bauarbeiter.istAmZiel() && bauarbeiter.istWartend() && bauarbeiter.kannAbreissenBeginnen())
  {
    bauarbeiter.beginneAbrissArbeiten();
    aendereZustand(bauarbeiter, &CBaZGebaeudeAbreissen::getInstanz(), CText("BaZGebaeudeAbreissen"), CText(""));
  }
  else
    ankunftsRegel(bauarbeiter);
}

CBaZGebaeudeAbreissen & CBaZGebaeudeAbreissen::getInstanz()
{
  static CBaZGebaeudeAbreissen instanz;
  return instanz;
}

void CBaZGebaeudeAbreissen::entscheide(CBauarbeiter & bauarbeiter)
{
  if (bauarbeiter.istZeitImAbzureissendenGebaeudeAbgelaufen())
  {
    aendereZustand(bauarbeiter, &CBaZAufDemWegVomGebaeudeAbreissen::getInstanz(),
                   CText("BaZAufDemWegVomGebaeudeAbreissen"), CText(""));
    ankunftsRegel(bauarbeiter);
  }
  else
    bauarbeiter.weiterAbreissen();
}

// Ends the work unconditionally, whereas the construction state first asks whether there is a site
// or work to end.
void CBaZGebaeudeAbreissen::verlasse(CBauarbeiter & bauarbeiter) { bauarbeiter.beendeAbrissArbeiten(); }

CBaZAufDemWegVomGebaeudeAbreissen & CBaZAufDemWegVomGebaeudeAbreissen::getInstanz()
{
  static CBaZAufDemWegVomGebaeudeAbreissen instanz;
  return instanz;
}

void CBaZAufDemWegVomGebaeudeAbreissen::entscheide(CBauarbeiter & bauarbeiter)
{
  // Arriving is not enough to finish: he begins to wait at the target but stays in this state
  // until the building is down, and each further arrival checks again.
  if (bauarbeiter.istAmZiel())
  {
    if (!bauarbeiter.istWartend())
      bauarbeiter.wartenBeginnen();
    if (bauarbeiter.istGebaeudeAbgerissen())
      aendereZustand(bauarbeiter, &CBaZWarten::getInstanz(), CText("BaZWarten"), CText(""));
  }
  ankunftsRegel(bauarbeiter);
}

void CBaZAufDemWegVomGebaeudeAbreissen::verlasse(CBauarbeiter & bauarbeiter)
{
  // Left before the building is down, for example through a dismissal, the demolition site stays
  // as it is.
  if (bauarbeiter.istGebaeudeAbgerissen())
    bauarbeiter.reisseAbrissstelleAb();
}

CBaZEntlassen & CBaZEntlassen::getInstanz()
{
  static CBaZEntlassen instanz;
  return instanz;
}

// No change of state follows from here; a dismissed builder only follows the arrival rule.
void CBaZEntlassen::entscheide(CBauarbeiter & bauarbeiter) { ankunftsRegel(bauarbeiter); }
