#include "simulation/core/KZoom.h"

#include <cmath>

const float KZoom::mcMaximalerZoomFaktor = KZoom::getFloat("MaximalerZoomFaktor", 2.0f);
const float KZoom::mcMinimalerZoomFaktor = KZoom::getFloat("MinimalerZoomFaktor", 1.0f);
const float KZoom::mcZoomFaktorSchritt = KZoom::getFloat("ZoomFaktorSchritt", static_cast<float>(std::sqrt(2.0)));
const float KZoom::mcAnfangsZoomFaktorStart = KZoom::getFloat("AnfangsZoomFaktorStart", 1.0f);
const float KZoom::mcAnfangsZoomFaktorZiel = KZoom::getFloat("AnfangsZoomFaktorZiel", 1.0f);
const float KZoom::mcZoomFaktorKleinSchritt = KZoom::getFloat("ZoomFaktorKleinSchritt", 0.07f);
