#pragma once

#include "gui/framework/PavrinAPI.h"

// Keeps the random offsets of guests within their group. The engine owns one; the offsets come with
// the moving-object drawer.
class PAVRIN_API CUrlauberVersatzVerwaltung
{
public:
  CUrlauberVersatzVerwaltung() = default;
  CUrlauberVersatzVerwaltung(const CUrlauberVersatzVerwaltung &) = delete;
  CUrlauberVersatzVerwaltung & operator=(const CUrlauberVersatzVerwaltung &) = delete;
  virtual ~CUrlauberVersatzVerwaltung() = default;
};
