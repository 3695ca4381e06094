#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CEreignis1.h"
#include "foundation/ISchnittstelle.h"
#include "simulation/NorveltAPI.h"

#include <functional>
#include <iosfwd>
#include <string>

class CRelief;

// The setting kind as getTyp reports it.
enum TUrlaubsWelt : int
{
  UW_StrandWelt = 0,
  UW_SafariWelt = 1,
  UW_TiefseeWelt = 2,
  UW_AndereWelt = 3,
};

// The setting a game is played in: which buildings may be built, the relief of the landscape, the
// road pictures, the background colour and the music, ambience and sound lists. Settings are never
// copied: a second object of the same kind comes from clone or from the factory by name.
class NORVELT_API IUrlaubsWelt : public ISchnittstelle
{
public:
  IUrlaubsWelt() = default;
  IUrlaubsWelt(const IUrlaubsWelt &) = default;
  IUrlaubsWelt & operator=(const IUrlaubsWelt &) = default;
  ~IUrlaubsWelt() override = default;

  // A new object of the same kind, loaded afresh; the caller owns it.
  virtual IUrlaubsWelt * clone() const = 0;
  virtual const std::string & getWeltName() const = 0;
  virtual TUrlaubsWelt getTyp() const = 0;
  // Exact comparison with the names of the setting's building list.
  virtual bool istGebaeudeProduzierbar(const std::string & gebaeudeTypName) const = 0;
  // Logs, with its file and line, each name of the building list that gibtEs does not know: a
  // misspelt name would take that type out of the setting without a word. `hinweis` ends the line (where
  // the types are defined).
  virtual void pruefeGebaeudeNamen(const std::function<bool(const std::string &)> & /*gibtEs*/,
                                   const std::function<std::string(const std::string &)> & /*hinweis*/ = {}) const {}
  virtual int getSchneeStufe() const = 0;
  virtual bool istSchneeMoeglich() const = 0;
  virtual bool istOzeanAufHoeheNull() const = 0;
  virtual CEreignis1<int> * getEreignisSchneeStufenAenderung() = 0;
  // The picture kind of a road of the road kind on the ground kind.
  virtual unsigned int getStrassenGrafikArt(unsigned int strassenArt, unsigned int untergrund) const = 0;
  virtual const CRelief & getRelief() const = 0;
  virtual std::string getHintergrundFarbe() const = 0;
  virtual bool sindFusswegeAufStrandAnders() const = 0;
  // The prefix under which the music engine finds its track lists.
  virtual std::string getMusikKonfigurationsDateiName() const = 0;
  // The sound list that the setting adds to the global one.
  virtual CDateiName getSoundKonfigurationsDateiName() const = 0;
  virtual int getAnzahlProduzierbareGebaeude() const = 0;
  virtual void setRelief(const CRelief & relief) = 0;
  // Hands the setting's track lists and sound lists to the engines that are registered.
  virtual void initialisiereMusikUndSound() = 0;
  virtual bool istStrandWelt() const = 0;
  virtual bool istSafariWelt() const = 0;
  virtual bool istTiefseeWelt() const = 0;
};

// The name and one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const IUrlaubsWelt & welt);
// " NULL " for no setting, else the name and one blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const IUrlaubsWelt * const & welt);
// The word "NULL" gives no setting; a setting name gives a new setting of that kind (the old one is
// deleted). Any other word is refused: it is logged, the stream fails and the old setting stays.
NORVELT_API std::istream & operator>>(std::istream & ein, IUrlaubsWelt *& welt);
