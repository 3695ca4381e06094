/*
 * Decides what an entertainer does next when he arrives at a node. Each state is one shared
 * instance that keeps nothing about a single entertainer, so every decision is read from the
 * CAnimateur passed in. entscheide moves him to another state, hands him to the employee base's
 * arrival rule, or does both, while betrete and verlasse start and end his waiting or working. A
 * job runs from the way there through working and finishing to waiting; the two states for being
 * on the way and the dismissed state are not entered from here but set from outside.
 */
#include "simulation/staff/AAnimateurZustand.h"

#include "simulation/staff/CAnimateur.h"

#include <istream>
#include <ostream>

AAnimateurZustand::AAnimateurZustand(const std::string & name) : TAngestelltenZustand(name)
{
  // This name is the key for findeZustand and the text that saves carry, so changing it makes
  // older saves read as null. The action texts, such as "AnZWarten", are separate from it.
  registriere(name, this);
}

AAnimateurZustand * AAnimateurZustand::getZustand(const std::string & name)
{
  // The singletons are made on first use; a look-up from a save may come before any of them.
  CAnZAufDemWegZumJob::getInstanz();
  CAnZAufDemWegZumWarten::getInstanz();
  CAnZWarten::getInstanz();
  CAnZBearbeiteJob::getInstanz();
  CAnZBeendeJob::getInstanz();
  CAnZEntlassen::getInstanz();
  return findeZustand(name);
}

void AAnimateurZustand::aendereZustand(CAnimateur & animateur, AAnimateurZustand * neu, const CText & aktionsText,
                                       const CText & bildName)
{
  animateur.aendereAnimateurZustand(neu, aktionsText, bildName);
}

void AAnimateurZustand::ankunftsRegel(CAnimateur & animateur) { animateur.wennAngekommenVomAngestellten(); }

std::ostream & operator<<(std::ostream & aus, AAnimateurZustand * const & zustand)
{
  AAnimateurZustand::schreibeZustand(aus, zustand);
  return aus;
}

std::istream & operator>>(std::istream & ein, AAnimateurZustand *& zustand)
{
  CText name;
  // Cleared first, so a failed read leaves null and not the old state.
  zustand = nullptr;
  if (ein >> name)
    zustand = AAnimateurZustand::getZustand(name.getText());
  return ein;
}

CAnZAufDemWegZumJob & CAnZAufDemWegZumJob::getInstanz()
{
  static CAnZAufDemWegZumJob instanz;
  return instanz;
}

void CAnZAufDemWegZumJob::entscheide(CAnimateur & animateur)
{
  if (animateur.istAmZiel())
    aendereZustand(animateur, &CAnZBearbeiteJob::getInstanz(), CText("AnZBearbeiteJob"),
                   CText(animateur.getAktionsBildDateiName()));
  else
    ankunftsRegel(animateur);
}

CAnZAufDemWegZumWarten & CAnZAufDemWegZumWarten::getInstanz()
{
  static CAnZAufDemWegZumWarten instanz;
  return instanz;
}

void CAnZAufDemWegZumWarten::entscheide(CAnimateur & animateur)
{
  if (animateur.istAmZiel())
    aendereZustand(animateur, &CAnZWarten::getInstanz(), CText("AnZWarten"), CText(""));
  else
    ankunftsRegel(animateur);
}

void CAnZAufDemWegZumWarten::verlasse(CAnimateur & animateur)
{
  if (animateur.istWartend())
    animateur.wartenBeenden();
}

void CAnZAufDemWegZumWarten::betrete(CAnimateur & animateur)
{
  if (animateur.istWartend())
    animateur.wartenBeenden();
}

CAnZWarten & CAnZWarten::getInstanz()
{
  static CAnZWarten instanz;
  return instanz;
}

void CAnZWarten::entscheide(CAnimateur & animateur) { ankunftsRegel(animateur); }

void CAnZWarten::verlasse(CAnimateur & animateur) { animateur.wartenBeenden(); }

void CAnZWarten::betrete(CAnimateur & animateur)
{
  // He may already be waiting when he enters; then waiting is not begun a second time but only
  // announced again.
  if (!animateur.istWartend())
    animateur.wartenBeginnen();
  else
    animateur.meldeWartenErneut();
}

CAnZBearbeiteJob & CAnZBearbeiteJob::getInstanz()
{
  static CAnZBearbeiteJob instanz;
  return instanz;
}

void CAnZBearbeiteJob::entscheide(CAnimateur & animateur)
{
  if (animateur.istMitDemJobFertig())
  {
    // The change comes first, so the arrival rule already runs for an entertainer who is finishing
    // and sends him on in the same call.
    aendereZustand(animateur, &CAnZBeendeJob::getInstanz(), CText("AnZBeendeJob"), CText(""));
    ankunftsRegel(animateur);
  }
  else
    animateur.weiterArbeiten();
}

void CAnZBearbeiteJob::verlasse(CAnimateur & animateur) { animateur.beendeArbeiten(); }

void CAnZBearbeiteJob::betrete(CAnimateur & animateur)
{
  // Waiting has to end before the work begins, or he would count as waiting while he works.
  if (animateur.istWartend())
    animateur.wartenBeenden();
  animateur.beginneArbeiten();
}

CAnZBeendeJob & CAnZBeendeJob::getInstanz()
{
  static CAnZBeendeJob instanz;
  return instanz;
}

void CAnZBeendeJob::entscheide(CAnimateur & animateur)
{
  // There is no else here: even after the change to waiting the arrival rule still runs, unlike on
  // the way to a waiting place.
  if (animateur.istAmZiel())
    aendereZustand(animateur, &CAnZWarten::getInstanz(), CText("AnZWarten"), CText(""));
  ankunftsRegel(animateur);
}

CAnZEntlassen & CAnZEntlassen::getInstanz()
{
  static CAnZEntlassen instanz;
  return instanz;
}

void CAnZEntlassen::entscheide(CAnimateur & animateur) { ankunftsRegel(animateur); }
