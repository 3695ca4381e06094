#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/ASpielZustandKlient.h"

#include <cstdint>
#include <memory>
#include <vector>

class CGebaeudeTypAnimation;
class IAufsteller;
class IGebaeude;

// Plays one building-type animation chain for one building: which link shows which step in the
// current drawn frame, when the next run starts (after the chain's delay and the links' pauses,
// drawn with the C runtime's generator, not the simulation's), and whether the building's state lets
// it run (occupancy, animal quota, sabotage and spying, advertising, price level, shut-down, a
// click). Time is counted in drawn frames by the one frame counter that the building drawer
// advances. The description's links must have playable animations (the reader refuses others).
class PAVRIN_API CGebaeudeAnimationsKette : public ASpielZustandKlient
{
public:
  CGebaeudeAnimationsKette(const std::vector<IAufsteller *> & aufsteller, const CGebaeudeTypAnimation * animation,
                           IGebaeude * gebaeude);
  CGebaeudeAnimationsKette(const CGebaeudeAnimationsKette &) = delete;
  CGebaeudeAnimationsKette & operator=(const CGebaeudeAnimationsKette &) = delete;
  ~CGebaeudeAnimationsKette() override;

  // The step of the current link to show in this frame, −1 for nothing; neuerSchritt tells whether
  // that step begins in this frame.
  int getAnimationsPhase(bool & neuerSchritt);
  int getAktuellenIndex() const;
  IAufsteller * getAktuellenAufsteller() const;
  const CGebaeudeTypAnimation * getKettenBeschreibung() const { return mpKettenBeschreibung; }
  IGebaeude * getGebaeude() const { return mpGebaeude; }

  void wennSelektiertesGebaeudeGeaendert(IGebaeude * selektiert);

  // The building's occupancy in percent, limited to 0..100; a building without capacity counts as
  // full.
  static float getAuslastungInProzent(int auslastung, int kapazitaet);

  static std::int32_t msFrameZaehler; // drawn frames; the building drawer advances it

private:
  void bestimmeStartZeiten();
  bool pruefeAnklicken();
  bool pruefeAuslastung() const;
  bool pruefeTierQuote() const;
  bool pruefeSabotage() const;
  bool pruefeWerbung() const;
  bool pruefePreis() const;
  bool pruefeStilllegen() const;
  bool pruefeZustand() const;
  int getDauer(std::size_t glied) const;

  const CGebaeudeTypAnimation * mpKettenBeschreibung; // not owned
  IGebaeude * mpGebaeude;                             // not owned
  std::vector<IAufsteller *> mAufstellerListe;        // not owned; one per link
  std::vector<std::int32_t> mStartZeiten;             // frame each link starts; −1 never planned
  int mAktuellerIndex = 0;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeAnimationsKette, IGebaeude *>> mpAnklickBehandler;
  bool mWurdeAngeklickt = false;
  bool mHaeltEndbild = false;
};
