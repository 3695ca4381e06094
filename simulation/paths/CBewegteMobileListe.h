#pragma once

#include "foundation/CFloatVektor2D.h"
#include "simulation/NorveltAPI.h"

#include <list>

class CMobil;

// While the edges of a field are rebuilt, remembers for each mobile travelling on them where its
// edge began and ended, so that the graph can put it on the new edge that best matches. Lives on
// the stack of one rebuild; the mobiles are not owned.
class NORVELT_API CBewegteMobileListe
{
public:
  struct SEintrag
  {
    CFloatVektor2D mStart; // source node of the mobile's edge, absolute pixels
    CFloatVektor2D mEnde;  // target node
    CMobil * mpMobil;
  };
  using TListe = std::list<SEintrag>;

  CBewegteMobileListe() = default;
  virtual ~CBewegteMobileListe() = default;

  // Call while the mobile still stands on its edge.
  void merkeMobil(CMobil * mobil);

  TListe::const_iterator begin() const { return mEintraege.begin(); }
  TListe::const_iterator end() const { return mEintraege.end(); }
  std::size_t size() const { return mEintraege.size(); }
  bool empty() const { return mEintraege.empty(); }

private:
  TListe mEintraege; // in the order they were added
};
