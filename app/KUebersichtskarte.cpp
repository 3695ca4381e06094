#include "app/KUebersichtskarte.h"

const int KUebersichtskarte::mcAktualisierungsTakt =
  KUebersichtskarte::getIntMindestens(std::string("Uebersichtskarte") + "AktualisierungsTakt", 5, 1);
