#pragma once

#include "foundation/CEreignisBehandler2.h"
#include "gui/drawing/IGrafikKnotenZeichner.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/CSpielMenueModus.h"

#include <list>
#include <memory>

// A drawer of the game view that owns the objects one menu mode asks for and rebuilds them at every
// change of the menu mode: it throws away what it holds, then lets the subclass make the objects of
// the new mode, which it draws in the order they were added from then on.
class PAVRIN_API ASpielMenueModusHorcher : public IGrafikKnotenZeichner
{
public:
  using TListe = std::list<std::unique_ptr<IGrafikKnotenZeichner>>;

  explicit ASpielMenueModusHorcher(CSpielMenueModus::TEreignisAenderung & ereignis);
  ASpielMenueModusHorcher(const ASpielMenueModusHorcher &) = delete;
  ASpielMenueModusHorcher & operator=(const ASpielMenueModusHorcher &) = delete;
  ~ASpielMenueModusHorcher() override;

  void berechneNeu() override;
  void malen() override;

  void wennModusGeaendert(const CSpielMenueModus * alt, const CSpielMenueModus * neu);
  const TListe & getObjekte() const { return mObjekte; }

protected:
  virtual void erstelleObjekteFuerModus(const CSpielMenueModus * alt, const CSpielMenueModus * neu) = 0;
  void fuegeHinzu(std::unique_ptr<IGrafikKnotenZeichner> objekt) { mObjekte.push_back(std::move(objekt)); }

private:
  CSpielMenueModus::TEreignisAenderung & mEreignis;
  std::unique_ptr<CEreignisBehandler2<ASpielMenueModusHorcher, const CSpielMenueModus *, const CSpielMenueModus *>>
    mpBehandler;
  TListe mObjekte;
};
