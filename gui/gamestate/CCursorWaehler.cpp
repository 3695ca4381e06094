/*
 * Turns the current tool mode of the game menu into the drawer that shows at the pointer. A mode
 * change reaches erstelleObjekteFuerModus, which asks the static erzeugeCursor for a drawer and
 * hands it on to the base class. The choice runs from the special to the plain: first the road
 * tools, then three blocks of five modes whose offset picks a name from a table, then a switch
 * over single modes. Nothing is kept between calls, so the result depends on the mode, its
 * building type and, for roads, the kind of world.
 */
#include "gui/gamestate/CCursorWaehler.h"

#include "foundation/CDateiName.h"
#include "gui/gamestate/CAbholzenCursor.h"
#include "gui/gamestate/CAbreissenCursor.h"
#include "gui/gamestate/CBaumCursor.h"
#include "gui/gamestate/CBeduerfnisHebenCursor.h"
#include "gui/gamestate/CBeduerfnisSenkenCursor.h"
#include "gui/gamestate/CErdeCursor.h"
#include "gui/gamestate/CGebaeudeBauenCursor.h"
#include "gui/gamestate/CGebaeudeStillegenAufhebenCursor.h"
#include "gui/gamestate/CGebaeudeStillegenCursor.h"
#include "gui/gamestate/CGrasCursor.h"
#include "gui/gamestate/CLandHebenCursor.h"
#include "gui/gamestate/CLandSenkenCursor.h"
#include "gui/gamestate/CPalmeCursor.h"
#include "gui/gamestate/CPreisNiveauHebenCursor.h"
#include "gui/gamestate/CPreisNiveauSenkenCursor.h"
#include "gui/drawing/CStrassenBauVorschau.h"
#include "gui/drawing/CTiefseeStrassenBauVorschau.h"
#include "gui/gamestate/CSpielMenueModusHorcher.h"
#include "gui/gamestate/CStrandCursor.h"
#include "gui/gamestate/CWeiterbauenCursor.h"
#include "gui/gamestate/CWerbungsCursor.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/IUrlaubsWelt.h"

#include <array>

namespace
{
// Modes in blocks of five, in the order of their values.
constexpr std::array<const char *, 5> gcCwWerbungsArten{"allgemein", "familie", "fitness", "kultur", "szene"};
// Used by both the raising and the lowering block, so the two blocks must list the needs in this
// same order. Each name becomes part of a file name and has to match it exactly.
constexpr std::array<const char *, 5> gcCwBeduerfnisse{"hunger", "sport", "spass", "abenteuer", "erholung"};

// Serves the modes that have no cursor class of their own. The caller gives the bare name: "fels"
// becomes "grafik/cursor/fels.txt".
std::unique_ptr<IGrafikKnotenZeichner> cwAnimiert(const char * datei)
{
  // The std::string at the front makes the plus signs join text; two plain character pointers
  // cannot be added.
  return std::make_unique<CAnimierterCursor>(CDateiName(std::string("grafik/cursor/") + datei + ".txt"));
}
} // namespace

CCursorWaehler::CCursorWaehler(CSpielMenueModus::TEreignisAenderung & ereignis) : ASpielMenueModusHorcher(ereignis) {}

// The caller owns the returned drawer and must be ready for null. Being static, it works without a
// chooser object.
std::unique_ptr<IGrafikKnotenZeichner> CCursorWaehler::erzeugeCursor(const CSpielMenueModus & modus)
{
  const TSpielansichtsModus m = modus.getSpielAnsichtsModus();
  // In the deep sea the road tools' preview stands among the billboards, drawn after everything;
  // on land the fields the dragged road takes are marked over the trees and buildings that stand on
  // them, while its pieces show on the ground below.
  if (const unsigned int art = CSpielMenueModusHorcher::getStrassenArtFuerModus(m); art != 0)
  {
    // The world is asked for only once simulation parameters exist. Without them, or without a
    // world, the road tools get the land marking.
    const IUrlaubsWelt * welt = ASimulationsParameterKlient::existiertSimulationsParameter()
                                  ? ASimulationsParameterKlient::getUrlaubsWelt()
                                  : nullptr;
    if (welt != nullptr && welt->getTyp() == UW_TiefseeWelt)
      return std::make_unique<CTiefseeStrassenBauVorschau>(art);
    return std::make_unique<CStrassenBauVorschau>(art, CStrassenBauVorschau::EDarstellung::Markierung);
  }
  // The bounds keep the offset within 0 to 4, the valid indices of the table. The third mode of
  // the block has offset 2 and yields "fitness". A mode inserted into the block would shift the
  // names or run past the table.
  if (m >= SAM_WerbungAllgemein && m <= SAM_WerbungSzene)
    return std::make_unique<CWerbungsCursor>(gcCwWerbungsArten[static_cast<std::size_t>(m - SAM_WerbungAllgemein)]);
  if (m >= SAM_HungerErhoehen && m <= SAM_ErholungErhoehen)
    return std::make_unique<CBeduerfnisHebenCursor>(gcCwBeduerfnisse[static_cast<std::size_t>(m - SAM_HungerErhoehen)]);
  // Same table as for raising, counted from this block's own first mode: offset 1 is "sport" in
  // both.
  if (m >= SAM_HungerSenken && m <= SAM_ErholungSenken)
    return std::make_unique<CBeduerfnisSenkenCursor>(gcCwBeduerfnisse[static_cast<std::size_t>(m - SAM_HungerSenken)]);
  // Only modes that none of the tests above took arrive here.
  switch (m)
  {
    case SAM_LandSenken:
      return std::make_unique<CLandSenkenCursor>();
    case SAM_LandHeben:
      return std::make_unique<CLandHebenCursor>();
    case SAM_Abreissen:
    // Sabotaging shares the demolition cursor; the two modes look alike at the pointer.
    case SAM_Sabotieren:
      return std::make_unique<CAbreissenCursor>();
    case SAM_GebaeudeBauen:
      // The building cursor requires a real type, so while none is chosen the mode has no tool
      // cursor.
      if (modus.getAktuellerGebaeudeTyp().istNullGebaeudeTyp())
        return nullptr;
      // The cursor keeps a pointer to this type rather than a copy, so the type must outlive it.
      return std::make_unique<CGebaeudeBauenCursor>(modus.getAktuellerGebaeudeTyp());
    case SAM_GebaeudeWeiterBauen:
      return std::make_unique<CWeiterbauenCursor>();
    case SAM_GebaeudeStillegen:
      return std::make_unique<CGebaeudeStillegenCursor>();
    case SAM_GebaeudeStillegenAufheben:
      return std::make_unique<CGebaeudeStillegenAufhebenCursor>();
    case SAM_PreisNiveauHeben:
      return std::make_unique<CPreisNiveauHebenCursor>();
    case SAM_PreisNiveauSenken:
      return std::make_unique<CPreisNiveauSenkenCursor>();
    case SAM_UntergrundZuGras:
      return std::make_unique<CGrasCursor>();
    case SAM_UntergrundZuErde:
      return std::make_unique<CErdeCursor>();
    case SAM_UntergrundZuStrand:
      return std::make_unique<CStrandCursor>();
    case SAM_UntergrundZuTopStrand:
      return cwAnimiert("topstrand");
    case SAM_UntergrundZuFels:
      return cwAnimiert("fels");
    case SAM_BaumPflanzen:
      return std::make_unique<CBaumCursor>();
    case SAM_PalmePflanzen:
      return std::make_unique<CPalmeCursor>();
    case SAM_BuschPflanzen:
      return cwAnimiert("busch");
    case SAM_BaumEntfernen:
      return std::make_unique<CAbholzenCursor>();
    case SAM_GebaeudeAusspionieren:
      return cwAnimiert("sabotage_spionieren");
    case SAM_AngestelltenAusschalten:
      return cwAnimiert("sabotage_angestellte");
    case SAM_SpionVerjagen:
      return cwAnimiert("sabotage_spion_verjagen");
    case SAM_WanderbaustelleErrichten:
      return cwAnimiert("sabotage_wanderbaustelle");
    case SAM_UrlauberVerschrecken:
      return cwAnimiert("sabotage_urlaubsschreck");
    case SAM_SabotageBeheben:
      return cwAnimiert("sabotage_aufheben");
    case SAM_SchleuseBauen:
      return cwAnimiert("schleusebauen");
    case SAM_SchleuseSabotieren:
      return cwAnimiert("sabotage_schleusesabotieren");
    default:
      // No tool cursor: no mode and info.
      return nullptr;
  }
}

// The previous mode is left unnamed because the new drawer depends on the new mode alone. The new
// mode is dereferenced at once and must not be null.
void CCursorWaehler::erstelleObjekteFuerModus(const CSpielMenueModus *, const CSpielMenueModus * neu)
{
  // A mode without a cursor adds nothing, so no null drawer enters the list. Otherwise ownership
  // moves to the base class.
  if (std::unique_ptr<IGrafikKnotenZeichner> cursor = erzeugeCursor(*neu))
    fuegeHinzu(std::move(cursor));
}
