#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <list>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

class CRelief;

// The common part of the settings: the list of building types the setting allows, read from its
// data file, the relief of the landscape and the answers every kind shares. Also the factory that
// creates a setting by its name, and the one check whether a name is a setting's name.
class NORVELT_API CUrlaubsWelt : public IUrlaubsWelt, public KStrassen
{
public:
  CUrlaubsWelt(const CUrlaubsWelt &) = delete;
  CUrlaubsWelt & operator=(const CUrlaubsWelt &) = delete;
  ~CUrlaubsWelt() override;

  TUrlaubsWelt getTyp() const override { return UW_AndereWelt; }
  bool istGebaeudeProduzierbar(const std::string & gebaeudeTypName) const override;
  int getSchneeStufe() const override { return 0; }
  bool istSchneeMoeglich() const override { return false; }
  bool istOzeanAufHoeheNull() const override { return true; }
  CEreignis1<int> * getEreignisSchneeStufenAenderung() override { return nullptr; }
  unsigned int getStrassenGrafikArt(unsigned int strassenArt, unsigned int untergrund) const override;
  const CRelief & getRelief() const override { return *mpRelief; }
  std::string getHintergrundFarbe() const override { return "schwarz"; }
  bool sindFusswegeAufStrandAnders() const override { return false; }
  std::string getMusikKonfigurationsDateiName() const override { return "%WeltDaten%"; }
  CDateiName getSoundKonfigurationsDateiName() const override { return CDateiName("%WeltDaten%soundliste.cfg"); }
  int getAnzahlProduzierbareGebaeude() const override;
  void setRelief(const CRelief & relief) override;
  void initialisiereMusikUndSound() override;
  bool istStrandWelt() const override { return getTyp() == UW_StrandWelt; }
  bool istSafariWelt() const override { return getTyp() == UW_SafariWelt; }
  bool istTiefseeWelt() const override { return getTyp() == UW_TiefseeWelt; }
  // The prefix under which the ambience engine finds its track lists.
  virtual std::string getAthmoKonfigurationsDateiName() const { return "%WeltDaten%"; }

  const CDateiName & getDatenDatei() const { return mDatenDatei; }
  void pruefeGebaeudeNamen(const std::function<bool(const std::string &)> & gibtEs,
                           const std::function<std::string(const std::string &)> & hinweis = {}) const override;

  // A new setting of the kind with exactly that name, after the setting folder of all file names
  // has been switched to the kind's. An unknown name is logged and gives null; nothing changes.
  static IUrlaubsWelt * newUrlaubsWelt(const std::string & name);
  // Reads one word and creates the setting of that name; null when no word could be read.
  static IUrlaubsWelt * newUrlaubsWelt(std::istream & ein);
  // Whether the name is exactly the name of a setting kind.
  static bool istWeltName(const std::string & name);
  // The same check for a name that was read: one that is no setting's name is logged.
  static bool pruefeWeltName(const std::string & name);
  // Reads one word that must name a setting kind, as in the head of a scenario's map file. An
  // unknown name is logged and fails the stream; the name is stored only when it is known.
  static bool leseWeltName(std::istream & ein, std::string & name);

protected:
  // Loads the data file at once; a missing file leaves the building list empty.
  explicit CUrlaubsWelt(const CDateiName & datenDatei);
  CRelief & getReliefNichtConst() { return *mpRelief; }

private:
  struct SWeltArt;
  static const SWeltArt * findeWeltArt(const std::string & name);

  void ladeDaten(const CDateiName & datenDatei);
  void leseStreamEin(std::istream & ein);

  std::list<CText> mProduzierbareGebaeude;
  std::vector<std::int64_t> mZeileJeName; // the line of each name of mProduzierbareGebaeude, for its refusal
  CDateiName mDatenDatei;
  std::unique_ptr<CRelief> mpRelief;
};
