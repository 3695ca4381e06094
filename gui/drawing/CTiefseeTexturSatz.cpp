/*
 * Cuts the deep-sea pictures out of one image file in the constructor and hands them back to the
 * graphics engine in the destructor. In between, the set just passes out pointers that it keeps
 * itself, so users must not recycle them or hold them longer than the set lives.
 */
#include "gui/drawing/CTiefseeTexturSatz.h"

#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/gamestate/ASpielAnsichtsEngineKlient.h"

#include <string>

namespace
{
// The using declaration makes the inherited accessor public, so the set can ask for the engine
// without deriving from the client class.
class CTiefseeGrafikZugang : public ASpielAnsichtsEngineKlient
{
public:
  using ASpielAnsichtsEngineKlient::getGrafikEngine;
};
} // namespace

CTiefseeTexturSatz::CTiefseeTexturSatz()
{
  IGrafik * grafik = CTiefseeGrafikZugang::getGrafikEngine();
  if (grafik == nullptr)
    return;
  const std::string datei("%Grafiken%tx_tiefsee2.png");
  const auto schneide = [&](int x, int y, int breite, int hoehe) {
    const CRechteck ausschnitt(x, y, breite, hoehe);
    return &grafik->produziereGrafikObjektAusDatei(datei, 0, false, &ausschnitt);
  };
  for (std::size_t i = 0; i < mcAnzahlWasserStaende; ++i)
  {
    // The step is 147 but a cut-out is 148 wide, so neighbours share a pixel column: level 0
    // covers columns 147 to 294 and level 1 starts at 294.
    const int x = (static_cast<int>(i) + 1) * 147;
    // The front cut-out is requested anew for each level, so that each array entry has its own
    // object for the destructor to recycle.
    mWegLUROVorne[i] = schneide(0, 200, 148, 116);
    mWegLORUVorne[i] = schneide(0, 320, 148, 116);
    mWegLUROHinten[i] = schneide(x, 200, 148, 116);
    mWegLORUHinten[i] = schneide(x, 320, 148, 116);
    mSchleuseVorne[i] = schneide(0, 440, 148, 136);
    mSchleuseHinten[i] = schneide(x, 440, 148, 136);
  }
  mEinzelbilder[0] = schneide(294, 580, 148, 123);
  mEinzelbilder[1] = schneide(588, 580, 148, 123);
  mEinzelbilder[2] = schneide(441, 580, 148, 123);
  mEinzelbilder[3] = schneide(735, 580, 148, 123);
}

CTiefseeTexturSatz::~CTiefseeTexturSatz()
{
  IGrafik * grafik = CTiefseeGrafikZugang::getGrafikEngine();
  if (grafik == nullptr)
    return;
  for (std::size_t i = 0; i < mcAnzahlWasserStaende; ++i)
    for (IGrafikObjekt * bild : {mWegLUROVorne[i], mWegLUROHinten[i], mWegLORUVorne[i], mWegLORUHinten[i],
                                 mSchleuseVorne[i], mSchleuseHinten[i]})
      if (bild != nullptr)
        grafik->recycleGrafikObjekt(bild);
  for (IGrafikObjekt * bild : mEinzelbilder)
    if (bild != nullptr)
      grafik->recycleGrafikObjekt(bild);
}

IGrafikObjekt * CTiefseeTexturSatz::getStueck(int ebene, EStueck stueck) const
{
  if (ebene < 0 || ebene > 1 || stueck < mcWegLURO || stueck > mcSchleuse)
    return nullptr;
  // Rows follow ebene and columns follow the values of EStueck, so both orders must stay in step
  // with the callers: (1, mcSchleuse) picks mSchleuseVorne.
  const TReihe * reihen[2][3] = {{&mWegLUROHinten, &mWegLORUHinten, &mSchleuseHinten},
                                 {&mWegLUROVorne, &mWegLORUVorne, &mSchleuseVorne}};
  return (*reihen[ebene][stueck])[0];
}
