#include "gui/windows/CAngestelltenBefehlLandWerkzeug.h"

#include "foundation/CLog.h"
#include "foundation/CText.h"
#include "foundation/CUebersetzer.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/IUrlaubsWelt.h"

#include <list>
#include <string>

namespace
{
const CSpielAnsicht::SLandWerkzeug & werkzeugZu(TSpielansichtsModus modus)
{
  const CSpielAnsicht::SLandWerkzeug * werkzeug = CAngestelltenBefehlLandWerkzeug::findeWerkzeug(modus);
  if (werkzeug != nullptr)
    return *werkzeug;
  // The factory makes a land command only for a mode it finds in the list; should one slip through,
  // its button chooses the mode with no picture and no price rather than ending the game.
  CLog::fehler("Befehlsfabrik: kein Landwerkzeug fuer Modus " + std::to_string(static_cast<int>(modus)));
  static std::list<CSpielAnsicht::SLandWerkzeug> ersatz; // stable: the buttons keep their entry
  for (const CSpielAnsicht::SLandWerkzeug & e : ersatz)
    if (e.modus == modus)
      return e;
  ersatz.push_back({modus, nullptr, false, "", "", nullptr, false});
  return ersatz.back();
}
} // namespace

CAngestelltenBefehlLandWerkzeug::CAngestelltenBefehlLandWerkzeug(CAngestellter * angestellter, CViewRechteck & rechteck,
                                                                 int taste, CRadioGruppe * gruppe,
                                                                 TSpielansichtsModus modus)
  : CAngestelltenBefehlLandWerkzeug(angestellter, rechteck, taste, gruppe, werkzeugZu(modus))
{
}

CAngestelltenBefehlLandWerkzeug::CAngestelltenBefehlLandWerkzeug(CAngestellter * angestellter, CViewRechteck & rechteck,
                                                                 int taste, CRadioGruppe * gruppe,
                                                                 const CSpielAnsicht::SLandWerkzeug & werkzeug)
  : AAngestelltenBefehlWerkzeug(angestellter, rechteck, taste, gruppe, getNameInDerWelt(werkzeug), werkzeug.bild,
                                werkzeug.preis != nullptr ? werkzeug.preis->get() : 0, werkzeug.modus)
{
}

CAngestelltenBefehlLandWerkzeug::~CAngestelltenBefehlLandWerkzeug() = default;

std::string CAngestelltenBefehlLandWerkzeug::getNameInDerWelt(const CSpielAnsicht::SLandWerkzeug & werkzeug)
{
  // Under the sea the ground and plant tools lay seagrass and sea sand, plant and clear seaweed and
  // corals: their buttons say so where the dictionary has the deep sea's words for them.
  const IUrlaubsWelt * welt = ASimulationsParameterKlient::getUrlaubsWelt();
  const std::string name = werkzeug.name;
  if (welt != nullptr && welt->istTiefseeWelt() && CUebersetzer::kennt(CText("AnBef_" + name + "_Tiefsee")))
    return name + "_Tiefsee";
  return name;
}

const CSpielAnsicht::SLandWerkzeug * CAngestelltenBefehlLandWerkzeug::findeWerkzeug(TSpielansichtsModus modus)
{
  for (const CSpielAnsicht::SLandWerkzeug & werkzeug : CSpielAnsicht::getLandWerkzeuge())
    if (werkzeug.modus == modus)
      return &werkzeug;
  return nullptr;
}
