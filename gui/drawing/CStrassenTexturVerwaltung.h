#pragma once

#include "gui/framework/PavrinAPI.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "foundation/KUntergrund.h"
#include "simulation/paths/KStrassen.h"

#include <map>
#include <memory>
#include <vector>

class CStrassenTexturSatz;
class CTiefseeTexturSatz;

// Which road texture set the road drawers use for each road kind on each ground kind, decided once
// per game from the setting; each road graphics kind is loaded once however many combinations use it.
// In the deep sea it holds the deep-sea set instead. It publishes itself through the static slot of
// ACursorWaehlerKlient while it lives.
class PAVRIN_API CStrassenTexturVerwaltung : public KStrassen,
                                             public KUntergrund,
                                             public ASimulationsKlientExtern,
                                             public ASimulationsParameterKlient
{
public:
  CStrassenTexturVerwaltung();
  CStrassenTexturVerwaltung(const CStrassenTexturVerwaltung &) = delete;
  CStrassenTexturVerwaltung & operator=(const CStrassenTexturVerwaltung &) = delete;
  virtual ~CStrassenTexturVerwaltung();

  // Null (logged) for a road kind without a row or a ground kind out of range.
  CStrassenTexturSatz * getStrassenTextur(unsigned int strassenArt, unsigned int untergrund) const;
  CTiefseeTexturSatz * getTiefseeTextur() const { return mpTiefseeTexturSatz.get(); }
  void erstelleTexturenFuerStrassenArt(unsigned int strassenArt);
  std::size_t getAnzahlTexturSaetze() const { return mTexturSaetze.size(); }

private:
  std::map<unsigned int, std::unique_ptr<CStrassenTexturSatz>> mTexturSaetze; // by road graphics kind
  std::map<unsigned int, std::vector<CStrassenTexturSatz *>> mStrassenArten;  // row per road kind, not owning
  std::unique_ptr<CTiefseeTexturSatz> mpTiefseeTexturSatz;
};
