#include "gui/drawing/CMobilZeichner.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "graphics/IAnimationTonAbspielStrategie.h"
#include "gui/drawing/CAnimationsManager.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"
#include "simulation/factories/CMotionSet.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <list>
#include <set>
#include <string>

template <class TFabrik>
struct CMobilZeichner::TRecycleVerbindung : IRecycleVerbindung,
                                            CEreignisVerbindung1<typename TFabrik::TProduktListe::value_type>
{
  using TProdukt = typename TFabrik::TProduktListe::value_type;
  TRecycleVerbindung(CMobilZeichner & zeichner, TFabrik & fabrik)
    : mZeichner(zeichner), mFabrik(fabrik), mpWegeSystem(&AWegeSystemKlient::getWegeSystem())
  {
    mFabrik.mEreignisProduktWirdRecycled.anmelden(this);
  }
  // A game that ended before the drawer took its factories with it.
  ~TRecycleVerbindung() override
  {
    if (AWegeSystemKlient::existiertWegeSystem() && &AWegeSystemKlient::getWegeSystem() == mpWegeSystem)
      mFabrik.mEreignisProduktWirdRecycled.abmelden(this);
  }
  void aufrufen(TProdukt produkt) override
  {
    if (produkt != nullptr)
      mZeichner.wennMobilWirdRecycled(*produkt);
  }
  CMobilZeichner & mZeichner;
  TFabrik & mFabrik;
  const IWegeSystem * mpWegeSystem; // the path system whose factory it is
};

template <class TFabrik>
void CMobilZeichner::meldeAnRecycle(TFabrik & fabrik)
{
  mRecycleVerbindungen.push_back(std::make_unique<TRecycleVerbindung<TFabrik>>(*this, fabrik));
}

CMobilZeichner::CMobilZeichner()
{
  ladeMetaAussehen();
  if (existiertWegeSystem())
  {
    IWegeSystem & wege = getWegeSystem();
    mpWegeSystem = &wege;
    mpGesetztBehandler = std::make_unique<CEreignisBehandler2<CMobilZeichner, CMobil &, CWegeKante &>>(
      this, &CMobilZeichner::wennMobilGesetzt);
    wege.anmeldenAnEreignisMobilGesetzt(mpGesetztBehandler.get());
    meldeAnRecycle(wege.getUrlauberFabrik());
    meldeAnRecycle(wege.getBauarbeiterFabrik());
    meldeAnRecycle(wege.getBeraterFabrik());
    meldeAnRecycle(wege.getAnimateurFabrik());
    meldeAnRecycle(wege.getSpionFabrik());
    meldeAnRecycle(wege.getKFZFabrik());
    meldeAnRecycle(wege.getLFZFabrik());
  }
  if (existiertSimulation())
  {
    mpGeladenBehandler =
      std::make_unique<CEreignisBehandler0<CMobilZeichner>>(this, &CMobilZeichner::wennSimulationGeladen);
    getSimulation().anmeldenAnEreignisSimulationNeuGeladen(mpGeladenBehandler.get());
  }
  wennSimulationGeladen();
}

CMobilZeichner::~CMobilZeichner()
{
  if (mpGeladenBehandler && existiertSimulation())
    getSimulation().abmeldenVonEreignisSimulationNeuGeladen(mpGeladenBehandler.get());
  mpGeladenBehandler.reset();
  mRecycleVerbindungen.clear();
  if (mpGesetztBehandler && existiertWegeSystem() && &getWegeSystem() == mpWegeSystem)
    getWegeSystem().abmeldenVonEreignisMobilGesetzt(mpGesetztBehandler.get());
  mpGesetztBehandler.reset();
}

void CMobilZeichner::ladeMetaAussehen()
{
  const CDateiName name(std::string("%MetaAussehenDatei%"));
  CDatei datei(name);
  if (!datei.is_open())
  {
    CLog::warnung(name.getName() + " fehlt oder ist leer; es gibt keine Gruppen");
    return;
  }
  const CLeseQuelle quelle(name.getName(), "MetaAussehen");
  // A part is a look with motion sets of its own: known to the manager or with its file.
  const CAnimationsManager * manager = getAnimationsManager();
  const auto istAussehen = [&](const std::string & teil) {
    return (manager != nullptr && manager->getMotionSets().count(teil) != 0) ||
           CDateiName("data/MotionSets/MS_" + teil + ".txt").existiertDatei();
  };
  // A heading word (any), then the groups "name { look look ... }" up to the closing brace. The
  // braces that open the list and each group are taken whatever they are (another character is named
  // with its line); a file cut short keeps the groups read before the cut, the cut one with the looks
  // it got. Nothing after the list's closing brace is read (it is named).
  std::string ueberschrift;
  const auto abgeschnitten = [&]() {
    datei.clear(datei.rdstate() & std::ios::badbit);
    meldeEintragsFehler(datei, "die Datei endet vor \"}\"; es gelten die Gruppen davor");
    datei.setstate(std::ios::failbit);
  };
  // The next word of a list, false at its closing brace or at the end of the input (then named).
  const auto naechstesWort = [&](std::string & wort) {
    char zeichen = 0;
    if (!(datei >> zeichen))
    {
      abgeschnitten();
      return false;
    }
    if (zeichen == '}')
      return false;
    datei.putback(zeichen);
    return static_cast<bool>(datei >> wort);
  };
  if (!(datei >> ueberschrift) || !leseUngepruefteMarke(datei, '{', "die Gruppenliste"))
    abgeschnitten();
  else
  {
    std::string meta;
    std::set<std::string> unbekannt; // groups with a look that has no motion set
    while (naechstesWort(meta))
    {
      std::list<std::string> & teile = mMetaAussehen[meta];
      teile.clear();
      unbekannt.erase(meta);
      if (!leseUngepruefteMarke(datei, '{', "die Gruppe " + meta.substr(0, 80)))
      {
        abgeschnitten();
        break;
      }
      std::string teil;
      while (naechstesWort(teil))
      {
        if (!istAussehen(teil) && unbekannt.insert(meta).second)
          // A group short of one look would draw another crowd: left out whole.
          meldeEintragsFehler(datei, "Gruppe \"" + meta.substr(0, 80) + "\": das Aussehen \"" + teil.substr(0, 80) +
                                       "\" gibt es nicht; die Gruppe wird uebergangen");
        teile.push_back(teil);
      }
      if (!datei)
        break;
    }
    for (const std::string & gruppe : unbekannt)
      mMetaAussehen.erase(gruppe);
    // What stands after the list is not read; a brace doubled in an edit may have ended it early.
    if (const int danach = datei ? schaueNaechstesZeichen(datei) : std::char_traits<char>::eof();
        danach != std::char_traits<char>::eof())
      meldeEintragsFehler(datei, "nach dem Ende der Gruppenliste steht noch \"" + std::string(1, static_cast<char>(danach)) +
                                   "\"; es wird nicht gelesen");
  }
}

CMobilMotionDaten & CMobilZeichner::getMotionDaten(CMobil * mobil) { return mMotionDaten[mobil]; }

void CMobilZeichner::macheMotion(CMotionSet & set, CSchiene & schiene, const CMobil & mobil, CMobilMotionDaten & daten)
{
  const CAnimationsTyp * typ = set.getAnimationsTyp(schiene.getSchienenTyp());
  if (typ == nullptr)
    return; // the look has no picture for this kind of rail
  CAnimationsFabrik & fabrik = getAnimationsManager()->getAnimationsFabrik();
  CMotion & motion = fabrik.produziereMotion(*typ, schiene);
  motion.setTonStrategie(fabrik.getTonAbspielStrategie(set.getAnimationsTonStrategie(*typ)));
  motion.setBeiWelchemMotionSchrittEffektAbspielen(motion.getTonStrategie().getBeiWelchemSchrittAusloesen());
  motion.setGeschwindigkeit(mobil.getEffektiveGeschwindigkeit());
  motion.play();
  daten.fuegeMotionHinzu(&motion);
}

void CMobilZeichner::wennMobilGesetzt(CMobil & mobil, CWegeKante & kante)
{
  CMobilMotionDaten & daten = getMotionDaten(&mobil);
  daten.recycleAlleMotions();
  CAnimationsManager * manager = getAnimationsManager();
  CSchiene * schiene = kante.getSchiene();
  if (manager == nullptr || schiene == nullptr)
    return;
  const CAussehen & aussehen = mobil.getEffektivesAussehen();
  const auto meta = mMetaAussehen.find(aussehen.getName());
  if (meta == mMetaAussehen.end())
  {
    macheMotion(manager->getMotionSet(mobil), *schiene, mobil, daten);
    return;
  }
  for (const std::string & teil : meta->second)
    macheMotion(manager->getMotionSet(CAussehen(teil)), *schiene, mobil, daten);
}

void CMobilZeichner::wennMobilWirdRecycled(CMobil & mobil)
{
  const auto eintrag = mMotionDaten.find(&mobil);
  if (eintrag == mMotionDaten.end())
    return;
  eintrag->second.recycleAlleMotions();
  mMotionDaten.erase(eintrag);
}

void CMobilZeichner::wennSimulationGeladen()
{
  for (const auto & [schluessel, mobil] : CMobil::getMobilListe())
    if (mobil != nullptr && mobil->hatWegeKante())
      wennMobilGesetzt(*mobil, mobil->getWegeKante());
}
