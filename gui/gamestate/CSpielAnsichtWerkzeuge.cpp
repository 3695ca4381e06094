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
#include "simulation/commands/CSimulationsBefehlSpionVerschrecktUrlauber.h"
#include "simulation/commands/CSimulationsBefehlWerbungAllgemein.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CWasserstandsVerwaltung.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

CAngestellter * CSpielAnsicht::getSelektiertenAngestellten() const
{
  return getSpielZustand().getSelektierterAngestellter();
}

// ----------------------------------------------------------------------------------------------
// The door every tool's order leaves the view by

template <class TAngestellter>
TAngestellter * CSpielAnsicht::getAuftragnehmer(const wchar_t * art)
{
  auto * angestellter = getSelektierten<TAngestellter>();
  if (angestellter == nullptr && getMap() != nullptr)
    sagWarumNicht(std::wstring(L"Kein ") + art + L" ausgew\u00E4hlt: w\u00E4hlen Sie zuerst einen aus", nullptr);
  return angestellter;
}

template <class TBefehl>
bool CSpielAnsicht::schickeOderSagWarum(TBefehl & befehl, const CAngestellter * wer, const std::wstring & ersatz)
{
  ASimulationsBefehl::SAblehnung warum;
  const bool ausfuehrbar = pruefe(befehl, warum);
  return schickeOderSagWarum(befehl, ausfuehrbar, warum, wer, ersatz);
}

template <class TBefehl>
bool CSpielAnsicht::pruefe(TBefehl & befehl, ASimulationsBefehl::SAblehnung & warum)
{
  return ASimulationsBefehl::pruefe([&befehl] { return befehl.istAusfuehrbar(); }, warum);
}

bool CSpielAnsicht::schickeOderSagWarum(ASimulationsBefehl & befehl, bool ausfuehrbar,
                                        const ASimulationsBefehl::SAblehnung & warum, const CAngestellter * wer,
                                        const std::wstring & ersatz)
{
  // What this order is to cost at the pointer, if it is a land order; any other order sent ends the
  // wait for an earlier one's payment.
  std::optional<SKostenAmZeiger> kosten = std::exchange(mKostenDesBefehls, std::nullopt);
  if (ausfuehrbar)
  {
    // Every order the player gives on the map shows in the log, so that a click can be told from one
    // that ordered nothing.
    CLog::info("Spielansicht: " + befehl.getBefehlsName() + " abgeschickt");
    mKostenAmZeiger = std::move(kosten);
    befehl.schickeAb();
    return true;
  }
  const std::string & grund = warum.grund;
  CLog::info("Spielansicht: " + befehl.getBefehlsName() + " abgelehnt" + (grund.empty() ? "" : ": " + grund));
  // The check knows best whom its refusal concerns.
  sagWarumNicht(grund.empty() ? ersatz : CUText(grund).getText(), warum.wer != nullptr ? warum.wer : wer);
  return false;
}

void CSpielAnsicht::sagWarumNicht(const std::wstring & grund, const CAngestellter * wer)
{
  const std::wstring text = nenneAngestellten(grund.empty() ? std::wstring(L"Hier nicht m\u00F6glich") : grund, wer);
  CLog::info("Spielansicht: abgelehnt bei " + std::to_string(mFeldUnterMaus.getSpalte()) + "," +
             std::to_string(mFeldUnterMaus.getZeile()) + ": " + CHelfer::wstring2string(text));
  zeigeHinweis(text, mAuswahlMausPosition, mcFarbeAblehnung);
}

std::wstring CSpielAnsicht::nenneAngestellten(const std::wstring & text, const CAngestellter * wer)
{
  // The commands speak of their staff member by kind ("Der Bauarbeiter kann …", "Der Angestellte
  // kann …"); with several of a kind the player must know which one it is.
  if (wer == nullptr || text.rfind(L"Der ", 0) != 0)
    return text;
  const std::size_t wortEnde = text.find(L' ', 4);
  if (wortEnde == std::wstring::npos)
    return text;
  const std::wstring art = text.substr(4, wortEnde - 4);
  const std::wstring name = CHelfer::string2wstring(getAnzeigeName(*wer));
  if (art != L"Angestellte" && name.rfind(art + L" ", 0) != 0)
    return text;
  return name + text.substr(wortEnde);
}

std::string CSpielAnsicht::getAnzeigeName(const CAngestellter & angestellter)
{
  // The identities count over every player's staff, computers' hires too; the player reads his own
  // staff of a kind numbered 1, 2, 3 in the order he hired them. One without employer keeps his
  // identity, which is all there is to tell him by.
  std::string nummer;
  const ISpieler * arbeitgeber = angestellter.getArbeitgeberConst();
  const CAngestelltenPool * pool = arbeitgeber != nullptr ? arbeitgeber->getAngestelltenPoolConst() : nullptr;
  if (const int n = pool != nullptr ? pool->getNummerSeinerArt(angestellter) : 0; n > 0)
    nummer = "#" + std::to_string(n);
  if (const auto * bauarbeiter = dynamic_cast<const CBauarbeiter *>(&angestellter))
    return "Bauarbeiter " + (nummer.empty() ? bauarbeiter->getBauarbeiterID().getText() : nummer);
  if (const auto * berater = dynamic_cast<const CBerater *>(&angestellter))
    return "Berater " + (nummer.empty() ? berater->getBeraterID().getText() : nummer);
  if (const auto * spion = dynamic_cast<const CSpion *>(&angestellter))
    return "Spion " + (nummer.empty() ? spion->getSpionID().getText() : nummer);
  if (const auto * animateur = dynamic_cast<const CAnimateur *>(&angestellter))
    return "Animateur " + (nummer.empty() ? animateur->getAnimateurID().getText() : nummer);
  return angestellter.getTypNamen();
}

template <class TBefehl>
void CSpielAnsicht::schickeGeprueftUndInfo(TBefehl & befehl, const CAngestellter * wer, const std::wstring & ersatz)
{
  if (schickeOderSagWarum(befehl, wer, ersatz))
    WechselInInfoModus();
}

// ----------------------------------------------------------------------------------------------
// Tool actions

CBauFlaeche CSpielAnsicht::getCursorFlaeche() const
{
  if (const CBauFlaeche * flaeche = mpCursor->getBauFlaeche())
    return *flaeche;
  return CBauFlaeche(getMap(), mFeldUnterMaus, 1, 1);
}

void CSpielAnsicht::AktionAnfangen()
{
  mAktionsStart = CIntvector2D(mFeldUnterMaus);
  getSpielZustand().setBauflaecheWirdAufgezogen(true, getPosition().getY() + mAuswahlMausPosition.getY());
  CLog::info("Spielansicht: Ziehen ab " + mFeldUnterMaus.alsString());
}

void CSpielAnsicht::AktionBeenden()
{
  getSpielZustand().setBauflaecheWirdAufgezogen(false);
  verbergeWegeAngaben();
}

template <class TBefehl>
void CSpielAnsicht::aendereLand()
{
  CBauarbeiter * bauarbeiter = getAuftragnehmer<CBauarbeiter>(L"Bauarbeiter");
  CMap * map = getMap();
  if (bauarbeiter == nullptr || map == nullptr)
    return;
  const CBauFlaeche flaeche = CHelfer::istGlobalesFlagGesetzt("Editieren")
                                ? CBauFlaeche(map, CKoordinate(mAktionsStart), mFeldUnterMaus)
                                : getCursorFlaeche();
  TBefehl befehl(bauarbeiter, flaeche);
  merkeKostenAmZeiger(*bauarbeiter, TBefehl::getPreis());
  schickeOderSagWarum(befehl, bauarbeiter, L"Das Land kann hier nicht ver\u00E4ndert werden");
}

void CSpielAnsicht::merkeKostenAmZeiger(const CBauarbeiter & bauarbeiter, int preis)
{
  // The builder pays when the order runs: at once here, a moment later in a network game, and not at
  // all when the land would not move after all. The text shows what he paid, beside the pointer's
  // picture where the player clicked, and stays over that place of the map.
  if (preis <= 0)
    return;
  const CIntvector2D nebenDemZeiger(ProzentToPixel(5.0f, getBreite()), -2 * mcStandardSchriftgroesse);
  mKostenDesBefehls = SKostenAmZeiger{&bauarbeiter, preis,
                                      CFloatVektor2D(berechneMapPixel(mAuswahlMausPosition + nebenDemZeiger))};
}

void CSpielAnsicht::LandHeben() { aendereLand<CSimulationsBefehlBauarbeiterHebtLand>(); }

void CSpielAnsicht::LandSenken() { aendereLand<CSimulationsBefehlBauarbeiterSenktLand>(); }

using CSpielAnsichtUntergrundBefehl = CSimulationsBefehlBauarbeiterAendertUntergrund;
using CSpielAnsichtBaumBefehl = CSimulationsBefehlBauarbeiterAendertBaeume;

template <class TBefehl>
void CSpielAnsicht::aendereFlaechenArt(unsigned int art)
{
  CBauarbeiter * bauarbeiter = getAuftragnehmer<CBauarbeiter>(L"Bauarbeiter");
  if (bauarbeiter == nullptr || getMap() == nullptr)
    return;
  CBauFlaeche flaeche = getCursorFlaeche();
  TBefehl befehl(flaeche, static_cast<unsigned char>(art), bauarbeiter);
  // The command's execution decides field by field; its check says beforehand what the player
  // must know at once, such as a price he cannot pay. An order that would touch no field is not
  // sent: the player learns by the field's own rule why nothing changes (the sea, rock, water).
  ASimulationsBefehl::SAblehnung warum;
  bool ausfuehrbar = pruefe(befehl, warum);
  if (const char * nichts = ausfuehrbar ? befehl.warumOhneWirkung() : nullptr)
  {
    ausfuehrbar = false;
    warum.grund = nichts;
  }
  // The price of the fields that change, taken before they do.
  merkeKostenAmZeiger(*bauarbeiter, befehl.getPreis());
  schickeOderSagWarum(befehl, ausfuehrbar, warum, bauarbeiter, L"Hier kann nichts ver\u00E4ndert werden");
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
  CBauarbeiter * bauarbeiter = getAuftragnehmer<CBauarbeiter>(L"Bauarbeiter");
  if (bauarbeiter == nullptr || getMap() == nullptr)
    return;
  CSimulationsBefehlBauarbeiterBautWeg befehl(mAktionsStart, mFeldUnterMaus, static_cast<unsigned char>(strassenArt),
                                              bauarbeiter);
  ASimulationsBefehl::SAblehnung warum;
  const bool baubar = pruefe(befehl, warum);
  // The preview said "nicht baubar"; the release says why.
  const char * wegGrund = baubar ? nullptr : befehl.warumNichtBaubar();
  if (baubar)
    CLog::info("Spielansicht: Wegauftrag von (" + std::to_string(mAktionsStart.getX()) + "," +
               std::to_string(mAktionsStart.getY()) + ") bis " + mFeldUnterMaus.alsString());
  schickeOderSagWarum(befehl, baubar, warum, bauarbeiter,
                      wegGrund != nullptr ? CHelfer::string2wstring(wegGrund) : std::wstring(L"Weg nicht baubar"));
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
    CBauarbeiter * bauarbeiter = getAuftragnehmer<CBauarbeiter>(L"Bauarbeiter");
    if (bauarbeiter == nullptr)
      return;
    CSimulationsBefehlBauarbeiterBautHaus befehl(*bauarbeiter, mFeldUnterMaus, typ);
    // The log keeps the order for a report.
    const std::string ort = typ.getName() + " bei " + std::to_string(mFeldUnterMaus.getSpalte()) + "," +
                            std::to_string(mFeldUnterMaus.getZeile());
    ASimulationsBefehl::SAblehnung warum;
    const bool baubar = pruefe(befehl, warum);
    if (baubar)
      CLog::info("Spielansicht: Bauauftrag " + ort);
    // A place the chosen builder cannot walk to goes to a free one of the player's builders who can.
    else if ((warum.grund == CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar ||
              warum.grund == CSimulationsBefehlBauarbeiterBautHaus::mcGeflutet) &&
             bauarbeiter->getArbeitgeber() != nullptr)
      for (CBauarbeiter * anderer : bauarbeiter->getArbeitgeber()->getAngestelltenPool()->getBauarbeiter())
      {
        if (anderer == bauarbeiter || !anderer->istFrei())
          continue;
        CSimulationsBefehlBauarbeiterBautHaus ersatz(*anderer, mFeldUnterMaus, typ);
        ASimulationsBefehl::SAblehnung seinGrund;
        if (!pruefe(ersatz, seinGrund))
          continue;
        CLog::info("Spielansicht: Bauauftrag " + ort + " an " + getAnzeigeName(*anderer) + ", " +
                   getAnzeigeName(*bauarbeiter) + " kommt nicht hin");
        zeigeHinweis(CHelfer::string2wstring(getAnzeigeName(*anderer)) + L" \u00FCbernimmt den Auftrag",
                     mAuswahlMausPosition, mcFarbeBestaetigung);
        schickeOderSagWarum(ersatz, true, seinGrund, anderer, {});
        merkeBauauftrag(*anderer, typ);
        WechselInInfoModus();
        return;
      }
    // Outside the parks the refusal says how far and which way the nearest one lies.
    if (!baubar && warum.grund == CSimulationsBefehlBauarbeiterBautHaus::mcNurImNationalpark)
    {
      CLog::info("Spielansicht: " + befehl.getBefehlsName() + " abgelehnt: " + warum.grund);
      sagWarumNicht(CUText(warum.grund).getText() + sageWoDerNationalparkLiegt(CBauFlaeche(getMap(), mFeldUnterMaus, typ), false),
                    warum.wer != nullptr ? warum.wer : bauarbeiter);
      return;
    }
    // The others' checks kept theirs: the refusal is the chosen builder's.
    if (!schickeOderSagWarum(befehl, baubar, warum, bauarbeiter, L"Hier kann dieses Geb\u00E4ude nicht gebaut werden"))
      return;
    merkeBauauftrag(*bauarbeiter, typ);
    WechselInInfoModus();
    return;
  }
  // A finished building is placed only by the map editor, never in a network game.
  if (!istEditierenErlaubt())
  {
    sagWarumNicht(L"Fertige Geb\u00E4ude setzt nur der Karteneditor, nie im Netzwerkspiel", nullptr);
    return;
  }
  if (!typ.istFlughafen() && !typ.istNationalParkTurm())
  {
    CBauarbeiter * bauarbeiter = getAuftragnehmer<CBauarbeiter>(L"Bauarbeiter");
    if (bauarbeiter == nullptr || bauarbeiter->getArbeitgeber() == nullptr)
      return;
    CSimulationsBefehlSpielerPlatziertGebaeudeTyp befehl(*bauarbeiter->getArbeitgeber(), typ, mFeldUnterMaus);
    schickeOderSagWarum(befehl, true, {}, bauarbeiter, {});
  }
  else
  {
    CSimulationsBefehlPlatziereGebaeudeTyp befehl(typ, mFeldUnterMaus);
    schickeOderSagWarum(befehl, true, {}, nullptr, {});
  }
  WechselInInfoModus();
}

void CSpielAnsicht::merkeBauauftrag(const CBauarbeiter & bauarbeiter, const CGebaeudeTyp & typ)
{
  mBauauftragVon = getAnzeigeName(bauarbeiter);
  mBauauftragFelder.clear();
  for (CBauFlaechenIterator i = CBauFlaeche(getMap(), mFeldUnterMaus, typ).getIterator(); !i.istFertig(); i.Weiter())
    mBauauftragFelder.push_back(i.getAbsolutePosition());
}

bool CSpielAnsicht::istBauauftragUnterwegs(const CAngestellter & angestellter) const
{
  // In a network game the order comes back to every machine a moment later: until then the field
  // is empty, and the builder has it all the same.
  return !mBauauftragFelder.empty() && getAnzeigeName(angestellter) == mBauauftragVon &&
         getGebaeudeUnterCursor().istNullGebaeude() &&
         std::find(mBauauftragFelder.begin(), mBauauftragFelder.end(), mFeldUnterMaus) != mBauauftragFelder.end();
}

void CSpielAnsicht::AbreissenBeenden()
{
  CBauarbeiter * bauarbeiter = getAuftragnehmer<CBauarbeiter>(L"Bauarbeiter");
  CMap * map = getMap();
  if (bauarbeiter == nullptr || map == nullptr)
    return;
  // Without a press in this mode the start is (-1, -1), off the map: nothing is cleared.
  CBauFlaeche rechteck(map, CKoordinate(mAktionsStart), mFeldUnterMaus);
  if (!rechteck.istTeilDerMap())
  {
    sagWarumNicht(L"Die Fl\u00E4che liegt nicht ganz auf der Karte", bauarbeiter);
    return;
  }
  CSimulationsBefehlBauarbeiterReisstFlaecheAb befehl(*bauarbeiter, rechteck);
  // The map editor clears also what the check refuses; a network game never sends unchecked.
  ASimulationsBefehl::SAblehnung warum;
  const bool ausfuehrbar = pruefe(befehl, warum) || istEditierenErlaubt();
  schickeOderSagWarum(befehl, ausfuehrbar, warum, bauarbeiter, L"Hier gibt es nichts abzurei\u00DFen");
}

void CSpielAnsicht::SabotierenBeenden()
{
  CMap * map = getMap();
  if (map == nullptr)
    return;
  const CBauFlaeche rechteck(map, CKoordinate(mAktionsStart), mFeldUnterMaus);
  if (!rechteck.istTeilDerMap())
  {
    sagWarumNicht(L"Die Fl\u00E4che liegt nicht ganz auf der Karte", nullptr);
    return;
  }
  // The command acts for no player and is not checked: the map editor's alone, never a network game's.
  if (!istEditierenErlaubt())
  {
    sagWarumNicht(L"Sabotage ohne Spion gibt es nur im Karteneditor", nullptr);
    return;
  }
  CSimulationsBefehlSabotageAbreissen befehl(rechteck);
  schickeOderSagWarum(befehl, true, {}, nullptr, {});
}

void CSpielAnsicht::GebaeudeWeiterBauen()
{
  CBauarbeiter * bauarbeiter = getAuftragnehmer<CBauarbeiter>(L"Bauarbeiter");
  CMap * map = getMap();
  if (bauarbeiter == nullptr || map == nullptr)
    return;
  CBaustelle * baustelle = map->getFeld(mFeldUnterMaus)->getGebaeude().istBaustelle()
                             ? CBaustelle::getBaustelle(mFeldUnterMaus)
                             : nullptr;
  if (baustelle == nullptr)
  {
    sagWarumNicht(L"Hier steht keine Baustelle", bauarbeiter);
    return;
  }
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter befehl(*bauarbeiter, *baustelle);
  // The command refuses a site one of the player's builders already works at without a text of its own.
  std::wstring ersatz = L"Der Bauarbeiter kann hier nicht weiterbauen";
  if (const CBauarbeiter * schon = getBauarbeiterDerBaustelle(*bauarbeiter, *baustelle))
    ersatz = schon == bauarbeiter ? std::wstring(L"Der Bauarbeiter baut hier schon")
                                  : L"Hier baut schon " + CHelfer::string2wstring(getAnzeigeName(*schon));
  schickeGeprueftUndInfo(befehl, bauarbeiter, ersatz);
}

const CBauarbeiter * CSpielAnsicht::getBauarbeiterDerBaustelle(const CBauarbeiter & kollege, const CBaustelle & baustelle)
{
  const ISpieler * arbeitgeber = kollege.getArbeitgeberConst();
  if (arbeitgeber == nullptr || arbeitgeber->getAngestelltenPoolConst() == nullptr)
    return nullptr;
  for (const CBauarbeiter * bauarbeiter : arbeitgeber->getAngestelltenPoolConst()->getBauarbeiter())
    if (bauarbeiter != nullptr && bauarbeiter->hatBaustelle() && &bauarbeiter->getBaustelle() == &baustelle)
      return bauarbeiter;
  return nullptr;
}

template <class TBefehl>
void CSpielAnsicht::beraterBefehl()
{
  CBerater * berater = getAuftragnehmer<CBerater>(L"Berater");
  if (berater == nullptr || getMap() == nullptr)
    return;
  TBefehl befehl(*berater, getGebaeudeUnterCursor());
  schickeGeprueftUndInfo(befehl, berater);
}

void CSpielAnsicht::GebaeudeStillegen() { beraterBefehl<CSimulationsBefehlGebaeudeStillegen>(); }
void CSpielAnsicht::GebaeudeStillegenAufheben() { beraterBefehl<CSimulationsBefehlGebaeudeStillegenAufheben>(); }
void CSpielAnsicht::PreisNiveauHeben() { beraterBefehl<CSimulationsBefehlPreisNiveauHeben>(); }
void CSpielAnsicht::PreisNiveauSenken() { beraterBefehl<CSimulationsBefehlPreisNiveauSenken>(); }

void CSpielAnsicht::WerbungMachen()
{
  CBerater * berater = getAuftragnehmer<CBerater>(L"Berater");
  if (berater == nullptr || getMap() == nullptr)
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
  CSimulationsBefehlWerbungAllgemein befehl(*berater, getGebaeudeUnterCursor(), job);
  schickeGeprueftUndInfo(befehl, berater);
}

// The target comes from what stands under the pointer (a building, the null building on an empty
// field, an employee, a lock or nothing); whether it is one the spy may take on is the command's
// check, so a refusal here reads as a peer's would.
template <class TBefehl, class FZiel>
void CSpielAnsicht::spionBefehl(FZiel ziel)
{
  CSpion * spion = getAuftragnehmer<CSpion>(L"Spion");
  if (spion == nullptr || getMap() == nullptr)
    return;
  TBefehl befehl(*spion, ziel());
  schickeGeprueftUndInfo(befehl, spion);
}

CSchleuse * CSpielAnsicht::getSchleuseOderNullUnterCursor() const
{
  return istSchleuseUnterCursor() ? &getSchleuseUnterCursor() : nullptr;
}

void CSpielAnsicht::GebaeudeAusspionieren()
{
  spionBefehl<CSimulationsBefehlSpionSpioniertGebaeudeAus>([this]() -> IGebaeude & { return getGebaeudeUnterCursor(); });
}

void CSpielAnsicht::UrlauberVerschrecken()
{
  spionBefehl<CSimulationsBefehlSpionVerschrecktUrlauber>([this]() -> IGebaeude & { return getGebaeudeUnterCursor(); });
}

void CSpielAnsicht::AngestelltenAusschalten()
{
  spionBefehl<CSimulationsBefehlSpionSchaltetAngestelltenAus>([this] { return getAngestelltenUnterCursor(); });
}

void CSpielAnsicht::SpionVerjagen()
{
  spionBefehl<CSimulationsBefehlSpionVerjagtSpion>([this] { return getAngestelltenUnterCursor(); });
}

void CSpielAnsicht::WanderbaustelleErrichten()
{
  spionBefehl<CSimulationsBefehlSpionErrichtetWanderbaustelle>([this] { return mFeldUnterMaus; });
}

void CSpielAnsicht::SabotageBeheben()
{
  // A building goes first; where none stands, the lock's repair is ordered, or the building's with
  // the null building, whose check says that there is neither.
  if (getMap() != nullptr && !istGebaeudeUnterCursor() && istSchleuseUnterCursor())
    spionBefehl<CSimulationsBefehlSpionBehebtSabotageAnSchleuse>([this] { return getSchleuseOderNullUnterCursor(); });
  else
    spionBefehl<CSimulationsBefehlSpionBehebtSabotage>([this]() -> IGebaeude & { return getGebaeudeUnterCursor(); });
}

void CSpielAnsicht::SchleuseSabotieren()
{
  spionBefehl<CSimulationsBefehlSpionSabotiertSchleuse>([this] { return getSchleuseOderNullUnterCursor(); });
}

template <class TBefehl>
void CSpielAnsicht::aendereBeduerfnis()
{
  static constexpr std::array<TAnimateurJobs, 10> jobs{HungerHeben,  SportHeben,  SpassHeben,  AbenteuerHeben,
                                                       ErholungHeben, HungerSenken, SportSenken, SpassSenken,
                                                       AbenteuerSenken, ErholungSenken};
  const int modus = static_cast<int>(getModus());
  if (modus < SAM_HungerErhoehen || modus > SAM_ErholungSenken)
    return;
  CAnimateur * animateur = getAuftragnehmer<CAnimateur>(L"Animateur");
  if (animateur == nullptr || getMap() == nullptr)
    return;
  CKoordinate feld = mFeldUnterMaus;
  TBefehl befehl(*animateur, feld, jobs[static_cast<std::size_t>(modus - SAM_HungerErhoehen)]);
  schickeGeprueftUndInfo(befehl, animateur);
}

void CSpielAnsicht::BeduerfnisErhoehungMachen() { aendereBeduerfnis<CSimulationsBefehlBeduerfnisErhoehung>(); }

void CSpielAnsicht::BeduerfnisSenkungMachen() { aendereBeduerfnis<CSimulationsBefehlBeduerfnisSenkung>(); }

void CSpielAnsicht::SchleuseBauen()
{
  CSimulationsBefehlSchleuseBauen befehl(mFeldUnterMaus);
  // Named, the lock learns before sending what its execution would refuse (outside the offices' reach).
  if (existiertLokalerSpieler())
    befehl.setHandelnderSpieler(&getLokalerSpieler());
  const bool amEnde = befehl.stehtAmRoehrenEnde();
  // Asked before the lock stands: whether water comes along the tube to this field at all.
  CMap * map = getMap();
  const bool wasserKommt = map != nullptr && map->istFeldKoordinateTeilDerMap(mFeldUnterMaus) &&
                           CWasserstandsVerwaltung::kommtWasserEntlangDerRoehre(*map, mFeldUnterMaus);
  if (!schickeOderSagWarum(befehl, nullptr, L"Hier kann keine Schleuse gebaut werden"))
    return;
  // Taken, for a lock parts the tubes wherever it stands; but the player who meant to stop the water
  // must learn whether it still comes in at an open end, or whether this tube was closed already.
  const IUrlaubsWelt * welt =
    ASimulationsParameterKlient::existiertSimulationsParameter() ? ASimulationsParameterKlient::getUrlaubsWelt() : nullptr;
  if (amEnde || welt == nullptr || welt->getTyp() != UW_TiefseeWelt)
    return;
  const std::wstring wort =
    wasserKommt ? L"Schleuse gebaut, doch hier endet keine R\u00F6hre: Am offenen Ende dringt weiter Wasser ein"
                : L"Schleuse gebaut, doch hier nicht n\u00F6tig: Diese R\u00F6hre ist an ihren Enden schon geschlossen";
  CLog::info("Spielansicht: Schleuse bei " + mFeldUnterMaus.alsString() + ": " + CHelfer::wstring2string(wort));
  zeigeHinweis(wort, mAuswahlMausPosition, mcFarbeBestaetigung);
}

void CSpielAnsicht::schickeAngestelltenAnMausposition(CAngestellter * angestellter)
{
  CMap * map = getMap();
  const bool aufWeg = map != nullptr && map->istFeldKoordinateTeilDerMap(mFeldUnterMaus) &&
                      map->getFeld(mFeldUnterMaus)->hatStrasse();
  CSimulationsBefehlSchickeAngestelltenZuKoordinate befehl(angestellter, mFeldUnterMaus);
  schickeOderSagWarum(befehl, angestellter,
                      aufWeg ? L"Der Angestellte kann jetzt nicht dorthin gehen"
                             : L"Der Angestellte geht nur auf Wege und Stra\u00DFen");
}
