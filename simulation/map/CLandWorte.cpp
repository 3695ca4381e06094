/*
 * Keeps two constant tables of German player texts, one for land and one for the deep sea, and
 * picks one by the setting. Both tables fill the same slots in the same order, so a caller can
 * index by ground number without knowing which table it got. In both, kinds 3 to 5 (sea, fine
 * sand, rock) are null in the tool list and in the "already so" list, so test an entry before
 * printing it. The tables have static storage, so the returned references stay valid.
 */
#include "simulation/map/CLandWorte.h"

#include "simulation/core/ASimulationsParameterKlient.h"

namespace
{
// Ground kinds by number: earth, beach, grass, sea, fine sand, rock.
const SLandWorte land{
  {"Erde", "Sand", "Gras", "Meer", "feiner Sand", "Fels"},
  {"Erde aufsch\xFCtten", "Sand aufsch\xFCtten", "Gras s\xE4" "en", nullptr, nullptr, nullptr},
  {"Hier ist schon Erde: Es \xE4ndert sich nichts", "Hier ist schon Sand: Es \xE4ndert sich nichts",
   "Hier ist schon Gras: Es \xE4ndert sich nichts", nullptr, nullptr, nullptr},
  "Hier ist feiner Sand: Er l\xE4sst sich nicht mehr \xE4ndern",
  "Hier ist Fels: Fels l\xE4sst sich nicht \xE4ndern",
  "Hier steht Wasser: Im Wasser w\xE4" "chst und f\xE4llt man keine B\xE4ume",
  "Auf einem Weg oder einer Stra\xDF" "e w\xE4" "chst kein Baum",
  "Auf einem Geb\xE4ude w\xE4" "chst kein Baum",
  "Hier steht kein Baum",
};

// The deep sea's ground is its own: sea floor, sea sand, seagrass, reef sand and sea rock; its
// plants are seaweed, corals, sea fans and sponges.
const SLandWorte tiefsee{
  {"Meeresgrund", "Meeressand", "Seegras", "Meer", "Riffsand", "Meeresfels"},
  {"Meeresgrund aufsch\xFCtten", "Meeressand aufsch\xFCtten", "Seegras pflanzen", nullptr, nullptr, nullptr},
  {"Hier ist schon Meeresgrund: Es \xE4ndert sich nichts", "Hier ist schon Meeressand: Es \xE4ndert sich nichts",
   "Hier ist schon Seegras: Es \xE4ndert sich nichts", nullptr, nullptr, nullptr},
  "Hier ist Riffsand: Er l\xE4sst sich nicht mehr \xE4ndern",
  "Hier ist Meeresfels: Meeresfels l\xE4sst sich nicht \xE4ndern",
  "Hier steht Wasser: Dort pflanzt und entfernt man keine Meeresgew\xE4" "chse",
  "Auf einem Weg oder einer Stra\xDF" "e w\xE4" "chst nichts",
  "Auf einem Geb\xE4ude w\xE4" "chst nichts",
  "Hier w\xE4" "chst nichts, das sich entfernen lie\xDF" "e",
};
} // namespace

const SLandWorte & CLandWorte::getWorte(TUrlaubsWelt welt) { return welt == UW_TiefseeWelt ? tiefsee : land; }

const SLandWorte & CLandWorte::getWorte()
{
  // The setting is asked for only once the parameter object exists, and the answer may itself be
  // null.
  const IUrlaubsWelt * welt = ASimulationsParameterKlient::existiertSimulationsParameter()
                                ? ASimulationsParameterKlient::getUrlaubsWelt()
                                : nullptr;
  // Any type other than UW_TiefseeWelt leads to the land table.
  return getWorte(welt != nullptr ? welt->getTyp() : UW_AndereWelt);
}
