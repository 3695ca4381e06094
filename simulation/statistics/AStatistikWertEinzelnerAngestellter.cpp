/*
 * Gives the averaging base four categories and passes its change announcements to one event shared
 * by all instances, with the changed value as the argument.
 */
#include "simulation/statistics/AStatistikWertEinzelnerAngestellter.h"

AStatistikWertEinzelnerAngestellter::AStatistikWertEinzelnerAngestellter(const ISpieler * arbeitgeber)
  : AStatistikWertDurchschnittlicherAnteil<int>(arbeitgeber, 4)
{}

CEreignis1<const AStatistikWertEinzelnerAngestellter *> & AStatistikWertEinzelnerAngestellter::aenderung()
{
  // Built on the first call, so it exists before the first handler joins or the first value fires.
  static CEreignis1<const AStatistikWertEinzelnerAngestellter *> msAenderung;
  return msAenderung;
}

void AStatistikWertEinzelnerAngestellter::anmeldenAnEreignisAenderung(TVerbindungAenderung * verbindung)
{
  aenderung().anmelden(verbindung);
}

void AStatistikWertEinzelnerAngestellter::abmeldenVonEreignisAenderung(TVerbindungAenderung * verbindung)
{
  aenderung().abmelden(verbindung);
}

void AStatistikWertEinzelnerAngestellter::loeseAenderungAus() { aenderung().feuern(this); }
