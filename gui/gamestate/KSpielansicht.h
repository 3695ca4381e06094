#pragma once

#include "foundation/TKonstante.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// Tuning constants of the game view, section "Spielansicht": view borders of the map section, the
// selection distance, the money-text offset and the mouse restriction while a build area is
// dragged. Read at first use; a name the constants file lacks keeps its default.
class PAVRIN_API KSpielansicht : public KKonstanten
{
public:
  KSpielansicht() = default;
  KSpielansicht(const KSpielansicht &) = default;
  KSpielansicht & operator=(const KSpielansicht &) = default;
  ~KSpielansicht() override = default;

protected:
  static const TKonstante<int> mcAnzahlRandfelderX; // fields added to the view's width in fields
  static const TKonstante<int> mcAnzahlRandfelderY; // fields added to the view's height in fields
  static const TKonstante<int> mcKoorekturGeldAusgabeAngestellterY; // pixels above a staff member's money text
  static const TKonstante<int> mcAnzahlZeilenTutorialAnzeigerBeschreibung;
  static const TKonstante<float> mcMaximalerAbstandBeimSelektieren; // pixels; compared squared
  static const TKonstante<int> mcEinschraenkungDesMausBereichs;      // percent of the screen height

protected:
  static int getInt(const std::string & key, int standard)
  {
    return KKonstanten::getInt("Spielansicht" + key, standard);
  }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Spielansicht" + key, standard);
  }
};
