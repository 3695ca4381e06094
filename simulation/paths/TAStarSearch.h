#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A* search over states T. T supplies IsSameState, GoalDistanceEstimate, IsGoal, GetSuccessors
// (which hands each successor to fuegeNachfolgerHinzu) and GetCost, and for speed a key unique
// among its keyed states (getSuchSchluessel, 0 for unkeyed states) and transient copies
// (uebernimmFluechtig, bereiteVerankernVor, verankere, leere).
//
// The open list is an array heap on f whose procedures are fixed, because the order in which
// nodes of equal f leave it decides which of several equally good routes is found, and every peer
// of a network game must find the same. Everything else serves speed without changing a result:
// open and closed states are found through a table by key instead of by walking the lists, search
// nodes come from a pool shared by all searchers (searches never overlap), and a successor that
// is dropped is never copied.
//
// A place without outgoing edges ends no search: it counts as a place without successors and the
// search goes on with the other open nodes, so that a dead end on the way never hides a route.
template <class T>
class TAStarSearch
{
public:
  // What the search reads of a node while it decides lies in its first cache line.
  struct alignas(64) Node
  {
    Node * mpVorgaenger = nullptr; // best known way back; none for the start
    float g = 0.0f;                // cost from the start
    float h = 0.0f;                // estimate to the goal
    float f = 0.0f;                // g + h
    std::uint32_t mSchluessel = 0;    // the state's key, 0 when it has none
    std::uint32_t mPosition = 0;      // place in the closed list while closed
    std::uint8_t mListe = mcInKeiner; // which list holds the node
    Node * mpNachfolger = nullptr; // next node of the solution chain, once a route is found
    T mSuchKnoten;
  };

  // An entry of the open list: the node and its f, kept beside it so that the heap's comparisons
  // need not visit the nodes.
  struct SOffen
  {
    float f = 0.0f;
    Node * mpKnoten = nullptr;
  };

  static constexpr unsigned mcNichtGesucht = 0;
  static constexpr unsigned mcSuchend = 1;
  static constexpr unsigned mcGefunden = 2;
  static constexpr unsigned mcKeinWeg = 3;
  // Kept for the codes' sake; a dead end no longer stops the search.
  static constexpr unsigned mcSackgasse = 4;

  TAStarSearch() = default;
  TAStarSearch(const TAStarSearch &) = delete;
  TAStarSearch & operator=(const TAStarSearch &) = delete;
  virtual ~TAStarSearch()
  {
    if (mZustand == mcGefunden)
      gibLoesungFrei();
    else
      gibAllesFrei();
  }

  unsigned getZustand() const { return mZustand; }
  const Node * getStartKnoten() const { return mpStartKnoten; }
  const Node * getZielKnoten() const { return mpZielKnoten; }
  // A heap on f, not sorted.
  const std::vector<SOffen> & getOffeneListe() const { return mOffeneListe; }
  // In order of expansion; a slot is null where a node left the list.
  const std::vector<Node *> & getGeschlosseneListe() const { return mGeschlosseneListe; }
  // Search nodes this searcher holds.
  std::size_t getAnzahlKnoten() const { return mAnzahlKnoten; }

  // Called by T::GetSuccessors for each successor of the node being expanded.
  void fuegeNachfolgerHinzu(const T & zustand)
  {
    if (mpExpandiert != nullptr)
      fuegeNachfolgerHinzu(zustand, mpExpandiert->mSuchKnoten.GetCost(zustand));
  }

  // The same for a successor whose step cost the caller has already worked out, exactly as
  // GetCost of the expanded node gives it: a cost that decides whether the step may be taken at
  // all then needs working out only once.
  void fuegeNachfolgerHinzu(const T & zustand, float kosten)
  {
    if (mpExpandiert != nullptr)
      nimmNachfolger(zustand, zustand.getSuchSchluessel(), kosten,
                     [this](const T & nachfolger) { return nachfolger.GoalDistanceEstimate(mpZielKnoten->mSuchKnoten); });
  }

  // The same with the state's key (getSuchSchluessel) and its estimate to the goal
  // (GoalDistanceEstimate) worked out by the caller, which may know both without visiting the
  // state's objects.
  void fuegeNachfolgerHinzu(const T & zustand, std::uint32_t schluessel, float kosten, float h)
  {
    if (mpExpandiert != nullptr)
      nimmNachfolger(zustand, schluessel, kosten, [h](const T &) { return h; });
  }

  // Fetches the table entry of a state that is about to be looked up.
  void bereiteVor(std::uint32_t schluessel) const
  {
    const STabelle & t = tabelle();
    if (schluessel < t.mEintraege.size())
      __builtin_prefetch(&t.mEintraege[schluessel]);
  }

  // One step: pop the best open node, finish on the goal or expand it.
  unsigned SearchStep()
  {
    if (mZustand == mcGefunden || mZustand == mcKeinWeg)
      return mZustand;
    if (mOffeneListe.empty())
    {
      gibListenFrei(false);
      mZustand = mcKeinWeg;
      return mZustand;
    }
    Node * n = heapPop(mOffeneListe).mpKnoten;
    vergiss(n, mcOffen);
    n->mListe = mcInKeiner;

    if (n->mSuchKnoten.IsGoal(mpZielKnoten->mSuchKnoten))
    {
      schliesseMitZiel(n);
      return mZustand;
    }

    mpExpandiert = n;
    n->mSuchKnoten.GetSuccessors(*this, n->mpVorgaenger != nullptr ? &n->mpVorgaenger->mSuchKnoten : nullptr);
    mpExpandiert = nullptr;
    n->mPosition = static_cast<std::uint32_t>(mGeschlosseneListe.size());
    mGeschlosseneListe.push_back(n);
    merke(n, mcGeschlossen);
    n->mListe = mcGeschlossen;
    return mZustand;
  }

  void FreeNode(Node * knoten)
  {
    knoten->mSuchKnoten.leere();
    knoten->mpVorgaenger = nullptr;
    knoten->mpNachfolger = nullptr;
    knoten->g = knoten->h = knoten->f = 0.0f;
    knoten->mSchluessel = 0;
    knoten->mListe = mcInKeiner;
    pool().push_back(knoten);
    --mAnzahlKnoten;
  }

  // Frees the solution chain and goes back to code 0.
  void gibLoesungFrei()
  {
    if (mpStartKnoten != nullptr)
    {
      if (mpStartKnoten->mpNachfolger != nullptr)
      {
        Node * knoten = mpStartKnoten;
        while (knoten != nullptr && knoten != mpZielKnoten)
        {
          Node * naechster = knoten->mpNachfolger;
          FreeNode(knoten);
          knoten = naechster;
        }
      }
      else
        FreeNode(mpStartKnoten);
    }
    if (mpZielKnoten != nullptr)
      FreeNode(mpZielKnoten);
    mpStartKnoten = mpZielKnoten = mpAktuellerLoesungsKnoten = nullptr;
    mZustand = mcNichtGesucht;
  }

  // The cursor on the start; its state.
  T * getLoesungsAnfang()
  {
    mpAktuellerLoesungsKnoten = mpStartKnoten;
    return mpStartKnoten != nullptr ? &mpStartKnoten->mSuchKnoten : nullptr;
  }

  // The cursor one step on; null at the end of the chain.
  T * getNaechstenLoesungsKnoten()
  {
    if (mpAktuellerLoesungsKnoten == nullptr || mpAktuellerLoesungsKnoten->mpNachfolger == nullptr)
      return nullptr;
    mpAktuellerLoesungsKnoten = mpAktuellerLoesungsKnoten->mpNachfolger;
    return &mpAktuellerLoesungsKnoten->mSuchKnoten;
  }

  // The current node of the cursor, for the cost so far.
  const Node * getAktuellerLoesungsKnoten() const { return mpAktuellerLoesungsKnoten; }

  // The open list's procedures, exactly those of the classic array heap; only f is compared. They
  // take the open list's entries or plain node pointers.
  template <class E>
  static void heapPush(std::vector<E> & heap)
  {
    schiebeHoch(heap, heap.size() - 1, 0, heap.back());
  }

  template <class E>
  static E heapPop(std::vector<E> & heap)
  {
    E ergebnis = heap.front();
    E letzter = heap.back();
    heap.pop_back();
    if (!heap.empty())
      schiebeHoch(heap, siebeRunter(heap, 0, heap.size()), 0, letzter);
    return ergebnis;
  }

  template <class E>
  static void heapNeuAufbauen(std::vector<E> & heap)
  {
    const std::size_t laenge = heap.size();
    if (laenge < 2)
      return;
    for (std::size_t p = (laenge - 2) / 2 + 1; p-- > 0;)
    {
      E v = heap[p];
      schiebeHoch(heap, siebeRunter(heap, p, laenge), p, v);
    }
  }

protected:
  // Starts a search: start and goal node, the start pushed onto the empty open list.
  void beginne(const T & start, const T & ziel)
  {
    neueSuche();
    mpStartKnoten = neuerKnoten();
    mpZielKnoten = neuerKnoten();
    mpStartKnoten->mSuchKnoten.uebernimmFluechtig(start);
    mpZielKnoten->mSuchKnoten.uebernimmFluechtig(ziel);
    mZustand = mcSuchend;
    mpStartKnoten->g = 0.0f;
    mpStartKnoten->h = mpStartKnoten->mSuchKnoten.GoalDistanceEstimate(mpZielKnoten->mSuchKnoten);
    mpStartKnoten->f = mpStartKnoten->g + mpStartKnoten->h;
    mpStartKnoten->mSchluessel = start.getSuchSchluessel();
    legeInOffeneListe(mpStartKnoten);
  }

  // After a search without route: nothing stays held.
  void beendeOhneWeg()
  {
    gibListenFrei(false);
    if (mpZielKnoten != nullptr)
      FreeNode(mpZielKnoten);
    mpZielKnoten = nullptr;
    mpStartKnoten = nullptr;
  }

  // Every node held, whatever the state.
  void gibAllesFrei()
  {
    if (mZustand == mcGefunden)
    {
      gibLoesungFrei();
      return;
    }
    gibListenFrei(false);
    if (mpZielKnoten != nullptr)
      FreeNode(mpZielKnoten);
    mpStartKnoten = mpZielKnoten = mpAktuellerLoesungsKnoten = nullptr;
    mZustand = mcNichtGesucht;
  }

private:
  // Keeps the successor unless an open or closed node of the same state is as cheap; schaetzung
  // gives the estimate of a kept one.
  template <class FSchaetzung>
  void nimmNachfolger(const T & zustand, std::uint32_t schluessel, float kosten, FSchaetzung schaetzung)
  {
    Node * n = mpExpandiert;
    const float newg = n->g + kosten;
    // One look at the table entry serves both lists.
    const SEintrag * eintrag = aktuellerEintrag(schluessel);
    Node * offen = finde(zustand, schluessel, eintrag, mcOffen);
    if (offen != nullptr && offen->g <= newg)
      return;
    Node * geschlossen = finde(zustand, schluessel, eintrag, mcGeschlossen);
    if (geschlossen != nullptr && geschlossen->g <= newg)
      return;

    Node * s = neuerKnoten();
    s->mSuchKnoten.uebernimmFluechtig(zustand);
    s->mSchluessel = schluessel;
    s->mpVorgaenger = n;
    s->g = newg;
    s->h = schaetzung(s->mSuchKnoten);
    s->f = s->g + s->h;

    if (geschlossen != nullptr)
      nimmAusGeschlossenerListe(geschlossen);
    if (offen != nullptr)
    {
      nimmAusOffenerListe(offen);
      FreeNode(offen);
      heapNeuAufbauen(mOffeneListe);
    }
    legeInOffeneListe(s);
  }

  static constexpr std::uint8_t mcInKeiner = 0;
  static constexpr std::uint8_t mcOffen = 1;
  static constexpr std::uint8_t mcGeschlossen = 2;
  static constexpr std::uint8_t mcVerwaist = 3; // left the closed list; may still be a predecessor

  static std::size_t elter(std::size_t i) { return (i - 1) / 2; }
  static float fVon(const Node * knoten) { return knoten->f; }
  static float fVon(const SOffen & eintrag) { return eintrag.f; }

  // Moves the hole at position loch down to the bottom, always to the smaller child and to the
  // right one of two equal children; returns where the hole ends.
  template <class E>
  static std::size_t siebeRunter(std::vector<E> & heap, std::size_t loch, std::size_t laenge)
  {
    std::size_t kind = 2 * loch + 2;
    for (; kind < laenge; kind = 2 * kind + 2)
    {
      if (fVon(heap[kind]) > fVon(heap[kind - 1]))
        --kind;
      heap[loch] = heap[kind];
      loch = kind;
    }
    if (kind == laenge)
    {
      heap[loch] = heap[kind - 1];
      loch = kind - 1;
    }
    return loch;
  }

  // Puts v into the hole and moves it up while its parent's f is greater, not above oben.
  template <class E>
  static void schiebeHoch(std::vector<E> & heap, std::size_t loch, std::size_t oben, E v)
  {
    while (loch > oben && fVon(heap[elter(loch)]) > fVon(v))
    {
      heap[loch] = heap[elter(loch)];
      loch = elter(loch);
    }
    heap[loch] = v;
  }

  // The shared table from key to open and closed node; an entry counts only with the current stamp.
  struct SEintrag
  {
    std::uint32_t mStempel = 0;
    Node * mpOffen = nullptr;
    Node * mpGeschlossen = nullptr;
  };
  struct STabelle
  {
    std::vector<SEintrag> mEintraege;
    std::uint32_t mAktuell = 0;
  };

  static STabelle & tabelle()
  {
    static STabelle t;
    return t;
  }

  static std::vector<Node *> & pool()
  {
    static std::vector<Node *> freie;
    return freie;
  }

  static std::vector<std::unique_ptr<Node[]>> & bloecke()
  {
    static std::vector<std::unique_ptr<Node[]>> alle;
    return alle;
  }

  Node * neuerKnoten()
  {
    std::vector<Node *> & freie = pool();
    if (freie.empty())
    {
      constexpr std::size_t cBlock = 1024;
      bloecke().push_back(std::make_unique<Node[]>(cBlock));
      Node * block = bloecke().back().get();
      for (std::size_t i = cBlock; i-- > 0;)
        freie.push_back(&block[i]);
    }
    Node * knoten = freie.back();
    freie.pop_back();
    ++mAnzahlKnoten;
    return knoten;
  }

  void neueSuche()
  {
    STabelle & t = tabelle();
    if (++t.mAktuell == 0)
    {
      for (SEintrag & eintrag : t.mEintraege)
        eintrag.mStempel = 0;
      t.mAktuell = 1;
    }
    mUngeschluesselt.clear();
  }

  void merke(Node * knoten, std::uint8_t liste)
  {
    const std::uint32_t k = knoten->mSchluessel;
    if (k == 0)
    {
      mUngeschluesselt.push_back(knoten);
      return;
    }
    STabelle & t = tabelle();
    if (k >= t.mEintraege.size())
      t.mEintraege.resize(std::max<std::size_t>(k + 1, t.mEintraege.size() * 2));
    SEintrag & e = t.mEintraege[k];
    if (e.mStempel != t.mAktuell)
    {
      e.mStempel = t.mAktuell;
      e.mpOffen = nullptr;
      e.mpGeschlossen = nullptr;
    }
    // A second state of the same key (identities read twice) keeps the first in the table; the
    // look-up then falls back to the lists.
    Node *& eintrag = liste == mcOffen ? e.mpOffen : e.mpGeschlossen;
    if (eintrag == nullptr)
      eintrag = knoten;
  }

  void vergiss(Node * knoten, std::uint8_t liste)
  {
    const std::uint32_t k = knoten->mSchluessel;
    if (k == 0)
    {
      std::erase(mUngeschluesselt, knoten);
      return;
    }
    STabelle & t = tabelle();
    if (k < t.mEintraege.size() && t.mEintraege[k].mStempel == t.mAktuell)
    {
      Node *& eintrag = liste == mcOffen ? t.mEintraege[k].mpOffen : t.mEintraege[k].mpGeschlossen;
      if (eintrag == knoten)
        eintrag = nullptr;
    }
  }

  // The table entry of the key when it belongs to this search, or null.
  static const SEintrag * aktuellerEintrag(std::uint32_t schluessel)
  {
    const STabelle & t = tabelle();
    if (schluessel != 0 && schluessel < t.mEintraege.size() && t.mEintraege[schluessel].mStempel == t.mAktuell)
      return &t.mEintraege[schluessel];
    return nullptr;
  }

  // The node of the list whose state is the same as the given one, or null; e is the key's
  // current table entry or null.
  Node * finde(const T & zustand, std::uint32_t schluessel, const SEintrag * e, std::uint8_t liste) const
  {
    if (schluessel != 0)
    {
      if (e != nullptr)
      {
        Node * eintrag = liste == mcOffen ? e->mpOffen : e->mpGeschlossen;
        if (eintrag != nullptr)
        {
          if (eintrag->mSuchKnoten.IsSameState(zustand))
            return eintrag;
          return findeInListe(zustand, liste);
        }
      }
      for (Node * knoten : mUngeschluesselt)
        if (knoten->mListe == liste && knoten->mSuchKnoten.IsSameState(zustand))
          return knoten;
      return nullptr;
    }
    return findeInListe(zustand, liste);
  }

  Node * findeInListe(const T & zustand, std::uint8_t liste) const
  {
    if (liste == mcOffen)
    {
      for (const SOffen & eintrag : mOffeneListe)
        if (eintrag.mpKnoten->mSuchKnoten.IsSameState(zustand))
          return eintrag.mpKnoten;
      return nullptr;
    }
    for (Node * knoten : mGeschlosseneListe)
      if (knoten != nullptr && knoten->mSuchKnoten.IsSameState(zustand))
        return knoten;
    return nullptr;
  }

  void legeInOffeneListe(Node * knoten)
  {
    mOffeneListe.push_back(SOffen{knoten->f, knoten});
    heapPush(mOffeneListe);
    knoten->mListe = mcOffen;
    merke(knoten, mcOffen);
  }

  // Out of the open list, the others keeping their order.
  void nimmAusOffenerListe(Node * knoten)
  {
    vergiss(knoten, mcOffen);
    for (auto it = mOffeneListe.begin(); it != mOffeneListe.end(); ++it)
      if (it->mpKnoten == knoten)
      {
        mOffeneListe.erase(it);
        break;
      }
    knoten->mListe = mcInKeiner;
  }

  // Out of the closed list; kept until the search releases its nodes, since nodes generated from
  // it still name it as their predecessor.
  void nimmAusGeschlossenerListe(Node * knoten)
  {
    vergiss(knoten, mcGeschlossen);
    mGeschlosseneListe[knoten->mPosition] = nullptr;
    knoten->mListe = mcVerwaist;
    mVerwaist.push_back(knoten);
  }

  void schliesseMitZiel(Node * n)
  {
    mpZielKnoten->mpVorgaenger = n->mpVorgaenger;
    mpZielKnoten->mSuchKnoten.uebernimmFluechtig(n->mSuchKnoten);
    if (n != mpStartKnoten)
    {
      FreeNode(n);
      Node * kind = mpZielKnoten;
      Node * p = kind->mpVorgaenger;
      do
      {
        p->mpNachfolger = kind;
        // Anchoring reads the state's objects: asked for here, the loads of the whole chain overlap.
        p->mSuchKnoten.bereiteVerankernVor();
        kind = p;
        p = p->mpVorgaenger;
      } while (kind != mpStartKnoten);
    }
    mpZielKnoten->mSuchKnoten.bereiteVerankernVor();
    // The chain outlives the search: its states now bind like any reference. Anchored before the
    // other nodes go, while the chain's memory is still at hand; freeing them touches no reference.
    for (Node * knoten = mpStartKnoten; knoten != nullptr; knoten = knoten->mpNachfolger)
      knoten->mSuchKnoten.verankere();
    mpZielKnoten->mSuchKnoten.verankere();
    gibListenFrei(true);
    mZustand = mcGefunden;
  }

  // Frees the nodes of the open and closed list and the ones that left the closed list; with
  // ausserKette the nodes of the solution chain stay.
  void gibListenFrei(bool ausserKette)
  {
    auto freigeben = [this, ausserKette](Node * knoten) {
      if (knoten != nullptr && !(ausserKette && knoten->mpNachfolger != nullptr))
        FreeNode(knoten);
    };
    for (const SOffen & eintrag : mOffeneListe)
      freigeben(eintrag.mpKnoten);
    for (Node * knoten : mGeschlosseneListe)
      freigeben(knoten);
    for (Node * knoten : mVerwaist)
      freigeben(knoten);
    mOffeneListe.clear();
    mGeschlosseneListe.clear();
    mVerwaist.clear();
    mUngeschluesselt.clear();
  }

  std::vector<SOffen> mOffeneListe;       // heap on f
  std::vector<Node *> mGeschlosseneListe; // in order of expansion
  std::vector<Node *> mVerwaist;          // left the closed list during this search
  std::vector<Node *> mUngeschluesselt;   // open or closed nodes whose state has no key
  unsigned mZustand = mcNichtGesucht;
  Node * mpStartKnoten = nullptr;
  Node * mpZielKnoten = nullptr;
  Node * mpAktuellerLoesungsKnoten = nullptr;
  Node * mpExpandiert = nullptr;
  std::size_t mAnzahlKnoten = 0;
};
