#pragma once

#include "gui/framework/PavrinAPI.h"

#include <memory>

class IGrafikKnotenZeichner;

// The drawers of the game view by kind, in the order the engine's set-up may ask for them.
enum class ESpielAnsichtsZeichner
{
  Untergrund,
  Uebergang,
  Brandung,
  Wasser,
  FusswegNachUntergrund,
  FusswegNachUntergrundZwei,
  Fussweg,
  SpielerStrasse,
  KartenStrasse,
  Konflikt,
  SpielMenueModusHorcher,
  Gestruepp,
  Gebaeude,
  TiefseeGruppeEins,
  AnimationsObjekte,
  TiefseeGruppeZwei,
  Schilder,
  BeduerfnisAnzeige,
  Gedankenblasen,
  SelektierterAngestellter,
  Selektor,
  CursorWaehler
};

// Makes the drawer of a kind. A kind whose drawer the library does not have yet gives null, and the
// engine leaves it out of its list: nothing stands in for it.
class PAVRIN_API CSpielAnsichtsZeichnerFabrik
{
public:
  static std::unique_ptr<IGrafikKnotenZeichner> erzeuge(ESpielAnsichtsZeichner art);
};
