#include "simulation/paths/CWegeSystem.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/ASchienenFabrikKlient.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CMobilQueue.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKanteID.h"
#include "simulation/paths/CWegeKanteVerbindung.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/CWegeKnotenID.h"
#include "simulation/paths/CWegePlanerFahrbahnen.h"
#include "simulation/paths/CWegePlanerFusswegeAngestellte.h"
#include "simulation/paths/CWegePlanerFusswegeUrlauber.h"
#include "simulation/paths/CWegePlanerLuft.h"
#include "simulation/staff/CAngestelltenFabrikDatei.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <locale>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace
{
// One factory file of one block. Without its types no guest, car or aircraft would come: the game is
// not the one its data describe, so a file that cannot be read is a required one's fault.
template <class TFabrik>
void leseWegeSystemFabrikDatei(const std::string & variable, TFabrik & fabrik)
{
  const CDateiName name(variable);
  CDatei datei;
  if (!oeffnePflichtDatei(datei, name))
    return;
  // The block is the factory's: "%UrlauberFabrikDatei%" reads the block of the UrlauberFabrik.
  const CLeseQuelle quelle(name.getName(), variable.substr(1, variable.size() - std::string("%Datei%").size()));
  fabrik.setDatenDatei(name.getName());
  if (fabrik.ladePrototypBlock(datei))
    pruefeDateiEnde(datei, name.getName());
}
} // namespace

CWegeSystem::CWegeSystem()
{
  AWegeSystemKlient::setWegeSystem(*this);
  init();
}

void CWegeSystem::init()
{
  mpWegeGraphKFZ = std::make_unique<CWegeGraphFahrbahnen>();
  mpWegeGraphUrlauber = std::make_unique<CWegeGraphFusswegeUrlauber>();
  mpWegeGraphAngestellte = std::make_unique<CWegeGraphFusswegeAngestellte>();
  mpWegeGraphLFZ = std::make_unique<CWegeGraphLuftwege>();
  erstelleFabriken();

  mpWegePlanerFahrbahnen = std::make_unique<CWegePlanerFahrbahnen>(*mpWegeGraphKFZ);
  mpWegePlanerFahrbahnen->fuegeAnderenGraphHinzu(*mpWegeGraphAngestellte);
  mpWegePlanerFahrbahnen->fuegeAnderenGraphHinzu(*mpWegeGraphUrlauber);
  mpWegePlanerFusswegeUrlauber = std::make_unique<CWegePlanerFusswegeUrlauber>(*mpWegeGraphUrlauber);
  mpWegePlanerFusswegeUrlauber->fuegeAnderenGraphHinzu(*mpWegeGraphKFZ);
  mpWegePlanerFusswegeAngestellte = std::make_unique<CWegePlanerFusswegeAngestellte>(*mpWegeGraphAngestellte);
  mpWegePlanerFusswegeAngestellte->fuegeAnderenGraphHinzu(*mpWegeGraphKFZ);
  mpWegePlanerLuft = std::make_unique<CWegePlanerLuft>();

  mpMobilQueue = std::make_unique<CMobilQueue>(*this);
  mpMobilQueue->setzteTakt();
  EreignisBehandlerInit();
  mIstInitialisiert = true;
}

void CWegeSystem::erstelleFabriken()
{
  mpKFZFabrik = std::make_unique<CKFZFabrik>();
  leseWegeSystemFabrikDatei("%KFZFabrikDatei%", *mpKFZFabrik);
  mpUrlauberFabrik = std::make_unique<CUrlauberFabrik>();
  leseWegeSystemFabrikDatei("%UrlauberFabrikDatei%", *mpUrlauberFabrik);
  // A factory that read no types has said so already: every name would be unknown to it.
  if (const auto & typen = mpUrlauberFabrik->getPrototypListe(); !typen.empty())
  {
    std::vector<std::string> namen;
    for (const CUrlauberTyp * typ : typen)
      namen.push_back(typ->getName());
    const std::string datei = CDateiName(std::string("%UrlauberFabrikDatei%")).getName();
    CUrlauberMetaTyp::entferneUnbekannteUrlauberTypen(
      [&namen](const std::string & name) { return std::find(namen.begin(), namen.end(), name) != namen.end(); },
      [&](const std::string & name) {
        return fehltInDefinitionsDatei(datei, name, namen,
                                       [](const std::string & typ) { return CUrlauberMetaTyp::getMetaTyp(typ) != nullptr; });
      });
  }
  mpBauarbeiterFabrik = std::make_unique<CBauarbeiterFabrik>();
  mpAnimateurFabrik = std::make_unique<CAnimateurFabrik>();
  mpSpionFabrik = std::make_unique<CSpionFabrik>();
  mpBeraterFabrik = std::make_unique<CBeraterFabrik>();
  // The blocks of the staff file belong to the factories by position, not by content.
  CAngestelltenFabrikDatei::lade(*mpBauarbeiterFabrik, *mpBeraterFabrik, *mpAnimateurFabrik, *mpSpionFabrik);
  mpLFZFabrik = std::make_unique<CLFZFabrik>();
  leseWegeSystemFabrikDatei("%LFZFabrikDatei%", *mpLFZFabrik);
}

void CWegeSystem::loeseVerknuepfungen()
{
  CBus::vergissFahrgastKante();
  for (CWegeGraph * graph : {static_cast<CWegeGraph *>(mpWegeGraphKFZ.get()),
                             static_cast<CWegeGraph *>(mpWegeGraphUrlauber.get()),
                             static_cast<CWegeGraph *>(mpWegeGraphAngestellte.get()),
                             static_cast<CWegeGraph *>(mpWegeGraphLFZ.get())})
    graph->loeseVerknuepfungen();
  CWegeKanteVerbindung::loeseAlleVerbindungsKanten();
  TWegeReferenz<CWegeKnoten>::loeseAlle();
  TWegeReferenz<CWegeKante>::loeseAlle();
  TWegeReferenz<CWegeKanteVerbindung>::loeseAlle();
}

CWegeSystem::~CWegeSystem()
{
  if (mIstInitialisiert)
    EreignisBehandlerExit();
  mpMobilQueue.reset();
  mpWegePlanerLuft.reset();
  mpWegePlanerFusswegeUrlauber.reset();
  mpWegePlanerFusswegeAngestellte.reset();
  mpWegePlanerFahrbahnen.reset();
  mpLFZFabrik.reset();
  mpBauarbeiterFabrik.reset();
  mpAnimateurFabrik.reset();
  mpSpionFabrik.reset();
  mpBeraterFabrik.reset();
  mpUrlauberFabrik.reset();
  mpKFZFabrik.reset();
  mpWegeGraphLFZ.reset();
  mpWegeGraphUrlauber.reset();
  mpWegeGraphAngestellte.reset();
  mpWegeGraphKFZ.reset();
  // The numbering belongs to the graphs: the next path system (a loaded game is built by
  // construction first and then read over) must number its nodes and edges as a fresh one does,
  // or the identities it makes meet those its save names.
  if (CWegeKnoten::getAlleKnoten().empty())
    CWegeKnotenID::reset();
  if (CWegeKante::getKantenListe().empty())
    CWegeKanteID::reset();
  // No client may reach a path system that is gone.
  AWegeSystemKlient::vergissWegeSystem(*this);
}

void CWegeSystem::EreignisBehandlerInit()
{
  mpMobilRecycleBehandler =
    std::make_unique<CEreignisBehandler1<CWegeSystem, CMobil &>>(this, &CWegeSystem::wennMobilRecycle);
  anmeldenAnEreignisMobilRecycle(mpMobilRecycleBehandler.get());
  mpMapVeraenderungBehandler = std::make_unique<CEreignisBehandler1<CWegeSystem, const CMap::TVeraenderungsListe &>>(
    this, static_cast<void (CWegeSystem::*)(const CMap::TVeraenderungsListe &)>(&CWegeSystem::wennMapVeraenderung));
  mpNeuGeladenBehandler =
    std::make_unique<CEreignisBehandler0<CWegeSystem>>(this, &CWegeSystem::wennSimulationNeuGeladen);
}

void CWegeSystem::EreignisBehandlerExit()
{
  abmeldenVonEreignisMobilRecycle(mpMobilRecycleBehandler.get());
  mpMobilRecycleBehandler.reset();
  mpMapVeraenderungBehandler.reset();
  mpNeuGeladenBehandler.reset();
}

void CWegeSystem::AnmeldenAnSimulation()
{
  if (!existiertSimulation())
    return;
  if (CMap * map = getSimulation().getMap())
    map->anmeldenAnEreignisAenderungFelder(mpMapVeraenderungBehandler.get());
  getSimulation().anmeldenAnEreignisSimulationNeuGeladen(mpNeuGeladenBehandler.get());
}

void CWegeSystem::AbmeldenVonSimulation()
{
  if (!existiertSimulation())
    return;
  if (CMap * map = getSimulation().getMap())
    map->abmeldenVonEreignisAenderungFelder(mpMapVeraenderungBehandler.get());
  getSimulation().abmeldenVonEreignisSimulationNeuGeladen(mpNeuGeladenBehandler.get());
}

void CWegeSystem::anmeldenAnEreignisMobilRecycle(CEreignisVerbindung1<CMobil &> * verbindung)
{
  mpUrlauberFabrik->mEreignisMobilRecycle.anmelden(verbindung);
  mpBauarbeiterFabrik->mEreignisMobilRecycle.anmelden(verbindung);
  mpAnimateurFabrik->mEreignisMobilRecycle.anmelden(verbindung);
  mpSpionFabrik->mEreignisMobilRecycle.anmelden(verbindung);
  mpBeraterFabrik->mEreignisMobilRecycle.anmelden(verbindung);
  mpKFZFabrik->mEreignisMobilRecycle.anmelden(verbindung);
  mpLFZFabrik->mEreignisMobilRecycle.anmelden(verbindung);
}

void CWegeSystem::abmeldenVonEreignisMobilRecycle(CEreignisVerbindung1<CMobil &> * verbindung)
{
  mpUrlauberFabrik->mEreignisMobilRecycle.abmelden(verbindung);
  mpBauarbeiterFabrik->mEreignisMobilRecycle.abmelden(verbindung);
  mpAnimateurFabrik->mEreignisMobilRecycle.abmelden(verbindung);
  mpSpionFabrik->mEreignisMobilRecycle.abmelden(verbindung);
  mpBeraterFabrik->mEreignisMobilRecycle.abmelden(verbindung);
  mpKFZFabrik->mEreignisMobilRecycle.abmelden(verbindung);
  mpLFZFabrik->mEreignisMobilRecycle.abmelden(verbindung);
}

void CWegeSystem::setzeMobilAus(CMobil & mobil, std::uint32_t schritte)
{
  mpMobilQueue->fuegeZu(mobil, static_cast<int>(schritte));
}

void CWegeSystem::anmeldenAnEreignisMobilGesetzt(TVerbindungMobilGesetzt * verbindung)
{
  mEreignisMobilGesetzt.anmelden(verbindung);
}

void CWegeSystem::abmeldenVonEreignisMobilGesetzt(TVerbindungMobilGesetzt * verbindung)
{
  mEreignisMobilGesetzt.abmelden(verbindung);
}

void CWegeSystem::loeseEreignisAusMobilWurdeGesetzt(CMobil & mobil, CWegeKante & kante)
{
  mEreignisMobilGesetzt.feuern(mobil, kante);
}

std::uint64_t IWegeSystem::getGenerationDerUrlauberWege()
{
  // Every generation is a fresh number of one sequence, so the newest of the three changes with
  // each of them.
  return std::max({getWegeGraphUrlauber().getGeneration(), getWegeGraphKFZ().getGeneration(),
                   CWegeKanteVerbindung::getGeneration()});
}

void CWegeSystem::bauAuf(CMap * map)
{
  mpWegePlanerFahrbahnen->bauAuf(map);
  mpWegePlanerFusswegeUrlauber->bauAuf(map);
  mpWegePlanerFusswegeAngestellte->bauAuf(map);
  mpWegePlanerLuft->bauAuf(map);
}

void CWegeSystem::schritt() { mpMobilQueue->schritt(); }

void CWegeSystem::wennMapVeraenderung(const CMap::TVeraenderungsListe & veraenderungen)
{
  for (const CMapVeraenderung & veraenderung : veraenderungen)
    wennMapVeraenderung(veraenderung.mIterator, veraenderung.mFeldVorher);
  mpWegePlanerFusswegeUrlauber->arbeiteAenderungenAb();
  mpWegePlanerFusswegeAngestellte->arbeiteAenderungenAb();
  mpWegePlanerFahrbahnen->arbeiteAenderungenAb();
  mpWegePlanerLuft->arbeiteAenderungenAb();
}

void CWegeSystem::wennMapVeraenderung(const CMapIterator & feld, const CFeldErweitert & feldVorher)
{
  // The water level is no part of the comparison: flooding changes no path.
  if (!(feld.getFeld().getStrasseConst() == feldVorher.getStrasseConst()))
  {
    mpWegePlanerFusswegeUrlauber->merkeAenderung(feld, feldVorher);
    mpWegePlanerFusswegeAngestellte->merkeAenderung(feld, feldVorher);
    mpWegePlanerFahrbahnen->merkeAenderung(feld, feldVorher);
  }
  mpWegePlanerLuft->merkeAenderung(feld, feldVorher);
}

void CWegeSystem::wennMobilRecycle(CMobil & mobil) { mpMobilQueue->entferne(mobil); }

std::ostream & operator<<(std::ostream & aus, const CWegeSystem & wegeSystem)
{
  aus << "WegeSystem [" << '\n';
  aus << "{" << '\n';
  if (ASchienenFabrikKlient::existiertSchienenFabrik())
    for (const CSchiene * schiene : ASchienenFabrikKlient::getSchienenFabrik().getProduktListe())
      aus << *schiene << '\n';
  aus << "}" << '\n';
  aus << "\nKFZFabrik\n" << *wegeSystem.mpKFZFabrik;
  CBus::SpeicherAlleBusse(aus);
  aus << "\nUrlauberFabrik\n" << *wegeSystem.mpUrlauberFabrik;
  aus << "\nBeraterFabrik\n" << *wegeSystem.mpBeraterFabrik;
  aus << "\nBauarbeiterFabrik\n" << *wegeSystem.mpBauarbeiterFabrik;
  aus << "\nAnimateurFabrik\n" << *wegeSystem.mpAnimateurFabrik;
  aus << "\nSpionFabrik\n" << *wegeSystem.mpSpionFabrik;
  aus << "\nLFZFabrik\n" << *wegeSystem.mpLFZFabrik;
  aus << "\nFahrbahnen\n" << *wegeSystem.mpWegeGraphKFZ;
  aus << "\nFusswegeUrlauber\n" << *wegeSystem.mpWegeGraphUrlauber;
  aus << "\nFusswegeAngestellte\n" << *wegeSystem.mpWegeGraphAngestellte;
  aus << "\nLuftwege\n" << *wegeSystem.mpWegeGraphLFZ;
  CLFZSenke::speicherAlle(aus);
  CLFZQuelle::speicherAlle(aus);
  CWegeKanteVerbindung::speicherAlleVerbindungsKanten(aus);
  aus << *wegeSystem.mpMobilQueue;
  return aus << "]";
}

namespace
{
// The label before a part; read and not compared.
bool leseWegeSystemMarke(std::istream & ein)
{
  std::string marke;
  return static_cast<bool>(ein >> marke);
}

// The rails of the factory as a save writes them.
std::string schienenText(const CSchienenFabrik & fabrik)
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  for (const CSchiene * schiene : fabrik.getProduktListe())
    aus << *schiene << '\n';
  return aus.str();
}

// What the first copy of the save being read held, for the second to be compared with; none
// outside a save's reading, or before its first copy.
std::optional<std::string> & ersteSchienenKopie()
{
  static std::optional<std::string> text;
  return text;
}
} // namespace

void CWegeSystem::leseSchienen(std::istream & ein, CSchienenFabrik & fabrik, ESchienenKopie kopie)
{
  if (kopie == ESchienenKopie::Erste)
    ersteSchienenKopie().reset();
  fabrik.loescheAlleProdukte();
  char zeichen = 0;
  if (!(ein >> zeichen))
    return;
  if (zeichen != '{')
  {
    verletzeLeseRegel(ein, "die Schienenliste oeffnet nicht mit \"{\"");
    return;
  }
  bool geschlossen = false;
  while (!geschlossen && ein >> zeichen)
  {
    if (zeichen == '}')
    {
      geschlossen = true;
      break;
    }
    ein.putback(zeichen);
    auto schiene = std::make_unique<CSchiene>(ein);
    if (!ein)
    {
      CLog::fehler("Schienenliste: eine Schiene ist unlesbar; das Lesen endet");
      return;
    }
    CSchiene * neue = schiene.release();
    fabrik.fuegeProduktHinzu(neue);
    // Edges find their rail by identity: a second rail under one would stand on the map unused.
    if (CSchiene::getSchiene(neue->getSchienenID()) != neue)
    {
      verletzeLeseRegel(ein, "die Schiene " + neue->getSchienenID().getText() + " steht doppelt");
      return;
    }
  }
  if (!geschlossen)
  {
    if (!ein.bad())
      verletzeLeseRegel(ein, "die Schienenliste schliesst nicht mit \"}\"");
    ein.setstate(std::ios::failbit);
    return;
  }
  if (!CSpielstandPruefung::istAktiv())
    return;
  if (kopie == ESchienenKopie::Erste)
    ersteSchienenKopie() = schienenText(fabrik);
  else if (ersteSchienenKopie() && *ersteSchienenKopie() != schienenText(fabrik))
    CSpielstandPruefung::fehler(ein, "die Schienenliste des Wegesystems weicht von der ersten Schienenliste ab");
}

std::istream & operator>>(std::istream & ein, CWegeSystem & wegeSystem)
{
  CWegeKanteVerbindung::loescheAlleVerbindungsKanten();
  char zeichen = 0;
  if (!leseWegeSystemMarke(ein) || !(ein >> zeichen))
    return ein;
  if (!ASchienenFabrikKlient::existiertSchienenFabrik())
  {
    ein.setstate(std::ios::failbit);
    return ein;
  }
  CWegeSystem::leseSchienen(ein, ASchienenFabrikKlient::getSchienenFabrik(), CWegeSystem::ESchienenKopie::Zweite);
  if (leseWegeSystemMarke(ein) && ein >> *wegeSystem.mpKFZFabrik)
    wegeSystem.mpKFZFabrik->ladeBusse(ein);
  if (leseWegeSystemMarke(ein))
    ein >> *wegeSystem.mpUrlauberFabrik;
  if (leseWegeSystemMarke(ein))
    ein >> *wegeSystem.mpBeraterFabrik;
  if (leseWegeSystemMarke(ein))
    ein >> *wegeSystem.mpBauarbeiterFabrik;
  if (leseWegeSystemMarke(ein))
    ein >> *wegeSystem.mpAnimateurFabrik;
  if (leseWegeSystemMarke(ein))
    ein >> *wegeSystem.mpSpionFabrik;
  if (leseWegeSystemMarke(ein))
    ein >> *wegeSystem.mpLFZFabrik;
  // The graphs of the game built for the load go before any is read: its numbering need not be the
  // save's, and a saved node must not meet a fresh one of another graph under its identity. The
  // buses' passenger place goes with them.
  CBus::gibFahrgastKanteVorDemGraphenFrei();
  const auto graphen = {static_cast<CWegeGraph *>(wegeSystem.mpWegeGraphKFZ.get()),
                        static_cast<CWegeGraph *>(wegeSystem.mpWegeGraphUrlauber.get()),
                        static_cast<CWegeGraph *>(wegeSystem.mpWegeGraphAngestellte.get()),
                        static_cast<CWegeGraph *>(wegeSystem.mpWegeGraphLFZ.get())};
  for (CWegeGraph * graph : graphen)
    graph->leereVorDemLesen();
  for (CWegeGraph * graph : graphen)
    if (leseWegeSystemMarke(ein))
      ein >> *graph;
  {
    std::set<const CSchiene *> vergeben;
    for (const CWegeGraph * graph : graphen)
      if (ein)
        graph->pruefeSchienenVergabe(ein, vergeben);
  }
  // After a broken graph the buses stay without a passenger place: nothing new is built on it.
  if (ein)
    CBus::uebernimmGeladeneFahrgastKante();
  if (ein)
    CLFZSenke::ladeAlle(ein);
  if (ein)
    CLFZQuelle::ladeAlle(ein);
  if (ein)
    CWegeKanteVerbindung::ladeAlleVerbindungsKanten(ein);
  if (ein)
    ein >> *wegeSystem.mpMobilQueue;
  if (ein)
    ein >> zeichen;
  if (!ein)
    CLog::fehler("WegeSystem: der Block ist unvollstaendig; das Lesen endet");
  // Every node and edge reference read so far, the buildings' too, names an object of its kind.
  CSpielstandVerweise::pruefe(ein, std::vector<const CWegeGraph *>(graphen.begin(), graphen.end()));
  // Only now can every reference of a mobile have found its edge or node; one that did not would
  // be followed later as if it were there.
  CMobil::entferneMobileMitOffenenVerweisen();
  return ein;
}
