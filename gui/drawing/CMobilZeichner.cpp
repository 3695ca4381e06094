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
  TMetaAussehen gelesen;
  std::string ueberschrift; // any word, as the file has always been read
  const bool ganz =
    lesePflichtWort(datei, ueberschrift, "die Ueberschrift") &&
    leseGanzeKlammerListe(datei, "die Gruppenliste",
                          [&]() {
                            std::string meta;
                            std::list<std::string> teile;
                            bool bekannt = true;
                            if (!lesePflichtWort(datei, meta, "die Gruppe") ||
                                !leseGanzeKlammerListe(datei, "die Gruppe " + meta.substr(0, 80), [&]() {
                                  std::string teil;
                                  if (!lesePflichtWort(datei, teil, "ein Aussehen der Gruppe"))
                                    return false;
                                  if (!istAussehen(teil))
                                  {
                                    // A group short of one look would draw another crowd: left out whole.
                                    meldeEintragsFehler(datei, "Gruppe \"" + meta.substr(0, 80) + "\": das Aussehen \"" +
                                                                 teil.substr(0, 80) + "\" gibt es nicht; die Gruppe wird uebergangen");
                                    bekannt = false;
                                  }
                                  teile.push_back(teil);
                                  return true;
                                }))
                              return false;
                            if (bekannt)
                              gelesen[meta] = std::move(teile);
                            return true;
                          }) &&
    pruefeDateiEnde(datei, "die Gruppenliste");
  if (!ganz)
  {
    // Read askew the groups would draw other crowds: each look stays alone, as without the file.
    CLog::fehler(name.getName() + " ist nicht lesbar; es gibt keine Gruppen");
    return;
  }
  mMetaAussehen = std::move(gelesen);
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
