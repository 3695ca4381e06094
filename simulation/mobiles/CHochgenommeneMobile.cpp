/*
 * Takes mobiles off the four path graphs field by field and later hands them back to the graph
 * they came from. Both lists pair a graph with its lifted mobiles per field, standing and
 * travelling ones apart. The constructor fixes the pairs, and after that only the maps inside them
 * change.
 */
#include "simulation/mobiles/CHochgenommeneMobile.h"

#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/IWegeSystem.h"

CHochgenommeneMobile::CHochgenommeneMobile()
{
  IWegeSystem & system = getWegeSystem();
  IWegeGraph * graphen[] = {&system.getWegeGraphAngestellte(), &system.getWegeGraphUrlauber(),
                            &system.getWegeGraphKFZ(), &system.getWegeGraphLFZ()};
  for (IWegeGraph * graph : graphen)
  {
    mStehendeMobile.emplace_back(graph, TStehendeProFeld());
    mBewegteMobile.emplace_back(graph, TBewegteProFeld());
  }
}

CHochgenommeneMobile::~CHochgenommeneMobile() = default;

void CHochgenommeneMobile::nimmMobileHoch(const CKoordinate & feld)
{
  // Indexing makes an empty list for a field lifted for the first time; a repeated lift of the
  // field passes the list already there.
  for (auto & [graph, felder] : mStehendeMobile)
    graph->nimmStationaereMobileMitFeinKoordinateAufFeldHoch(feld, felder[feld]);
  for (auto & [graph, felder] : mBewegteMobile)
    graph->nimmBewegendeMobileAufFeldHoch(feld, felder[feld]);
}

void CHochgenommeneMobile::setzeMobileAb()
{
  // Emptied before the graphs act: setting down may lead to another lift of this holder.
  for (auto & [graph, felder] : mStehendeMobile)
  {
    // The swap leaves the member map empty, so a lift during the loop writes there and not into
    // the map being walked.
    TStehendeProFeld abzusetzen;
    abzusetzen.swap(felder);
    for (auto & [feld, stehende] : abzusetzen)
      graph->versucheStationaereMobileWiederHinzusetzen(stehende);
  }
  for (auto & [graph, felder] : mBewegteMobile)
  {
    TBewegteProFeld abzusetzen;
    abzusetzen.swap(felder);
    for (auto & [feld, bewegte] : abzusetzen)
      graph->versucheBewegendeMobileWiederHinzusetzen(bewegte);
  }
}

std::size_t CHochgenommeneMobile::getAnzahlHochgenommen() const
{
  // Counts mobiles, not fields: an entry with an empty list adds 0.
  std::size_t anzahl = 0;
  for (const auto & [graph, felder] : mStehendeMobile)
    for (const auto & [feld, stehende] : felder)
      anzahl += stehende.size();
  for (const auto & [graph, felder] : mBewegteMobile)
    for (const auto & [feld, bewegte] : felder)
      anzahl += bewegte.size();
  return anzahl;
}
