#include "simulation/core/CWeltPruefung.h"

#include "foundation/CFloatVektor2D.h"
#include "foundation/KFeld.h"

#include "simulation/buildings/AGebaeudeVerbindungsDekorierer.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/TGebaeudeZugangsDekorierer.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKanteVerbindung.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace
{
using TKnotenMenge = std::unordered_set<const CWegeKnoten *>;
using TKantenMenge = std::unordered_set<const CWegeKante *>;
// A building access's entry node and the connection edges the access keeps at it.
using TZugangsKnoten = std::unordered_map<const CWegeKnoten *, TKantenMenge>;

class CPruefer
{
public:
  CPruefer(std::vector<CWeltPruefung::SBefund> & befunde, std::size_t hoechstens)
    : mBefunde(befunde), mHoechstens(hoechstens)
  {
  }

  bool istVoll() const { return mBefunde.size() >= mHoechstens; }
  void melde(const std::string & befund) { melde(befund, mObjekt); }
  void melde(const std::string & befund, const std::string & objekt)
  {
    if (!istVoll())
      mBefunde.push_back({befund, objekt});
  }

  // One graph: its edges against their ends and rails, its nodes against the edges they list.
  void pruefeGraph(const CWegeGraph & graph, const TKantenMenge & alleKanten)
  {
    const std::string name = "Wegegraph " + graph.getZugangsArt();
    TKnotenMenge knoten;
    TKantenMenge kanten;
    for (const auto & [knotenListe, kantenListe] : graph.getListenPaare())
    {
      knoten.insert(knotenListe->getListe().begin(), knotenListe->getListe().end());
      kanten.insert(kantenListe->getListe().begin(), kantenListe->getListe().end());
    }
    for (const auto & paar : graph.getListenPaare())
      for (const CWegeKante * kante : paar.second->getListe())
      {
        if (istVoll())
          return;
        pruefeKante(name, *kante, &knoten);
      }
    for (const auto & paar : graph.getListenPaare())
      for (const CWegeKnoten * einer : paar.first->getListe())
      {
        if (istVoll())
          return;
        pruefeKnoten(name, *einer, kanten, alleKanten);
      }
  }

  // An edge's ends exist, are nodes of its own graph (without one: of any graph), list it and lie at
  // its rail.
  void pruefeKante(const std::string & graph, const CWegeKante & kante, const TKnotenMenge * knoten)
  {
    const std::string name = graph + ", Wegekante " + kante.getObjektID();
    mObjekt = "Wegekante " + kante.getObjektID();
    if (!kante.hatEnden())
      return melde(name + ": ein Ende nennt keinen Knoten");
    const CWegeKnoten & quelle = kante.getQuelle();
    const CWegeKnoten & ziel = kante.getZiel();
    for (const CWegeKnoten * ende : {&quelle, &ziel})
      if (knoten != nullptr ? !knoten->contains(ende) : !CWegeKnoten::existiertObjekt(ende))
        return melde(name + ": ihr Knoten " + knotenName(*ende) + " steht nicht in ihrem Graphen");
    if (!listet(quelle.getWegfuehrendeVerbindungen(), kante))
      return melde(name + ": ihr Quellknoten " + knotenName(quelle) + " fuehrt sie nicht unter seinen wegfuehrenden");
    if (!listet(ziel.getHinfuehrendeVerbindungen(), kante))
      return melde(name + ": ihr Zielknoten " + knotenName(ziel) + " fuehrt sie nicht unter seinen hinfuehrenden");
    pruefeSchienenNaehe(name, kante);
  }

  // A rail is laid on one field between two points of that field's border, so both ends of its edge
  // lie on the field: nearer its middle than half a field each way (sound games put them a quarter
  // field from it). The one exception is a building's entrance: the access joins its entry node,
  // which lies where the building stands, to each path node beside the building over a rail on that
  // node's field, so the entry end of such an edge lies as far from the rail as the building is wide.
  // That end is allowed only for an edge the building's access itself keeps; an edge bent to a node
  // anywhere else, or to a stranger's entrance, is not.
  void pruefeSchienenNaehe(const std::string & name, const CWegeKante & kante)
  {
    const CSchiene * schiene = kante.getSchiene();
    if (schiene == nullptr || schiene->getMapIterator() == nullptr)
      return;
    const CKoordinate feld = schiene->getMapIterator()->getKoordinate();
    const CFloatVektor2D mitte =
      CFloatVektor2D(feld.getAlsAbsolutePixelKoordinateFlach()) + CFloatVektor2D(KFeld::mcFeldBreite / 2, KFeld::mcFeldHoehe / 2);
    for (const bool quelle : {true, false})
    {
      const CWegeKnoten & ende = quelle ? kante.getQuelle() : kante.getZiel();
      const CFloatVektor2D versatz = ende.getAbsolutePixelKoordinate() - mitte;
      // In fields: how far the end lies from the rail's field's middle, the larger of the two axes.
      const double felder = std::max(std::fabs(static_cast<double>(versatz.getX())) / KFeld::mcFeldBreite,
                                     std::fabs(static_cast<double>(versatz.getY())) / KFeld::mcFeldHoehe);
      if (felder <= 0.5)
        continue;
      if (const auto zugang = mZugangsKnoten.find(&ende);
          zugang != mZugangsKnoten.end() && zugang->second.contains(&kante))
        continue;
      char weite[32];
      std::snprintf(weite, sizeof weite, "%.1f", felder);
      return melde(name + ": ihr " + (quelle ? "Quellknoten " : "Zielknoten ") + knotenName(ende) + " liegt " +
                   weite + " Felder neben ihrer Schiene " + schiene->getSchienenID().getText() + " (" +
                   (schiene->hatSchienenTyp() ? schiene->getName() : std::string("ohne Typ")) + ") auf Feld " +
                   feld.alsString());
    }
  }

  // Notes a building access's entry node with the edges it keeps; false for another add-on.
  template <class TGraph>
  bool merkeZugang(const IGebaeudeDekorierer & addOn)
  {
    const auto * zugang = dynamic_cast<const TGebaeudeZugangsDekorierer<TGraph> *>(&addOn);
    if (zugang == nullptr)
      return false;
    if (const CWegeKnoten * knoten = zugang->getZugangsKnoten(zugang->getAddOnName()))
    {
      mZugangsGebaeude[knoten].insert(zugang->getGebaeudeID().getText());
      TKantenMenge & kanten = mZugangsKnoten[knoten];
      for (const auto & [feld, referenzen] : zugang->getVerbindungsKanten())
        for (const CKantenReferenz & referenz : referenzen)
          if (referenz.get() != nullptr)
            kanten.insert(referenz.get());
    }
    return true;
  }

  // A node lists only live edges that start (or end) at it, of its own graph or joining two graphs.
  void pruefeKnoten(const std::string & graph, const CWegeKnoten & knoten, const TKantenMenge & eigene,
                    const TKantenMenge & alleKanten)
  {
    const std::string name = graph + ", Wegeknoten " + knotenName(knoten);
    mObjekt = "Wegeknoten " + knoten.getObjektID();
    // A node names the building whose access made it its entry; bent to another building it would
    // take that one's guests in and out.
    if (const IGebaeude * gebaeude = knoten.getGebaeude())
    {
      const auto lebt = mGebaeude.find(gebaeude);
      if (lebt == mGebaeude.end())
        return melde(name + ": nennt ein Gebaeude, das es nicht gibt");
      const auto zugang = mZugangsGebaeude.find(&knoten);
      if (zugang == mZugangsGebaeude.end() || !zugang->second.contains(lebt->second))
        return melde(name + ": nennt Gebaeude " + lebt->second + ", dessen Zugang ihn nicht fuehrt");
    }
    for (const bool wegfuehrend : {true, false})
      for (const CWegeKante * kante :
           wegfuehrend ? knoten.getWegfuehrendeVerbindungen() : knoten.getHinfuehrendeVerbindungen())
      {
        const char * richtung = wegfuehrend ? "wegfuehrend" : "hinfuehrend";
        if (!alleKanten.contains(kante))
          return melde(name + ": fuehrt " + richtung + " eine Wegekante, die es nicht gibt");
        if (!eigene.contains(kante) && !CWegeKanteVerbindung::istVerbindungsKante(*kante))
          return melde(name + ": fuehrt " + richtung + " Wegekante " + kante->getObjektID() +
                       " eines anderen Graphen");
        const CWegeKnoten * ende =
          !kante->hatEnden() ? nullptr : wegfuehrend ? &kante->getQuelle() : &kante->getZiel();
        if (ende != &knoten)
          return melde(name + ": fuehrt " + richtung + " Wegekante " + kante->getObjektID() + ", die " +
                       (wegfuehrend ? "nicht von ihm ausgeht" : "nicht zu ihm fuehrt"));
      }
  }

  // Where a road crosses a path, the planner makes each edge there with the edges the other graphs
  // keep for that field as cross edges, and each of those with it (erstelleQuerKante); removing an
  // edge takes it out of both. So every cross edge an edge lists is a live edge of another graph,
  // kept under the same field, listed once, and lists it back. A list bent to another edge lets a
  // mobile wait for traffic elsewhere and cross into the traffic it should wait for, and a lost
  // entry lets one side cross without looking: another game in either case. The first pass finds
  // the record that names a wrong edge; only then does a missing answer name the edge that lost it.
  void pruefeQuerKanten(const std::vector<const CWegeGraph *> & graphen, const TKantenMenge & alleKanten)
  {
    struct SQuerOrt
    {
      const CWegeGraph * mpGraph;
      CKoordinate mFeld;
    };
    const auto befund = [this](const std::string & text) {
      melde(text);
      return false;
    };
    // The graph keeps each such edge once, under the field its rail was laid on.
    std::unordered_map<const CWegeKante *, SQuerOrt> orte;
    for (const CWegeGraph * graph : graphen)
      for (const auto & [feld, kante] : graph->getQuerKantenIndex())
      {
        const std::string name = "Wegegraph " + graph->getZugangsArt() + ": der Querkanten-Eintrag " +
                                 feld.getKoordinate().alsString() + " nennt Wegekante ";
        mObjekt.clear();
        if (!alleKanten.contains(kante))
          return (void)befund(name + "die es nicht gibt");
        mObjekt = "Wegekante " + kante->getObjektID();
        if (!orte.emplace(kante, SQuerOrt{graph, feld.getKoordinate()}).second)
          return (void)befund(name + kante->getObjektID() + ", die schon unter Feld " +
                              orte.at(kante).mFeld.alsString() + " steht");
        const CSchiene * schiene = kante->getSchiene();
        if (schiene != nullptr && schiene->getMapIterator() != nullptr &&
            schiene->getMapIterator()->getKoordinate() != feld.getKoordinate())
          return (void)befund(name + kante->getObjektID() + ", deren Schiene auf Feld " +
                              schiene->getMapIterator()->getKoordinate().alsString() + " liegt");
      }
    const auto jedeKante = [&](const auto & pruefe) {
      for (const CWegeGraph * graph : graphen)
        for (const auto & paar : graph->getListenPaare())
          for (const CWegeKante * kante : paar.second->getListe())
            if (!kante->getQuerKanten().empty() && !pruefe(*graph, *kante))
              return;
    };
    jedeKante([&](const CWegeGraph & graph, const CWegeKante & kante) {
      const std::string name = "Wegegraph " + graph.getZugangsArt() + ", Wegekante " + kante.getObjektID();
      mObjekt = "Wegekante " + kante.getObjektID();
      const auto eigener = orte.find(&kante);
      if (eigener == orte.end())
        return befund(name + ": fuehrt Querkanten, steht aber unter keinem Feld als Querkante");
      TKantenMenge gesehen;
      for (const CKantenReferenz & referenz : kante.getQuerKanten())
      {
        // A name without an edge is refused by the check of the save's references.
        const CWegeKante * quer = referenz.get();
        if (quer == nullptr)
          continue;
        const std::string was = name + ": nennt Querkante " + referenz.getID();
        if (!alleKanten.contains(quer))
          return befund(was + ", die es nicht gibt");
        if (!gesehen.insert(quer).second)
          return befund(was + " zweimal");
        const auto ort = orte.find(quer);
        if (ort == orte.end())
          return befund(was + ", die unter keinem Feld als Querkante steht");
        if (ort->second.mpGraph == &graph)
          return befund(was + " ihres eigenen Graphen");
        if (ort->second.mFeld != eigener->second.mFeld)
          return befund(was + " von Feld " + ort->second.mFeld.alsString() + ", sie selbst kreuzt auf Feld " +
                        eigener->second.mFeld.alsString());
      }
      return !istVoll();
    });
    if (istVoll())
      return;
    jedeKante([&](const CWegeGraph &, const CWegeKante & kante) {
      for (const CKantenReferenz & referenz : kante.getQuerKanten())
      {
        const CWegeKante * quer = referenz.get();
        if (quer == nullptr)
          continue;
        const auto & seine = quer->getQuerKanten();
        if (std::any_of(seine.begin(), seine.end(), [&](const CKantenReferenz & r) { return r.get() == &kante; }))
          continue;
        mObjekt = "Wegekante " + quer->getObjektID();
        return befund("Wegegraph " + orte.at(quer).mpGraph->getZugangsArt() + ", Wegekante " + quer->getObjektID() +
                      ": fuehrt Wegekante " + kante.getObjektID() + " nicht unter ihren Querkanten, die sie fuehrt");
      }
      return true;
    });
  }

  // A building's access: its node is a node of its graph on or beside the building, and the edges
  // it keeps per ring field are edges of its graph at that field. False for another add-on.
  template <class TGraph>
  bool pruefeZugang(const IGebaeudeDekorierer & addOn)
  {
    const auto * zugang = dynamic_cast<const TGebaeudeZugangsDekorierer<TGraph> *>(&addOn);
    if (zugang != nullptr)
      pruefeZugangsSchicht(*zugang);
    return zugang != nullptr;
  }

  // Sites and builders name each other: a builder's sites are live; a construction site is worked
  // (not idle) exactly while a builder at it works, and a demolition site is held (not abandoned)
  // exactly while one builder holds it. A site that says otherwise is never finished or never
  // cleared, or is cleared under the builder who still walks to it.
  void pruefeBaustellen()
  {
    std::unordered_map<const CAbrissstelle *, std::string> abrissstellen; // the site and who holds it
    for (const auto & [id, stelle] : CAbrissstelle::getAlleAbrissstellen())
      abrissstellen.emplace(stelle, std::string());
    std::unordered_map<const CBaustelle *, std::string> arbeitende;
    for (const auto & [id, bauarbeiter] : CBauarbeiter::getAlleBauarbeiter())
    {
      mObjekt = "Bauarbeiter " + id;
      const std::string name = "Bauarbeiter " + id;
      if (bauarbeiter->hatBaustelle() && bauarbeiter->istArbeitend())
        arbeitende.emplace(&bauarbeiter->getBaustelle(), id);
      if (!bauarbeiter->hatAbrissstelle())
        continue;
      const auto stelle = abrissstellen.find(&bauarbeiter->getAbrissstelle());
      if (stelle == abrissstellen.end())
        return melde(name + ": seine Abrissstelle gibt es nicht");
      if (!stelle->second.empty())
        return melde(name + ": seine Abrissstelle " + stelle->first->getObjektID().getText() +
                     " haelt schon Bauarbeiter " + stelle->second);
      stelle->second = id;
    }
    for (const CBaustelle * stelle : CBaustelle::getBaustellenListe())
    {
      mObjekt = "Baustelle " + stelle->getObjektID().getText();
      const auto bauarbeiter = arbeitende.find(stelle);
      if (!stelle->liegtBrach() && bauarbeiter == arbeitende.end())
        return melde(mObjekt + ": wird bebaut, doch kein Bauarbeiter arbeitet dort");
      if (stelle->liegtBrach() && bauarbeiter != arbeitende.end())
        return melde(mObjekt + ": liegt brach, doch Bauarbeiter " + bauarbeiter->second + " arbeitet dort");
    }
    for (const auto & [id, stelle] : CAbrissstelle::getAlleAbrissstellen())
    {
      const std::string & bauarbeiter = abrissstellen[stelle];
      mObjekt = "Abrissstelle " + stelle->getObjektID().getText();
      if (!stelle->istVerlassen() && bauarbeiter.empty())
        return melde(mObjekt + ": ist nicht verlassen, doch kein Bauarbeiter haelt sie");
      if (stelle->istVerlassen() && !bauarbeiter.empty())
        return melde(mObjekt + ": ist verlassen, doch Bauarbeiter " + bauarbeiter + " haelt sie");
    }
  }

  // Each staff member a factory holds is the one registered under his identity: one read under an
  // identity another already holds is found by no one who names it, and the saves name staff by it.
  template <class TFabrik>
  void pruefeAngestellte(const TFabrik & fabrik)
  {
    for (const CAngestellter * angestellter : fabrik.getProduktListe())
      if (CAngestellter::getAngestelltenListe().finde(angestellter->getAngestelltenID()) != angestellter)
        return melde("Angestellter " + angestellter->getAngestelltenID().getText() +
                       ": seine Kennung traegt schon ein anderer Angestellter",
                     "Angestellter " + angestellter->getAngestelltenID().getText());
  }

  // A mobile and the edge it stands on name each other, and a loop belongs to whom it is made for:
  // a work loop is made for one staff member, who alone holds it (as his work or his out-of-action
  // loop) and alone stands on it. (Where a mobile stands while on a loop is no check: staff sent on
  // keep a loop they are taken off.) A mobile whose edge was bent to another
  // edge of its graph is a sound reference of the right kind; only the other side shows it.
  void pruefeMobile(const std::vector<const CWegeGraph *> & graphen)
  {
    std::unordered_map<const CWegeKante *, const CWegeGraph *> arbeitsKanten;
    TKantenMenge schleifen;
    for (const CWegeGraph * graph : graphen)
    {
      for (const CWegeKante * kante : graph->getConstArbeitsKantenListe().getListe())
      {
        arbeitsKanten.emplace(kante, graph);
        schleifen.insert(kante);
      }
      schleifen.insert(graph->getConstWarteKantenListe().getListe().begin(),
                       graph->getConstWarteKantenListe().getListe().end());
    }
    // Each work loop and who holds it.
    std::unordered_map<const CWegeKante *, const CAngestellter *> halter;
    for (const auto & [id, angestellter] : CAngestellter::getAngestelltenListe())
    {
      mObjekt = "Angestellter " + id.getText();
      for (const CWegeKante * schleife : {angestellter->findeArbeitsKante(), angestellter->findeAusserGefechtKante()})
      {
        if (schleife == nullptr)
          continue;
        const std::string was = mObjekt + ": seine Arbeitskante " + schleife->getObjektID();
        const auto graph = arbeitsKanten.find(schleife);
        if (graph == arbeitsKanten.end())
          return melde(was + " ist keine Arbeitskante eines Wegegraphen");
        if (graph->second != angestellter->getWegeGraph())
          return melde(was + " liegt im Wegegraph " + graph->second->getZugangsArt() + ", nicht in seinem");
        const auto [frueher, neu] = halter.emplace(schleife, angestellter);
        if (!neu)
          return melde(was + " haelt schon " +
                       (frueher->second == angestellter ? std::string("er selbst")
                                                        : "Angestellter " + frueher->second->getAngestelltenID().getText()));
      }
    }
    for (const auto & [name, mobil] : CMobil::getMobilListe())
    {
      if (!mobil->hatWegeKante())
        continue;
      const CWegeKante & kante = mobil->getWegeKante();
      const auto * angestellter = dynamic_cast<const CAngestellter *>(mobil);
      mObjekt = mobilName(*mobil);
      const std::string was = mObjekt + ": steht auf Wegekante " + kante.getObjektID();
      if (!kante.istAufKante(*mobil))
        return melde(was + ", die ihn nicht fuehrt");
      if (!schleifen.contains(&kante))
        continue;
      if (arbeitsKanten.contains(&kante))
        if (const auto eigner = halter.find(&kante); eigner == halter.end() || eigner->second != angestellter)
          return melde(was + ", der Arbeitskante " +
                       (eigner == halter.end() ? std::string("keines Angestellten")
                                               : "von Angestellter " + eigner->second->getAngestelltenID().getText()));
    }
  }

  // A mobile sent off its stay node for a while (a loop, a job, a wait) remembers that node, and the
  // node lists it among the mobiles standing at it: the node's owners take them up or away when the
  // field is rebuilt (a sink recycles them), and the mobile leaves the list when it returns. A node
  // bent to another existing one would leave the mobile to be taken up with a field it never stood on,
  // and the node it did stand on holding one that is no longer there.
  void pruefeStandorte(const std::vector<const CWegeGraph *> & graphen)
  {
    for (const auto & [id, mobil] : CMobil::getMobilListe())
    {
      const CWegeKnoten * ort = mobil->getUrspruenglicherAufenthaltsOrt();
      if (ort == nullptr)
        continue;
      // The names are built only for a finding: the walk runs periodically over every mobile.
      if (!CWegeKnoten::existiertObjekt(ort))
      {
        mObjekt = mobilName(*mobil);
        return melde(mObjekt + ": sein gemerkter Aufenthaltsort " + ort->getObjektID() + " ist kein Wegeknoten");
      }
      if (!ort->hatStationaeresMobil(*mobil))
      {
        mObjekt = mobilName(*mobil);
        return melde(mObjekt + ": sein gemerkter Aufenthaltsort " + knotenName(*ort) + " fuehrt ihn nicht");
      }
    }
    std::unordered_set<const CMobil *> lebende;
    for (const auto & [id, mobil] : CMobil::getMobilListe())
      lebende.insert(mobil);
    for (const CWegeGraph * graph : graphen)
      for (const auto & paar : graph->getListenPaare())
        for (const CWegeKnoten * knoten : paar.first->getListe())
          for (const CMobil * mobil : knoten->getStationaereMobile())
          {
            const bool lebt = lebende.contains(mobil);
            if (lebt && mobil->getUrspruenglicherAufenthaltsOrt() == knoten)
              continue;
            mObjekt = "Wegeknoten " + knoten->getObjektID();
            const std::string name = "Wegegraph " + graph->getZugangsArt() + ", Wegeknoten " + knotenName(*knoten);
            if (!lebt)
              return melde(name + ": fuehrt ein Mobil, das es nicht gibt");
            return melde(name + ": fuehrt " + mobilName(*mobil) + ", das sich einen anderen Aufenthaltsort merkt");
          }
  }

  // The air routes' ends: an airport lays its route and makes an aircraft source at each of its
  // nodes that nothing leads to and a sink at each that leads nowhere, and the lists keep them. A
  // source or sink lost from its list leaves a route end where no aircraft appears or where none
  // ever lands (every aircraft flies to the first sink); one too many, or one at another node, sends
  // them elsewhere. So each end of the air graph has exactly one of its kind, at a live airport,
  // and none stands anywhere else.
  void pruefeLuftwegEnden(const CWegeGraph & luftwege)
  {
    TKnotenMenge knoten;
    for (const auto & paar : luftwege.getListenPaare())
      knoten.insert(paar.first->getListe().begin(), paar.first->getListe().end());
    const auto pruefeEnden = [&](const auto & liste, const char * was, bool senke)
    {
      std::unordered_map<const CWegeKnoten *, int> anzahl;
      for (const auto * ende : liste)
      {
        const CWegeKnoten * ort = ende->getKnoten();
        if (ort == nullptr || !knoten.contains(ort))
        {
          mObjekt.clear();
          return melde(std::string(was) + (ort == nullptr ? " ohne Knoten" : " an einem Knoten, der nicht in den Luftwegen steht"));
        }
        mObjekt = "Wegeknoten " + ort->getObjektID();
        if (ende->getGebaeude() == nullptr || !mGebaeude.contains(ende->getGebaeude()))
          return melde(std::string(was) + " an " + knotenName(*ort) + ": nennt keinen Flughafen, den es gibt");
        if (++anzahl[ort] > 1)
          return melde(std::string(was) + " an " + knotenName(*ort) + ": steht dort zweimal");
      }
      for (const auto & paar : luftwege.getListenPaare())
        for (const CWegeKnoten * einer : paar.first->getListe())
        {
          const bool istEnde = (senke ? einer->getAnzahlWegfuehrendeVerbindungen()
                                      : einer->getAnzahlHinfuehrendeVerbindungen()) == 0;
          if (istEnde == anzahl.contains(einer))
            continue;
          mObjekt = "Wegeknoten " + einer->getObjektID();
          return melde("Wegegraph " + luftwege.getZugangsArt() + ", Wegeknoten " + knotenName(*einer) +
                       (istEnde ? std::string(senke ? ": fuehrt nirgends hin, doch keine " : ": zu ihm fuehrt nichts, doch keine ") + was + " steht dort"
                                : std::string(": ist kein Routenende, doch eine ") + was + " steht dort"));
        }
    };
    pruefeEnden(CLFZSenke::getListe(), "Flugzeugsenke", true);
    if (!istVoll())
      pruefeEnden(CLFZQuelle::getListe(), "Flugzeugquelle", false);
  }

  // A field and a building agree both ways: a field that names a building lies on that building's
  // own area, and each field of a building's area names it. Bent either way, the map would show,
  // clear or demolish another building than the one the game keeps there.
  void pruefeFelder(CMap & map)
  {
    const auto feldName = [](const CKoordinate & k) {
      return "Feld (" + std::to_string(k.getSpalte()) + "," + std::to_string(k.getZeile()) + ")";
    };
    std::unordered_map<int, const IGebaeude *> flaechen; // field number: the building whose area holds it
    for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
    {
      const IGebaeude & kompositum = gebaeude->getKompositum();
      if (kompositum.istNullGebaeude())
        continue;
      CBauFlaechenIterator it(&map, kompositum);
      for (it.Anfang(); !it.istFertig(); it.Weiter())
      {
        const CKoordinate feld = it.getKoordinate();
        if (!map.istFeldKoordinateTeilDerMap(feld))
          continue;
        flaechen.emplace(map.getFeldNummer(feld), &kompositum);
        if (&it.getFeld().getGebaeude() != &kompositum)
        {
          mObjekt = it.getFeld().hatKeinGebaeude() ? "Gebaeude " + id.getText()
                                                    : "Feld " + std::to_string(map.getFeldNummer(feld));
          const auto anderes = mGebaeude.find(&it.getFeld().getGebaeude());
          return melde(feldName(feld) + ": liegt auf der Flaeche von Gebaeude " + id.getText() + ", nennt aber " +
                       (it.getFeld().hatKeinGebaeude() ? std::string("kein Gebaeude")
                        : anderes != mGebaeude.end() ? "Gebaeude " + anderes->second
                                                      : std::string("ein Gebaeude, das es nicht gibt")));
        }
      }
    }
    CMapIterator it = map.getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      const CFeld & feld = it.getFeld();
      if (feld.hatKeinGebaeude())
        continue;
      const int nummer = map.getFeldNummer(it.getKoordinate());
      mObjekt = "Feld " + std::to_string(nummer);
      const auto lebt = mGebaeude.find(&feld.getGebaeude());
      if (lebt == mGebaeude.end())
        return melde(feldName(it.getKoordinate()) + ": nennt ein Gebaeude, das es nicht gibt");
      const auto flaeche = flaechen.find(nummer);
      if (flaeche == flaechen.end() || flaeche->second != &feld.getGebaeude())
        return melde(feldName(it.getKoordinate()) + ": nennt Gebaeude " + lebt->second +
                     ", auf dessen Flaeche es nicht liegt");
    }
  }

private:
  static std::string mobilName(const CMobil & mobil)
  {
    const auto * angestellter = dynamic_cast<const CAngestellter *>(&mobil);
    return angestellter != nullptr ? "Angestellter " + angestellter->getAngestelltenID().getText()
                                   : "Mobil " + mobil.getMobilID().getText();
  }

  template <class TGraph>
  void pruefeZugangsSchicht(const TGebaeudeZugangsDekorierer<TGraph> & zugang)
  {
    const CWegeGraph & graph = zugang.getWegeGraph();
    const std::string name = "Gebaeude " + zugang.getGebaeudeID().getText() + ", Zugang " + zugang.getAddOnName();
    mObjekt = "Gebaeude " + zugang.getGebaeudeID().getText();
    std::vector<CKoordinate> felder;
    for (const auto * liste : {&zugang.getGebaeudeFelder(), &zugang.getRandFelder()})
      for (const CMapIterator & feld : *liste)
        felder.push_back(feld.getKoordinate());
    const auto naheBeimGebaeude = [&](const CKoordinate & feld) {
      return felder.empty() || std::any_of(felder.begin(), felder.end(), [&](const CKoordinate & eigenes) {
               return feldAbstand(eigenes, feld) <= 1;
             });
    };
    if (const CWegeKnoten * knoten = zugang.getZugangsKnoten(zugang.getAddOnName()))
    {
      if (!graph.getConstKnotenListe().enthaelt(knoten))
        return melde(name + ": sein Knoten " + knotenName(*knoten) + " steht nicht im Wegegraphen " +
                     graph.getZugangsArt());
      if (!naheBeimGebaeude(knoten->getFeldKoordinate()))
        return melde(name + ": sein Knoten " + knotenName(*knoten) + " liegt auf Feld " +
                     knoten->getFeldKoordinate().alsString() + ", fern vom Gebaeude");
      if (!pruefeEigeneKanten(zugang, *knoten, graph, name))
        return;
    }
    if (!pruefeZugangsFelder(zugang, name))
      return;
    for (const auto & [feld, kanten] : zugang.getVerbindungsKanten())
      for (const CKantenReferenz & referenz : kanten)
      {
        const CWegeKante * kante = referenz.get();
        if (kante == nullptr)
          continue;
        const std::string was = name + ": nennt am Feld " + feld.getKoordinate().alsString() + " Wegekante " +
                                kante->getObjektID();
        if (!graph.getConstKantenListe().enthaelt(kante))
          return melde(was + ", die nicht im Wegegraphen " + graph.getZugangsArt() + " steht");
        const CSchiene * schiene = kante->getSchiene();
        if (schiene != nullptr && schiene->getMapIterator() != nullptr &&
            feldAbstand(schiene->getMapIterator()->getKoordinate(), feld.getKoordinate()) > 1)
          return melde(was + " von Feld " + schiene->getMapIterator()->getKoordinate().alsString());
      }
  }

  // Only the access joins its entry node to the paths of its graph, and it keeps each edge it makes
  // under the field of the path node (a change point's edges join two graphs and are the change
  // point's; a staff member's loops are not in the graph's list of path edges). The graph may take
  // such an edge away while the access keeps its name, but an edge at the entry node that the access
  // does not name is one it would never part when the path beside it is demolished. False after a
  // finding.
  template <class TGraph>
  bool pruefeEigeneKanten(const TGebaeudeZugangsDekorierer<TGraph> & zugang, const CWegeKnoten & knoten,
                          const CWegeGraph & graph, const std::string & name)
  {
    TKantenMenge eigene;
    for (const auto & eintrag : zugang.getVerbindungsKanten())
      for (const CKantenReferenz & referenz : eintrag.second)
        if (referenz.get() != nullptr)
          eigene.insert(referenz.get());
    for (const bool wegfuehrend : {true, false})
      for (const CWegeKante * kante :
           wegfuehrend ? knoten.getWegfuehrendeVerbindungen() : knoten.getHinfuehrendeVerbindungen())
        if (!eigene.contains(kante) && !CWegeKanteVerbindung::istVerbindungsKante(*kante) &&
            graph.getConstKantenListe().enthaelt(kante))
        {
          melde(name + ": nennt Wegekante " + kante->getObjektID() + " an seinem Knoten " + knotenName(knoten) +
                " nicht unter seinen Verbindungskanten");
          return false;
        }
    return true;
  }

public:
  // A change point joins its own building's two entrances, the ones the access add-ons inside its
  // chain made, by one edge each way. Bent to another node of the same graph, the people it carries
  // would get in or out somewhere else than at the building. False for another add-on.
  bool pruefeUmsteigepunkt(const IGebaeudeDekorierer & addOn)
  {
    const auto * punkt = dynamic_cast<const AGebaeudeVerbindungsDekorierer *>(&addOn);
    if (punkt == nullptr)
      return false;
    const std::string name = "Gebaeude " + punkt->getGebaeudeID().getText() + ", Umsteigepunkt " + punkt->getAddOnName();
    mObjekt = "Gebaeude " + punkt->getGebaeudeID().getText();
    const CWegeKnoten * fussweg = nullptr;
    const CWegeKnoten * fahrbahn = nullptr;
    for (const bool istFussweg : {true, false})
    {
      const CKnotenReferenz & referenz = istFussweg ? punkt->getFussgaengerKnoten() : punkt->getKfzKnoten();
      const CWegeGraph & graph = istFussweg ? punkt->getFussgaengerWegeGraph() : punkt->getKfzWegeGraph();
      if (referenz.istLeer())
        continue;
      const CWegeKnoten * eingang = punkt->getZugangsKnoten(graph.getZugangsArt());
      if (referenz.get() != eingang)
      {
        melde(name + ": nennt als Knoten des Wegegraphen " + graph.getZugangsArt() + " k" + referenz.getID() +
              ", der Eingang seines Gebaeudes ist " + (eingang != nullptr ? knotenName(*eingang) : std::string("keiner")));
        return true;
      }
      (istFussweg ? fussweg : fahrbahn) = eingang;
    }
    for (const bool zurFahrbahn : {true, false})
    {
      const CWegeKante * kante = zurFahrbahn ? static_cast<const CWegeKante *>(punkt->getVerbindungZurFahrbahn())
                                             : static_cast<const CWegeKante *>(punkt->getVerbindungZumFussweg());
      if (kante == nullptr)
        continue;
      const CWegeKnoten * von = zurFahrbahn ? fussweg : fahrbahn;
      const CWegeKnoten * nach = zurFahrbahn ? fahrbahn : fussweg;
      if (!kante->hatEnden() || &kante->getQuelle() != von || &kante->getZiel() != nach)
      {
        melde(name + ": seine Verbindungskante " + kante->getObjektID() + " verbindet nicht die Eingaenge " +
              (von != nullptr ? knotenName(*von) : std::string("k#0")) + " und " +
              (nach != nullptr ? knotenName(*nach) : std::string("k#0")) + " seines Gebaeudes");
        return true;
      }
    }
    return true;
  }

private:
  // The access joins only nodes on its border ring or, while pedestrians walk into the houses, on
  // the building's own fields, and keeps the edges and nodes by those fields; the field behind each
  // border field lies on the building. A key bent to any other field, on the map or off it, would
  // tie edges to a place the access never watches: built or demolished paths there would join or
  // part the building in another game than the saved one. False after a finding.
  template <class TGraph>
  bool pruefeZugangsFelder(const TGebaeudeZugangsDekorierer<TGraph> & zugang, const std::string & name)
  {
    CMap * map = CMap::getSimulationsMap();
    if (map == nullptr)
      return true;
    // The ring is made once, where the building stands, and kept as made.
    const std::vector<CKoordinate> ring = zugang.getRandKoordinaten();
    std::size_t nummer = 0;
    for (const CMapIterator & feld : zugang.getRandFelder())
    {
      if (nummer >= ring.size() || feld.getKoordinate() != ring[nummer])
      {
        melde(name + ": nennt als " + std::to_string(nummer + 1) + ". Randfeld " + feld.getKoordinate().alsString() +
              (nummer < ring.size() ? ", wo " + ring[nummer].alsString() + " liegt" : ", das das Gebaeude nicht hat"));
        return false;
      }
      ++nummer;
    }
    if (nummer != ring.size() && (nummer != 0 || zugang.getZugangsKnoten(zugang.getAddOnName()) != nullptr))
    {
      melde(name + ": nennt nur " + std::to_string(nummer) + " seiner " + std::to_string(ring.size()) + " Randfelder");
      return false;
    }
    const std::set<CKoordinate> rand(ring.begin(), ring.end());
    std::set<CKoordinate> flaeche;
    CBauFlaechenIterator it(map, zugang.getKoordinate(), zugang.getAusdehnungNO(), zugang.getAusdehnungSO());
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      flaeche.insert(it.getKoordinate());
    const auto istEigenes = [&](const CKoordinate & feld) {
      return map->istFeldKoordinateTeilDerMap(feld) && (rand.contains(feld) || flaeche.contains(feld));
    };
    const std::string fremd = ", das weder an seinem Rand noch auf dem Gebaeude liegt";
    for (const auto & eintrag : zugang.getVerbindungsKanten())
      if (!istEigenes(eintrag.first.getKoordinate()))
      {
        melde(name + ": nennt Verbindungskanten am Feld " + eintrag.first.getKoordinate().alsString() + fremd);
        return false;
      }
    for (const auto & eintrag : zugang.getFeldKnoten())
      if (!istEigenes(eintrag.first.getKoordinate()))
      {
        melde(name + ": nennt einen Knoten am Feld " + eintrag.first.getKoordinate().alsString() + fremd);
        return false;
      }
    for (const auto & [randFeld, dahinter] : zugang.getRandFeldZuGebaeudeFeld())
      if (!flaeche.contains(dahinter.getKoordinate()))
      {
        melde(name + ": nennt hinter dem Randfeld " + randFeld.alsString() + " das Feld " +
              dahinter.getKoordinate().alsString() + ", das nicht auf dem Gebaeude liegt");
        return false;
      }
    return true;
  }

  static bool listet(const CWegeKnoten::TKantenListe & liste, const CWegeKante & kante)
  {
    return std::find(liste.begin(), liste.end(), &kante) != liste.end();
  }
  static std::string knotenName(const CWegeKnoten & knoten) { return "k" + knoten.getObjektID(); }
  static long long feldAbstand(const CKoordinate & a, const CKoordinate & b)
  {
    return std::max(std::llabs(static_cast<long long>(a.getSpalte()) - b.getSpalte()),
                    std::llabs(static_cast<long long>(a.getZeile()) - b.getZeile()));
  }

public:
  // The live buildings, by the address their nodes hold.
  void merkeGebaeude()
  {
    for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
      mGebaeude.emplace(&gebaeude->getKompositum(), id.getText());
  }

private:
  std::vector<CWeltPruefung::SBefund> & mBefunde;
  std::size_t mHoechstens;
  std::unordered_map<const IGebaeude *, std::string> mGebaeude;
  std::unordered_map<const CWegeKnoten *, std::unordered_set<std::string>> mZugangsGebaeude; // entry node: buildings
  std::string mObjekt; // whose record the finding at hand is about
  TZugangsKnoten mZugangsKnoten;
};
} // namespace

std::vector<std::string> CWeltPruefung::pruefe(ISimulationIntern & simulation, std::size_t hoechstens)
{
  std::vector<std::string> texte;
  for (SBefund & befund : befunde(simulation, hoechstens))
    texte.push_back(std::move(befund.mText));
  return texte;
}

std::vector<CWeltPruefung::SBefund> CWeltPruefung::befunde(ISimulationIntern & simulation, std::size_t hoechstens)
{
  std::vector<SBefund> befunde;
  CPruefer pruefer(befunde, hoechstens);
  const TKantenMenge alleKanten(CWegeKante::getKantenListe().begin(), CWegeKante::getKantenListe().end());
  IWegeSystem & wege = simulation.getWegeSystem();
  const auto & addOns = simulation.getGebaeudeFabrik().getInstallierteAddOnListeConst();
  pruefer.merkeGebaeude();
  for (const IGebaeudeDekorierer * addOn : addOns)
    if (!pruefer.merkeZugang<CWegeGraphFusswegeUrlauber>(*addOn) &&
        !pruefer.merkeZugang<CWegeGraphFusswegeAngestellte>(*addOn))
      pruefer.merkeZugang<CWegeGraphFahrbahnen>(*addOn);
  for (const CWegeGraph * graph : {static_cast<const CWegeGraph *>(&wege.getWegeGraphKFZ()),
                                   static_cast<const CWegeGraph *>(&wege.getWegeGraphUrlauber()),
                                   static_cast<const CWegeGraph *>(&wege.getWegeGraphAngestellte()),
                                   static_cast<const CWegeGraph *>(&wege.getWegeGraphLFZ())})
    pruefer.pruefeGraph(*graph, alleKanten);
  for (const CWegeKante * kante : CWegeKante::getKantenListe())
  {
    if (pruefer.istVoll())
      break;
    if (CWegeKanteVerbindung::istVerbindungsKante(*kante))
      pruefer.pruefeKante("Verbindungskante", *kante, nullptr);
  }
  if (!pruefer.istVoll())
    pruefer.pruefeQuerKanten({&wege.getWegeGraphKFZ(), &wege.getWegeGraphUrlauber(), &wege.getWegeGraphAngestellte(),
                              &wege.getWegeGraphLFZ()},
                             alleKanten);
  for (const IGebaeudeDekorierer * addOn : addOns)
  {
    if (pruefer.istVoll())
      break;
    if (!pruefer.pruefeZugang<CWegeGraphFusswegeUrlauber>(*addOn) &&
        !pruefer.pruefeZugang<CWegeGraphFusswegeAngestellte>(*addOn) &&
        !pruefer.pruefeZugang<CWegeGraphFahrbahnen>(*addOn))
      pruefer.pruefeUmsteigepunkt(*addOn);
  }
  if (!pruefer.istVoll() && simulation.getMap() != nullptr)
    pruefer.pruefeFelder(*simulation.getMap());
  if (!pruefer.istVoll())
    pruefer.pruefeBaustellen();
  if (!pruefer.istVoll())
    pruefer.pruefeLuftwegEnden(wege.getWegeGraphLFZ());
  if (!pruefer.istVoll())
    pruefer.pruefeMobile({&wege.getWegeGraphKFZ(), &wege.getWegeGraphUrlauber(), &wege.getWegeGraphAngestellte(),
                          &wege.getWegeGraphLFZ()});
  if (!pruefer.istVoll())
    pruefer.pruefeStandorte({&wege.getWegeGraphKFZ(), &wege.getWegeGraphUrlauber(), &wege.getWegeGraphAngestellte(),
                             &wege.getWegeGraphLFZ()});
  pruefer.pruefeAngestellte(simulation.getBauarbeiterFabrik());
  pruefer.pruefeAngestellte(simulation.getBeraterFabrik());
  pruefer.pruefeAngestellte(simulation.getAnimateurFabrik());
  pruefer.pruefeAngestellte(simulation.getSpionFabrik());
  return befunde;
}
