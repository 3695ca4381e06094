#include "gui/drawing/CTiefseeTexturSatz.h"

#include "foundation/CDateiName.h"
#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/gamestate/ASpielAnsichtsEngineKlient.h"

namespace
{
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
  const CDateiName datei(std::string("%Grafiken%tx_tiefsee2.png"));
  const auto schneide = [&](int spalte, int zeile) {
    const CRechteck ausschnitt(spalte * mcBreite, zeile * mcHoehe, mcBreite, mcHoehe);
    return &grafik->produziereGrafikObjektAusDatei(datei, 0xFF000000u, false, &ausschnitt);
  };
  for (int i = 0; i < 6; ++i)
    mStuecke[static_cast<std::size_t>(i)] = schneide(i % 3, i / 3);
  for (int i = 0; i < 4; ++i)
    mSchilder[static_cast<std::size_t>(i)] = schneide(i % 3, 2 + i / 3);
}

CTiefseeTexturSatz::~CTiefseeTexturSatz()
{
  IGrafik * grafik = CTiefseeGrafikZugang::getGrafikEngine();
  if (grafik == nullptr)
    return;
  for (IGrafikObjekt * bild : mStuecke)
    if (bild != nullptr)
      grafik->recycleGrafikObjekt(bild);
  for (IGrafikObjekt * bild : mSchilder)
    if (bild != nullptr)
      grafik->recycleGrafikObjekt(bild);
}

IGrafikObjekt * CTiefseeTexturSatz::getStueck(int ebene, EStueck stueck) const
{
  if (ebene < 0 || ebene > 1 || stueck < mcWegLURO || stueck > mcSchleuse)
    return nullptr;
  return mStuecke[static_cast<std::size_t>(ebene * 3 + stueck)];
}
