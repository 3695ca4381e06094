#pragma once

#include "foundation/TKonstante.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The zoom constants of the game view, section "Zoom".
class NORVELT_API KZoom : public KKonstanten
{
public:
  KZoom() = default;
  KZoom(const KZoom &) = default;
  KZoom & operator=(const KZoom &) = default;
  ~KZoom() override = default;

protected:
  static const TKonstante<float> mcMaximalerZoomFaktor;
  static const TKonstante<float> mcMinimalerZoomFaktor;
  // The zoom buttons multiply or divide by it; its default is the square root of 2.
  static const TKonstante<float> mcZoomFaktorSchritt;
  static const TKonstante<float> mcAnfangsZoomFaktorStart;
  static const TKonstante<float> mcAnfangsZoomFaktorZiel;
  static const TKonstante<float> mcZoomFaktorKleinSchritt;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Zoom" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Zoom" + key, standard);
  }
};
