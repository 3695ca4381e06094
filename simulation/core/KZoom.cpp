/*
 * Binds each zoom constant to a lambda that reads its key with "Zoom" in front and passes a
 * default along.
 */
#include "simulation/core/KZoom.h"

#include <cmath>

const TKonstante<float> KZoom::mcMaximalerZoomFaktor([]() -> float { return KZoom::getFloat("MaximalerZoomFaktor", 2.0f); });
const TKonstante<float> KZoom::mcMinimalerZoomFaktor([]() -> float { return KZoom::getFloat("MinimalerZoomFaktor", 1.0f); });
// With the defaults, two steps lead from the minimum 1.0 to the maximum 2.0, since 1.414 times
// 1.414 is about 2.
const TKonstante<float> KZoom::mcZoomFaktorSchritt([]() -> float { return KZoom::getFloat("ZoomFaktorSchritt", static_cast<float>(std::sqrt(2.0))); });
const TKonstante<float> KZoom::mcAnfangsZoomFaktorStart([]() -> float { return KZoom::getFloat("AnfangsZoomFaktorStart", 1.0f); });
const TKonstante<float> KZoom::mcAnfangsZoomFaktorZiel([]() -> float { return KZoom::getFloat("AnfangsZoomFaktorZiel", 1.0f); });
const TKonstante<float> KZoom::mcZoomFaktorKleinSchritt([]() -> float { return KZoom::getFloat("ZoomFaktorKleinSchritt", 0.07f); });
