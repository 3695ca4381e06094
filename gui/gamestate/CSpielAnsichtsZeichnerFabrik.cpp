/*
 * Keeps one shared table from drawer kind to maker function and builds drawers from it on request.
 * The table is filled with the game's own makers on first use; registering, resetting and emptying
 * change that same table, so they affect drawers made afterwards and not those already handed out.
 * Each request makes a new drawer that the caller owns, and a null result means that the kind has
 * no maker or that its maker had nothing to build on.
 */
#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"

#include "gui/drawing/ATiefseeAufstellerGruppe.h"
#include "gui/drawing/CAnimationsObjekteZeichner.h"
#include "gui/drawing/CBaustellenOhneWegZeichner.h"
#include "gui/drawing/CBeduerfnisAnzeigeZeichner.h"
#include "gui/drawing/CBrandungZeichner.h"
#include "gui/drawing/CGebaeudeZeichner.h"
#include "gui/drawing/CGestrueppZeichner.h"
#include "gui/drawing/CKonfliktZeichner.h"
#include "gui/drawing/CGedankenblasenZeichner.h"
#include "gui/drawing/CSchilderZeichner.h"
#include "gui/drawing/CSelektierterAngestellterZeichner.h"
#include "gui/drawing/CSelektorZeichner.h"
#include "gui/drawing/CStrassenZeichnerNachUntergrund.h"
#include "gui/drawing/CUebergangZeichner.h"
#include "gui/drawing/CUntergrundZeichner.h"
#include "gui/drawing/CWasserZeichner.h"
#include "gui/drawing/IGrafikKnotenZeichner.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/CCursorWaehler.h"
#include "gui/gamestate/CSpielMenueModusHorcher.h"
#include "gui/gamestate/CSpielZustand.h"

#include <map>

namespace
{
using TZeichnerErzeuger = std::map<ESpielAnsichtsZeichner, CSpielAnsichtsZeichnerFabrik::TErzeuger>;

// Gives each drawer class a function without arguments that fits TErzeuger; TZeichner must be
// default-constructible and derive from IGrafikKnotenZeichner.
template <class TZeichner>
std::unique_ptr<IGrafikKnotenZeichner> erzeugeSpielAnsichtsZeichner()
{
  return std::make_unique<TZeichner>();
}

// The two mode listeners follow the menu mode of the game state.
class CZfSpielZustandZugang : public ASpielZustandKlient
{
public:
  // Hands out a reference into the mode object of the game state, so a game state must exist;
  // erzeugeModusHorcher tests for it first.
  static CSpielMenueModus::TEreignisAenderung & getModusEreignis()
  {
    return getSpielZustand().getSpielMenueModus()->getEreignisAenderung();
  }
};

template <class THorcher>
std::unique_ptr<IGrafikKnotenZeichner> erzeugeModusHorcher()
{
  // Tested when the listener is made, not when its maker is registered: without a game state there
  // is no event to subscribe to.
  if (!ASpielZustandKlient::existiertSpielZustand())
    return nullptr;
  return std::make_unique<THorcher>(CZfSpielZustandZugang::getModusEreignis());
}

// The road kind is a template argument because a TErzeuger is called without any: that way one
// drawer class serves several road kinds.
template <class TZeichner, unsigned int ciStrassenArt>
std::unique_ptr<IGrafikKnotenZeichner> erzeugeStrassenZeichner()
{
  return std::make_unique<TZeichner>(ciStrassenArt);
}

// The drawers the game has, one line each.
TZeichnerErzeuger eingebauteZeichner()
{
  using E = ESpielAnsichtsZeichner;
  // Only function addresses are stored here, no drawer is made yet. The map sorts by kind, so the
  // sequence of these lines has no effect.
  return {
    {E::Untergrund, &erzeugeSpielAnsichtsZeichner<CUntergrundZeichner>},
    {E::Uebergang, &erzeugeSpielAnsichtsZeichner<CUebergangZeichner>},
    {E::Brandung, &erzeugeSpielAnsichtsZeichner<CBrandungZeichner>},
    {E::Wasser, &erzeugeSpielAnsichtsZeichner<CWasserZeichner>},
    {E::Gebaeude, &erzeugeSpielAnsichtsZeichner<CGebaeudeZeichner>},
    {E::Gestruepp, &erzeugeSpielAnsichtsZeichner<CGestrueppZeichner>},
    {E::FusswegNachUntergrund, &erzeugeStrassenZeichner<CStrassenZeichnerNachUntergrund, KStrassen::mcSA_Fussweg>},
    {E::FusswegNachUntergrundZwei, &erzeugeStrassenZeichner<CStrassenZeichnerNachUntergrundZwei, KStrassen::mcSA_Fussweg>},
    {E::Fussweg, &erzeugeStrassenZeichner<CStrassenZeichner, KStrassen::mcSA_Fussweg>},
    {E::SpielerStrasse, &erzeugeStrassenZeichner<CStrassenZeichner, KStrassen::mcSA_SpielerStrasse>},
    {E::KartenStrasse, &erzeugeStrassenZeichner<CStrassenZeichner, KStrassen::mcSA_KartenStrasse>},
    {E::Konflikt, &erzeugeSpielAnsichtsZeichner<CKonfliktZeichner>},
    {E::AnimationsObjekte, &erzeugeSpielAnsichtsZeichner<CAnimationsObjekteZeichner>},
    {E::BeduerfnisAnzeige, &erzeugeSpielAnsichtsZeichner<CBeduerfnisAnzeigeZeichner>},
    {E::Gedankenblasen, &erzeugeSpielAnsichtsZeichner<CGedankenblasenZeichner>},
    {E::BaustellenOhneWeg, &erzeugeSpielAnsichtsZeichner<CBaustellenOhneWegZeichner>},
    {E::SelektierterAngestellter, &erzeugeSpielAnsichtsZeichner<CSelektierterAngestellterZeichner>},
    {E::Selektor, &erzeugeSpielAnsichtsZeichner<CSelektorZeichner>},
    {E::TiefseeGruppeEins, &erzeugeSpielAnsichtsZeichner<CTiefseeAufstellerGruppeEins>},
    {E::TiefseeGruppeZwei, &erzeugeSpielAnsichtsZeichner<CTiefseeAufstellerGruppeZwei>},
    {E::Schilder, &erzeugeSpielAnsichtsZeichner<CSchilderZeichner>},
    {E::SpielMenueModusHorcher, &erzeugeModusHorcher<CSpielMenueModusHorcher>},
    {E::CursorWaehler, &erzeugeModusHorcher<CCursorWaehler>},
  };
}

TZeichnerErzeuger & zeichnerErzeuger()
{
  // Built on the first call, so the table does not depend on the initialisation order of other
  // globals.
  static TZeichnerErzeuger erzeuger = eingebauteZeichner();
  return erzeuger;
}
} // namespace

std::unique_ptr<IGrafikKnotenZeichner> CSpielAnsichtsZeichnerFabrik::erzeuge(ESpielAnsichtsZeichner art)
{
  const auto it = zeichnerErzeuger().find(art);
  // Looked up with find, since operator[] would add an empty entry for an unknown kind.
  if (it == zeichnerErzeuger().end() || !it->second)
    return nullptr;
  return it->second();
}

void CSpielAnsichtsZeichnerFabrik::registriere(ESpielAnsichtsZeichner art, TErzeuger erzeuger)
{
  if (erzeuger)
    zeichnerErzeuger()[art] = std::move(erzeuger);
  else
    zeichnerErzeuger().erase(art);
}

// Replaces the whole table: makers registered meanwhile are dropped and removed ones come back.
void CSpielAnsichtsZeichnerFabrik::zuruecksetzen() { zeichnerErzeuger() = eingebauteZeichner(); }

// The built-in makers do not return by themselves afterwards, because the static table is
// initialised only once; zuruecksetzen brings them back.
void CSpielAnsichtsZeichnerFabrik::leere() { zeichnerErzeuger().clear(); }
