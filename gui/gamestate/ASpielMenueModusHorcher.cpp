/*
 * Stays subscribed to the menu mode event for its whole life and replaces its list of drawers at
 * each event; berechneNeu and malen pass their call on to that list.
 */
#include "gui/gamestate/ASpielMenueModusHorcher.h"

ASpielMenueModusHorcher::ASpielMenueModusHorcher(CSpielMenueModus::TEreignisAenderung & ereignis)
  : mEreignis(ereignis),
    mpBehandler(std::make_unique<
                CEreignisBehandler2<ASpielMenueModusHorcher, const CSpielMenueModus *, const CSpielMenueModus *>>(
      this, &ASpielMenueModusHorcher::wennModusGeaendert))
{
  mEreignis.anmelden(mpBehandler.get());
}

ASpielMenueModusHorcher::~ASpielMenueModusHorcher()
{
  // Signed off before the handler is destroyed, so the event keeps no dangling pointer.
  mEreignis.abmelden(mpBehandler.get());
  mpBehandler.reset();
  mObjekte.clear();
}

void ASpielMenueModusHorcher::berechneNeu()
{
  for (const auto & objekt : mObjekte)
    objekt->berechneNeu();
}

void ASpielMenueModusHorcher::malen()
{
  for (const auto & objekt : mObjekte)
    objekt->malen();
}

void ASpielMenueModusHorcher::wennModusGeaendert(const CSpielMenueModus * alt, const CSpielMenueModus * neu)
{
  mObjekte.clear();
  // A null new mode leaves the list empty, so malen draws nothing.
  if (neu != nullptr)
    erstelleObjekteFuerModus(alt, neu);
}
