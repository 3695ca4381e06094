#pragma once

#include "gui/framework/PavrinAPI.h"

#include <functional>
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
  BaustellenOhneWeg,
  SelektierterAngestellter,
  Selektor,
  CursorWaehler
};

// Makes the drawer of a kind. The drawers the game has are known from the first use on; a kind
// without a maker gives null, and the engine leaves it out of its list: nothing stands in for a
// drawer not yet built.
class PAVRIN_API CSpielAnsichtsZeichnerFabrik
{
public:
  using TErzeuger = std::function<std::unique_ptr<IGrafikKnotenZeichner>()>;

  static std::unique_ptr<IGrafikKnotenZeichner> erzeuge(ESpielAnsichtsZeichner art);
  // Replaces the maker of the kind; an empty one removes it.
  static void registriere(ESpielAnsichtsZeichner art, TErzeuger erzeuger);
  // Back to the game's own makers (tests).
  static void zuruecksetzen();
  // Forgets every maker, the game's own too (tests that want only theirs).
  static void leere();
};
