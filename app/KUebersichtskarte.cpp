/*
 * Supplies the marker update period: default 5 ticks, minimum 1.
 */
#include "app/KUebersichtskarte.h"

const TKonstante<int> KUebersichtskarte::mcAktualisierungsTakt([]() -> int { return KUebersichtskarte::getIntMindestens(std::string("Uebersichtskarte") + "AktualisierungsTakt", 5, 1); });
