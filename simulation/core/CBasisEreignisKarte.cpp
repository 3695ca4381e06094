/*
 * Keeps the trigger step, end step and message list of an event card. The messages are either
 * handed in ready or read during construction through the message factory of the running
 * simulation. Where there is no simulation or no factory, the error is logged and the card is
 * still built, with an empty list. getNachricht therefore checks its index against the list
 * instead of relying on the requested count.
 */
#include "simulation/core/CBasisEreignisKarte.h"

#include "foundation/CLog.h"
#include "simulation/core/CNachrichtenFabrik.h"
#include "simulation/core/ISimulationIntern.h"

#include <utility>

CBasisEreignisKarte::CBasisEreignisKarte(std::uint32_t ausloeseDatum, std::uint32_t endDatum,
                                         std::vector<CNachricht> nachrichten)
  : mAusloeseDatum(ausloeseDatum), mEndDatum(endDatum), mNachrichten(std::move(nachrichten))
{
}

CBasisEreignisKarte::CBasisEreignisKarte(CEreignisKartenInitDaten daten, int anzahlNachrichten)
  : mAusloeseDatum(daten.mAusloeseDatum), mEndDatum(daten.mEndDatum),
    mNachrichten(leseNachrichten(daten, anzahlNachrichten))
{
}

CBasisEreignisKarte::CBasisEreignisKarte(const CBasisEreignisKarte & andere)
  : ASimulationsKlientIntern(andere), mAusloeseDatum(andere.mAusloeseDatum), mEndDatum(andere.mEndDatum),
    mNachrichten(andere.getNachrichtenListe())
{
}

CBasisEreignisKarte & CBasisEreignisKarte::operator=(const CBasisEreignisKarte & andere)
{
  mAusloeseDatum = andere.mAusloeseDatum;
  mEndDatum = andere.mEndDatum;
  mNachrichten = andere.mNachrichten;
  return *this;
}

std::vector<CNachricht> CBasisEreignisKarte::leseNachrichten(const CEreignisKartenInitDaten & daten, int anzahl)
{
  // Tested first so that a card without messages needs no simulation and logs no error. It also
  // keeps a negative count away from the cast below, where -1 would ask for 4294967295 messages.
  if (anzahl <= 0)
    return {};
  CNachrichtenFabrik * fabrik = existiertSimulation() ? getSimulation().getNachrichtenFabrik() : nullptr;
  if (fabrik == nullptr)
  {
    CLog::fehler("Ereigniskarte ohne Nachrichtenfabrik der Simulation: Nachrichten aus " + daten.mDateiName +
                 " nicht gelesen");
    return {};
  }
  return fabrik->erstelleNachrichten(daten.mDateiName, static_cast<std::uint32_t>(anzahl));
}

void CBasisEreignisKarte::SpielAnsichtKarteAufdecken(CSpielAnsicht &) {}
void CBasisEreignisKarte::SimulationKarteAufdecken(ISimulationIntern &) {}
void CBasisEreignisKarte::SpielAnsichtsAenderung(CSpielAnsicht &) {}
void CBasisEreignisKarte::SimulationsAenderung(ISimulationIntern &) {}
void CBasisEreignisKarte::SpielAnsichtKarteWeglegen(CSpielAnsicht &) {}
void CBasisEreignisKarte::SimulationKarteWeglegen(ISimulationIntern &) {}

void CBasisEreignisKarte::setNachrichten(std::vector<CNachricht> nachrichten) { mNachrichten = std::move(nachrichten); }

CNachricht CBasisEreignisKarte::getNachricht(std::uint32_t index) const
{
  // The last valid index is the size minus one: with two messages, 1 returns the second, while 2
  // is logged and answered with a default message.
  if (index < mNachrichten.size())
    return mNachrichten[index];
  CLog::fehler("Ereigniskarte: Nachricht " + std::to_string(index) + " fehlt, die Karte hat " +
               std::to_string(mNachrichten.size()));
  return CNachricht();
}
