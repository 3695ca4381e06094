#include "gui/gamestate/KSpielAnsichtEngine.h"

#include <cmath>

// Initialised in this order when the library loads; the derived members come after the height step.
const float KSpielAnsichtEngine::mcFelderLicht1R = KSpielAnsichtEngine::getFloat("FelderLicht1R", 2.4f);
const float KSpielAnsichtEngine::mcFelderLicht1G = KSpielAnsichtEngine::getFloat("FelderLicht1G", 2.4f);
const float KSpielAnsichtEngine::mcFelderLicht1B = KSpielAnsichtEngine::getFloat("FelderLicht1B", 2.3f);
const float KSpielAnsichtEngine::mcFelderLicht1X = KSpielAnsichtEngine::getFloat("FelderLicht1X", -0.2f);
const float KSpielAnsichtEngine::mcFelderLicht1Y = KSpielAnsichtEngine::getFloat("FelderLicht1Y", -3.0f);
const float KSpielAnsichtEngine::mcFelderLicht1Z = KSpielAnsichtEngine::getFloat("FelderLicht1Z", -0.5f);
const float KSpielAnsichtEngine::mcFelderLicht1Range = KSpielAnsichtEngine::getFloat("FelderLicht1Range", 4000.0f);
const float KSpielAnsichtEngine::mcFelderLicht2R = KSpielAnsichtEngine::getFloat("FelderLicht2R", 0.7f);
const float KSpielAnsichtEngine::mcFelderLicht2G = KSpielAnsichtEngine::getFloat("FelderLicht2G", 0.7f);
const float KSpielAnsichtEngine::mcFelderLicht2B = KSpielAnsichtEngine::getFloat("FelderLicht2B", 0.6f);
const float KSpielAnsichtEngine::mcFelderLicht2X = KSpielAnsichtEngine::getFloat("FelderLicht2X", -0.2f);
const float KSpielAnsichtEngine::mcFelderLicht2Y = KSpielAnsichtEngine::getFloat("FelderLicht2Y", -3.0f);
const float KSpielAnsichtEngine::mcFelderLicht2Z = KSpielAnsichtEngine::getFloat("FelderLicht2Z", -2.0f);
const float KSpielAnsichtEngine::mcFelderLicht2Range = KSpielAnsichtEngine::getFloat("FelderLicht2Range", 4000.0f);
const float KSpielAnsichtEngine::mcHoehenStufe = KSpielAnsichtEngine::getFloat("HoehenStufe", 20.0f);
const float KSpielAnsichtEngine::mcKameraHoehe = KSpielAnsichtEngine::getFloat("KameraHoehe", 1500.0f);
const float KSpielAnsichtEngine::mcKameraReichweite = KSpielAnsichtEngine::getFloat("KameraReichweite", 3500.0f);
const float KSpielAnsichtEngine::mcCursorZeichenHoehe = KSpielAnsichtEngine::getFloat("CursorZeichenHoehe", 750.0f);
const int KSpielAnsichtEngine::mcRadiusRasterCursorZeichner =
  KSpielAnsichtEngine::getInt("RadiusRasterCursorZeichner", 3);
const int KSpielAnsichtEngine::mcVerschiebungDerBeduerfnisAnzeigeUmZ =
  KSpielAnsichtEngine::getInt("VerschiebungDerBeduerfnisAnzeigeUmZ", 55);

const float KSpielAnsichtEngine::mcVerhaeltnisKameraVerschiebungZuHoehe =
  KSpielAnsichtEngine::berechneKameraVerschiebungZuHoehe();
const float KSpielAnsichtEngine::mcVerhaeltnisFeldBreiteZuHoehe =
  static_cast<float>(KFeld::mcFeldBreite) / static_cast<float>(KFeld::mcFeldHoehe);
const float KSpielAnsichtEngine::mcRealeHoehenStufe =
  KSpielAnsichtEngine::berechneRealeHoehenStufe(KSpielAnsichtEngine::mcHoehenStufe);

float KSpielAnsichtEngine::berechneKameraVerschiebungZuHoehe()
{
  const int d = KFeld::mcFeldBreite * KFeld::mcFeldBreite - KFeld::mcFeldHoehe * KFeld::mcFeldHoehe;
  const float df = static_cast<float>(d);
  const float e = df / static_cast<float>(KFeld::mcFeldBreite);
  return e / std::sqrt(df - e * e);
}

float KSpielAnsichtEngine::berechneRealeHoehenStufe(float hoehenStufe)
{
  return 0.9f * hoehenStufe * static_cast<float>(KFeld::mcFeldBreite) / static_cast<float>(KFeld::mcFeldHoehe);
}
