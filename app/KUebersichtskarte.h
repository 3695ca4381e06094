#pragma once

#include "foundation/TKonstante.h"

#include <string>

// Tuning constant of the minimap, section "Uebersichtskarte": GUI clock ticks between two updates of
// the staff markers. The file's keys are single words, so the key is asked for without a trailing
// blank; a period below 1 would stop the clock's handler, so it keeps the default instead.
class KUebersichtskarte : public KKonstanten
{
public:
  KUebersichtskarte() = default;
  KUebersichtskarte(const KUebersichtskarte &) = default;
  KUebersichtskarte & operator=(const KUebersichtskarte &) = default;
  ~KUebersichtskarte() override = default;

  static const TKonstante<int> mcAktualisierungsTakt; // GUI clock ticks, at least 1
};
