// The game view's tool actions: what a press or release in a tool mode orders, built as a command
// for the selected staff member and sent through the view's one door.

#include "gui/gamestate/CSpielAnsicht.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertBaeume.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertUntergrund.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautGebaeudeWeiter.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterHebtLand.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstFlaecheAb.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterSenktLand.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisErhoehung.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisSenkung.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeStillegen.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeStillegenAufheben.h"
#include "simulation/commands/CSimulationsBefehlPlatziereGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauHeben.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauSenken.h"
#include "simulation/commands/CSimulationsBefehlSabotageAbreissen.h"
#include "simulation/commands/CSimulationsBefehlSchickeAngestelltenZuKoordinate.h"
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/commands/CSimulationsBefehlSpielerPlatziertGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotage.h"
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotageAnSchleuse.h"
#include "simulation/commands/CSimulationsBefehlSpionErrichtetWanderbaustelle.h"
#include "simulation/commands/CSimulationsBefehlSpionSabotiertSchleuse.h"
#include "simulation/commands/CSimulationsBefehlSpionSchaltetAngestelltenAus.h"
#include "simulation/commands/CSimulationsBefehlSpionSpioniertGebaeudeAus.h"
#include "simulation/commands/CSimulationsBefehlSpionVerjagtSpion.h"
#include "simulation/commands/CSimulationsBefehlWerbungAllgemein.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"

#include <array>
#include <string>

CAngestellter * CSpielAnsicht::getSelektiertenAngestellten() const
{
  return getSpielZustand().getSelektierterAngestellter();
}

CBauFlaeche CSpielAnsicht::getCursorFlaeche() const
{
  if (const CBauFlaeche * flaeche = mpCursor->getBauFlaeche())
    return *flaeche;
  return CBauFlaeche(getMap(), mFeldUnterMaus, 1, 1);
}

void CSpielAnsicht::AktionAnfangen()
{
  mAktionsStart = CIntvector2D(mFeldUnterMaus);
  getSpielZustand().setBauflaecheWirdAufgezogen(true);
}

void CSpielAnsicht::AktionBeenden()
{
  getSpielZustand().setBauflaecheWirdAufgezogen(false);
  if (mpWegeAngaben != nullptr)
    mpWegeAngaben->setSichtbar(false);
}


template <class TBefehl>
void CSpielAnsicht::aendereLand()
{
  CBauarbeiter * bauarbeiter = getSelektierten<CBauarbeiter>();
  CMap * map = getMap();
  if (bauarbeiter == nullptr || map == nullptr)
    return;
  const CBauFlaeche flaeche = CHelfer::istGlobalesFlagGesetzt("Editieren")
                                ? CBauFlaeche(map, CKoordinate(mAktionsStart), mFeldUnterMaus)
                                : getCursorFlaeche();
  TBefehl befehl(bauarbeiter, flaeche);
  if (befehl.istAusfuehrbar())
    befehl.schickeAb();
}

void CSpielAnsicht::LandHeben() { aendereLand<CSimulationsBefehlBauarbeiterHebtLand>(); }

void CSpielAnsicht::LandSenken() { aendereLand<CSimulationsBefehlBauarbeiterSenktLand>(); }

using CSpielAnsichtUntergrundBefehl = CSimulationsBefehlBauarbeiterAendertUntergrund;
using CSpielAnsichtBaumBefehl = CSimulationsBefehlBauarbeiterAendertBaeume;

template <class TBefehl>
void CSpielAnsicht::aendereFlaechenArt(unsigned int art)
{
  CBauarbeiter * bauarbeiter = getSelektierten<CBauarbeiter>();
  if (bauarbeiter == nullptr || getMap() == nullptr)
    return;
  CBauFlaeche flaeche = getCursorFlaeche();
  TBefehl befehl(flaeche, static_cast<unsigned char>(art), bauarbeiter);
  befehl.schickeAb();
}

void CSpielAnsicht::UntergrundZuGrasAendern() { aendereFlaechenArt<CSpielAnsichtUntergrundBefehl>(mcUA_Gras); }
void CSpielAnsicht::UntergrundZuErdeAendern() { aendereFlaechenArt<CSpielAnsichtUntergrundBefehl>(mcUA_Erde); }
void CSpielAnsicht::UntergrundZuStrandAendern() { aendereFlaechenArt<CSpielAnsichtUntergrundBefehl>(mcUA_Strand); }
void CSpielAnsicht::UntergrundZuTopStrandAendern()
{
  aendereFlaechenArt<CSpielAnsichtUntergrundBefehl>(mcUA_TopStrand);
}
void CSpielAnsicht::UntergrundZuFelsAendern() { aendereFlaechenArt<CSpielAnsichtUntergrundBefehl>(mcUA_Fels); }

void CSpielAnsicht::BaumPflanzen() { aendereFlaechenArt<CSpielAnsichtBaumBefehl>(mcBA_Baum); }
void CSpielAnsicht::PalmePflanzen() { aendereFlaechenArt<CSpielAnsichtBaumBefehl>(mcBA_Palme); }
void CSpielAnsicht::BuschPflanzen() { aendereFlaechenArt<CSpielAnsichtBaumBefehl>(mcBA_Busch); }
void CSpielAnsicht::BaumEntfernen() { aendereFlaechenArt<CSpielAnsichtBaumBefehl>(mcBA_Keine); }

void CSpielAnsicht::baueWeg(unsigned int strassenArt)
{
  CBauarbeiter * bauarbeiter = getSelektierten<CBauarbeiter>();
  if (bauarbeiter == nullptr || getMap() == nullptr)
    return;
  CSimulationsBefehlBauarbeiterBautWeg befehl(mAktionsStart, mFeldUnterMaus, static_cast<unsigned char>(strassenArt),
                                              bauarbeiter);
  if (befehl.istAusfuehrbar())
  {
    befehl.schickeAb();
    return;
  }
  // The preview said "nicht baubar"; the release says why.
  const std::string grund = ASimulationsBefehl::mFehlerMeldung;
  const char * warum = befehl.warumNichtBaubar();
  const std::wstring text = !grund.empty() ? CUText(grund).getText()
                            : warum != nullptr ? CHelfer::string2wstring(warum)
                                               : std::wstring(L"Weg nicht baubar");
  CLog::info("Spielansicht: Weg nicht gebaut: " + (!grund.empty() ? grund : warum != nullptr ? warum : "ohne Grund"));
  zeigeHinweis(text, mAuswahlMausPosition, mcFarbeAblehnung);
}

void CSpielAnsicht::StrasseBeenden() { baueWeg(mcSA_SpielerStrasse); }
void CSpielAnsicht::FusswegBeenden() { baueWeg(mcSA_Fussweg); }
void CSpielAnsicht::KartenStrasseBeenden() { baueWeg(mcSA_KartenStrasse); }

void CSpielAnsicht::GebaeudeBauen()
{
  const CGebaeudeTyp & typ = getSpielZustand().getAktuellerGebaeudeTyp();
  if (typ.istNullGebaeudeTyp() || getMap() == nullptr)
    return;
  if (!CHelfer::istGlobalesFlagGesetzt("Editieren"))
  {
    CBauarbeiter * bauarbeiter = getSelektierten<CBauarbeiter>();
    if (bauarbeiter == nullptr)
      return;
    CSimulationsBefehlBauarbeiterBautHaus befehl(*bauarbeiter, mFeldUnterMaus, typ);
    // The player sees the answer in the cursor's colour; the log keeps it for a report.
    const std::string ort = typ.getName() + " bei " + std::to_string(mFeldUnterMaus.getSpalte()) + "," +
                            std::to_string(mFeldUnterMaus.getZeile());
    if (befehl.istAusfuehrbar())
    {
      CLog::info("Spielansicht: Bauauftrag " + ort);
      schickeGeprueftUndInfo(befehl);
      return;
    }
    const std::string grund = ASimulationsBefehl::mFehlerMeldung;
    // A place the chosen builder cannot walk to goes to a free one of the player's builders who can.
    if (grund == CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar && bauarbeiter->getArbeitgeber() != nullptr)
      for (CBauarbeiter * anderer : bauarbeiter->getArbeitgeber()->getAngestelltenPool()->getBauarbeiter())
      {
        if (anderer == bauarbeiter || !anderer->istFrei())
          continue;
        CSimulationsBefehlBauarbeiterBautHaus ersatz(*anderer, mFeldUnterMaus, typ);
        if (!ersatz.istAusfuehrbar())
          continue;
        CLog::info("Spielansicht: Bauauftrag " + ort + " an " + getAnzeigeName(*anderer) + ", " +
                   getAnzeigeName(*bauarbeiter) + " kommt nicht hin");
        zeigeHinweis(CHelfer::string2wstring(getAnzeigeName(*anderer)) + L" \u00FCbernimmt den Auftrag",
                     mAuswahlMausPosition, mcFarbeBestaetigung);
        schickeGeprueftUndInfo(ersatz);
        return;
      }
    CLog::info("Spielansicht: " + ort + " nicht baubar fuer " + getAnzeigeName(*bauarbeiter) + ": " + grund);
    if (grund.empty())
      return;
    // A blocked way names the builder: with several, the player must know whose way it is.
    std::wstring text = CUText(grund).getText();
    if (grund == CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar)
      text = CHelfer::string2wstring(getAnzeigeName(*bauarbeiter)) + L": " + text;
    zeigeHinweis(text, mAuswahlMausPosition, mcFarbeAblehnung);
    return;
  }
  // A finished building is placed only by the map editor, never in a network game.
  if (!istEditierenErlaubt())
    return;
  if (!typ.istFlughafen() && !typ.istNationalParkTurm())
  {
    CBauarbeiter * bauarbeiter = getSelektierten<CBauarbeiter>();
    if (bauarbeiter == nullptr || bauarbeiter->getArbeitgeber() == nullptr)
      return;
    CSimulationsBefehlSpielerPlatziertGebaeudeTyp befehl(*bauarbeiter->getArbeitgeber(), typ, mFeldUnterMaus);
    befehl.schickeAb();
  }
  else
  {
    CSimulationsBefehlPlatziereGebaeudeTyp befehl(typ, mFeldUnterMaus);
    befehl.schickeAb();
  }
  WechselInInfoModus();
}

template <class TBefehl>
void CSpielAnsicht::schickeGeprueftUndInfo(TBefehl & befehl)
{
  if (!befehl.istAusfuehrbar())
  {
    // A refused order says why, in the log and where the player clicked; nothing else happens.
    const std::string grund = ASimulationsBefehl::mFehlerMeldung;
    CLog::info("Spielansicht: " + befehl.getBefehlsName() + " abgelehnt" + (grund.empty() ? "" : ": " + grund));
    if (!grund.empty())
      zeigeHinweis(CUText(grund).getText(), mAuswahlMausPosition, mcFarbeAblehnung);
    return;
  }
  befehl.schickeAb();
  WechselInInfoModus();
}

void CSpielAnsicht::AbreissenBeenden()
{
  CBauarbeiter * bauarbeiter = getSelektierten<CBauarbeiter>();
  CMap * map = getMap();
  if (bauarbeiter == nullptr || map == nullptr)
    return;
  // Without a press in this mode the start is (-1, -1), off the map: nothing is cleared.
  CBauFlaeche rechteck(map, CKoordinate(mAktionsStart), mFeldUnterMaus);
  if (!rechteck.istTeilDerMap())
    return;
  CSimulationsBefehlBauarbeiterReisstFlaecheAb befehl(*bauarbeiter, rechteck);
  // The map editor clears also what the check refuses; a network game never sends unchecked.
  if (befehl.istAusfuehrbar() || istEditierenErlaubt())
    befehl.schickeAb();
}

void CSpielAnsicht::SabotierenBeenden()
{
  CMap * map = getMap();
  if (map == nullptr)
    return;
  const CBauFlaeche rechteck(map, CKoordinate(mAktionsStart), mFeldUnterMaus);
  if (!rechteck.istTeilDerMap())
    return;
  // The command acts for no player and is not checked: the map editor's alone, never a network game's.
  if (!istEditierenErlaubt())
    return;
  CSimulationsBefehlSabotageAbreissen befehl(rechteck);
  befehl.schickeAb();
}

void CSpielAnsicht::GebaeudeWeiterBauen()
{
  CBauarbeiter * bauarbeiter = getSelektierten<CBauarbeiter>();
  CMap * map = getMap();
  if (bauarbeiter == nullptr || map == nullptr || !map->getFeld(mFeldUnterMaus)->getGebaeude().istBaustelle())
    return;
  CBaustelle * baustelle = CBaustelle::getBaustelle(mFeldUnterMaus);
  if (baustelle == nullptr)
    return;
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter befehl(*bauarbeiter, *baustelle);
  schickeGeprueftUndInfo(befehl);
}

template <class TBefehl>
void CSpielAnsicht::beraterBefehl()
{
  CBerater * berater = getSelektierten<CBerater>();
  CMap * map = getMap();
  if (berater == nullptr || map == nullptr)
    return;
  TBefehl befehl(*berater, map->getFeld(mFeldUnterMaus)->getGebaeude());
  schickeGeprueftUndInfo(befehl);
}

void CSpielAnsicht::GebaeudeStillegen() { beraterBefehl<CSimulationsBefehlGebaeudeStillegen>(); }
void CSpielAnsicht::GebaeudeStillegenAufheben() { beraterBefehl<CSimulationsBefehlGebaeudeStillegenAufheben>(); }
void CSpielAnsicht::PreisNiveauHeben() { beraterBefehl<CSimulationsBefehlPreisNiveauHeben>(); }
void CSpielAnsicht::PreisNiveauSenken() { beraterBefehl<CSimulationsBefehlPreisNiveauSenken>(); }

void CSpielAnsicht::WerbungMachen()
{
  CBerater * berater = getSelektierten<CBerater>();
  CMap * map = getMap();
  if (berater == nullptr || map == nullptr)
    return;
  // Reached from the info mode too, where it orders general advertising.
  TBeraterJobs job = WerbungAllgemein;
  switch (getModus())
  {
    case SAM_WerbungSzene:
      job = WerbungSzene;
      break;
    case SAM_WerbungKultur:
      job = WerbungKultur;
      break;
    case SAM_WerbungFamilie:
      job = WerbungFamilie;
      break;
    case SAM_WerbungFitness:
      job = WerbungFitness;
      break;
    default:
      break;
  }
  CSimulationsBefehlWerbungAllgemein befehl(*berater, map->getFeld(mFeldUnterMaus)->getGebaeude(), job);
  schickeGeprueftUndInfo(befehl);
}

IGebaeude * CSpielAnsicht::getFremdesGebaeudeUnterCursor() const
{
  CMap * map = getMap();
  if (map == nullptr || map->getFeld(mFeldUnterMaus)->hatKeinGebaeude())
    return nullptr;
  IGebaeude & gebaeude = map->getFeld(mFeldUnterMaus)->getGebaeude();
  if (gebaeude.getBesitzer() == nullptr || gebaeude.getBesitzer()->istLokalerSpieler())
    return nullptr;
  return &gebaeude;
}

void CSpielAnsicht::GebaeudeAusspionieren()
{
  CSpion * spion = getSelektierten<CSpion>();
  IGebaeude * gebaeude = getFremdesGebaeudeUnterCursor();
  if (spion == nullptr || gebaeude == nullptr)
    return;
  CSimulationsBefehlSpionSpioniertGebaeudeAus befehl(*spion, *gebaeude);
  schickeGeprueftUndInfo(befehl);
}

void CSpielAnsicht::UrlauberVerschrecken()
{
  CSpion * spion = getSelektierten<CSpion>();
  IGebaeude * gebaeude = getFremdesGebaeudeUnterCursor();
  if (spion == nullptr || gebaeude == nullptr || gebaeude->istBaustelle())
    return;
  CSimulationsBefehlSpionVerschrecktUrlauber befehl(*spion, *gebaeude);
  schickeGeprueftUndInfo(befehl);
}

void CSpielAnsicht::AngestelltenAusschalten()
{
  CSpion * spion = getSelektierten<CSpion>();
  CAngestellter * ziel = getAngestelltenUnterCursor();
  if (spion == nullptr || ziel == nullptr || ziel->istSpion() || !ziel->istWartend() ||
      (ziel->getArbeitgeber() != nullptr && ziel->getArbeitgeber()->istLokalerSpieler()))
    return;
  CSimulationsBefehlSpionSchaltetAngestelltenAus befehl(*spion, *ziel);
  schickeGeprueftUndInfo(befehl);
}

void CSpielAnsicht::SpionVerjagen()
{
  CSpion * spion = getSelektierten<CSpion>();
  CAngestellter * ziel = getAngestelltenUnterCursor();
  if (spion == nullptr || ziel == nullptr || !ziel->istSpion() || !existiertLokalerSpieler() ||
      (ziel->getArbeitgeber() != nullptr && ziel->getArbeitgeber()->istLokalerSpieler()))
    return;
  auto * zielSpion = dynamic_cast<CSpion *>(ziel);
  if (zielSpion == nullptr)
    return;
  const CKoordinate feld = zielSpion->getFeldKoordinateRelativZurMapKorregiert();
  if (!getLokalerSpieler().istKoordinateImEinzugsgebietDerFeriantenInformationen(feld))
    return;
  // On contested ground only a spy at work may be chased away.
  if (CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(feld) && !zielSpion->istArbeitend())
    return;
  CSimulationsBefehlSpionVerjagtSpion befehl(*spion, *zielSpion);
  schickeGeprueftUndInfo(befehl);
}

void CSpielAnsicht::WanderbaustelleErrichten()
{
  CSpion * spion = getSelektierten<CSpion>();
  CMap * map = getMap();
  if (spion == nullptr || map == nullptr)
    return;
  const CStrasse & strasse = map->getFeld(mFeldUnterMaus)->getStrasseConst();
  if (strasse.istVonStrassenArt(mcSA_KartenStrasse) || !strasse.istVonStrassenArt(mcSA_SpielerStrasse | mcSA_Fussweg))
    return;
  CSimulationsBefehlSpionErrichtetWanderbaustelle befehl(*spion, mFeldUnterMaus);
  schickeGeprueftUndInfo(befehl);
}

void CSpielAnsicht::SabotageBeheben()
{
  CSpion * spion = getSelektierten<CSpion>();
  CMap * map = getMap();
  if (spion == nullptr || map == nullptr)
    return;
  if (!map->getFeld(mFeldUnterMaus)->hatKeinGebaeude())
  {
    CSimulationsBefehlSpionBehebtSabotage befehl(*spion, map->getFeld(mFeldUnterMaus)->getGebaeude());
    schickeGeprueftUndInfo(befehl);
  }
  else if (istSchleuseUnterCursor())
  {
    CSimulationsBefehlSpionBehebtSabotageAnSchleuse befehl(*spion, getSchleuseUnterCursor());
    schickeGeprueftUndInfo(befehl);
  }
}

void CSpielAnsicht::SchleuseSabotieren()
{
  CSpion * spion = getSelektierten<CSpion>();
  if (spion == nullptr || !istSchleuseUnterCursor())
    return;
  CSimulationsBefehlSpionSabotiertSchleuse befehl(*spion, getSchleuseUnterCursor());
  schickeGeprueftUndInfo(befehl);
}

template <class TBefehl>
void CSpielAnsicht::aendereBeduerfnis()
{
  static constexpr std::array<TAnimateurJobs, 10> jobs{HungerHeben,  SportHeben,  SpassHeben,  AbenteuerHeben,
                                                       ErholungHeben, HungerSenken, SportSenken, SpassSenken,
                                                       AbenteuerSenken, ErholungSenken};
  const int modus = static_cast<int>(getModus());
  CAnimateur * animateur = getSelektierten<CAnimateur>();
  CMap * map = getMap();
  if (modus < SAM_HungerErhoehen || modus > SAM_ErholungSenken || animateur == nullptr || map == nullptr)
    return;
  if (!map->getFeld(mFeldUnterMaus)->hatStrasse())
    return;
  CKoordinate feld = mFeldUnterMaus;
  TBefehl befehl(*animateur, feld, jobs[static_cast<std::size_t>(modus - SAM_HungerErhoehen)]);
  if (!befehl.istAusfuehrbar())
    return;
  befehl.schickeAb();
  WechselInInfoModus();
}

void CSpielAnsicht::BeduerfnisErhoehungMachen() { aendereBeduerfnis<CSimulationsBefehlBeduerfnisErhoehung>(); }

void CSpielAnsicht::BeduerfnisSenkungMachen() { aendereBeduerfnis<CSimulationsBefehlBeduerfnisSenkung>(); }

void CSpielAnsicht::SchleuseBauen()
{
  CSimulationsBefehlSchleuseBauen befehl(mFeldUnterMaus);
  if (befehl.istAusfuehrbar())
    befehl.schickeAb();
}

void CSpielAnsicht::schickeAngestelltenAnMausposition(CAngestellter * angestellter)
{
  CSimulationsBefehlSchickeAngestelltenZuKoordinate befehl(angestellter, mFeldUnterMaus);
  if (befehl.istAusfuehrbar())
    befehl.schickeAb();
}

std::string CSpielAnsicht::getAnzeigeName(const CBauarbeiter & bauarbeiter)
{
  return "Bauarbeiter " + bauarbeiter.getBauarbeiterID().getText();
}
