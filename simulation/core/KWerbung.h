#pragma once

#include "foundation/TKonstante.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The advertising constants, section "Werbung": strength and lifetime of advertisements. Internal to the
// simulation library.
class KWerbung : public KKonstanten
{
public:
  KWerbung() = default;
  KWerbung(const KWerbung &) = default;
  KWerbung & operator=(const KWerbung &) = default;
  ~KWerbung() override = default;

protected:
  // An advertisement lives for the advisor's advertising duration times this factor.
  static const TKonstante<float> mcFaktorVonAnBeraterAnimationZuWerbeDauer;
  // General and special effect of the three kinds of advertisement.
  static const TKonstante<int> mcTIAllgemein;
  static const TKonstante<int> mcTISpeziell;
  static const TKonstante<int> mcFlughafenAllgemein;
  static const TKonstante<int> mcFlughafenSpeziell;
  static const TKonstante<int> mcGebaeudeAllgemein;
  static const TKonstante<int> mcGebaeudeSpeziell;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Werbung" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Werbung" + key, standard);
  }
};
