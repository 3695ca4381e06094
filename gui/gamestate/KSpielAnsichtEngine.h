#pragma once

#include "foundation/TKonstante.h"

#include "foundation/KFeld.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// Constants of the 3D game view, section "SpielAnsichtEngine": the two field lights, camera height
// and range, cursor height, grid radius, need-display offset; the fixed billboard kinds with their
// vertex counts; and the camera geometry derived from the field size. Every drawable of the game
// view, every billboard and the engine derive from it.
class PAVRIN_API KSpielAnsichtEngine : public KFeld
{
public:
  KSpielAnsichtEngine() = default;
  KSpielAnsichtEngine(const KSpielAnsichtEngine &) = default;
  KSpielAnsichtEngine & operator=(const KSpielAnsichtEngine &) = default;
  ~KSpielAnsichtEngine() override = default;

  // Scene height of one terrain height step for a configured step: 0.9 · step · width / height of
  // a field.
  static float berechneRealeHoehenStufe(float hoehenStufe);

protected:
  static const TKonstante<float> mcFelderLicht1R;
  static const TKonstante<float> mcFelderLicht1G;
  static const TKonstante<float> mcFelderLicht1B;
  static const TKonstante<float> mcFelderLicht1X; // direction, normalised when used
  static const TKonstante<float> mcFelderLicht1Y;
  static const TKonstante<float> mcFelderLicht1Z;
  static const TKonstante<float> mcFelderLicht1Range;
  static const TKonstante<float> mcFelderLicht2R;
  static const TKonstante<float> mcFelderLicht2G;
  static const TKonstante<float> mcFelderLicht2B;
  static const TKonstante<float> mcFelderLicht2X;
  static const TKonstante<float> mcFelderLicht2Y;
  static const TKonstante<float> mcFelderLicht2Z;
  static const TKonstante<float> mcFelderLicht2Range;
  static const TKonstante<float> mcHoehenStufe;  // one height step before the field-shape correction
  static const TKonstante<float> mcKameraHoehe;  // over the target point at zoom 1
  static const TKonstante<float> mcKameraReichweite; // far clipping distance at zoom 1
  static const TKonstante<float> mcCursorZeichenHoehe;
  static const TKonstante<int> mcRadiusRasterCursorZeichner; // fields the grid widens the cursor area by
  static const TKonstante<int> mcVerschiebungDerBeduerfnisAnzeigeUmZ;

  static constexpr int mcAufstellerArtMitRechteckBoden = 0;
  static constexpr int mcAufstellerArtMitDreieckBoden = 1;
  static constexpr int mcAufstellerArtOhneBoden = 2;
  static constexpr int mcAufstellerArtMitFeldBodenUndRueckwaenden = 3;
  static constexpr int mcAufstellerArtOhneFeldBodenMitVorderwaenden = 4;
  static constexpr int mcAnzahlKnotenProAufstellerOhneBoden = 4;
  static constexpr int mcAnzahlKnotenProAufstellerMitDreieckBoden = 5;
  static constexpr int mcAnzahlKnotenProAufstellerMitRechteckBoden = 6;
  static constexpr int mcAnzahlKnotenProAufstellerMitFeldBodenUndRueckwaenden = 9;
  static constexpr int mcAnzahlKnotenProAufstellerOhneFeldBodenMitVorderwaenden = 6;
  static constexpr int mcAnzahlKnotenProCursor = 4;
  static constexpr int mcAnzahlBeduerfnisAnzeigen = 10;
  static constexpr float mcPhantasieVerhaeltnis = 1.24f; // stretch of vertical picture extents

  // Cotangent of the camera's downward angle, whose sine is field height / field width.
  static const TKonstante<float> mcVerhaeltnisKameraVerschiebungZuHoehe;
  static const TKonstante<float> mcVerhaeltnisFeldBreiteZuHoehe; // map screen-y units to scene y
  static const TKonstante<float> mcRealeHoehenStufe;             // scene height of one terrain height step

protected:
  static int getInt(const std::string & key, int standard)
  {
    return KKonstanten::getInt("SpielAnsichtEngine" + key, standard);
  }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("SpielAnsichtEngine" + key, standard);
  }
  static float berechneKameraVerschiebungZuHoehe();
};
