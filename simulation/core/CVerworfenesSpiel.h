#pragma once

#include "simulation/NorveltAPI.h"

// The teardown of a game whose save was refused. A refused read may leave any link between objects
// half made, doubled or pointing at what went already (a rail under two edges, an edge wired to a
// node of another graph, a mobile on an edge its graph never listed), and no reading rule can know
// every such shape. So such a game is taken down by its owners alone: each graph frees its nodes
// and edges, each factory its products, each list its entries, and nothing that goes reaches
// through a link into another object. Add-ons, mobiles, staff and connection edges let go of the
// nodes, edges, loops and rails they name without removing them through a graph; the graph or
// factory that holds those frees them. Registries an object entered itself (identities, reference
// bindings) it still leaves, as those name only the object.
//
// A game that loaded whole is taken down the usual way, which keeps the graph, the rails and the
// mobiles consistent while the game runs on part by part (a building demolished, a guest gone).
class NORVELT_API CVerworfenesSpiel
{
public:
  // Whether a refused game is being taken down now.
  static bool wirdAbgebaut();

  // Marks the teardown of a refused game for its lifetime; nested scopes keep the mark.
  class NORVELT_API CAbbau
  {
  public:
    CAbbau();
    ~CAbbau();
    CAbbau(const CAbbau &) = delete;
    CAbbau & operator=(const CAbbau &) = delete;

  private:
    bool mVorher;
  };

private:
  static bool & abbau();
};
