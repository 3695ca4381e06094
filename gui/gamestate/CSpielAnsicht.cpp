#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CTiefseeRoehrenHinweis.h"
#include "gui/gamestate/CTiefseeRoehrenTreffer.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/KFeld.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "foundation/KFeld.h"
#include "graphics/IGrafikObjekt.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CGebaeudeTypGrafik.h"
#include "gui/drawing/CGebaeudeZeichner.h"
#include "gui/drawing/IAufsteller.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/views/ASpielAnsichtKlient.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielZustand.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "network/CNetzwerkNachrichtTerminateSession.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertBaeume.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertUntergrund.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautGebaeudeWeiter.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstFlaecheAb.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterHebtLand.h"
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
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CEreignisKarte.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/core/CNetzwerkSpielStand.h"
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CGaesteErreichbarkeit.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"
#include "sound/CTonEngine.h"
#include "sound/ISoundEngine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr float gcSpielAnsichtFeldHalbeBreite = 75.0f; // half a field in map pixels
constexpr float gcSpielAnsichtFeldHalbeHoehe = 44.0f;
} // namespace

CSpielAnsicht::CSpielAnsicht(const CViewRechteck & rechteck, bool) : CTView(rechteck)
{
  ASpielAnsichtKlient::setSpielAnsicht(this);
  getSpielZustand().bestimmeMapAusschnitt();
  SpielAnsichtFunktionenSetzen();
  setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(this));
  EreignisBehandlerInit();
  mpCursor = std::make_unique<CSpielAnsichtsCursor>();
  if (CMap * map = getMap())
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, CKoordinate(0, 0), 1, 1));
  mpEngine = std::make_unique<CSpielAnsichtsEngine>(getPavrinManager());
  WechselInInfoModus();
  mpWarnMeldungVerbindung = std::make_unique<CEreignisBehandler1<CSpielAnsicht, const std::string &>>(
    this, &CSpielAnsicht::wennWarnMeldungAusgegeben);
  CAudioMeldungsGenerator::anmeldenAnMeldungAufToolTipAusgeben(mpWarnMeldungVerbindung.get());
  mpSpielerGehtVerbindung = std::make_unique<CEreignisBehandler1<CSpielAnsicht, const CNetzwerkNachrichtEntferneSpieler::CAbschied &>>(
    this, &CSpielAnsicht::wennSpielerGeht);
  CNetzwerkNachrichtEntferneSpieler::anmeldenAnAbschied(mpSpielerGehtVerbindung.get());
  mpAusDemSpielVerbindung =
    std::make_unique<CEreignisBehandler1<CSpielAnsicht, int>>(this, &CSpielAnsicht::wennAusDemSpielGenommen);
  CNetzwerkNachrichtTerminateSession::anmeldenAnAusDemSpielGenommen(mpAusDemSpielVerbindung.get());
  mpAngestelltenZustandVerbindung = std::make_unique<CEreignisBehandler1<CSpielAnsicht, CAngestellter *>>(
    this, &CSpielAnsicht::wennAngestellterAendertZustand);
  CAngestellter::anmeldenAnAenderungZustand(mpAngestelltenZustandVerbindung.get());
}

CSpielAnsicht::~CSpielAnsicht()
{
  CAudioMeldungsGenerator::abmeldenVonMeldungAufToolTipAusgeben(mpWarnMeldungVerbindung.get());
  mpWarnMeldungVerbindung.reset();
  CNetzwerkNachrichtEntferneSpieler::abmeldenVonAbschied(mpSpielerGehtVerbindung.get());
  mpSpielerGehtVerbindung.reset();
  CNetzwerkNachrichtTerminateSession::abmeldenVonAusDemSpielGenommen(mpAusDemSpielVerbindung.get());
  mpAusDemSpielVerbindung.reset();
  CAngestellter::abmeldenVonAenderungZustand(mpAngestelltenZustandVerbindung.get());
  mpAngestelltenZustandVerbindung.reset();
  EreignisBehandlerExit();
  mpEngine.reset();
  mpCursor.reset();
  ASpielAnsichtKlient::setSpielAnsicht(nullptr);
  // The texts die with the children of the view.
  mAufsteigendeTexte.clear();
  mObenauf.clear();
}

// ----------------------------------------------------------------------------------------------
// Subscriptions

void CSpielAnsicht::EreignisBehandlerInit()
{
  CSpielZustand & zustand = getSpielZustand();
  mpPositionsVerbindung = std::make_unique<CEreignisBehandler1<CSpielAnsicht, const CIntvector2D &>>(
    this, &CSpielAnsicht::wennSpielAnsichtsPositionHatSichVeraendert);
  zustand.anmeldenAnEreignisAenderungSpielAnsichtsPosition(mpPositionsVerbindung.get());
  mpPositionUmVerbindung = std::make_unique<CEreignisBehandler1<CSpielAnsicht, const CIntvector2D &>>(
    this, &CSpielAnsicht::sagAuchDenAufsteigendenTextenBescheid);
  zustand.anmeldenAnEreignisAenderungSpielAnsichtsPositionUmWieViel(mpPositionUmVerbindung.get());
  mpModusVerbindung = std::make_unique<CEreignisBehandler2<CSpielAnsicht, TSpielansichtsModus, TSpielansichtsModus>>(
    this, &CSpielAnsicht::wennSpielAnsichtsModusHatSichVeraendert);
  zustand.getSpielMenueModus()->mEreignisAenderungSpielAnsichtsModus.anmelden(mpModusVerbindung.get());
  mpZoomVerbindung = std::make_unique<CEreignisBehandler2<CSpielAnsicht, float, float>>(
    this, &CSpielAnsicht::wennZoomFaktorHatSichGeaendert);
  zustand.anmeldenAnEreignisAenderungZoomFaktor(mpZoomVerbindung.get());
  mpGeladenVerbindung =
    std::make_unique<CEreignisBehandler0<CSpielAnsicht>>(this, &CSpielAnsicht::wennSimulationNeuGeladen);
  mpKarteAufgedecktVerbindung = std::make_unique<CEreignisBehandler1<CSpielAnsicht, CEreignisKarte &>>(
    this, &CSpielAnsicht::wennEreignisKarteIstAufgedeckt);
  mpKarteGeradeAufgedecktVerbindung = std::make_unique<CEreignisBehandler1<CSpielAnsicht, CEreignisKarte &>>(
    this, &CSpielAnsicht::wennEreignisKarteWurdeGeradeAufgedeckt);
  mpKarteWeggelegtVerbindung = std::make_unique<CEreignisBehandler1<CSpielAnsicht, CEreignisKarte &>>(
    this, &CSpielAnsicht::wennEreignisKarteWirdWeggelegt);
  mpGeldAusgabeGebaeudeVerbindung = std::make_unique<CEreignisBehandler2<CSpielAnsicht, const IGebaeude &, int>>(
    this, &CSpielAnsicht::wennGeldWurdeFuerGebaeudeAusgegeben);
  mpGeldEinnahmeGebaeudeVerbindung = std::make_unique<CEreignisBehandler2<CSpielAnsicht, const IGebaeude &, int>>(
    this, &CSpielAnsicht::wennGeldDurchGebaeudeEingenommenWurde);
  if (existiertSimulation())
  {
    mpAngemeldeteSimulation = &getSimulation();
    mpAngemeldeteSimulation->anmeldenAnEreignisSimulationNeuGeladen(mpGeladenVerbindung.get());
    mpAngemeldeteSimulation->anmeldenAnEreignisKarteIstAufgedeckt(mpKarteAufgedecktVerbindung.get());
    mpAngemeldeteSimulation->anmeldenAnEreignisKarteWurdeGeradeAufgedeckt(mpKarteGeradeAufgedecktVerbindung.get());
    mpAngemeldeteSimulation->anmeldenAnEreignisKarteWirdWeggelegt(mpKarteWeggelegtVerbindung.get());
    mpAngemeldeteSimulation->anmeldenAnEreignisGeldFuerGebaeudeAusgegeben(mpGeldAusgabeGebaeudeVerbindung.get());
    mpAngemeldeteSimulation->anmeldenAnEreignisGeldDurchGebaeudeEingenommen(mpGeldEinnahmeGebaeudeVerbindung.get());
  }
  mpGeldAngestellterVerbindung =
    std::make_unique<CEreignisBehandler2<CSpielAnsicht, const CAngestellter &, std::uint32_t>>(
      this, &CSpielAnsicht::wennGeldWurdeFuerAngestelltenAusgegeben);
  CAngestellter::anmeldenAnEreignisGeldAusgabeAngestellter(mpGeldAngestellterVerbindung.get());
  mpTextTaktVerbindung =
    std::make_unique<CEreignisBehandler0<CSpielAnsicht>>(this, &CSpielAnsicht::SchriftEinWenigHoeherTakt);
  anmeldenAnTakt(mpTextTaktVerbindung.get(), 2, 0);
}

void CSpielAnsicht::EreignisBehandlerExit()
{
  CSpielZustand & zustand = getSpielZustand();
  abmeldenVonTakt(mpTextTaktVerbindung.get(), 2);
  mpTextTaktVerbindung.reset();
  zustand.abmeldenVonEreignisAenderungSpielAnsichtsPositionUmWieViel(mpPositionUmVerbindung.get());
  mpPositionUmVerbindung.reset();
  zustand.abmeldenVonEreignisAenderungSpielAnsichtsPosition(mpPositionsVerbindung.get());
  mpPositionsVerbindung.reset();
  zustand.getSpielMenueModus()->mEreignisAenderungSpielAnsichtsModus.abmelden(mpModusVerbindung.get());
  mpModusVerbindung.reset();
  zustand.abmeldenVonEreignisAenderungZoomFaktor(mpZoomVerbindung.get());
  mpZoomVerbindung.reset();
  // A simulation that ended before the view took its events with it.
  ISimulationExtern * simulation =
    existiertSimulation() && &getSimulation() == mpAngemeldeteSimulation ? mpAngemeldeteSimulation : nullptr;
  if (simulation != nullptr)
  {
    simulation->abmeldenVonEreignisSimulationNeuGeladen(mpGeladenVerbindung.get());
    simulation->abmeldenVonEreignisKarteIstAufgedeckt(mpKarteAufgedecktVerbindung.get());
    simulation->abmeldenVonEreignisKarteWirdWeggelegt(mpKarteWeggelegtVerbindung.get());
    simulation->abmeldenVonEreignisKarteWurdeGeradeAufgedeckt(mpKarteGeradeAufgedecktVerbindung.get());
    simulation->abmeldenVonEreignisGeldFuerGebaeudeAusgegeben(mpGeldAusgabeGebaeudeVerbindung.get());
  }
  mpGeladenVerbindung.reset();
  mpKarteAufgedecktVerbindung.reset();
  mpKarteWeggelegtVerbindung.reset();
  mpKarteGeradeAufgedecktVerbindung.reset();
  mpGeldAusgabeGebaeudeVerbindung.reset();
  CAngestellter::abmeldenVonEreignisGeldAusgabeAngestellter(mpGeldAngestellterVerbindung.get());
  mpGeldAngestellterVerbindung.reset();
  if (simulation != nullptr)
    simulation->abmeldenVonEreignisGeldDurchGebaeudeEingenommen(mpGeldEinnahmeGebaeudeVerbindung.get());
  mpGeldEinnahmeGebaeudeVerbindung.reset();
  mpAngemeldeteSimulation = nullptr;
}

void CSpielAnsicht::wennSpielAnsichtsPositionHatSichVeraendert(const CIntvector2D &) { setSollGezeigtWerden(true); }

void CSpielAnsicht::wennZoomFaktorHatSichGeaendert(float, float) { setSollGezeigtWerden(true); }

void CSpielAnsicht::wennSpielAnsichtsModusHatSichVeraendert(TSpielansichtsModus, TSpielansichtsModus neu)
{
  if (!mHatMausEingabe || static_cast<int>(neu) < 0 || static_cast<int>(neu) >= mcAnzahlModi)
    return;
  (this->*mSpielAnsichtFunktionen[static_cast<std::size_t>(neu)][mcSpalteCursor])();
}

void CSpielAnsicht::wennSimulationNeuGeladen()
{
  // The old engine goes first: the drawers of the new one must be the ones its clients reach.
  mpEngine.reset();
  mpEngine = std::make_unique<CSpielAnsichtsEngine>(getPavrinManager());
  mpEngine->initialisiere();
  mpEngine->berechneGesamtListen();
  mpEngine->setzeZeichenflaeche(getZeichenflaeche().getGrafikObjekt());
  setSollGezeigtWerden(true);
  mBauauftragFelder.clear(); // an order of the game left behind
}

void CSpielAnsicht::wennEreignisKarteIstAufgedeckt(CEreignisKarte & karte) { karte.SpielAnsichtsAenderung(*this); }

void CSpielAnsicht::wennEreignisKarteWurdeGeradeAufgedeckt(CEreignisKarte & karte)
{
  karte.SpielAnsichtKarteAufdecken(*this);
}

void CSpielAnsicht::wennEreignisKarteWirdWeggelegt(CEreignisKarte & karte) { karte.SpielAnsichtKarteWeglegen(*this); }

void CSpielAnsicht::wennWarnMeldungAusgegeben(const std::string & text) { setToolTip(text); }

// ----------------------------------------------------------------------------------------------
// Drawing and queries

void CSpielAnsicht::initialisiere()
{
  mpEngine->initialisiere();
  mpEngine->berechneGesamtListen();
}

void CSpielAnsicht::zeigeDich()
{
  if (mpEngine)
    mpEngine->malen();
}

void CSpielAnsicht::ZeichenflaecheWurdeNeuFestgelegt()
{
  if (mpEngine)
    mpEngine->setzeZeichenflaeche(getZeichenflaeche().getGrafikObjekt());
}

std::uint32_t CSpielAnsicht::getSimulationsZeit() const
{
  return existiertSimulation() ? getSimulation().getZeitInSchritten() : 0;
}

CMap * CSpielAnsicht::getMap() const { return existiertSimulation() ? getSimulation().getMapConst() : nullptr; }

bool CSpielAnsicht::istGebaeudeUnterCursor() const
{
  CMap * map = getMap();
  return map != nullptr && !map->getFeld(mFeldUnterMaus)->hatKeinGebaeude();
}

IGebaeude & CSpielAnsicht::getGebaeudeUnterCursor() const { return getMap()->getFeld(mFeldUnterMaus)->getGebaeude(); }

CAngestellter * CSpielAnsicht::getAngestelltenUnterCursor() const { return CAngestellter::getAngestellter(mFeldUnterMaus); }

bool CSpielAnsicht::istSchleuseUnterCursor() const
{
  return ASchleusenVerwaltungKlient::existiertSchleusenVerwaltung() &&
         getSchleusenVerwaltung().getSchleuse(mFeldUnterMaus) != nullptr;
}

CSchleuse & CSpielAnsicht::getSchleuseUnterCursor() const { return *getSchleusenVerwaltung().getSchleuse(mFeldUnterMaus); }

bool CSpielAnsicht::istEditierenErlaubt()
{
  if (!CHelfer::istGlobalesFlagGesetzt("Editieren"))
    return false;
  // Unchecked editor commands would change one machine's game only, or let a peer place for free.
  return dynamic_cast<ABefehlsVermittlerNetzwerk *>(ASimulationsBefehl::getInstalliertenBefehlsVermittler()) == nullptr;
}

// ----------------------------------------------------------------------------------------------
// Input dispatch

void CSpielAnsicht::SpielAnsichtFunktionenSetzen()
{
  using S = CSpielAnsicht;
  const std::array<TFunktion, mcAnzahlSpalten> standard{&S::NULLFunktion, &S::NULLFunktion, &S::NULLFunktion,
                                                        &S::NULLFunktion, &S::NULLFunktion,
                                                        &S::WechselInInfoModusAberFensterOffenHalten,
                                                        &S::NULLFunktion, &S::CursorNULLFunktion};
  for (auto & zeile : mSpielAnsichtFunktionen)
    zeile = standard;
  // Only the empty mode sends nothing: the info mode's right button sends the selected staff member.
  mOhneBefehl.fill(false);
  mOhneBefehl[SAM_KeinModus] = true;
  auto setze = [this](int modus, TFunktion druecken, TFunktion loslassen, TFunktion cursor) {
    auto & zeile = mSpielAnsichtFunktionen[static_cast<std::size_t>(modus)];
    if (druecken != nullptr)
      zeile[mcSpalteLinksGedrueckt] = druecken;
    if (loslassen != nullptr)
      zeile[mcSpalteLinksLosgelassen] = loslassen;
    if (cursor != nullptr)
      zeile[mcSpalteCursor] = cursor;
  };
  // The editing flag makes the press tools of the land drag tools.
  const bool editieren = CHelfer::istGlobalesFlagGesetzt("Editieren");
  for (const SLandWerkzeug & werkzeug : getLandWerkzeuge())
    if (werkzeug.einFeldBeimDruecken && !editieren)
      setze(werkzeug.modus, werkzeug.aktion, nullptr, &S::setzeCursorBauflaecheEinFeld);
    else
      setze(werkzeug.modus, &S::AktionAnfangen, werkzeug.aktion, &S::setzeCursorBauflaecheFlaechig);
  setze(SAM_StrasseBauen, &S::AktionAnfangen, &S::StrasseBeenden, &S::CursorWegeBauen);
  setze(SAM_FusswegBauen, &S::AktionAnfangen, &S::FusswegBeenden, &S::CursorWegeBauen);
  setze(SAM_KartenStrasseBauen, &S::AktionAnfangen, &S::KartenStrasseBeenden, &S::CursorWegeBauen);
  setze(SAM_Abreissen, &S::AktionAnfangen, &S::AbreissenBeenden, &S::CursorAbreissen);
  setze(SAM_GebaeudeBauen, nullptr, &S::GebaeudeBauen, &S::CursorGebaeudeBauen);
  setze(SAM_Info, nullptr, &S::SelektiereAngestelltenUrlauberOderGibInfoUebersFeld, nullptr);
  mSpielAnsichtFunktionen[SAM_Info][mcSpalteRechtsLosgelassen] = &S::rechteMaustastenFunktionImInfomodus;
  setze(SAM_Sabotieren, &S::AktionAnfangen, &S::SabotierenBeenden, &S::CursorSabotieren);
  setze(SAM_GebaeudeWeiterBauen, nullptr, &S::GebaeudeWeiterBauen, &S::CursorGebaeudeWeiterBauen);
  setze(SAM_GebaeudeStillegen, nullptr, &S::GebaeudeStillegen, &S::CursorGebaeudeStillegen);
  setze(SAM_GebaeudeStillegenAufheben, nullptr, &S::GebaeudeStillegenAufheben, &S::CursorGebaeudeStillegenAufheben);
  setze(SAM_PreisNiveauHeben, nullptr, &S::PreisNiveauHeben, &S::CursorPreisNiveauHeben);
  setze(SAM_PreisNiveauSenken, nullptr, &S::PreisNiveauSenken, &S::CursorPreisNiveauSenken);
  for (int modus = SAM_WerbungAllgemein; modus <= SAM_WerbungSzene; ++modus)
    setze(modus, nullptr, &S::WerbungMachen, &S::CursorWerbung);
  for (int modus = SAM_HungerErhoehen; modus <= SAM_ErholungErhoehen; ++modus)
    setze(modus, nullptr, &S::BeduerfnisErhoehungMachen, &S::CursorBeduerfnisErhoehung);
  for (int modus = SAM_HungerSenken; modus <= SAM_ErholungSenken; ++modus)
    setze(modus, nullptr, &S::BeduerfnisSenkungMachen, &S::CursorBeduerfnisSenkung);
  setze(SAM_GebaeudeAusspionieren, nullptr, &S::GebaeudeAusspionieren, &S::setzeCursorBauflaecheGrossUeberGebaeude);
  setze(SAM_AngestelltenAusschalten, nullptr, &S::AngestelltenAusschalten, &S::setzeCursorBauflaecheEinFeld);
  setze(SAM_SpionVerjagen, nullptr, &S::SpionVerjagen, &S::setzeCursorBauflaecheEinFeld);
  setze(SAM_WanderbaustelleErrichten, nullptr, &S::WanderbaustelleErrichten, &S::setzeCursorBauflaecheEinFeld);
  setze(SAM_UrlauberVerschrecken, nullptr, &S::UrlauberVerschrecken, &S::setzeCursorBauflaecheGrossUeberGebaeude);
  setze(SAM_SabotageBeheben, nullptr, &S::SabotageBeheben, &S::setzeCursorBauflaecheGrossUeberSabotiertesGebaeude);
  setze(SAM_SchleuseBauen, nullptr, &S::SchleuseBauen, &S::setzeCursorBauflaecheEinFeld);
  setze(SAM_SchleuseSabotieren, nullptr, &S::SchleuseSabotieren, &S::setzeCursorBauflaecheEinFeld);
}

const std::vector<CSpielAnsicht::SLandWerkzeug> & CSpielAnsicht::getLandWerkzeuge()
{
  using S = CSpielAnsicht;
  // In the order of the builder's land page; the buttons' pictures lie in the builder's folder.
  static const std::vector<SLandWerkzeug> werkzeuge = [] {
    std::vector<SLandWerkzeug> liste{
      {SAM_LandHeben, &S::LandHeben, true, "LandHeben", "knopf_baumenue_heben.png", &mcPreisLandHeben, false},
      {SAM_LandSenken, &S::LandSenken, true, "LandSenken", "knopf_baumenue_senken.png", &mcPreisLandSenken, false},
      {SAM_UntergrundZuGras, &S::UntergrundZuGrasAendern, false, "UntergrundZuGrasAendern", "knopf_untergrundgras.png",
       &mcPreisAenderungZuGras, false},
      {SAM_UntergrundZuErde, &S::UntergrundZuErdeAendern, false, "UntergrundZuErdeAendern", "knopf_untergrunderde.png",
       &mcPreisAenderungZuErde, false},
      {SAM_UntergrundZuStrand, &S::UntergrundZuStrandAendern, false, "UntergrundZuStrandAendern",
       "knopf_untergrundstrand.png", &mcPreisAenderungZuStrand, false},
      {SAM_UntergrundZuTopStrand, &S::UntergrundZuTopStrandAendern, false, "UntergrundZuTopStrandAendern",
       "knopf_untergrundtopstrand.png", nullptr, true},
      {SAM_UntergrundZuFels, &S::UntergrundZuFelsAendern, false, "UntergrundZuFelsAendern", "knopf_untergrundfels.png",
       nullptr, true},
      {SAM_BaumPflanzen, &S::BaumPflanzen, false, "BaumPflanzen", "knopf_laubbaeume.png", &mcPreisBaum, false},
      {SAM_PalmePflanzen, &S::PalmePflanzen, false, "PalmePflanzen", "knopf_palmen.png", &mcPreisPalme, false},
      {SAM_BaumEntfernen, &S::BaumEntfernen, false, "BaumEntfernen", "knopf_baeumefaellen.png", &mcPreisAbholzen, false},
      {SAM_BuschPflanzen, &S::BuschPflanzen, false, "BuschPflanzen", "knopf_buesche.png", &mcPreisBusch, true},
    };
    for (SLandWerkzeug & werkzeug : liste)
      werkzeug.bild = "%Ingamemenue%angestellte/bauarbeiter/" + werkzeug.bild;
    return liste;
  }();
  return werkzeuge;
}

TSpielansichtsModus CSpielAnsicht::getModus() { return getSpielZustand().getSpielMenueModus()->getSpielAnsichtsModus(); }

void CSpielAnsicht::rufeAuf(int spalte)
{
  const int modus = static_cast<int>(getModus());
  if (modus < 0 || modus >= mcAnzahlModi)
    return;
  (this->*mSpielAnsichtFunktionen[static_cast<std::size_t>(modus)][static_cast<std::size_t>(spalte)])();
}

CIntvector2D CSpielAnsicht::berechneMapPixel(const CIntvector2D & relativeMausPosition) const
{
  const CSpielZustand & zustand = getSpielZustand();
  return relativeMausPosition * zustand.getZoomfaktorSpielansicht() + zustand.getSpielansichtsPosition();
}

CKoordinate CSpielAnsicht::berechneFeldKoordinaten(const CIntvector2D & relativeMausPosition) const
{
  CMap * map = getMap();
  if (map == nullptr)
    return CKoordinate(0, 0);
  const CIntvector2D pixel = berechneMapPixel(relativeMausPosition);
  const CKoordinate gelaende = map->Pixel2FeldKoordinaten(pixel);
  // The deep sea's tubes stand above their fields and hide what lies behind them.
  const IUrlaubsWelt * welt =
    ASimulationsParameterKlient::existiertSimulationsParameter() ? ASimulationsParameterKlient::getUrlaubsWelt() : nullptr;
  if (welt == nullptr || welt->getTyp() != UW_TiefseeWelt)
    return gelaende;
  return CTiefseeRoehrenTreffer::feldUnter(*map, pixel, gelaende, [](const CKoordinate & feld) {
    return ASchleusenVerwaltungKlient::existiertSchleusenVerwaltung() &&
           ASchleusenVerwaltungKlient::getSchleusenVerwaltung().hatSchleuse(feld);
  });
}

CKoordinate CSpielAnsicht::berechneFeldKoordinaten(const CMausZustand * maus) const
{
  return berechneFeldKoordinaten(maus != nullptr ? maus->getRelativeMausPosition() : mAuswahlMausPosition);
}

void CSpielAnsicht::verarbeiteMausEingabe(CMausZustand * maus)
{
  if (maus == nullptr)
    return;
  // The transitions are read before any handler runs: a handler may start what ends this state. A left
  // press is the map's only when the map took it: the second press of a double click on a window's
  // button stays with the button, also when the window stepped aside and left the map beneath it.
  const bool eigenerDruck = maus->getViewDieEingabeHat() == static_cast<IView *>(this);
  const bool linksGedrueckt = maus->wurdeLinkeMausTasteGedrueckt() && eigenerDruck;
  const bool mitteGedrueckt = maus->wurdeMittlereMausTasteGedrueckt();
  const bool rechtsGedrueckt = maus->wurdeRechteMausTasteGedrueckt();
  const bool doppelKlick = maus->wurdeLinkeMausTasteDoppeltGeklickt() && eigenerDruck;
  const bool linksLosgelassen = maus->wurdeLinkeMausTasteLosgelassen();
  const bool rechtsLosgelassen = maus->wurdeRechteMausTasteLosgelassen();
  mHatMausEingabe = true;
  mSelbstVerarbeitet = true;
  mZeigerUeberDerKarte = true;
  mpCursor->setzeVerdeckt(false);
  folgeDerMaus(maus->getRelativeMausPosition());
  if (linksGedrueckt)
  {
    mLinksHierGedrueckt = true;
    rufeAuf(mcSpalteLinksGedrueckt);
  }
  if (mitteGedrueckt)
    rufeAuf(mcSpalteMitteGedrueckt);
  if (rechtsGedrueckt)
  {
    mRechtsHierGedruecktIm = static_cast<int>(getModus());
    rufeAuf(mcSpalteRechtsGedrueckt);
  }
  if (doppelKlick)
    rufeAuf(mcSpalteDoppelKlick);
  if (linksLosgelassen)
  {
    // A release whose press went to a window is no click on the map: the press on a building's button
    // that chose the tool hides the builder's window, and its release lands here.
    beendeKlick();
  }
  if (rechtsLosgelassen)
    beendeRechtsKlick();
}

void CSpielAnsicht::folgeDerMaus(const CIntvector2D & position)
{
  mAuswahlMausPosition = position;
  mFeldUnterMaus = berechneFeldKoordinaten(mAuswahlMausPosition);
  mAktuelleCursorPosition = CIntvector2D(mFeldUnterMaus);
  rufeAuf(mcSpalteCursor);
  mLetzteCursorPosition = mAktuelleCursorPosition;
}

void CSpielAnsicht::wennAnsichtVerschoben()
{
  if (mZeigerUeberDerKarte)
    folgeDerMaus(mAuswahlMausPosition);
}

void CSpielAnsicht::beendeKlick()
{
  // The field a drag ends on, as the order made of it starts from: what drives the mouse from outside
  // waits for this line rather than for time.
  if (mLinksHierGedrueckt && laeuftAufziehen())
    CLog::info("Spielansicht: Ziehen von " + CKoordinate(mAktionsStart).alsString() + " bis " +
               mFeldUnterMaus.alsString() + " losgelassen");
  if (mLinksHierGedrueckt)
    rufeAuf(mcSpalteLinksLosgelassen);
  mLinksHierGedrueckt = false;
  mAktionsStart = CIntvector2D(-1, -1);
  AktionBeenden();
}

void CSpielAnsicht::beendeRechtsKlick()
{
  const int gedruecktIm = mRechtsHierGedruecktIm;
  mRechtsHierGedruecktIm = -1;
  // A tool placed or ended by a left click, Escape or a window while the right button was held is
  // gone: the release that was to leave it finds the info mode, and a builder who is to go on
  // building there must not hear an order the player never gave.
  if (istWerkzeug(static_cast<int>(getModus())) || gedruecktIm == static_cast<int>(getModus()))
    rufeAuf(mcSpalteRechtsLosgelassen);
}

void CSpielAnsicht::nachMausEingabe(const CMausZustand & maus)
{
  const bool selbst = mSelbstVerarbeitet;
  mSelbstVerarbeitet = false;
  if (selbst)
    return;
  // A right press here whose release a window took is over.
  if (maus.wurdeRechteMausTasteLosgelassen())
    mRechtsHierGedruecktIm = -1;
  mZeigerUeberDerKarte = false;
  if (!laeuftAufziehen())
  {
    // The preview belongs to the map under the pointer: over a window (its close button, say) or the
    // minimap the map is hidden, and a footprint or a place's word left standing there would speak of
    // a place the pointer has left. A drag's marks stay: they show what the drag holds.
    mpCursor->setzeVerdeckt(true);
    verbergeWegeAngaben();
    // A press here whose release a window took is over.
    if (maus.wurdeLinkeMausTasteLosgelassen())
      mLinksHierGedrueckt = false;
    return;
  }
  // The pointer of a drag begun on the map is over a view above it (the minimap, a window): the map is
  // hidden there, so the drag shows nothing to do, and letting go there does nothing and says so.
  // Back on the map, the drag goes on where the pointer is.
  mpCursor->setzeAktiv(false);
  verbergeWegeAngaben();
  if (!maus.wurdeLinkeMausTasteLosgelassen())
    return;
  CLog::info("Spielansicht: Ziehen ausserhalb der Karte losgelassen, abgebrochen");
  zeigeHinweis(L"Abgebrochen: au\u00DFerhalb der Karte losgelassen", mAuswahlMausPosition, mcFarbeAblehnung);
  mLinksHierGedrueckt = false;
  beendeKlick();
}

void CSpielAnsicht::WechselInInfoModus() { getSpielZustand().setSpielAnsichtsModus(SAM_Info, nullptr); }

void CSpielAnsicht::WechselInInfoModusAberFensterOffenHalten()
{
  // The press of a click or drag begun in the tool belongs to it: its release is no click in the info
  // mode, and a dragged area ends with the tool.
  mLinksHierGedrueckt = false;
  mAktionsStart = CIntvector2D(-1, -1);
  AktionBeenden();
  if (getModus() != SAM_Info)
    CLog::info("Spielansicht: Werkzeug " + std::to_string(static_cast<int>(getModus())) + " verlassen");
  WechselInInfoModus();
}

bool CSpielAnsicht::verlasseWerkzeug()
{
  if (!istWerkzeug(static_cast<int>(getModus())))
    return false;
  WechselInInfoModusAberFensterOffenHalten();
  return true;
}

std::string CSpielAnsicht::getFunktionsName(TFunktion funktion)
{
  using S = CSpielAnsicht;
  static const std::vector<std::pair<TFunktion, const char *>> namen{
    {&S::NULLFunktion, "NULLFunktion"},
    {&S::WechselInInfoModusAberFensterOffenHalten, "WechselInInfoModusAberFensterOffenHalten"},
    {&S::CursorNULLFunktion, "CursorNULLFunktion"},
    {&S::setzeCursorBauflaecheEinFeld, "setzeCursorBauflaecheEinFeld"},
    {&S::setzeCursorBauflaecheFlaechig, "setzeCursorBauflaecheFlaechig"},
    {&S::CursorWegeBauen, "CursorWegeBauen"},
    {&S::CursorAbreissen, "CursorAbreissen"},
    {&S::CursorSabotieren, "CursorSabotieren"},
    {&S::CursorGebaeudeBauen, "CursorGebaeudeBauen"},
    {&S::CursorGebaeudeWeiterBauen, "CursorGebaeudeWeiterBauen"},
    {&S::CursorGebaeudeStillegen, "CursorGebaeudeStillegen"},
    {&S::CursorGebaeudeStillegenAufheben, "CursorGebaeudeStillegenAufheben"},
    {&S::CursorPreisNiveauHeben, "CursorPreisNiveauHeben"},
    {&S::CursorPreisNiveauSenken, "CursorPreisNiveauSenken"},
    {&S::CursorWerbung, "CursorWerbung"},
    {&S::setzeCursorBauflaecheGrossUeberGebaeude, "setzeCursorBauflaecheGrossUeberGebaeude"},
    {&S::setzeCursorBauflaecheGrossUeberSabotiertesGebaeude, "setzeCursorBauflaecheGrossUeberSabotiertesGebaeude"},
    {&S::CursorBeduerfnisErhoehung, "CursorBeduerfnisErhoehung"},
    {&S::CursorBeduerfnisSenkung, "CursorBeduerfnisSenkung"},
    {&S::AktionAnfangen, "AktionAnfangen"},
    {&S::LandHeben, "LandHeben"},
    {&S::LandSenken, "LandSenken"},
    {&S::UntergrundZuGrasAendern, "UntergrundZuGrasAendern"},
    {&S::UntergrundZuErdeAendern, "UntergrundZuErdeAendern"},
    {&S::UntergrundZuStrandAendern, "UntergrundZuStrandAendern"},
    {&S::UntergrundZuTopStrandAendern, "UntergrundZuTopStrandAendern"},
    {&S::UntergrundZuFelsAendern, "UntergrundZuFelsAendern"},
    {&S::BaumPflanzen, "BaumPflanzen"},
    {&S::PalmePflanzen, "PalmePflanzen"},
    {&S::BuschPflanzen, "BuschPflanzen"},
    {&S::BaumEntfernen, "BaumEntfernen"},
    {&S::StrasseBeenden, "StrasseBeenden"},
    {&S::FusswegBeenden, "FusswegBeenden"},
    {&S::KartenStrasseBeenden, "KartenStrasseBeenden"},
    {&S::GebaeudeBauen, "GebaeudeBauen"},
    {&S::BeduerfnisErhoehungMachen, "BeduerfnisErhoehungMachen"},
    {&S::BeduerfnisSenkungMachen, "BeduerfnisSenkungMachen"},
    {&S::SchleuseBauen, "SchleuseBauen"},
    {&S::AbreissenBeenden, "AbreissenBeenden"},
    {&S::SabotierenBeenden, "SabotierenBeenden"},
    {&S::GebaeudeWeiterBauen, "GebaeudeWeiterBauen"},
    {&S::GebaeudeStillegen, "GebaeudeStillegen"},
    {&S::GebaeudeStillegenAufheben, "GebaeudeStillegenAufheben"},
    {&S::PreisNiveauHeben, "PreisNiveauHeben"},
    {&S::PreisNiveauSenken, "PreisNiveauSenken"},
    {&S::WerbungMachen, "WerbungMachen"},
    {&S::GebaeudeAusspionieren, "GebaeudeAusspionieren"},
    {&S::AngestelltenAusschalten, "AngestelltenAusschalten"},
    {&S::SpionVerjagen, "SpionVerjagen"},
    {&S::WanderbaustelleErrichten, "WanderbaustelleErrichten"},
    {&S::UrlauberVerschrecken, "UrlauberVerschrecken"},
    {&S::SabotageBeheben, "SabotageBeheben"},
    {&S::SchleuseSabotieren, "SchleuseSabotieren"},
    {&S::SelektiereAngestelltenUrlauberOderGibInfoUebersFeld, "SelektiereAngestelltenUrlauberOderGibInfoUebersFeld"},
    {&S::rechteMaustastenFunktionImInfomodus, "rechteMaustastenFunktionImInfomodus"},
  };
  for (const auto & [f, name] : namen)
    if (f == funktion)
      return name;
  return "?";
}

// ----------------------------------------------------------------------------------------------
// Cursor functions

void CSpielAnsicht::CursorNULLFunktion()
{
  setToolTip("");
  mpCursor->setzeAktiv(false);
}

// The cursor functions' common start: the cursor shows, and the field under the selection point.
CMap * CSpielAnsicht::aktiviereCursorUeberFeld(CKoordinate & feld)
{
  feld = berechneFeldKoordinaten(mAuswahlMausPosition);
  mpCursor->setzeAktiv(true);
  return getMap();
}

void CSpielAnsicht::setzeCursorBauflaecheEinFeld()
{
  CKoordinate feld;
  CMap * map = aktiviereCursorUeberFeld(feld);
  if (map == nullptr)
    return;
  mpCursor->setzeBauFlaeche(CBauFlaeche(map, mStandardFeld, 1, 1));
  mpCursor->setzeBauFlaeche(CBauFlaeche(map, feld, 1, 1));
}

void CSpielAnsicht::setzeCursorBauflaecheFlaechig()
{
  CKoordinate feld;
  CMap * map = aktiviereCursorUeberFeld(feld);
  if (map == nullptr)
    return;
  if (laeuftAufziehen())
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, feld, CKoordinate(mAktionsStart)));
  else
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, feld, 1, 1));
}

void CSpielAnsicht::CursorWegeBauen()
{
  CMap * map = getMap();
  mpCursor->setzeAktiv(true);
  if (map == nullptr)
    return;
  if (laeuftAufziehen())
  {
    const CBauFlaeche flaeche(map, mFeldUnterMaus, CKoordinate(mAktionsStart));
    mpCursor->setzeBauFlaeche(flaeche);
    mpCursor->mAnfangsFeld = CKoordinate(mAktionsStart);
    mpCursor->mEndFeld = mFeldUnterMaus;
    mEreignisAenderungBauflaeche.feuern(flaeche);
    zeigeWegeAngaben(flaeche);
    return;
  }
  const CBauFlaeche flaeche(map, mFeldUnterMaus, 1, 1);
  mpCursor->setzeBauFlaeche(flaeche);
  mpCursor->mAnfangsFeld = mFeldUnterMaus;
  mpCursor->mEndFeld = mFeldUnterMaus;
  mEreignisAenderungBauflaeche.feuern(flaeche);
}

template <class FTest>
void CSpielAnsicht::setzeCursorGebaeudeOderAufziehen(FTest test)
{
  CKoordinate feld;
  CMap * map = aktiviereCursorUeberFeld(feld);
  if (map == nullptr)
    return;
  if (laeuftAufziehen())
  {
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, feld, CKoordinate(mAktionsStart)));
    return;
  }
  const IGebaeude & gebaeude = map->getFeld(feld)->getGebaeude();
  if (!gebaeude.istNullGebaeude() && test(gebaeude))
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, gebaeude));
  else
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, feld, 1, 1));
}

void CSpielAnsicht::CursorAbreissen()
{
  setzeCursorGebaeudeOderAufziehen([](const IGebaeude &) { return true; });
}

void CSpielAnsicht::CursorSabotieren()
{
  setzeCursorGebaeudeOderAufziehen([](const IGebaeude &) { return true; });
}

void CSpielAnsicht::CursorPreisNiveauHeben()
{
  setzeCursorGebaeudeOderAufziehen([](const IGebaeude &) { return true; });
}

void CSpielAnsicht::CursorPreisNiveauSenken()
{
  setzeCursorGebaeudeOderAufziehen([](const IGebaeude &) { return true; });
}

void CSpielAnsicht::CursorWerbung()
{
  setzeCursorGebaeudeOderAufziehen([](const IGebaeude &) { return true; });
}

void CSpielAnsicht::CursorGebaeudeStillegen()
{
  setzeCursorGebaeudeOderAufziehen([](const IGebaeude & g) { return !g.istStillgelegt(); });
}

void CSpielAnsicht::CursorGebaeudeStillegenAufheben()
{
  setzeCursorGebaeudeOderAufziehen([](const IGebaeude & g) { return g.istStillgelegt(); });
}

void CSpielAnsicht::CursorGebaeudeWeiterBauen()
{
  setzeCursorGebaeudeOderAufziehen([](const IGebaeude & g) { return g.getGebaeudeTyp().istBaustelle(); });
}

void CSpielAnsicht::setzeCursorBauflaecheGrossUeberGebaeude()
{
  CKoordinate feld;
  CMap * map = aktiviereCursorUeberFeld(feld);
  if (map == nullptr)
    return;
  const IGebaeude & gebaeude = map->getFeld(feld)->getGebaeude();
  if (!gebaeude.istNullGebaeude())
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, gebaeude));
  else
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, feld, 1, 1));
}

void CSpielAnsicht::setzeCursorBauflaecheGrossUeberSabotiertesGebaeude()
{
  CKoordinate feld;
  CMap * map = aktiviereCursorUeberFeld(feld);
  if (map == nullptr)
    return;
  const IGebaeude & gebaeude = map->getFeld(feld)->getGebaeude();
  if (!gebaeude.istNullGebaeude() && gebaeude.istSabotiert())
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, gebaeude));
  else
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, feld, 1, 1));
}

void CSpielAnsicht::CursorBeduerfnisErhoehung()
{
  CMap * map = getMap();
  const CKoordinate feld = berechneFeldKoordinaten(mAuswahlMausPosition);
  mpCursor->setzeAktiv(true);
  if (map != nullptr)
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, feld, 1, 1));
}

void CSpielAnsicht::CursorBeduerfnisSenkung() { CursorBeduerfnisErhoehung(); }

void CSpielAnsicht::CursorGebaeudeBauen()
{
  const CGebaeudeTyp & typ = getSpielZustand().getAktuellerGebaeudeTyp();
  if (typ.istNullGebaeudeTyp())
  {
    mpCursor->setzeAktiv(false);
    return;
  }
  mpCursor->setzeAktiv(true);
  CMap * map = ASimulationsKlientExtern::getMapConst();
  if (map == nullptr)
    return;
  const CBauFlaeche flaeche(map, berechneFeldKoordinaten(mAuswahlMausPosition), typ);
  mpCursor->setzeBauFlaeche(flaeche);
  mEreignisAenderungBauflaeche.feuern(flaeche);
  zeigeBauplatzAngaben(flaeche, typ);
}

void CSpielAnsicht::zeigeBauplatzAngaben(const CBauFlaeche & flaeche, const CGebaeudeTyp & typ)
{
  // A park's attraction is refused anywhere outside the parks, whoever builds it: said before it is
  // ordered, with the way to the nearest park, or the player searches the darkened map for it.
  if (CSimulationsBefehlBauarbeiterBautHaus::brauchtNationalpark(typ) && !CHelfer::istGlobalesFlagGesetzt("Editieren"))
  {
    const std::wstring park = sageWoDerNationalparkLiegt(flaeche, true);
    if (!park.empty())
    {
      zeigeBauplatzText(CUText(typ.getName()).getText() + L": " +
                        CUText(CSimulationsBefehlBauarbeiterBautHaus::mcNurImNationalpark).getText() + park);
      return;
    }
  }
  // Where guests go, a place no guest could walk to says so before it is ordered, by the same answer
  // the notice and the building's window give once it stands.
  std::optional<bool> erreichbar;
  const ISpieler * besitzer = nullptr;
  if (typ.istHotel() || typ.istAttraktion())
    if (const CBauarbeiter * bauarbeiter = getSelektierten<CBauarbeiter>())
      if ((besitzer = bauarbeiter->getArbeitgeberConst()) != nullptr)
        erreichbar = CUrlauber::istBauplatzFuerGaesteErreichbar(besitzer, flaeche);
  if (!erreichbar.has_value() || *erreichbar)
  {
    if (mpBauplatzAngaben != nullptr)
      mpBauplatzAngaben->setSichtbar(false);
    zeigeAnschlussMarke(CKoordinate(-1000, -1000));
    return;
  }
  // Why, and where the nearest place beside the guests' network lies, marked as for a path.
  CKoordinate naechstes(-1000, -1000);
  const char * grund = CUrlauber::warumBauplatzUnerreichbar(besitzer, flaeche, &naechstes);
  std::wstring text = CUText(typ.getName()).getText() + L": " + CUText(CUrlauber::mcHotelUnerreichbar).getText();
  if (grund != nullptr)
    text = CUText(typ.getName()).getText() + L": Kein Gast kann es erreichen. " + CUText(grund).getText();
  // Beside another player's office the paths look like the player's own, and a newcomer takes the
  // office he sees first for his: he must learn whose paths they are, or he tries there for ever.
  if (const ISpieler * fremder = getSpielerDessenGaesteHinkommen(besitzer, flaeche))
    text = CUText(typ.getName()).getText() + L": Kein Gast kann es erreichen. Der Fu\u00DFweg hier f\u00FChrt zum B\u00FCro von " +
           CHelfer::string2wstring(fremder->getNamen()) +
           L", nicht zu Ihrem: Ihre G\u00E4ste kommen an Ihrem eigenen B\u00FCro an";
  if (naechstes.getSpalte() > -1000)
    text += L". Der n\u00E4chste Platz am Wegenetz liegt " +
            std::to_wstring(CGaesteErreichbarkeit::getSchritte(naechstes, flaeche.getFeldKoordinate())) +
            L" Felder entfernt (markiert)";
  zeigeAnschlussMarke(naechstes);
  zeigeBauplatzText(text);
}

void CSpielAnsicht::zeigeBauplatzText(const std::wstring & text)
{
  zeigeZeigerWort(mpBauplatzAngaben, text, 0xFFFF6060u);
}

std::wstring CSpielAnsicht::getRichtungAufDemSchirm(const CKoordinate & von, const CKoordinate & nach)
{
  // A step along the columns is half a field's width on screen, one along the rows half its height.
  const double x = (nach.getSpalte() - von.getSpalte()) * (KFeld::mcFeldBreite / 2.0);
  const double y = (nach.getZeile() - von.getZeile()) * (KFeld::mcFeldHoehe / 2.0);
  // Within a sixteenth of a turn of an axis the way runs along it, otherwise between two.
  constexpr double cSteil = 2.414;
  const std::wstring waagerecht = std::abs(y) > cSteil * std::abs(x) ? L"" : x < 0 ? L"links" : L"rechts";
  const std::wstring senkrecht = std::abs(x) > cSteil * std::abs(y) ? L"" : y < 0 ? L"oben" : L"unten";
  return waagerecht.empty() || senkrecht.empty() ? waagerecht + senkrecht : waagerecht + L" " + senkrecht;
}

std::wstring CSpielAnsicht::sageWoDerNationalparkLiegt(const CBauFlaeche & flaeche, bool markieren)
{
  bool drinnen = false, draussen = false;
  for (CBauFlaechenIterator feld = flaeche.getIterator(); !feld.istFertig(); feld.Weiter())
    (ASpieler::istKoordinateImEinzugsgebietDerNationalParkTuerme(feld.getKoordinate()) ? drinnen : draussen) = true;
  if (!draussen)
    return {};
  if (ASpieler::getNationalParkTurmListe().empty())
  {
    zeigeAnschlussMarke(CKoordinate(-1000, -1000));
    return L". Auf dieser Karte gibt es keinen Nationalpark";
  }
  CKoordinate naechstes(-1000, -1000);
  if (drinnen || !ASpieler::findeNaechstesFeldImNationalPark(flaeche.getFeldKoordinate(), getMap(), naechstes))
  {
    zeigeAnschlussMarke(CKoordinate(-1000, -1000));
    return drinnen ? L". Der Platz ragt \u00FCber den Rand des Nationalparks" : std::wstring();
  }
  zeigeAnschlussMarke(markieren ? naechstes : CKoordinate(-1000, -1000), L"Nationalpark");
  return L". Der n\u00E4chste Nationalpark liegt " +
         std::to_wstring(CGaesteErreichbarkeit::getSchritte(naechstes, flaeche.getFeldKoordinate())) + L" Felder entfernt, " +
         getRichtungAufDemSchirm(flaeche.getFeldKoordinate(), naechstes) + (markieren ? L" (markiert)" : L"");
}

CIntvector2D CSpielAnsicht::getOrtNebenDemZeiger(int hoehe) const
{
  // Right of the pointer's picture, which stands a twentieth of the screen wide from its hot spot
  // (the main view's pointer): begun under it, a word loses its first letters. Below the pointer
  // first, left of it where the view ends before the word would, above it where the word would lie
  // over the network's mark it speaks of; always inside the view.
  const int x = mAuswahlMausPosition.getX(), y = mAuswahlMausPosition.getY();
  const int rechts = x + ProzentToPixel(5.0f, getBreite()), links = x - mcHinweisBreite;
  // Clear of the field the pointer is on, which reaches further up and down than the pointer's
  // picture: the words would hide what they speak of.
  int feldOben = y, feldUnten = y;
  getSchirmSpanneVonFeld(mFeldUnterMaus, feldOben, feldUnten);
  const int unten = std::max(y + 24, feldUnten), oben = std::min(y - 24, feldOben) - hoehe;
  // The map ends where the status bar's band begins: words below that line would stand on its text.
  const int kartenUnten = getKartenUnterkante();
  const bool markeSichtbar = mpAnschlussMarke != nullptr && mpAnschlussMarke->istSichtbar();
  const CRechteck marke = markeSichtbar ? CRechteck(mpAnschlussMarke->getPosition().getX(), mpAnschlussMarke->getPosition().getY(),
                                                    mpAnschlussMarke->getBreite(), mpAnschlussMarke->getHoehe())
                                        : CRechteck(-1, -1, 0, 0);
  const auto passt = [&](int px, int py) { return px >= 0 && py >= 0 && px + mcHinweisBreite <= getBreite() && py + hoehe <= kartenUnten; };
  const auto frei = [&](int px, int py) {
    return !markeSichtbar || px >= marke.getPositionX() + marke.getBreite() || marke.getPositionX() >= px + mcHinweisBreite ||
           py >= marke.getPositionY() + marke.getHoehe() || marke.getPositionY() >= py + hoehe;
  };
  // A view too narrow for the word on either side takes it as far right as it goes.
  const int eng = std::clamp(rechts, 0, std::max(0, getBreite() - mcHinweisBreite));
  const CIntvector2D orte[] = {{rechts, unten}, {links, unten}, {rechts, oben}, {links, oben}, {eng, unten}, {eng, oben}};
  for (const bool auchUeberDerMarke : {false, true})
    for (const CIntvector2D & ort : orte)
      if (passt(ort.getX(), ort.getY()) && (auchUeberDerMarke || frei(ort.getX(), ort.getY())))
        return ort;
  return {eng, std::clamp(unten, 0, std::max(0, kartenUnten - hoehe))};
}

int CSpielAnsicht::getKartenUnterkante() const
{
  const CRechteck band =
    ProzentToPixel(CRechteckeVerzeichnis().getRechteck("InterfaceHintergrund"), getBreite(), getHoehe());
  return band.getHoehe() > 0 && band.getPositionY() > 0 ? std::min(getHoehe(), band.getPositionY()) : getHoehe();
}

void CSpielAnsicht::getSchirmSpanneVonFeld(const CKoordinate & feld, int & oben, int & unten) const
{
  CIntvector2D mitte;
  const CMap * map = getMap();
  if (map == nullptr || feld.getSpalte() <= -1000)
    return;
  getSchirmOrtVonFeld(feld, mitte);
  // The flat diamond, lifted by its highest corner (25 pixels a step): as drawn, whatever the slope.
  int hoechste = 0;
  for (const CKoordinate & ecke : {feld, feld + CKoordinate(1, 0), feld + CKoordinate(-1, 0), feld + CKoordinate(0, 1),
                                   feld + CKoordinate(0, -1)})
    hoechste = std::max(hoechste, static_cast<int>(map->getHoehe(ecke)));
  const float zoom = std::max(getSpielZustand().getZoomfaktorSpielansicht(), 0.01f);
  oben = std::min(oben, mitte.getY() - static_cast<int>(static_cast<float>(KFeld::mcFeldHoehe / 2 + 25 * hoechste) / zoom) - 1);
  unten = std::max(unten, mitte.getY() + static_cast<int>(static_cast<float>(KFeld::mcFeldHoehe / 2) / zoom) + 1);
}

std::uint32_t CSpielAnsicht::buendigZumZeiger(const CIntvector2D & ort) const
{
  constexpr std::uint32_t cRechtsbuendig = 0x02u;
  return ort.getX() < mAuswahlMausPosition.getX() ? cRechtsbuendig : 0u;
}

const ISpieler * CSpielAnsicht::getSpielerDessenGaesteHinkommen(const ISpieler * besitzer, const CBauFlaeche & flaeche)
{
  for (const ISpieler * anderer : ASpieler::getSpielerListe())
    if (anderer != nullptr && anderer != besitzer &&
        CUrlauber::istBauplatzFuerGaesteErreichbar(anderer, flaeche).value_or(false))
      return anderer;
  return nullptr;
}

// ----------------------------------------------------------------------------------------------
// What a dragged road or path costs

void CSpielAnsicht::zeigeWegeAngaben(const CBauFlaeche & flaeche)
{
  unsigned int art = mcSA_Fussweg;
  std::wstring name = L"Fu\u00DFweg";
  if (getModus() == SAM_StrasseBauen || getModus() == SAM_KartenStrasseBauen)
  {
    art = getModus() == SAM_StrasseBauen ? mcSA_SpielerStrasse : mcSA_KartenStrasse;
    name = L"Stra\u00DFe";
  }
  CBauarbeiter * bauarbeiter = getSelektierten<CBauarbeiter>();
  CMap * map = getMap();
  if (bauarbeiter == nullptr || map == nullptr)
    return;
  CSimulationsBefehlBauarbeiterBautWeg befehl(mAktionsStart, mFeldUnterMaus, static_cast<unsigned char>(art), bauarbeiter);
  const bool baubar = befehl.istAusfuehrbar();
  bool anschluss = false;
  CKoordinate naechstes(-1000, -1000);
  if (art == mcSA_Fussweg)
  {
    // Guests walk the footpaths from an office: a path joins only where a field it lays or keeps
    // meets what they reach there, edge to edge (a car road it crosses stays a car road). While the player has no office nothing is said.
    const ISpieler * arbeitgeber = bauarbeiter->getArbeitgeberConst();
    const std::optional<bool> amNetz =
      arbeitgeber != nullptr ? CUrlauber::istWegAmGaesteNetz(*arbeitgeber, befehl.getWegFelder(), &naechstes)
                             : std::nullopt;
    anschluss = !amNetz.has_value() || *amNetz;
    if (anschluss)
      naechstes = CKoordinate(-1000, -1000);
  }
  else
  {
    // A road joins the roads when one of its fields, or a field beside them, has a road or path already.
    CBauFlaeche umgebung(flaeche);
    umgebung.RundherumErweitern(1);
    CBauFlaechenIterator feld = umgebung.getIterator();
    for (feld.Anfang(); !anschluss && !feld.istFertig(); feld.Weiter())
      anschluss = feld.getElement() != nullptr && feld.getElement()->hatStrasse();
  }
  std::wstring text = name + L": " + Int2Geld(befehl.getPreis());
  if (!baubar)
  {
    const char * warum = befehl.warumNichtBaubar();
    text += L" \u2013 nicht baubar" + (warum != nullptr ? L": " + CHelfer::string2wstring(warum) : std::wstring());
  }
  else if (!anschluss)
    text += L" \u2013 ohne Anschluss an das Wegenetz";
  std::wstring weitere = CTiefseeRoehrenHinweis::fuerWeg(art);
  // Where the guests' network is nearest, in words and marked on the map.
  if (baubar && !anschluss && naechstes.getSpalte() > -1000)
    weitere = L"G\u00E4ste gehen nur auf Fu\u00DFwegen, die mit dem B\u00FCro verbunden sind; der n\u00E4chste liegt " +
             std::to_wstring(CGaesteErreichbarkeit::getSchritte(naechstes, mFeldUnterMaus)) + L" Felder entfernt (markiert)." +
             (weitere.empty() ? std::wstring() : L"\n" + weitere);
  zeigeAnschlussMarke(naechstes);
  // The price and the second lines (the tube's, the way to the network) below it, in one box.
  zeigeZeigerWort(mpWegeAngaben, weitere.empty() ? text : text + L"\n" + weitere,
                  baubar && anschluss ? 0xFFFFFFFFu : 0xFFFF6060u);
}

void CSpielAnsicht::zeigeZeigerWort(CTextFeld *& feld, const std::wstring & text, std::uint32_t farbe)
{
  // Over a dark ground that keeps them legible on the reef, the sand and the buildings, in the size
  // of one line of the price; the box as high as its lines, so that a short word leaves no empty line
  // and a long reason is not cut. A text field draws where it was made: one that moves is made anew.
  const std::uint32_t groesse = 3 * mcStandardSchriftgroesse / 2;
  constexpr std::uint32_t cUmbruch = 0x10u;
  const int hoehe =
    std::max(messeTextHoehe(text, mcHinweisBreite, groesse, cUmbruch), static_cast<int>(groesse)) + mcHinweisRand;
  const CIntvector2D ort = getOrtNebenDemZeiger(hoehe);
  stelleTextFeldHin(feld, CRechteck(ort.getX(), ort.getY(), mcHinweisBreite, hoehe), farbe);
  // Left of the pointer the lines end at its side of the box: a short price at the box's other side
  // would stand a box's width away from what it prices.
  feld->setTextFormat(cUmbruch | buendigZumZeiger(ort));
  feld->setTextGroesse(groesse);
  feld->setHintergrundFarbe(mcZeigerWortGrund);
  feld->setTextFarbe(farbe);
  feld->setText(text);
  feld->setSichtbar(true);
}

void CSpielAnsicht::zeigeAnschlussMarke(const CKoordinate & feld, const std::wstring & name)
{
  CIntvector2D ort;
  if (feld.getSpalte() <= -1000 || getMap() == nullptr)
  {
    if (mpAnschlussMarke != nullptr)
      mpAnschlussMarke->setSichtbar(false);
    return;
  }
  // Above the field, so that the arrow points down at it; a field off the screen is marked at the
  // view's edge, the arrow pointing its way.
  const bool aufDemSchirm = getSchirmOrtVonFeld(feld, ort);
  const int breite = 8 * mcStandardSchriftgroesse, hoehe = 2 * mcStandardSchriftgroesse;
  std::wstring pfeil = L"\u2193";
  if (!aufDemSchirm)
    pfeil = ort.getX() < 0 ? L"\u2190" : ort.getX() >= getBreite() ? L"\u2192" : ort.getY() < 0 ? L"\u2191" : L"\u2193";
  const CIntvector2D links(std::clamp(ort.getX() - breite / 2, 0, std::max(0, getBreite() - breite)),
                           std::clamp(ort.getY() - hoehe, 0, std::max(0, getHoehe() - hoehe)));
  if (stelleTextFeldHin(mpAnschlussMarke, CRechteck(links.getX(), links.getY(), breite, hoehe), 0xFF40E0FFu))
  {
    mpAnschlussMarke->setTextFormat(0x20);
    mpAnschlussMarke->setHintergrundFarbe(mcZeigerWortGrund);
  }
  mpAnschlussMarke->setText(name + L" " + pfeil);
  mpAnschlussMarke->setSichtbar(true);
}

bool CSpielAnsicht::stelleTextFeldHin(CTextFeld *& feld, const CRechteck & platz, std::uint32_t farbe)
{
  const CIntvector2D ort(platz.getPositionX(), platz.getPositionY());
  if (feld != nullptr && (feld->getPosition() != ort || feld->getHoehe() != platz.getHoehe()))
  {
    entferne(feld);
    feld = nullptr;
  }
  if (feld != nullptr)
    return false;
  feld = new CTextFeld(platz, farbe, 0);
  fuegeZu(feld);
  return true;
}

void CSpielAnsicht::verbergeWegeAngaben()
{
  if (mpBauplatzAngaben != nullptr)
    mpBauplatzAngaben->setSichtbar(false);
  if (mpWegeAngaben != nullptr)
    mpWegeAngaben->setSichtbar(false);
  if (mpAnschlussMarke != nullptr)
    mpAnschlussMarke->setSichtbar(false);
}

// ----------------------------------------------------------------------------------------------
// Selection and picking

void CSpielAnsicht::SelektiereAngestelltenUrlauberOderGibInfoUebersFeld()
{
  selektiereAngestelltenOderUrlauber();
  CSpielZustand & zustand = getSpielZustand();
  if (zustand.getSelektierterAngestellter() == nullptr && zustand.getSelektierterUrlauber() == nullptr &&
      sucheUndSelektiereNaechstGelegenesGebaeude() == nullptr)
    InfoUeberFeld();
}

void CSpielAnsicht::selektiereAngestelltenOderUrlauber()
{
  CSpielZustand & zustand = getSpielZustand();
  if (CAngestellter * angestellter = sucheNaechstGelegenenAngestellten())
  {
    if (angestellter != zustand.getSelektierterAngestellter())
      selektiereDiesenAngestellten(angestellter);
    return;
  }
  if (CUrlauber * urlauber = sucheNaechstGelegenenUrlauber())
    selektiereDiesenUrlauber(urlauber);
  else
    zustand.schliesseOffenesMenue();
}

CFloatVektor2D CSpielAnsicht::getMausPositionAufDerMap() const
{
  return CFloatVektor2D(berechneMapPixel(mAuswahlMausPosition));
}

CFloatVektor2D CSpielAnsicht::berechneMapPositionDerMotionMitHoehe(const CMotion * motion) const
{
  const CMapIterator & iterator = motion->getMapIterator();
  const CFloatVektor2D inFeld = motion->getPositionInFeld();
  const CFloatVektor2D referenz = motion->getReferenzPunkt();
  // The height is in map pixels like the rest; the zoom only scales what reaches the screen.
  const float x =
    static_cast<float>(iterator.getAbsoluteSpalte() - 1) * gcSpielAnsichtFeldHalbeBreite + inFeld.getX() + referenz.getX();
  const float y = static_cast<float>(iterator.getAbsoluteZeile() - 1) * gcSpielAnsichtFeldHalbeHoehe + inFeld.getY() +
                  referenz.getY() - iterator.getHoeheFeldMitte() * mcHoehenStufe;
  return CFloatVektor2D(x, y);
}

CAngestellter * CSpielAnsicht::sucheNaechstGelegenenAngestellten()
{
  CMobilZeichner * zeichner = mpEngine ? mpEngine->getMobilZeichner() : nullptr;
  if (zeichner == nullptr || !existiertLokalerSpieler())
    return nullptr;
  const CAngestelltenPool * pool = static_cast<ISpieler &>(getLokalerSpieler()).getAngestelltenPool();
  if (pool == nullptr)
    return nullptr;
  const CFloatVektor2D maus = getMausPositionAufDerMap();
  float bester = mcMaximalerAbstandBeimSelektieren * mcMaximalerAbstandBeimSelektieren;
  CAngestellter * ergebnis = nullptr;
  for (CAngestellter * angestellter : pool->getAlleAngestellten())
  {
    if (angestellter == nullptr || !zeichner->hatMotionDaten(angestellter))
      continue;
    const CMotion * motion = zeichner->getMotionDaten(angestellter).getErsteMotion();
    if (motion == nullptr)
      continue;
    const float abstand = maus.AbstandQAD(berechneMapPositionDerMotionMitHoehe(motion));
    if (abstand < bester && !angestellter->istAusserGefechtGesetzt())
    {
      bester = abstand;
      ergebnis = angestellter;
    }
  }
  return ergebnis;
}

CUrlauber * CSpielAnsicht::sucheNaechstGelegenenUrlauber()
{
  CMobilZeichner * zeichner = mpEngine ? mpEngine->getMobilZeichner() : nullptr;
  CUrlauberVersatzVerwaltung * versaetze = mpEngine ? mpEngine->getUrlauberVersatzVerwaltung() : nullptr;
  if (zeichner == nullptr || !existiertSimulation())
    return nullptr;
  const CFloatVektor2D maus = getMausPositionAufDerMap();
  float bester = mcMaximalerAbstandBeimSelektieren * mcMaximalerAbstandBeimSelektieren;
  CUrlauber * ergebnis = nullptr;
  for (CUrlauber * urlauber : getUrlauberListe())
  {
    if (urlauber == nullptr || urlauber->istWartend() || urlauber->istAusgesetzt() ||
        !zeichner->hatMotionDaten(urlauber))
      continue;
    const CMotion * motion = zeichner->getMotionDaten(urlauber).getErsteMotion();
    if (motion == nullptr)
      continue;
    CFloatVektor2D position = berechneMapPositionDerMotionMitHoehe(motion);
    if (versaetze != nullptr && urlauber->getEffektivesAussehen().getName() != urlauber->getKfzAussehen().getName())
      position += versaetze->getVersatz(urlauber).mVersatz;
    const float abstand = maus.AbstandQAD(position);
    if (abstand < bester)
    {
      bester = abstand;
      ergebnis = urlauber;
    }
  }
  return ergebnis;
}

IGebaeude * CSpielAnsicht::sucheUndSelektiereNaechstGelegenesGebaeude()
{
  CMap * map = getMap();
  if (map == nullptr)
    return nullptr;
  CFeld * feld = map->getFeld(mFeldUnterMaus);
  IGebaeude * gebaeude = feld->hatKeinGebaeude() ? sucheGebaeudeUnterDemZeiger() : &feld->getGebaeude();
  if (gebaeude == nullptr)
    return nullptr;
  selektiereDiesesGebaeude(gebaeude);
  return gebaeude;
}

IGebaeude * CSpielAnsicht::sucheGebaeudeUnterDemZeiger()
{
  // A building's body rises above its ground plate: a pointer over the body stands over fields
  // behind it. Straight down the screen from the pointer lies the plate of the building the player
  // sees there; it is his if the pointer lies inside the building's picture as it is drawn (its left
  // edge on the anchor field, its reference line the depth of the plate above its bottom edge).
  CMap * map = getMap();
  CGebaeudeZeichner * zeichner = nullptr;
  if (mpEngine)
    for (const auto & z : mpEngine->getZeichnerListe())
      if (auto * g = dynamic_cast<CGebaeudeZeichner *>(z.get()))
        zeichner = g;
  if (map == nullptr || zeichner == nullptr)
    return nullptr;
  const CIntvector2D zeiger = berechneMapPixel(mAuswahlMausPosition);
  constexpr int cSchritt = 11;
  constexpr int cHoechsteGrafik = 600;
  for (int dy = cSchritt; dy <= cHoechsteGrafik; dy += cSchritt)
  {
    const CKoordinate k = map->Pixel2FeldKoordinaten(zeiger + CIntvector2D(0, dy));
    if (!map->getConstIterator(k).istTeilDerMap())
      return nullptr;
    CFeld * feld = map->getFeld(k);
    if (feld->hatKeinGebaeude())
      continue;
    IGebaeude & gebaeude = feld->getGebaeude();
    const IAufsteller * grund = zeichner->getTypGrafik(gebaeude.getGebaeudeTyp()).getGrundAufsteller();
    const IGrafikObjekt * bild = grund != nullptr ? grund->getGrafik() : nullptr;
    if (bild == nullptr)
      return nullptr;
    const CKoordinate & anker = gebaeude.getKoordinate();
    const CIntvector2D flach = anker.getAlsAbsolutePixelKoordinateFlach();
    const int boden = flach.getY() -
                      static_cast<int>(static_cast<float>(map->getConstIterator(anker).getMinHoehe()) * mcHoehenStufe) +
                      gebaeude.getGebaeudeTyp().getAusdehnungSO() * static_cast<int>(gcSpielAnsichtFeldHalbeHoehe);
    const int oben = boden - bild->getOriginalHoehe();
    const bool drin = zeiger.getX() >= flach.getX() && zeiger.getX() < flach.getX() + bild->getOriginalBreite() &&
                      zeiger.getY() >= oben && zeiger.getY() < boden;
    return drin ? &gebaeude : nullptr;
  }
  return nullptr;
}

void CSpielAnsicht::spieleSound(const std::string & name)
{
  if (ISoundEngine * sound = CTonEngine::Sound())
    sound->playSound(name);
}

void CSpielAnsicht::selektiereDiesenAngestellten(CAngestellter * angestellter)
{
  spieleSound(angestellter->getAngeklicktWerdenSoundName());
  getSpielZustand().oeffneMenueAngestellter(angestellter);
}

void CSpielAnsicht::selektiereDiesenUrlauber(CUrlauber * urlauber)
{
  spieleSound(urlauber->getAngeklicktWerdenSoundName());
  getSpielZustand().oeffneMenueUrlauberInfo(urlauber);
}

void CSpielAnsicht::selektiereDiesesGebaeude(IGebaeude * gebaeude)
{
  ISpieler * lokal = existiertLokalerSpieler() ? &static_cast<ISpieler &>(getLokalerSpieler()) : nullptr;
  if (gebaeude->istEinsehbarFuer(lokal) || gebaeude->getGebaeudeTyp().istFlughafen())
    getSpielZustand().oeffneMenueGebaeudeInfo(gebaeude);
}

void CSpielAnsicht::InfoUeberFeld()
{
  if (existiertSimulation())
    getSimulation().loeseEreignisAusInfoUeberFeld(CKoordinate(mAuswahlMausPosition), mFeldUnterMaus);
}

void CSpielAnsicht::rechteMaustastenFunktionImInfomodus()
{
  CAngestellter * angestellter = getSpielZustand().getSelektierterAngestellter();
  // Only the first right click after a building order can be the player's way of leaving its tool.
  const bool bauauftragUnterwegs = angestellter != nullptr && istBauauftragUnterwegs(*angestellter);
  mBauauftragFelder.clear();
  CMap * map = getMap();
  if (angestellter == nullptr || map == nullptr || !existiertLokalerSpieler() ||
      angestellter->getArbeitgeber() != &static_cast<ISpieler &>(getLokalerSpieler()))
    return;
  const IGebaeude & gebaeude = map->getFeld(mFeldUnterMaus)->getGebaeude();
  // The kind shows in the name a staff member carries; the actions cast with a test of their own.
  if (angestellter->getName() == "einer von den Bauarbeiter")
  {
    if (bauauftragUnterwegs)
      return;
    if (gebaeude.istBaustelle())
    {
      // He builds there already, most often the site his order just opened: nothing to order.
      const auto * bauarbeiter = dynamic_cast<const CBauarbeiter *>(angestellter);
      const CBaustelle * baustelle = CBaustelle::getBaustelle(mFeldUnterMaus);
      if (bauarbeiter != nullptr && baustelle != nullptr &&
          getBauarbeiterDerBaustelle(*bauarbeiter, *baustelle) == bauarbeiter)
        return;
      GebaeudeWeiterBauen();
      return;
    }
  }
  else if (angestellter->getName() == "einer von den Berater")
  {
    if (!gebaeude.istNullGebaeude())
    {
      WerbungMachen();
      return;
    }
  }
  schickeAngestelltenAnMausposition(angestellter);
}
