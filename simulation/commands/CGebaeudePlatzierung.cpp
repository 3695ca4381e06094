/*
 * Puts finished buildings on the map for the commands that do so, and reads their type from a
 * command text. platziere refuses everything it can before it produces a building, then sets the
 * position and owner, builds, and hands the changed fields to the caller. It announces nothing
 * itself.
 */
#include "simulation/commands/CGebaeudePlatzierung.h"

#include "foundation/CHelfer.h"
#include "foundation/CKoordinate.h"
#include "foundation/CLog.h"
#include "foundation/CText.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CBauFlaeche.h"

#include <istream>

// The result is true for a refusal, so a caller stops on true.
bool CGebaeudePlatzierung::istAusserhalbDesEditorsAbgelehnt(const std::string & befehl)
{
  if (CHelfer::istGlobalesFlagGesetzt("Editieren"))
    return false;
  CLog::fehler("Befehl " + befehl + " abgelehnt: fertige Gebaeude setzt nur der Karteneditor");
  return true;
}

IGebaeude * CGebaeudePlatzierung::platziere(const std::string & befehl, const CGebaeudeTyp * typ,
                                             const CKoordinate * feld, bool zugaenge, ISpieler * besitzer,
                                             CMap::TVeraenderungsListe & veraenderungen)
{
  if (typ == nullptr || feld == nullptr || !ASimulationsKlientIntern::existiertSimulation())
  {
    CLog::fehler("Befehl " + befehl + " abgelehnt: ohne Gebaeudetyp, Feld oder laufendes Spiel");
    return nullptr;
  }
  ISimulationIntern & simulation = ASimulationsKlientIntern::getSimulation();
  CMap * map = simulation.getMap();
  // The trial area is made from type and field alone, so a refusal here leaves no produced
  // building behind.
  if (map == nullptr || !CBauFlaeche(map, *feld, *typ).istTeilDerMap())
  {
    CLog::fehler("Befehl " + befehl + " abgelehnt: " + typ->getName() + " auf " + feld->alsString() +
                 " laege nicht ganz auf der Karte");
    return nullptr;
  }
  CGebaeudeFabrik & fabrik = simulation.getGebaeudeFabrik();
  IGebaeude & gebaeude = fabrik.produziereMitAddons(*typ);
  if (zugaenge)
    fabrik.erstelleZugaengeAufAnschlussfeldern(*typ, *feld);
  // The position must be set before the area below is made, because that area is taken from the
  // building itself.
  gebaeude.setKoordinaten(*feld);
  if (besitzer != nullptr)
    gebaeude.setBesitzer(*besitzer);
  CBauFlaeche flaeche(map, gebaeude);
  // This step asks no placement rule; the only test of the place in this method is the map border
  // above.
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(gebaeude);
  // Splicing moves the entries behind those already in the caller's list, so several placements
  // can collect into one announcement.
  veraenderungen.splice(veraenderungen.end(), flaeche.getMapVeraenderungen());
  return &gebaeude;
}

const CGebaeudeTyp * CGebaeudePlatzierung::leseTyp(std::istream & ein)
{
  CText name;
  if (!(ein >> name))
    return nullptr;
  // The name is checked before the factory is asked for a prototype, so an invalid name from the
  // text never gets that far.
  if (!CGebaeudeFabrik::istGueltigerPrototypName(name.getText()) || !ASimulationsKlientIntern::existiertSimulation())
  {
    CLog::fehler("Gebaeudetyp \"" + name.getText() + "\" im Befehlstext abgelehnt");
    ein.setstate(std::ios::failbit);
    return nullptr;
  }
  // Points at the factory's own prototype; the caller must not delete it.
  return &ASimulationsKlientIntern::getSimulation().getGebaeudeFabrik().getPrototyp(name.getText());
}
