/*
 * Supplies the light, camera and height-step numbers of the 3D view. Most are configured values
 * fetched through getFloat or getInt under the SpielAnsichtEngine prefix. Three are computed from
 * the field's width and height instead, one of them also from the configured height step, so a
 * changed field size reaches them without edits here.
 */
#include "gui/gamestate/KSpielAnsichtEngine.h"

#include <cmath>

// Each read at its first use; the derived members ask the ones they are computed from.
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht1R([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht1R", 2.4f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht1G([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht1G", 2.4f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht1B([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht1B", 2.3f); });
// The default direction (-0.2, -3, -0.5) is about 3.05 long, so it is not a unit vector; it points
// mostly along negative y.
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht1X([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht1X", -0.2f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht1Y([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht1Y", -3.0f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht1Z([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht1Z", -0.5f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht1Range([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht1Range", 4000.0f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht2R([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht2R", 0.7f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht2G([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht2G", 0.7f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht2B([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht2B", 0.6f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht2X([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht2X", -0.2f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht2Y([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht2Y", -3.0f); });
// At -2 this light leans about 34 degrees off the y axis, against about 10 for the first.
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht2Z([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht2Z", -2.0f); });
const TKonstante<float> KSpielAnsichtEngine::mcFelderLicht2Range([]() -> float { return KSpielAnsichtEngine::getFloat("FelderLicht2Range", 4000.0f); });
const TKonstante<float> KSpielAnsichtEngine::mcHoehenStufe([]() -> float { return KSpielAnsichtEngine::getFloat("HoehenStufe", 20.0f); });
const TKonstante<float> KSpielAnsichtEngine::mcKameraHoehe([]() -> float { return KSpielAnsichtEngine::getFloat("KameraHoehe", 1500.0f); });
const TKonstante<float> KSpielAnsichtEngine::mcKameraReichweite([]() -> float { return KSpielAnsichtEngine::getFloat("KameraReichweite", 3500.0f); });
const TKonstante<float> KSpielAnsichtEngine::mcCursorZeichenHoehe([]() -> float { return KSpielAnsichtEngine::getFloat("CursorZeichenHoehe", 750.0f); });
const TKonstante<int> KSpielAnsichtEngine::mcRadiusRasterCursorZeichner([]() -> int { return KSpielAnsichtEngine::getInt("RadiusRasterCursorZeichner", 3); });
const TKonstante<int> KSpielAnsichtEngine::mcVerschiebungDerBeduerfnisAnzeigeUmZ([]() -> int { return KSpielAnsichtEngine::getInt("VerschiebungDerBeduerfnisAnzeigeUmZ", 55); });

const TKonstante<float> KSpielAnsichtEngine::mcVerhaeltnisKameraVerschiebungZuHoehe([]() -> float { return KSpielAnsichtEngine::berechneKameraVerschiebungZuHoehe(); });
// The casts keep the fraction: whole-number division of 3 by 2 would give 1 instead of 1.5.
const TKonstante<float> KSpielAnsichtEngine::mcVerhaeltnisFeldBreiteZuHoehe([]() -> float { return static_cast<float>(KFeld::mcFeldBreite) / static_cast<float>(KFeld::mcFeldHoehe); });
const TKonstante<float> KSpielAnsichtEngine::mcRealeHoehenStufe([]() -> float { return KSpielAnsichtEngine::berechneRealeHoehenStufe(KSpielAnsichtEngine::mcHoehenStufe); });

// The width must exceed the height: equal sizes give 0 / 0 and a narrower field the root of a
// negative number, both NaN. For 64 by 32, d is 3072, e is 48 and the result 48 / sqrt(768), about
// 1.73, the cotangent of 30 degrees.
float KSpielAnsichtEngine::berechneKameraVerschiebungZuHoehe()
{
  const int d = KFeld::mcFeldBreite * KFeld::mcFeldBreite - KFeld::mcFeldHoehe * KFeld::mcFeldHoehe;
  const float df = static_cast<float>(d);
  // In a right triangle with the width as hypotenuse and the height as one leg, df is the other
  // leg squared, e that leg's projection onto the hypotenuse, and the root below the triangle's
  // altitude.
  const float e = df / static_cast<float>(KFeld::mcFeldBreite);
  return e / std::sqrt(df - e * e);
}

// The result grows linearly with the step: for a field twice as wide as high, the default 20
// becomes 0.9 · 20 · 2 = 36.
float KSpielAnsichtEngine::berechneRealeHoehenStufe(float hoehenStufe)
{
  return 0.9f * hoehenStufe * static_cast<float>(KFeld::mcFeldBreite) / static_cast<float>(KFeld::mcFeldHoehe);
}
